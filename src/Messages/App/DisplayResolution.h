#pragma once

#include "Data/DisplayResolution.h"

namespace quorvex {

// Answered and published by DisplayResolutionService.

struct DisplayResolutionRequest {};

struct DisplayResolutionResponse {
    DisplayResolution resolution;
};

struct DisplayResolutionChangedMessage {
    DisplayResolution resolution;
};

}  // namespace quorvex
