/*
 * Carries the active language as a plain integer, not an enum value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateSaveLanguageRequest {
    int32_t activeLanguage = 0;
};

}  // namespace quorvex
