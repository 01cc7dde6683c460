/*
 * Collects plain string constants in a few independent groups: rarities, elements, timer formats
 * and shader properties. Nothing is computed here, and no group refers to another, so a word that
 * occurs twice has to be changed in both places.
 */
#pragma once

namespace quorvex {

// Names the template code shares with the gear tables and the timers.
struct TemplatesTexts {
    static constexpr const char* GEAR_ITEM_COMMON_NAME = "common";
    static constexpr const char* GEAR_ITEM_UNCOMMON_NAME = "uncommon";
    static constexpr const char* GEAR_ITEM_RARE_NAME = "rare";
    static constexpr const char* GEAR_ITEM_EPIC_NAME = "epic";
    static constexpr const char* GEAR_ITEM_LEGENDARY_NAME = "legendary";
    static constexpr const char* GEAR_ITEM_MYTHICAL_NAME = "mythical";

    // These lower-case element names and the capitalised set below differ only in case; an exact
    // comparison of "plant" with "Plant" fails.
    static constexpr const char* GEAR_PLANT_ELEMENT_TYPE = "plant";
    static constexpr const char* GEAR_ACID_ELEMENT_TYPE = "acid";
    static constexpr const char* GEAR_ELECTRICITY_ELEMENT_TYPE = "electricity";
    static constexpr const char* GEAR_FIRE_ELEMENT_TYPE = "fire";

    static constexpr const char* ELEMENT_TYPE_PLANT = "Plant";
    static constexpr const char* ELEMENT_TYPE_ACID = "Acid";
    static constexpr const char* ELEMENT_TYPE_FIRE = "Fire";
    static constexpr const char* ELEMENT_TYPE_ELECTRICITY = "Electricity";

    // A literal pattern with two positional slots, 3 and "h" giving "3 h"; the three below are
    // lookup keys instead.
    static constexpr const char* COMPONENT_TIMER_FORMAT = "{0} {1}";
    static constexpr const char* LOCALIZATION_KEY_HOUR_FORMAT = "SELLX.TIMER.HOUR.FORMAT";
    static constexpr const char* LOCALIZATION_KEY_DAY_FORMAT = "SELLX.TIMER.DAY.FORMAT";
    static constexpr const char* LOCALIZATION_KEY_WEEK_FORMAT = "SELLX.TIMER.WEEK.FORMAT";

    // Must match the shader's property name exactly, underscore included.
    static constexpr const char* ENEMY_HIT_SHADER_SLIDER = "_DamageSlider";
    static constexpr const char* ENEMY_SHOCK_SHADER_SLIDER = "_ShockSlider";
};

}  // namespace quorvex
