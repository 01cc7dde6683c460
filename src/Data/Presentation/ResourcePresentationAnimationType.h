/*
 * Tells reward presentations apart: each presentation data class reports one of these values from
 * GetPresentationAnimationType.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ResourcePresentationAnimationType : int32_t {
    GenericWithScreen = 0,
    FlyText = 1,
    GenericWithoutScreen = 2,
};

}  // namespace quorvex
