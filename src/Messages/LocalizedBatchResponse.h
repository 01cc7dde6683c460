/*
 * Maps strings to strings, with one result per distinct key.
 */
#pragma once

#include <map>
#include <string>

namespace quorvex {

struct LocalizedBatchResponse {
    std::map<std::string, std::string> results;
};

}  // namespace quorvex
