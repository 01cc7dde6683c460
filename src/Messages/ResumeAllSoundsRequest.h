#pragma once

namespace quorvex {

// Answered by AudioSystem.
struct ResumeAllSoundsRequest {};

}  // namespace quorvex
