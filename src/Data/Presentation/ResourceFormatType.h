/*
 * Lists the number formats a ResourceStyleData can ask for; a value-initialised field means
 * Default.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ResourceFormatType : int32_t {
    Default = 0,
    Shortest = 1,
    NoContraction = 2,
    FormatUnder10M = 3,
};

}  // namespace quorvex
