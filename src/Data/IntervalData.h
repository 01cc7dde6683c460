/*
 * Pairs a start and an end interval without checking their order.
 */
#pragma once

#include "Data/TimeInterval.h"

namespace quorvex {

struct IntervalData {
    TimeInterval intervalStart;
    TimeInterval intervalEnd;
};

}  // namespace quorvex
