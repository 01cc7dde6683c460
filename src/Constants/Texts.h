/*
 * Gathers the literal strings that features use to build resource strings, name scene objects,
 * identify gear and quests, format labels and address leaderboard fields. The constants are
 * independent literals: where two hold the same text, changing one leaves the other as it was.
 * Some values are complete, some are prefixes that need a suffix, and some hold a {0} slot to be
 * filled. The literals live for the whole program, so the pointers never dangle, but equality has
 * to be tested on the text and not on the pointers.
 */
#pragma once

namespace quorvex {

// Names and texts shared by several features.
struct Texts {
    // Resource-string bases; an amount is appended.
    static constexpr const char* DAILY_CASE_BUTTON_NAME_BASE = "DailyCase_";
    static constexpr const char* DAILY_CASE_BUY_BUTTON_NAME_BASE = "DailyCaseBuyButton_";
    // The singular and plural constants hold the same text, so an amount of 1 still gives
    // "coins:1" and never "coin:1". The gem pair below works the same way.
    static constexpr const char* COINS_RESOURCE_STRING_BASE = "coins:";
    static constexpr const char* COIN_RESOURCE_STRING_BASE = "coins:";
    static constexpr const char* GEMS_RESOURCE_STRING_BASE = "gems:";
    static constexpr const char* GEM_RESOURCE_STRING_BASE = "gems:";
    static constexpr const char* ENERGY_RESOURCE_STRING_BASE = "energy:";
    static constexpr const char* REMNANT_RESOURCE_STRING_BASE = "remnant:";
    static constexpr const char* EXPERIENCE_RESOURCE_STRING_BASE = "experience:";
    static constexpr const char* SILVER_CRATE_KEYS_RESOURCE_STRING_BASE = "silverkeycard:";
    // The text says golden where the constant says gold, so it can't be derived from the silver
    // key's pattern.
    static constexpr const char* GOLD_CRATE_KEYS_RESOURCE_STRING_BASE = "goldenkeycard:";
    // The golden crate's guaranteed epic.
    static constexpr const char* EPIC_GUARANTEE_GEAR_STRING = "gearweight:epic_guarantee";
    // A complete value, unlike the bases above: nothing is to be appended. Its rarity and element
    // are written out, so a change to COMMON_RARITY or PLANT_ELEMENT does not reach it.
    static constexpr const char* TUTORIAL_CRATE_STRING = "gear:common(handgun, plant)";

    static constexpr const char* NEW_GAME_LEVEL_CONTEXT = "New Game";
    static constexpr const char* EXISTING_GAME_LEVEL_CONTEXT = "Existing Game";

    static constexpr const char* GAME_SCENE_NAME = "GameScene";
    static constexpr const char* QUORVEX_SCENE_NAME = "QuorvexScene";
    static constexpr const char* QUORVEX_BG_NAME = "QuorvexBackground";
    static constexpr const char* PLAYER_TEMPLATE_NAME = "Player";
    // This name contains a space, unlike the other root names, and a lookup by name needs it.
    static constexpr const char* LOOT_ROOT_NAME = "Enemy Loot";
    static constexpr const char* ENEMIES_ROOT_NAME = "Enemies";
    static constexpr const char* ENEMY_PROJECTILES_ROOT_NAME = "EnemyProjectiles";
    static constexpr const char* INDEPENDENT_POWERUPS_ROOT_NAME = "IndependentPowerups";
    static constexpr const char* PLAYER_BULLETS_ROOT_NAME = "PlayerBullets";
    static constexpr const char* DETACHED_WEAPON_ROOT_NAME = "PlayerWeaponDetached";

    // Item names used for drops; the constant tells the role and the text tells the pickup, and
    // the two need not agree.
    static constexpr const char* LUCKY_CHEST_DROP_ITEM_NAME = "LuckyChest";
    static constexpr const char* COIN_DROP_ITEM_NAME = "CoinPickup";
    static constexpr const char* HEALTH_DROP_ITEM_NAME = "HealthPickup";
    // The armor and speed drops are the bomb and magnet pickups.
    static constexpr const char* ARMOR_DROP_ITEM_NAME = "BombPickup";
    static constexpr const char* SPEED_DROP_ITEM_NAME = "MagnetPickup";

