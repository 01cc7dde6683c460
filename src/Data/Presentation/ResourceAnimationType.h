/*
 * Selects curves or a timeline as the source of motion; ResourcePresentationAnimation holds one
 * choice for showing and another for hiding.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ResourceAnimationType : int32_t {
    AnimationCurve = 0,
    Timeline = 1,
};

}  // namespace quorvex
