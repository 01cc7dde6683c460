#pragma once

#include <cstdint>

#include "Game/PlayerState/IPlayerStateSystem.h"

namespace quorvex {

// The chapters a profile has won. The live chapter is the first one not yet won, but a win of the
// last one leaves it where it is and marks the last chapter completed instead.
inline int32_t ChaptersWon(IPlayerStateSystem& state) {
    return state.GetCurrentLiveChapter() + (state.GetIsLastChapterCompleted() ? 1 : 0);
}

}  // namespace quorvex
