/*
 * Tracks completion for a tutorial type and a separate switch for the whole tutorial feature, and
 * announces completed steps.
 */
#pragma once

#include "Data/TutorialType.h"

namespace quorvex {

// Answered and published by PlayerStateSystem.

struct GetIsTutorialCompletedRequest {
    TutorialType tutorialType{};
};

struct GetIsTutorialCompletedResponse {
    bool isCompleted = false;
};

// Has no flag for the value; marking as not completed goes through the separate reset request.
struct SetIsTutorialCompletedRequest {
    TutorialType tutorialType{};
};

struct SetIsTutorialCompletedResponse {};

struct ResetTutorialCompletedRequest {
    TutorialType tutorialType{};
};

struct ResetTutorialCompletedResponse {};

struct GetIsTutorialFeatureEnabledRequest {};

struct GetIsTutorialFeatureEnabledResponse {
    bool isEnabled = false;
};

// Concerns the feature as a whole, so it names no tutorial type.
struct SetIsTutorialFeatureEnabledRequest {
    bool isTutorialEnabled = false;
};

struct SetIsTutorialFeatureEnabledResponse {};

struct TutorialStepCompleteMessage {
    TutorialType tutorialType{};
};

}  // namespace quorvex
