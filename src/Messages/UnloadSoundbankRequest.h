/*
 * Names by id the soundbank that is to be unloaded.
 */
#pragma once

#include <string>

namespace quorvex {

struct UnloadSoundbankRequest {
    std::string id;
};

}  // namespace quorvex
