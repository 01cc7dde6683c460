#pragma once

#include "Data/TutorialType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct SetIsTutorialCompletedRequest {
    TutorialType tutorialType{};
};

}  // namespace quorvex
