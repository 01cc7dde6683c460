#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Data/Level/LevelState.h"

namespace quorvex {

enum class QuorvexRunMode : int32_t { FromSavedGameState = 0, FromLevelList = 1, FromChainedTutorialLevel = 2, Debug = 3 };
const char* QuorvexRunModeName(QuorvexRunMode mode);

struct GameStateQuorvexContext {
    QuorvexRunMode runMode = QuorvexRunMode::FromSavedGameState;
    // The stored level to resume, read in FromSavedGameState only.
    std::optional<LevelState> existingState;
    // Runs the terms, consent and cutscene entry as the chained tutorial does.
    bool cameFromQuorvex = false;
    bool isTutorialFlow = false;
    bool isTrial = false;
    int32_t currentChapter = 0;
    // 0 "wood", 1 "silver", 2 "gold".
    uint8_t currentTrialDifficulty = 0;
    std::string ToString() const;
};

}  // namespace quorvex
