#pragma once

namespace quorvex {

// Answered by UIRootService.
struct GetResourceHudRootRequest {};

}  // namespace quorvex
