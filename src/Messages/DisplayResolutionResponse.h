#pragma once

#include "Data/DisplayResolution.h"

namespace quorvex {

struct DisplayResolutionResponse {
    DisplayResolution resolution;
};

}  // namespace quorvex
