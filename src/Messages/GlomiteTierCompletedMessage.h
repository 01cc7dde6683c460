#pragma once

#include <cstdint>

namespace quorvex {

struct GlomiteTierCompletedMessage {
    int32_t currentTier = 0;
};

}  // namespace quorvex
