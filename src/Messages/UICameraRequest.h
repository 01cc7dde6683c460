#pragma once

namespace quorvex {

// Answered by UIRootService.
struct UICameraRequest {};

}  // namespace quorvex
