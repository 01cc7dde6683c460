/*
 * Pairs a start and an end interval without checking their order.
 */
#pragma once

#include "Data/Level/TimeInterval.h"

namespace quorvex {

struct IntervalData {
    TimeInterval intervalStart;
    TimeInterval intervalEnd;
};

}  // namespace quorvex
