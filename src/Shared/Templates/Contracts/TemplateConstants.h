/*
 * Holds the fixed strings used as key prefixes, template field names, object names and state keys.
 * Code and data meet only through these texts, so a changed character makes a lookup miss without
 * a compile error. For a dynamic property the field name is joined to the component's object name:
 * "Text" on an object called "Title" is looked up as "Title.Text".
 */
#pragma once

namespace quorvex {

// The names templates, the calendar and the quests agree on.
struct TemplateConstants {
    // Put in front of an event property's name by EventData::KeyOf, as in "#_EndTime". These
    // constants are bare character pointers, so one of them has to become a std::string before
    // joining, and comparing two with == compares addresses, not text.
    static constexpr const char* PROPERTY_EVENT_DATA_PREFIX = "#_";
    static constexpr const char* PROPERTY_VARIABLE_PREFIX = "_Var";
    static constexpr const char* PROPERTY_EVT_PREFIX = "$_Evt";
    static constexpr const char* VARIABLE_COMPONENT_TYPE = "Variables";
    static constexpr const char* BUTTON_ACTION_DATA_SEPARATOR = "|";

    // The field names from here on are the binding names that components register in
    // DescribeTemplateFields.
    static constexpr const char* COMPONENT_FIELD_ENABLED = "Enabled";
    static constexpr const char* COMPONENT_FIELD_TIMER_ENDTIME = "EndTime";
    static constexpr const char* COMPONENT_FIELD_TEXT_KEY = "Text";
    static constexpr const char* COMPONENT_FIELD_TEXT_LOCALIZED = "Localized";
    // The space is part of the name and has to appear in the key as well, as in "Title.Should
    // Format".
    static constexpr const char* COMPONENT_FIELD_TEXT_FORMATTED = "Should Format";
    static constexpr const char* COMPONENT_FIELD_PRICE_SKU = "SKU";
    // The same text serves three component types. The object name in front keeps the keys apart,
    // so two components with equal object names and field names would read the same bag entry.
    static constexpr const char* COMPONENT_FIELD_RESOURCEGROUP_RESOURCE = "Resource";
    static constexpr const char* COMPONENT_FIELD_RESOURCEGROUP_PLAYERLEVEL = "PlayerLevel";
    static constexpr const char* COMPONENT_FIELD_BUTTON_ACTION = "Action";
    static constexpr const char* COMPONENT_FIELD_BUTTON_RESOURCE = "Resource";
    static constexpr const char* COMPONENT_FIELD_PURCHASEBUTTON_SKU = "SKU";
    static constexpr const char* COMPONENT_FIELD_PURCHASEBUTTON_RESOURCE = "Resource";
    static constexpr const char* COMPONENT_FIELD_PURCHASEBUTTON_CLAIMTEXT = "ClaimText";
    static constexpr const char* COMPONENT_FIELD_PROGRESSBAR_CURRENTVALUE = "CurrentValue";
    static constexpr const char* COMPONENT_FIELD_PROGRESSBAR_MAXVALUE = "MaxValue";
    static constexpr const char* COMPONENT_FIELD_CALENDAR_DAY_NUMBER = "DayNumber";

    // Calendar keys are separate from the "DayNumber" field above: that one names a component
    // field, these name values of the calendar event.
    static constexpr const char* CALENDAR_EVENT_CURRENT_DAY_INDEX = "CurrentDayIndex";
    static constexpr const char* CALENDAR_EVENT_SELECTED_DAY_INDEX = "SelectedDayIndex";
    static constexpr const char* CALENDAR_EVENT_LAST_CLAIM_TIME = "LastClaimTime";
    static constexpr const char* CALENDAR_EVENT_HAS_CLAIMABLE_REWARD = "HasClaimableReward";

    // Equal in text to QUEST_STATE_DAILY_TOKENS, and the weekly name to QUEST_STATE_WEEKLY_TOKENS,
    // but these name components and those name state. Changing one does not change the other.
    static constexpr const char* DAILY_QUESTS_TOKEN_TEXT_COMPONENT_NAME = "DailyQuestTokens";
    static constexpr const char* WEEKLY_QUESTS_TOKEN_TEXT_COMPONENT_NAME = "WeeklyQuestTokens";
    static constexpr const char* DAILIES_PROGRESS_BAR_COMPONENT_NAME = "DailiesProgressBar";
    static constexpr const char* WEEKLIES_PROGRESS_BAR_COMPONENT_NAME = "WeekliesProgressBar";
    static constexpr const char* DAILY_QUESTS_BUTTON_NAME = "DailiesButton";
    static constexpr const char* WEEKLY_QUESTS_BUTTON_NAME = "WeekliesButton";
    static constexpr const char* ACHIEVEMENT_QUESTS_BUTTON_NAME = "AchievmentsButton";
    static constexpr const char* DAILY_REFRESH_TIMER_COMPONENT_NAME = "Daily_EndsIn";
    static constexpr const char* WEEKLY_REFRESH_TIMER_COMPONENT_NAME = "Weekly_EndsIn";
    static constexpr const char* QUEST_DAILIES_FINISHED = "DailiesFinishedText";
    static constexpr const char* QUEST_WEEKLIES_FINISHED = "WeekliesFinishedText";
    static constexpr const char* QUEST_ACHIVEMENTS_FINISHED = "AchievementsFinishedText";

    // The flag names pair with the two text values below, which are lower case; a plain string
    // comparison must use exactly that form.
    static constexpr const char* QUEST_RESET_FLAG_DAILY = "ShouldResetDaily";
    static constexpr const char* QUEST_RESET_FLAG_WEEKLY = "ShouldResetWeekly";
    static constexpr const char* QUEST_RESET_VALUE_TRUE = "true";
    static constexpr const char* QUEST_RESET_VALUE_FALSE = "false";

    // Renaming a state key cuts the link to values already stored under the old text.
    static constexpr const char* QUEST_STATE_LAST_DAILY_REFRESH = "LastDailyRefresh";
    static constexpr const char* QUEST_STATE_LAST_WEEKLY_REFRESH = "LastWeeklyRefresh";
    static constexpr const char* QUEST_STATE_DAILY_TOKENS = "DailyQuestTokens";
    static constexpr const char* QUEST_STATE_WEEKLY_TOKENS = "WeeklyQuestTokens";
    static constexpr const char* QUEST_STATE_DAILY_IDS = "DailyQuestIds";
    static constexpr const char* QUEST_STATE_WEEKLY_IDS = "WeeklyQuestIds";
    static constexpr const char* QUEST_STATE_CLAIMED_DAILY_CHESTS = "ClaimedDailyChests";
    static constexpr const char* QUEST_STATE_CLAIMED_WEEKLY_CHESTS = "ClaimedWeeklyChests";
    static constexpr const char* QUEST_STATE_COMPLETED_QUESTS = "CompletedQuests";
    static constexpr const char* QUEST_STATE_QUEST_PROGRESS = "QuestProgress";
    static constexpr const char* QUEST_STATE_COMPLETED_ACHIEVEMENT_LEVELS = "CompletedAchievementLevels";
    static constexpr const char* QUEST_STATE_UNLOCKED_ACHIEVEMENTS = "UnlockedAchievements";
    static constexpr const char* QUEST_STATE_ACHIEVEMENT_TIERS = "AchievementTiers";
};

}  // namespace quorvex
