#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Data/PlayerRecords/PlayerState.h"

namespace quorvex {

// The two saves side by side, the local one first in every pair.
struct GameStateChooseFileSaveContext {
    std::pair<int64_t, int64_t> levels;
    std::pair<int64_t, int64_t> coins;
    std::pair<int64_t, int64_t> gems;
    std::pair<int32_t, int32_t> chapters;
    // 0 no choice yet, 1 the local save kept, 2 the cloud save taken.
    int32_t fileSaveChosen = 0;
    bool spawnInMain = false;
    bool shouldRestartOnLocalChoice = false;

    // The choice between this device's profile and the downloaded one, not made yet. From the
    // start-up the game then enters the hub, and keeping the local save restarts it.
    static GameStateChooseFileSaveContext Between(const PlayerState& local, const PlayerState& remote, bool fromStartUp) {
        GameStateChooseFileSaveContext choice;
        choice.levels = {local.playerLevel, remote.playerLevel};
        choice.coins = {local.coins, remote.coins};
        choice.gems = {local.gems, remote.gems};
        choice.chapters = {local.currentLiveChapter, remote.currentLiveChapter};
        choice.spawnInMain = fromStartUp;
        choice.shouldRestartOnLocalChoice = fromStartUp;
        return choice;
    }

    std::string ToString() const {
        return "local level " + std::to_string(levels.first) + " coins " + std::to_string(coins.first) + " gems " +
               std::to_string(gems.first) + " chapter " + std::to_string(chapters.first) + " | cloud level " +
               std::to_string(levels.second) + " coins " + std::to_string(coins.second) + " gems " +
               std::to_string(gems.second) + " chapter " + std::to_string(chapters.second);
    }
};

}  // namespace quorvex
