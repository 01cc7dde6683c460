#pragma once

#include "Data/DisplayResolution.h"

namespace quorvex {

struct DisplayResolutionChangedMessage {
    DisplayResolution resolution;
};

}  // namespace quorvex
