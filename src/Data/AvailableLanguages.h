#pragma once

#include <cstdint>

namespace quorvex {

// The eight offered languages, valued by the engine's system-language numbers.
enum class AvailableLanguages : int32_t {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Portuguese = 28,
    Romanian = 29,
    Spanish = 34,
};

}  // namespace quorvex
