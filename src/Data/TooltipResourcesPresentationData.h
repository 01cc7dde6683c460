#pragma once

#include "src/Data/ResourceStyle.h"

namespace quorvex {

struct TooltipResourcesPresentationData {
    ResourceStyle resourceStyle{};
};

}  // namespace quorvex
