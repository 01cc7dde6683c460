#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Resources/IResourceGroup.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// What the win and the defeat window both show: the level, its kills, rewards and score.
struct LevelEndContext {
    // Zero-based chapter index of the level.
    int32_t currentSelectedChapter = 0;
    std::shared_ptr<IScreenSystem> screenSystem;
    // The rewards to show; none (a trial win) shows no views.
    std::shared_ptr<IResourceGroup> levelRewardResourceGroup;
    int32_t enemiesKilled = 0;
    // The level's total; the screen counts up to it from baseScore by the bonuses.
    int32_t score = 0;
    int32_t baseScore = 0;
    int32_t noReviveBonus = 0;
    int32_t evolutionBonus = 0;
    bool isTrial = false;
    // Added to the chapter index for the label of a trial.
    uint8_t trialDifficulty = 0;
};

using GameStateLevelWinContext = LevelEndContext;

struct GameStateLevelDefeatContext : LevelEndContext {
    // Shown as prepared by the level state ("7/20" after a normal level, "7" after a trial).
    std::string currentWave;
    std::string bestWave;
    int32_t timePlayedInSeconds = 0;
    int32_t cachedBestTimeInSeconds = 0;
};

}  // namespace quorvex
