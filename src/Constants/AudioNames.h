/*
 * Collects the texts by which sound is addressed: mixer groups, volume parameters, sound banks and
 * clips. A mistyped identifier stops the build, but a mistyped text does not. The clip constants
 * are therefore listed again in PLAYED, in declaration order, for the content check to look up in
 * the banks. A new clip needs both its constant and an entry in PLAYED; without the entry the code
 * still compiles, but the check does not cover the clip.
 */
#pragma once

namespace quorvex {

// Compare these by text, with strcmp or a string_view, because == on two const char* values
// compares addresses. Static constexpr members are implicitly inline, so several source files can
// include them without duplicate definitions.
struct AudioNames {
    // SFX and BGM are siblings under Master. The two group paths, the two volume parameters and
    // the two bank names stay out of PLAYED because they are not clips.
    static constexpr const char* SFX_MIXER_GROUP = "Master/SFX";
    static constexpr const char* BGM_MIXER_GROUP = "Master/BGM";
    static constexpr const char* SFX_VOLUME_PARAMETER = "VolumeSFX";
    static constexpr const char* BGM_VOLUME_PARAMETER = "VolumeBGM";
    static constexpr const char* SOUNDBANK_COMMON = "soundbank_common";
    static constexpr const char* SOUNDBANK_QUORVEX = "soundbank_quorvex";
    // From here down to PLAYER_DEATH, each constant is a clip name and has an entry in PLAYED.
    static constexpr const char* BGM_METAGAME = "BGM_Metagame";
    static constexpr const char* BGM_QUORVEX = "BGM_Quorvex";
    static constexpr const char* UI_BUTTON_TAP = "ui_button_tap";
    static constexpr const char* UI_POPUP_OPEN = "ui_popup_open";
    static constexpr const char* UI_POPUP_CLOSE = "ui_popup_close";
    // Coin, energy, gem and XP each have an appear and a land clip, while other resources use the
    // fly clip below.
    static constexpr const char* GENERAL_COIN_APPEAR = "general_coin_appear";
    static constexpr const char* GENERAL_COIN_LAND = "general_coin_land";
    static constexpr const char* GENERAL_ENERGY_APPEAR = "general_energy_appear";
    static constexpr const char* GENERAL_ENERGY_LAND = "general_energy_land";
    static constexpr const char* GENERAL_GEM_APPEAR = "general_gem_appear";
    static constexpr const char* GENERAL_GEM_LAND = "general_gem_land";
    // XP stays in capitals inside the text, so lower-casing the identifier would not give the key.
    static constexpr const char* GENERAL_XP_APPEAR = "general_XP_appear";
    static constexpr const char* GENERAL_XP_LAND = "general_XP_land";
    // Any other resource a reward shows.
    static constexpr const char* GENERAL_RESOURCES_FLY = "general_resources_fly";
    // Singular resource here, plural resources in the fly clip above; the difference is part of
    // the key.
    static constexpr const char* GENERAL_RESOURCE_LAND = "general_resource_land";
    static constexpr const char* DROPCHEST_EXPLODE = "dropchest_explode";
    static constexpr const char* PLAYER_HIT = "player_hit";
    static constexpr const char* WAVE_BOSS_INCOMING = "wave_boss_incoming";
    static constexpr const char* GLOMITE_COLLECT = "glomite_collect";
    static constexpr const char* PLAYER_HEARTBEAT = "player_heartbeat";
    static constexpr const char* POWERUP_SELECTED = "powerup_selected";
    static constexpr const char* ABDUCTION_EVO = "abduction_evo";
    // A C++ identifier cannot hold a hyphen, so LEVELS1_5 stands for levels1-5 in the text.
    static constexpr const char* ABDUCTION_LEVELS1_5 = "abduction_levels1-5";
    static constexpr const char* BATTERYPUDDLE_EVO_SPAWN = "batterypuddle_evo_spawn";
    static constexpr const char* BATTERYPUDDLE_LEVEL5_SPAWN = "batterypuddle_level5_spawn";
    // The three battery puddle texts cover levels 1 to 5 and evo without overlap: level 4 falls
    // under this one, and level 5 has its own. This text also has a hyphen before the 1, unlike
    // levels1-5 above.
    static constexpr const char* BATTERYPUDDLE_LEVELS_1_4_SPAWN = "batterypuddle_levels-1-4_spawn";
    static constexpr const char* CALENDAR_CURRENT_DAY_REWARD = "calendar_current_day_reward";
    static constexpr const char* CHAPTER_PROGRESS_BAR_FIREWORKS = "chapter_progress_bar_fireworks";
    static constexpr const char* CHAPTER_PROGRESS_BAR_MAXIMUM = "chapter_progress_bar_maximum";
    static constexpr const char* CHAPTER_PROGRESS_BAR_PROGRESS = "chapter_progress_bar_progress";
    static constexpr const char* CLOSE_STORE = "close_store";
    static constexpr const char* CRATE_GOLD = "crate_gold";
    static constexpr const char* CRATE_SILVER = "crate_silver";
    static constexpr const char* DAILY_CASE = "daily_case";
    // The spelling aquire is part of the key, so changing it here alone would ask for a different
    // clip name.
    static constexpr const char* DAILY_CASE_AQUIRE = "daily_case_aquire";
    static constexpr const char* ECHOGLAIVE_SCREENEDGE_HIT = "echoglaive_screenedge_hit";
    static constexpr const char* ELECTROFIELD_EVO = "electrofield_evo";
    // Level 3 falls under this name and level 4 under the next. The boundary differs between
    // families: rockets divide into 1-2 and 3-5, so level 3 is in their upper range.
    static constexpr const char* ELECTROFIELD_LEVELS1_3 = "electrofield_levels1-3";
    static constexpr const char* ELECTROFIELD_LEVELS4_5 = "electrofield_levels4-5";
    static constexpr const char* GENERAL_REWARD_OVERLAY_APPEAR = "general_reward_overlay_appear";
    static constexpr const char* GENERAL_REWARD_TAP_TO_COLLECT = "general_reward_tap_to_collect";
    static constexpr const char* GLUETRAP_SPAWN = "gluetrap_spawn";
    static constexpr const char* ITEM_MERGE = "item_merge";
    static constexpr const char* ITEM_MERGE_DESELECT = "item_merge_deselect";
    static constexpr const char* ITEM_MERGE_SELECT = "item_merge_select";
    static constexpr const char* LOSE_CHAPTER_NOTEBOOKSLAM = "lose_chapter_notebookslam";
    static constexpr const char* LUCKY_WHEEL_INGAME = "lucky_wheel_ingame";
    static constexpr const char* LUCKY_WHEEL_NOSKIP = "lucky_wheel_noskip";
    static constexpr const char* LUCKY_WHEEL_POWERUPS_DISAPPEAR = "lucky_wheel_powerups_disappear";
    static constexpr const char* LUCKY_WHEEL_SKIPPED = "lucky_wheel_skipped";
    static constexpr const char* MERGE_ALL = "merge_all";
    static constexpr const char* MOTHERDRONE_EVO = "motherdrone_evo";
    static constexpr const char* MOTHERDRONE_LEVEL5 = "motherdrone_level5";
    static constexpr const char* MOTHERDRONE_LEVELS1_2 = "motherdrone_levels1-2";
    static constexpr const char* MOTHERDRONE_LEVELS3_4 = "motherdrone_levels3-4";
    // One name spans levels 1 to 5, across the three level clips above. It has an underscore after
    // levels, which levels1-2 and levels3-4 lack, and a capital H in Heal.
    static constexpr const char* MOTHERDRONE_LEVELS_1_5_HEAL = "motherdrone_levels_1-5_Heal";
    static constexpr const char* OPEN_STORE = "open_store";
    static constexpr const char* PICKUP_COIN = "pickup_coin";
    static constexpr const char* PICKUP_ARMOR = "pickup_armor";
    static constexpr const char* PICKUP_MAGNET = "pickup_magnet";
    static constexpr const char* PICKUP_HEALTH = "pickup_health";
    static constexpr const char* PICKUP_FREEZE = "pickup_freeze";
    static constexpr const char* PICKUP_INVINCIBILITY = "pickup_invincibility";
    static constexpr const char* PICKUP_DOUBLEDAMAGE = "pickup_doubledamage";
    // Written pop_up here, but popup in ui_popup_open and ui_popup_close.
    static constexpr const char* POP_UP_SECRET_FOUND = "pop_up_secret_found";
    static constexpr const char* PROGRESS_BAR_FILL = "progress_bar_fill";
    static constexpr const char* RATEUS_APPEAR = "rateus_appear";
    static constexpr const char* RATEUS_NEGATIVE_REVIEW = "rateus_negative_review";
    static constexpr const char* RATEUS_POSITIVE_REVIEW = "rateus_positive_review";
    static constexpr const char* ROCKETS_EVO = "rockets_evo";
    static constexpr const char* ROCKETS_LEVELS_1_2 = "rockets_levels_1-2";
    static constexpr const char* ROCKETS_LEVELS_3_5 = "rockets_levels_3-5";
    static constexpr const char* SCREEN_UNLOCK_BOTTOMHUD = "screen_unlock_bottomhud";
    static constexpr const char* SCREEN_UNLOCK_INTRO = "screen_unlock_intro";
    static constexpr const char* SECRETS_CLOSE_INGAME = "secrets_close_ingame";
    static constexpr const char* SECRETS_OPEN_INGAME = "secrets_open_ingame";
    static constexpr const char* SPIKES_EVO = "spikes_evo";
    // This name ends in spawn while spikes_evo has no suffix, so swapping evo for a level range
    // does not produce it.
    static constexpr const char* SPIKES_LEVELS1_5_SPAWN = "spikes_levels1-5_spawn";
    static constexpr const char* TIMERBOMB_EVO_EXPLOSION = "timerbomb_evo_explosion";
    static constexpr const char* TIMERBOMB_LEVELS1_5_EXPLOSION = "timerbomb_levels1-5_explosion";
    static constexpr const char* TUTORIAL_POINTING_FINGER = "tutorial_pointing_finger";
    static constexpr const char* UI_TOGGLE_OFF = "ui_toggle_off";
    static constexpr const char* UI_TOGGLE_ON = "ui_toggle_on";
    static constexpr const char* WINCHAPTER = "winchapter";
    // Clip constants must stand above PLAYED, because a static member's initializer sees just the
    // class names declared before it. PLAYED takes its length from its initializer and ends
    // without a null entry, so walk it with a range-for or std::size.
    static constexpr const char* PLAYER_DEATH = "player_death";