    // The lower-case rarities repeat the text of the GEAR_ITEM names in TemplatesTexts, so both
    // sets have to change together.
    static constexpr const char* COMMON_RARITY = "common";
    static constexpr const char* UNCOMMON_RARITY = "uncommon";
    static constexpr const char* RARE_RARITY = "rare";
    static constexpr const char* EPIC_RARITY = "epic";
    static constexpr const char* LEGENDARY_RARITY = "legendary";
    static constexpr const char* MYTHICAL_RARITY = "mythical";
    // Spelled out rather than derived from the lower-case set, so a new rarity needs an entry in
    // both.
    static constexpr const char* COMMON_RARITY_CAPITALISED = "Common";
    static constexpr const char* UNCOMMON_RARITY_CAPITALISED = "Uncommon";
    static constexpr const char* RARE_RARITY_CAPITALISED = "Rare";
    static constexpr const char* EPIC_RARITY_CAPITALISED = "Epic";
    static constexpr const char* LEGENDARY_RARITY_CAPITALISED = "Legendary";
    static constexpr const char* MYTHICAL_RARITY_CAPITALISED = "Mythical";
    // Slot names are capitalised while the element names further down are lower-case; a
    // case-sensitive lookup has to keep that difference.
    static constexpr const char* WEAPON_SLOT = "Weapon";
    static constexpr const char* HEADWEAR_SLOT = "Headwear";
    static constexpr const char* CHESTWEAR_SLOT = "Chestwear";
    static constexpr const char* LEGWEAR_SLOT = "Legwear";
    static constexpr const char* HANDWEAR_SLOT = "Handwear";
    static constexpr const char* FOOTWEAR_SLOT = "Footwear";
    static constexpr const char* EYEWEAR_SLOT = "Eyewear";
    static constexpr const char* PLANT_ELEMENT = "plant";
    static constexpr const char* ACID_ELEMENT = "acid";
    static constexpr const char* ELECTRICITY_ELEMENT = "electricity";
    static constexpr const char* FIRE_ELEMENT = "fire";
    // An ordinary non-empty string, so a check for an empty id does not detect an unequipped slot;
    // compare with this text.
    static constexpr const char* DEFAULT_UNEQUIPPED_GEAR_ID = "none";
    static constexpr const char* AXE_WEAPON = "axe";
    static constexpr const char* HAMMER_WEAPON = "hammer";
    // The id is "bananagun", not the shorter word that the constant's name suggests.
    static constexpr const char* BANANA_WEAPON = "bananagun";
    // Starter ids exist here for headwear, footwear and chestwear only; the other slots have no
    // counterpart in this list.
    static constexpr const char* STARTER_HEADWEAR_ID = "greyheadwear";
    static constexpr const char* STARTER_FOOTWEAR_ID = "greyfootwear";
    static constexpr const char* STARTER_CHESTWEAR_ID = "greychestwear";
    // The {0} slot takes the value that tells the buttons apart: 7 gives "merge_gear_7".
    static constexpr const char* MERGE_GEAR_BUTTON_FORMAT = "merge_gear_{0}";
    static constexpr const char* EQUIPPED_GEAR_BUTTON_FORMAT = "equipped_gear_{0}";
    static constexpr const char* UNEQUIPPED_GEAR_BUTTON_FORMAT = "unequipped_gear_{0}";
    // The slot number is counted from 1 and is part of the prefix itself, so what follows the
    // underscore is a separate value.
    static constexpr const char* MERGE_SLOT_1_BUTTON_PREFIX = "MergeSlot1_";
    static constexpr const char* MERGE_SLOT_2_BUTTON_PREFIX = "MergeSlot2_";
    static constexpr const char* MERGE_SLOT_3_BUTTON_PREFIX = "MergeSlot3_";
    static constexpr const char* MERGE_RESULT_BUTTON_PREFIX = "Result_";
    // A starts-with test tells the two daily case prefixes apart: in "DailyCaseBuyButton_3" the
    // character after "DailyCase" is B, not an underscore, so the order of the tests does not
    // matter.
    static constexpr const char* DAILY_CASE_BUTTON_PREFIX = "DailyCase_";
    static constexpr const char* DAILY_CASE_BUY_BUTTON_PREFIX = "DailyCaseBuyButton_";

