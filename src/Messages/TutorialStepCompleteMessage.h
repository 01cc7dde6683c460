#pragma once

#include "src/Data/TutorialType.h"

namespace quorvex {

struct TutorialStepCompleteMessage {
    TutorialType tutorialType{};
};

}  // namespace quorvex
