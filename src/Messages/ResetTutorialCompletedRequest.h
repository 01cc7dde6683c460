#pragma once

#include "src/Data/TutorialType.h"

namespace quorvex {

struct ResetTutorialCompletedRequest {
    TutorialType tutorialType{};
};

}  // namespace quorvex