    // The plus sign is fixed text, so 25 gives "+25" while -25 would give "+-25".
    static constexpr const char* FLY_TEXT_REWARD_FORMAT = "+{0}";
    static constexpr const char* COIN_PICKUP_FLYTEXT_FORMAT = "+{0}";
    // Finished labels for counts above 9 and 99. The limits exist here only as text, so the code
    // that picks the label has to compare the number itself.
    static constexpr const char* MAX_PIP_VALUE = "9+";
    static constexpr const char* MAX_SELLX_PIP_VALUE = "99+";
    static constexpr const char* PER_HOUR_SUFFIX = "/h";
    static constexpr const char* RESOURCE_AMOUNT = "x";
    // The order of the arguments decides where the currency goes: "$" and 5 give "$ 5", while 5
    // and "$" give "5 $".
    static constexpr const char* DEFAULT_PRICE_FORMAT = "{0} {1}";
    static constexpr const char* DEFAULT_PRICE_CURRENCY = "$";
    // The trailing space is part of the text, so appending 7 gives "Ch. 7"; the map text relies on
    // the same.
    static constexpr const char* CHAPTERS_TEXT = "Ch. ";
    static constexpr const char* MAP_TEXT = "Map ";
    // Only the opening tag: the colour runs on to the end of the text unless the caller appends a
    // closing tag.
    static constexpr const char* UNAVAILABLE_TEXT_COLOR = "<color=#727272>";
    // The sprite tag is kept as it is and only {0} is filled, so a cost of 5 shows the sprite
    // followed by " x 5".
    static constexpr const char* META_PLAY_COST_TEXT_FORMAT = "<sprite=0> x {0}";
    static constexpr const char* FTUE_OBJECTIVE = "10";
    // Display text with its dots already in place, so it does not follow the localised thousand
    // separator. It is no number either: strtol would stop at the first dot and return 10.
    static constexpr const char* FTUE_FAKE_OBJECTIVE = "10.000.000";
    // The infinity sign; encoded as UTF-8 it takes three bytes, so its byte length is not its
    // character count.
    static constexpr const char* FTUE_INFINITE_WAVES_SYMBOL = "\u221E";

    // Dotted values are keys in the same style as those in ResourceFormatting; shown without a
    // lookup, the player would see the key.
    static constexpr const char* OK = "GENERIC.OK";
    static constexpr const char* RESTART = "GENERIC.RESTART";
    static constexpr const char* UNHANDLED_EXCEPTION = "SYSTEM.EXCEPTION";
    static constexpr const char* UNKNOWN_ERROR_MESSAGE = "SYSTEM.GENERIC_ERROR";
    static constexpr const char* SAVE_EXCEPTION = "SYSTEM.SAVE_EXCEPTION_TITLE";
    // The last part is the rarity in upper case, a third spelling beside "common" and "Common", so
    // appending either of those does not produce this key.
    static constexpr const char* GEAR_RARITY_COMMON = "GEAR.RARITY.COMMON";
    static constexpr const char* GEAR_RARITY_UNCOMMON = "GEAR.RARITY.UNCOMMON";
    static constexpr const char* GEAR_RARITY_RARE = "GEAR.RARITY.RARE";
    static constexpr const char* GEAR_RARITY_EPIC = "GEAR.RARITY.EPIC";
    static constexpr const char* GEAR_RARITY_LEGENDARY = "GEAR.RARITY.LEGENDARY";
    static constexpr const char* GEAR_RARITY_MYTHICAL = "GEAR.RARITY.MYTHICAL";
    // A visible, non-empty marker, so it has to be compared as text; an empty or null check passes
    // over it.
    static constexpr const char* UNDEFINED = "$_UNDEFINED_$";