    // Every clip the code plays by one of these names; the content check looks each up in the banks.
    static constexpr const char* PLAYED[] = {
        BGM_METAGAME, BGM_QUORVEX, UI_BUTTON_TAP, UI_POPUP_OPEN, UI_POPUP_CLOSE, GENERAL_COIN_APPEAR,
        GENERAL_COIN_LAND, GENERAL_ENERGY_APPEAR, GENERAL_ENERGY_LAND, GENERAL_GEM_APPEAR, GENERAL_GEM_LAND,
        GENERAL_XP_APPEAR, GENERAL_XP_LAND, GENERAL_RESOURCES_FLY, GENERAL_RESOURCE_LAND, DROPCHEST_EXPLODE,
        PLAYER_HIT, WAVE_BOSS_INCOMING, GLOMITE_COLLECT, PLAYER_HEARTBEAT, POWERUP_SELECTED,
        ABDUCTION_EVO, ABDUCTION_LEVELS1_5, BATTERYPUDDLE_EVO_SPAWN, BATTERYPUDDLE_LEVEL5_SPAWN,
        BATTERYPUDDLE_LEVELS_1_4_SPAWN, CALENDAR_CURRENT_DAY_REWARD, CHAPTER_PROGRESS_BAR_FIREWORKS,
        CHAPTER_PROGRESS_BAR_MAXIMUM, CHAPTER_PROGRESS_BAR_PROGRESS, CLOSE_STORE, CRATE_GOLD, CRATE_SILVER,
        DAILY_CASE, DAILY_CASE_AQUIRE, ECHOGLAIVE_SCREENEDGE_HIT, ELECTROFIELD_EVO, ELECTROFIELD_LEVELS1_3,
        ELECTROFIELD_LEVELS4_5, GENERAL_REWARD_OVERLAY_APPEAR, GENERAL_REWARD_TAP_TO_COLLECT, GLUETRAP_SPAWN,
        ITEM_MERGE, ITEM_MERGE_DESELECT, ITEM_MERGE_SELECT, LOSE_CHAPTER_NOTEBOOKSLAM, LUCKY_WHEEL_INGAME,
        LUCKY_WHEEL_NOSKIP, LUCKY_WHEEL_POWERUPS_DISAPPEAR, LUCKY_WHEEL_SKIPPED, MERGE_ALL, MOTHERDRONE_EVO,
        MOTHERDRONE_LEVEL5, MOTHERDRONE_LEVELS1_2, MOTHERDRONE_LEVELS3_4, MOTHERDRONE_LEVELS_1_5_HEAL, OPEN_STORE,
        PICKUP_COIN, PICKUP_ARMOR, PICKUP_MAGNET, PICKUP_HEALTH, PICKUP_FREEZE, PICKUP_INVINCIBILITY,
        PICKUP_DOUBLEDAMAGE, POP_UP_SECRET_FOUND, PROGRESS_BAR_FILL, RATEUS_APPEAR, RATEUS_NEGATIVE_REVIEW,
        RATEUS_POSITIVE_REVIEW, ROCKETS_EVO, ROCKETS_LEVELS_1_2, ROCKETS_LEVELS_3_5, SCREEN_UNLOCK_BOTTOMHUD,
        SCREEN_UNLOCK_INTRO, SECRETS_CLOSE_INGAME, SECRETS_OPEN_INGAME, SPIKES_EVO, SPIKES_LEVELS1_5_SPAWN,
        TIMERBOMB_EVO_EXPLOSION, TIMERBOMB_LEVELS1_5_EXPLOSION, TUTORIAL_POINTING_FINGER, UI_TOGGLE_OFF, UI_TOGGLE_ON,
        WINCHAPTER, PLAYER_DEATH,
    };
};

}  // namespace quorvex
