#pragma once

#include "src/Data/DisplayResolution.h"

namespace quorvex {

struct DisplayResolutionResponse {
    DisplayResolution resolution;
};

}  // namespace quorvex
