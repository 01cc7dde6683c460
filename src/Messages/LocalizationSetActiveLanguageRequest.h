/*
 * Carries the integer code of the language to make active.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct LocalizationSetActiveLanguageRequest {
    int32_t activeLanguage = 0;
};

}  // namespace quorvex
