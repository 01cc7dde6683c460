#pragma once

#include <string>

namespace quorvex {

// Answered by ChildScopeService.
struct FetchScopeRequest {
    std::string scopeName;
};

}  // namespace quorvex
