#pragma once

#include "Constants/ResourceFormatting.h"
#include "Constants/TemplatesTexts.h"
#include "Constants/Texts.h"

namespace quorvex {

struct LocXKeys {
    static constexpr const char* GENERIC_FREE = "GENERIC.FREE";
    static constexpr const char* GENERIC_CONTINUE = "GENERIC.CONTINUE";
    static constexpr const char* GENERIC_OK = "GENERIC.OK";
    // The notice of a store purchase that did not succeed.
    static constexpr const char* STORE_PURCHASE_FAILED_TITLE = "STORE.PURCHASE_FAILED.TITLE";
    static constexpr const char* STORE_PURCHASE_FAILED_TEXT = "STORE.PURCHASE_FAILED.TEXT";
    static constexpr const char* REWARDS_ENERGY_ADDED = "REWARDS.ENERGY_ADDED";
    static constexpr const char* PICKUP_TEXT_FREEZE = "PICKUP.TEXT_FREEZE";
    // The wave label of the level display.
    static constexpr const char* QUORVEX_WAVES_TEXT = "QUORVEX_WAVES.TEXT";
    // The level-end window's bonus lines, each filled with its bonus.
    static constexpr const char* SCORE_NO_REVIVE_USED = "SCORE_NO_REVIVE_USED";
    static constexpr const char* SCORE_EVO_ACQUIRED = "SCORE_EVO_ACQUIRED";
    // Local notifications: the energy refilled, the golden crates open again.
    static constexpr const char* NOTIFICATION_TITLE_ENERGY_FULL = "NOTIFICATION_TITLE_ENERGY.FULL";
    static constexpr const char* NOTIFICATION_DESC_ENERGY_FULL = "NOTIFICATION_DESC_ENERGY.FULL";
    static constexpr const char* NOTIFICATION_TITLE_GCHEST_READY = "NOTIFICATION_TITLE_GCHEST.READY";
    static constexpr const char* NOTIFICATION_DESC_GCHEST_READY = "NOTIFICATION_DESC_GCHEST.READY";
    // The enemy intro's line, filled with the kind and the style; those two keys are built from
    // the enemy's type and style name, upper-cased ("QUORVEX.ENEMY_BOSS_TYPE").
    static constexpr const char* INTRO_ENEMY_TYPE = "QUORVEX.INTRO_ENEMY_TYPE";
    static constexpr const char* ENEMY_TYPE_FORMAT = "QUORVEX.ENEMY_{0}_TYPE";
    static constexpr const char* ENEMY_STYLE_FORMAT = "QUORVEX.ENEMY_{0}_STYLE";

    // Every whole key the code names through a constant; the content check looks each up in every
    // offered language of the localisation tables.
    static constexpr const char* NAMED[] = {
        GENERIC_FREE, GENERIC_CONTINUE, GENERIC_OK, STORE_PURCHASE_FAILED_TITLE, STORE_PURCHASE_FAILED_TEXT,
        REWARDS_ENERGY_ADDED, PICKUP_TEXT_FREEZE, QUORVEX_WAVES_TEXT, SCORE_NO_REVIVE_USED, SCORE_EVO_ACQUIRED,
        NOTIFICATION_TITLE_ENERGY_FULL, NOTIFICATION_DESC_ENERGY_FULL, NOTIFICATION_TITLE_GCHEST_READY,
        NOTIFICATION_DESC_GCHEST_READY, INTRO_ENEMY_TYPE,
        Texts::OK, Texts::RESTART, Texts::UNHANDLED_EXCEPTION, Texts::UNKNOWN_ERROR_MESSAGE, Texts::SAVE_EXCEPTION,
        Texts::GEAR_RARITY_COMMON, Texts::GEAR_RARITY_UNCOMMON, Texts::GEAR_RARITY_RARE, Texts::GEAR_RARITY_EPIC,
        Texts::GEAR_RARITY_LEGENDARY, Texts::GEAR_RARITY_MYTHICAL,
        ResourceFormatting::DECIMAL_SEPARATOR_KEY, ResourceFormatting::THOUSAND_SEPARATOR_KEY,
        ResourceFormatting::SHORT_THOUSAND_KEY, ResourceFormatting::SHORT_MILLION_KEY, ResourceFormatting::SHORT_BILLION_KEY,
        TemplatesTexts::LOCALIZATION_KEY_HOUR_FORMAT, TemplatesTexts::LOCALIZATION_KEY_DAY_FORMAT,
        TemplatesTexts::LOCALIZATION_KEY_WEEK_FORMAT,
    };
};

}  // namespace quorvex
