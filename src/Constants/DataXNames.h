#pragma once

namespace quorvex {

// Column names of the remote data sheets.
struct DataXNames {
    static constexpr const char* IS_HAPTIC_FUNCTION_ENABLED = "Is Haptic Function Enabled";
    static constexpr const char* SILVER_CRATE_ADS_PER_DAY = "Silver Crate Ads Per Day";
    static constexpr const char* PLAY_GAME_ENERGY_COST = "PlayGameEnergyCost";
};

}  // namespace quorvex
