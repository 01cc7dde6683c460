#pragma once

namespace quorvex {

// The files the game writes on the device.
struct FileNames {
    // In the temporary-cache folder.
    static constexpr const char* DATA_X_CACHE_FILENAME = "_halvo.datax";
    static constexpr const char* SELL_X_CACHE_FILENAME = "_halvo.sellx";
    static constexpr const char* LOC_X_CACHE_FILENAME = "_halvo.locx";

    // In the persistent-data folder.
    static constexpr const char* PLAYER_SAVE_FILENAME = "_player.psv";
    // The cloud-save download's name when the settings name none; the game reads the setting.
    static constexpr const char* DEFAULT_SERVER_DOWNLOADED_FILENAME = "_playerServerDownloaded.psv";
    static constexpr const char* PLAYER_SWAP_FILENAME = "_player.swp";
    static constexpr const char* LEVEL_SAVE_FILENAME = "_current_level.bsv";

    static constexpr const char* DEFAULT_QUORVEX_BACKGROUND_NAME = "forest_endless_quorvex";
    static constexpr const char* DEFAULT_QUORVEX_BACKGROUND_PATH =
        "Assets/Export/Chapters/Quorvex/forest_endless_quorvex.prefab";
};

}  // namespace quorvex
