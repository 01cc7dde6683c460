#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct GetCurrentChapterIndexRequest {};

}  // namespace quorvex
