/*
 * Describes a push by speed, time and curve.
 */
#pragma once

#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct PushBackData {
    float speed = 0;
    float time = 0;
    platform::AnimationCurve animationCurve;
};

}  // namespace quorvex
