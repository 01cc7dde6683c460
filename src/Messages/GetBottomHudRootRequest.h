#pragma once

namespace quorvex {

// Answered by UIRootService.
struct GetBottomHudRootRequest {};

}  // namespace quorvex
