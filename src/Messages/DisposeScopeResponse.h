#pragma once

namespace quorvex {

struct DisposeScopeResponse {
    bool success = false;
};

}  // namespace quorvex
