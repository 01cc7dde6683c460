#pragma once

namespace quorvex {

// Answered by DisplayResolutionService.
struct DisplayResolutionRequest {};

}  // namespace quorvex
