/*
 * Holds how the resources in a tooltip are styled, apart from which resources they are.
 */
#pragma once

#include "Data/ResourceStyle.h"

namespace quorvex {

struct TooltipResourcesPresentationData {
    ResourceStyle resourceStyle{};
};

}  // namespace quorvex
