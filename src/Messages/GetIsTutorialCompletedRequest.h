#pragma once

#include "Data/TutorialType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct GetIsTutorialCompletedRequest {
    TutorialType tutorialType{};
};

}  // namespace quorvex
