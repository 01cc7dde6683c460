#pragma once

#include <cstdint>

namespace quorvex {

struct GetCurrentChapterIndexResponse {
    int32_t currentChapterIndex = 0;
};

}  // namespace quorvex
