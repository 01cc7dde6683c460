#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex {

// A steady player who keeps losing the live chapter plays the one before it now and then: a lost
// level that ends early gives next to nothing, while a won one brings experience, duplicates and
// coins to grow on. The first chapter of a map is played on: the one before it is another map's.
// A weapon that hits only what is around the player (the bat's sweep) reaches no boss from where
// the player fights one, and every chapter ends on a boss: the chapter before is no easier with
// it, only longer (a loss of ten minutes and more), so it plays on the live chapter, where losing
// again and again has the player try another kind of weapon.
struct ChapterChoice {
    static constexpr int32_t LossesBeforeAnEasierOne = 2;

    // Whether the worn weapon (by its asset id) reaches a boss from afar.
    static bool ReachesBosses(std::string_view weaponAssetId) { return weaponAssetId != "bat"; }

    // The chapter to play (by index): the live one, or the one before it once the live one, never
    // won, has been lost that many times in a row with a weapon that reaches its boss.
    static int32_t ToPlay(int32_t live, bool liveWon, int32_t lossesInARow, bool reachesBosses = true) {
        if (liveWon || live % 3 == 0 || lossesInARow < LossesBeforeAnEasierOne || !reachesBosses) return live;
        return live - 1;
    }

    // The losses in a row of the live chapter after a level of `played`: a win, or a level of
    // another chapter, starts the count again.
    static int32_t LossesAfter(int32_t lossesInARow, int32_t played, int32_t live, bool won) {
        return played == live && !won ? lossesInARow + 1 : 0;
    }
};

}  // namespace quorvex
