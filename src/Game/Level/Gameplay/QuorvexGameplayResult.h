#pragma once

#include <cstdint>
#include <memory>

#include "Data/Level/LevelState.h"

namespace quorvex {

enum class LevelResult : int32_t {
    Abort = 0,
    CompleteWin = 1,
    CompleteLose = 2,
    Undefined = 3,
};

// The outcome of one run, polled by the level flow until it is no longer Undefined.
struct QuorvexGameplayResult {
    LevelResult result = LevelResult::Undefined;
    std::shared_ptr<LevelState> finalLevelState;
};

}  // namespace quorvex
