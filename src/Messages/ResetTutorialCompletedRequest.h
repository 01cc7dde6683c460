/*
 * Names the one tutorial whose completed mark is to be reset.
 */
#pragma once

#include "Data/TutorialType.h"

namespace quorvex {

struct ResetTutorialCompletedRequest {
    TutorialType tutorialType{};
};

}  // namespace quorvex