    // A value saved under this key is found again only by the same text; renaming the key leaves
    // the earlier timestamp behind.
    static constexpr const char* LAST_DAILY_LOGIN_KEY = "last_daily_login_timestamp";
    static constexpr const char* NOTIFICATION_ID_ENERGY_FULL = "energy_full";
    static constexpr const char* NOTIFICATION_ID_GCHEST_READY = "gold_chest_ready";
    static constexpr const char* AB_TEST_ID_DATA_X_NAME = "ABTestId";
    // Same text as DEFAULT_UNEQUIPPED_GEAR_ID but a separate meaning, so the two should not be
    // merged or used for each other.
    static constexpr const char* AB_TEST_ID_NULL_VALUE = "none";
    // The leading underscore and the colon belong to the prefix: 3 appended gives "_c:3", and a
    // parser has to skip three characters to reach the value.
    static constexpr const char* TRIAL_CHAPTER_PREFIX = "_c:";
    static constexpr const char* TRIAL_DIFFICULTY_PREFIX = "_d:";
    static constexpr const char* CHAPTER_ID_SEPARATOR = "-";

    static constexpr const char* CLOUD_LEADERBOARD_PATH = "leaderboard/players";
    // Field names are case-sensitive text shared with stored records; after a rename, existing
    // records still carry the old name.
    static constexpr const char* CLOUD_LEADERBOARD_USERNAME_FIELD = "username";
    static constexpr const char* CLOUD_LEADERBOARD_TOTAL_SCORE_FIELD = "totalScore";
    static constexpr const char* CLOUD_LEADERBOARD_AVATAR_ID_FIELD = "avatarId";
    static constexpr const char* CLOUD_LEADERBOARD_FRAME_ID_FIELD = "frameId";
    static constexpr const char* CLOUD_LEADERBOARD_COUNTRY_FIELD = "country";
    static constexpr const char* CLOUD_LEADERBOARD_LAST_UPDATED_FIELD = "lastUpdated";
    // A fallback value, not a field name, in spite of the prefix it shares with the fields above.
    static constexpr const char* CLOUD_LEADERBOARD_DEFAULT_USERNAME = "Unknown";
    static constexpr const char* LEADERBOARD_REWARD_TIER_1 = "tier_1";
    static constexpr const char* LEADERBOARD_REWARD_TIER_2 = "tier_2";
    static constexpr const char* LEADERBOARD_REWARD_TIER_3 = "tier_3";
    // Lower-case, unlike the default username "Unknown", so the two do not compare equal.
    static constexpr const char* LEADERBOARD_REWARD_TIER_UNKNOWN = "unknown";

    // Rich-text sprite tags and the placeholders that fly-text templates replace.
    struct FlyText {
        static constexpr const char* COIN_SPRITE = "<sprite index=0>";
        // The short form and the index form above both choose a sprite by its number.
        static constexpr const char* DOUBLE_MATCH_COIN_SPRITE = "<sprite=8>";
        // The angle brackets belong to the placeholder: replacing only the word in "+<amount>"
        // with 25 would leave "+<25>".
        static constexpr const char* AMOUNT_TAG = "<amount>";
        static constexpr const char* MULTIPLIER_TAG = "<multiplier>";
        static constexpr const char* TEXT_TAG = "<text>";
    };

