/*
 * Attaches a whole number to an index interval; a default instance holds 0 for the indices 0 and
 * 0.
 */
#pragma once

#include <cstdint>

#include "Data/Gear/IndexInterval.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct IntervalsData {
    IndexInterval interval;
    int32_t value = 0;

    static void DescribeFields(platform::Fields<IntervalsData>& fields);
};

}  // namespace quorvex
