/*
 * A pair of 32-bit indices, both 0 by default; nothing here requires the first to be the smaller.
 */
#pragma once

#include <cstdint>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct IndexInterval {
    int32_t firstIndex = 0;
    int32_t secondIndex = 0;

    static void DescribeFields(platform::Fields<IndexInterval>& fields);
};

}  // namespace quorvex
