#pragma once

namespace quorvex {

struct AudioNames {
    static constexpr const char* SFX_MIXER_GROUP = "Master/SFX";
    static constexpr const char* BGM_MIXER_GROUP = "Master/BGM";
    static constexpr const char* SFX_VOLUME_PARAMETER = "VolumeSFX";
    static constexpr const char* BGM_VOLUME_PARAMETER = "VolumeBGM";
    static constexpr const char* SOUNDBANK_COMMON = "soundbank_common";
    static constexpr const char* SOUNDBANK_QUORVEX = "soundbank_quorvex";
    static constexpr const char* BGM_METAGAME = "BGM_Metagame";
    static constexpr const char* BGM_QUORVEX = "BGM_Quorvex";
    static constexpr const char* UI_BUTTON_TAP = "ui_button_tap";
    static constexpr const char* UI_POPUP_OPEN = "ui_popup_open";
    static constexpr const char* UI_POPUP_CLOSE = "ui_popup_close";
    static constexpr const char* GENERAL_COIN_APPEAR = "general_coin_appear";
    static constexpr const char* GENERAL_COIN_LAND = "general_coin_land";
    static constexpr const char* PLAYER_HIT = "player_hit";
    static constexpr const char* WAVE_BOSS_INCOMING = "wave_boss_incoming";
    static constexpr const char* GLOMITE_COLLECT = "glomite_collect";
    static constexpr const char* PLAYER_HEARTBEAT = "player_heartbeat";
    static constexpr const char* POWERUP_SELECTED = "powerup_selected";
};

}  // namespace quorvex