    // Numbers inside these ids are plain text. Editing the 10k in an id sets no new target; it
    // only makes a different id, which no longer matches data that holds the old one.
    struct QuestIds {
        static constexpr const char* EARN_10K_COINS = "earn_10k_coins";
        static constexpr const char* EARN_50K_COINS = "earn_50k_coins";
        static constexpr const char* GET_10_GEMS = "get_10_gems";
        static constexpr const char* GET_30_GEMS = "get_30_gems";
        // Ids with the "ach_" prefix carry no amount, unlike many of the others.
        static constexpr const char* ACH_GET_GEMS = "ach_get_gems";
        static constexpr const char* ACH_LOGIN_FOR_TOTAL = "ach_login_for_total";
        static constexpr const char* ACH_GET_EXCELLENT_EQUIPMENT = "ach_get_excellent_equipment";
        static constexpr const char* ACH_DEFEAT_MONSTERS = "ach_defeat_monsters";
        static constexpr const char* ACH_GET_LEGENDARY_EQUIPMENT = "ach_get_legendary_equipment";
        static constexpr const char* ACH_DEFEAT_BOSSES = "ach_defeat_bosses";
        static constexpr const char* ACH_CHALLENGE_STAGES = "ach_challenge_stages";
        static constexpr const char* ACH_GET_TOTAL_EQUIPMENT = "ach_get_total_equipment";
        static constexpr const char* ACH_OPEN_CHESTS = "ach_open_chests";
        static constexpr const char* ACH_MAKE_PURCHASES = "ach_make_purchases";
        static constexpr const char* ACH_GET_SMALL_EVOLVES = "ach_get_small_evolves";
        static constexpr const char* ACH_GET_ENERGY = "ach_get_energy";
        static constexpr const char* ACH_REACH_PLAYER_LEVEL = "ach_reach_player_level";
        static constexpr const char* ACH_SPEND_GEMS = "ach_spend_gems";
        static constexpr const char* OPEN_5_CRATES_ANY = "open_5_crates_any";
        static constexpr const char* OPEN_2_CRATES_ANY = "open_2_crates_any";
        static constexpr const char* UPGRADE_WEAPON = "upgrade_weapon";
        static constexpr const char* GET_WEAPON_EVO = "get_weapon_evo";
        static constexpr const char* GET_POWERUP_EVO = "get_powerup_evo";
        static constexpr const char* UPGRADE_POWERUPS_10X = "upgrade_powerups_10x";
        static constexpr const char* SURVIVE_10_MINUTES = "survive_10_minutes";
        static constexpr const char* WIN_CHAPTER = "win_chapter";
        static constexpr const char* PLAY_3_TIMES = "play_3_times";
        static constexpr const char* HEAL_200_HP = "heal_200_hp";
        // This id writes the thousand out, while others shorten it to k, and bosses are "kill" in
        // one id and "defeat" in another; ids can't be assembled from a pattern.
        static constexpr const char* KILL_1000_ENEMIES = "kill_1000_enemies";
        static constexpr const char* KILL_2_BOSSES = "kill_2_bosses";
        static constexpr const char* GET_LEVEL_UP = "get_level_up";
        static constexpr const char* OPEN_10_LUCKY_CHESTS = "open_10_lucky_chests";
        static constexpr const char* PURCHASE_10_DAILY_SHOP_ITEMS = "purchase_10_daily_shop_items";
        static constexpr const char* DEFEAT_50_BOSSES = "defeat_50_bosses";
        static constexpr const char* OPEN_25_CRATES_ANY = "open_25_crates_any";
        static constexpr const char* DEFEAT_200K_ENEMIES = "defeat_200k_enemies";
        static constexpr const char* EARN_300K_COINS = "earn_300k_coins";
        static constexpr const char* UPGRADE_GEARS_15_TIMES = "upgrade_gears_15_times";
        static constexpr const char* OPEN_25_LUCKY_CHESTS = "open_25_lucky_chests";
        static constexpr const char* PLAY_20_TIMES = "play_20_times";
        static constexpr const char* USE_30_PICKUPS = "use_30_pickups";
        static constexpr const char* EARN_250_GEMS = "earn_250_gems";
        static constexpr const char* UPGRADE_EVOLVE_SKILLS_3X = "upgrade_evolve_skills_3x";
        static constexpr const char* MERGE_EQUIPMENTS_2X = "merge_equipments_2x";
    };
};

}  // namespace quorvex
