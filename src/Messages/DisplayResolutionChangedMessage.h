#pragma once

#include "src/Data/DisplayResolution.h"

namespace quorvex {

struct DisplayResolutionChangedMessage {
    DisplayResolution resolution;
};

}  // namespace quorvex
