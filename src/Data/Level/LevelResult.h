#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class LevelResult : int32_t {
    Abort = 0,
    CompleteWin = 1,
    CompleteLose = 2,
    Undefined = 3,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(LevelResult value);

}  // namespace quorvex
