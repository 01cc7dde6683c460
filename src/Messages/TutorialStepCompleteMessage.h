/*
 * Announces a completed tutorial step; it names the tutorial type but not the step.
 */
#pragma once

#include "Data/TutorialType.h"

namespace quorvex {

struct TutorialStepCompleteMessage {
    TutorialType tutorialType{};
};

}  // namespace quorvex
