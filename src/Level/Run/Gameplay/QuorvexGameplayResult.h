#pragma once

#include <cstdint>
#include <memory>

#include "Data/Level/LevelResult.h"
#include "Data/Level/LevelState.h"

namespace quorvex {

// The outcome of one run, polled by the level flow until it is no longer Undefined.
struct QuorvexGameplayResult {
    LevelResult result = LevelResult::Undefined;
    std::shared_ptr<LevelState> finalLevelState;
};

}  // namespace quorvex
