/*
 * Pairs a global name with the name of one screen.
 */
#pragma once

namespace quorvex {

struct ScreenNames {
    static constexpr const char* GLOBAL = "GLOBAL";
    static constexpr const char* SCREEN_QUORVEX_HUD = "Screen_QuorvexHud";
};

}  // namespace quorvex
