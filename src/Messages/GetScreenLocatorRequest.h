#pragma once

#include <any>

namespace quorvex {

// Answered by MetaGameViewSystem.
struct GetScreenLocatorRequest {
    std::any tooltipContext;
};

}  // namespace quorvex
