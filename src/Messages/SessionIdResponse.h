/*
 * Returns the session id as text; it is empty until filled in.
 */
#pragma once

#include <string>

namespace quorvex {

struct SessionIdResponse {
    std::string id;
};

}  // namespace quorvex
