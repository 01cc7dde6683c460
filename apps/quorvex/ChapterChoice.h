#pragma once

#include <cstdint>

namespace quorvex {

// A steady player who keeps losing the live chapter plays the one before it now and then: a lost
// level that ends early gives next to nothing, while a won one brings experience, duplicates and
// coins to grow on. The first chapter of a map is played on: the one before it is another map's.
struct ChapterChoice {
    static constexpr int32_t LossesBeforeAnEasierOne = 2;

    // The chapter to play (by index): the live one, or the one before it once the live one, never
    // won, has been lost that many times in a row.
    static int32_t ToPlay(int32_t live, bool liveWon, int32_t lossesInARow) {
        if (liveWon || live % 3 == 0 || lossesInARow < LossesBeforeAnEasierOne) return live;
        return live - 1;
    }

    // The losses in a row of the live chapter after a level of `played`: a win, or a level of
    // another chapter, starts the count again.
    static int32_t LossesAfter(int32_t lossesInARow, int32_t played, int32_t live, bool won) {
        return played == live && !won ? lossesInARow + 1 : 0;
    }
};

}  // namespace quorvex
