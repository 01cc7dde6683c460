/*
 * Names one resource and a signed 64-bit change to its lifetime figure.
 */
#pragma once

#include <cstdint>

#include "Data/ResourceType.h"

namespace quorvex {

struct PlayerStateIncrementLifetimeRequest {
    ResourceType resource{};
    int64_t delta = 0;
};

}  // namespace quorvex
