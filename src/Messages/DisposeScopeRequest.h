#pragma once

#include <string>

namespace quorvex {

// Answered by ChildScopeService.
struct DisposeScopeRequest {
    std::string childName;
    bool errorIfNotFound = false;
};

}  // namespace quorvex
