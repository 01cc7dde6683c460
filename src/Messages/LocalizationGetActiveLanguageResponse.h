/*
 * Returns the active and device languages side by side as integer codes.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct LocalizationGetActiveLanguageResponse {
    int32_t activeLanguage = 0;
    int32_t deviceLanguage = 0;
};

}  // namespace quorvex
