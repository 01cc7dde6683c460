/*
 * Joins a trial's index and difficulty to the flag for entering it; the defaults are trial 0,
 * Easy, not entered.
 */
#pragma once

#include <cstdint>

#include "Data/Level/TrialDifficulty.h"

namespace quorvex {

struct TrialData {
    int32_t trialIndex = 0;
    TrialDifficulty trialDifficulty{};
    bool shouldEnterTrial = false;
};

}  // namespace quorvex
