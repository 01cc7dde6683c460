#pragma once

#include <cstdint>

namespace quorvex {

struct GetCharacterStatResponse {
    float statValue = 0;
};

}  // namespace quorvex
