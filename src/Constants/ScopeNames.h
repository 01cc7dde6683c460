/*
 * Gives four scope names as C string literals; comparing them with == compares addresses, not
 * text.
 */
#pragma once

namespace quorvex {

struct ScopeNames {
    static constexpr const char* APP_SCOPE = "AppScope";
    static constexpr const char* GAME_SCOPE = "GameScope";
    static constexpr const char* METAGAME_SCOPE = "MetagameScope";
    static constexpr const char* QUORVEX_SCOPE = "QuorvexScope";
};

}  // namespace quorvex
