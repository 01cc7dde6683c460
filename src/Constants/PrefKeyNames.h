#pragma once

namespace quorvex {

// Device preference keys.
struct PrefKeyNames {
    static constexpr const char* ANALYTICS_PLAYER_ID = "PlayerId";
};

}  // namespace quorvex
