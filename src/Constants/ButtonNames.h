#pragma once

namespace quorvex {

// Names that screens give their buttons and that button events carry.
struct ButtonNames {
    static constexpr const char* GENERIC_BACK_BUTTON = "BackButton";
    static constexpr const char* GENERIC_CLOSE_BUTTON = "CloseButton";
    static constexpr const char* META_PLAY_BUTTON = "MetaPlayButton";
    static constexpr const char* STORE_BUTTON = "StoreButton";
    static constexpr const char* TRIALS_BUTTON = "RaidsButton";
    static constexpr const char* QUIT_BUTTON = "QuitButton";
    static constexpr const char* QUORVEX_PAUSE_BUTTON = "QuorvexPauseButton";
};

}  // namespace quorvex
