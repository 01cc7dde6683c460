/*
 * Holds one flat struct of compile-time constants, with no functions and no mutable state, so
 * values can be read from any thread and in any order. Thresholds, delays, angles, direction
 * vectors, ids and limits sit in blocks by feature. Several values are tied to each other by
 * arithmetic though each is its own literal, so changing one does not move its partners. Whole
 * values are often int32_t beside float neighbours, which matters in division.
 */
#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace quorvex {

// Tuning values of every feature. Times are seconds unless the name says otherwise.
struct MagicNumbers {
    // A zero-based chapter index is (map - 1) * 3 + (chapter - 1), with both counted from 1: map
    // 4, chapter 1 gives 9, as in CHAPTER_4_1, and map 1, chapter 2 gives 1, as in CHAPTER_1_2.
    // Those indexes are written out by hand and do not follow a change here.
    static constexpr int32_t CHAPTERS_PER_MAP = 3;

    static constexpr int32_t ANALYTICS_MAX_BATCH_SIZE = 20;
    static constexpr int32_t ANALYTICS_AUTO_FLUSH_INTERVAL = 10;

    // Decibels, so 0 is full level and not silence: the amplitude factor is 10^(dB / 20), which is
    // 1 at 0 dB and 0.0001 at -80 dB. Neither value can stand in for a linear volume.
    static constexpr int32_t SOUND_ENABLED_VOLUME_DB = 0;
    static constexpr int32_t SOUND_DISABLED_VOLUME_DB = -80;
    static constexpr float MUSIC_CROSSFADE_DURATION = 0.5f;

    static constexpr int32_t ENERGY_RESOURCE_MAX = 10000;
    static constexpr int32_t ENERGY_RESOURCE_MAX_REFILL = 100;

    static constexpr int32_t AD_REWARD_RESPONSE_TIMEOUT_SECONDS = 5;

    static constexpr int32_t DELAY_FOR_RESOURCES_TO_LAND = 1;
    static constexpr float META_COINS_FROM_PURCHASE_SOUND_DELAY = 0.9f;
    static constexpr float META_GEMS_FROM_PURCHASE_SOUND_DELAY = 0.8f;
    static constexpr float META_ENERGY_FROM_PURCHASE_SOUND_DELAY = 0.8f;
    static constexpr float META_XP_FROM_PURCHASE_SOUND_DELAY = 0.8f;
    static constexpr float RESOURCE_COUNTER_MIN_TIMESTEP = 0.01f;
    static constexpr float RESOURCE_COUNTER_MAX_TIMESTEP = 0.1f;
    static constexpr int32_t RESOURCE_COUNTER_MIN_VALUE = 10;
    static constexpr int32_t RESOURCE_COUNTER_MAX_VALUE = 100;

    static constexpr int32_t DEFAULT_ANIMATION_LAYER = 0;
    static constexpr int32_t RESOURCE_BACK_LAYER = -1;
    static constexpr int32_t RESOURCE_FRONT_LAYER = 999;
    static constexpr int32_t CHAT_BUBBLE_BACK_LAYER = -1;
    static constexpr int32_t CHAT_BUBBLE_FRONT_LAYER = 5;
    // The largest signed 16-bit value, so nothing sorted in that range can go above it.
    // FOCUS_OVERLAY_CANVAS_SORTING_ORDER, at 32000, stays below.
    static constexpr int32_t POINTER_HINT_LAYER = 32767;

    static constexpr int32_t REQUEST_LOGIN_TIMEOUT = 10;
    static constexpr float COIN_COUNTER_INCREMENT_DURATION = 0.75f;
    static constexpr int32_t RATE_US_MIN_POSITIVE_RATE = 4;
    static constexpr float SAFE_AREA_CHANGED_TOLERANCE = 0.02f;
    static constexpr bool TUTORIAL_TOOLTIP_SHOULD_AUTO_CLOSE = false;
    static constexpr bool TUTORIAL_TOOLTIP_KEEP_ON_TOP_WHEN_HIDING = false;
    static constexpr int32_t TUTORIAL_TOOLTIP_DELAY_TO_AUTO_CLOSE = 0;
    static constexpr int32_t SOCIAL_LOGIN_TIMEOUT_SECONDS = 3;
    static constexpr int32_t ASSETS_DOWNLOAD_MIN_RESPONSE_SIZE_FOR_PROGRESS = 1500;

    // Products of int32_t factors stay int32_t: 25 days in milliseconds are 25 * 86400000 =
    // 2160000000, above the limit of 2147483647. Widen to int64_t before multiplying spans of that
    // size.
    static constexpr int32_t MILISECONDS_IN_A_MINUTE = 60000;
    static constexpr int32_t MILISECONDS_IN_A_SECOND = 1000;
    static constexpr int32_t MILLISECONDS_IN_SECOND = 1000;
    static constexpr int32_t SECONDS_IN_A_MINUTE = 60;
    static constexpr int32_t SECONDS_IN_AN_HOUR = 3600;
    // Fifteen minutes, 15 * 60. MINUTE_15_IN_SECONDS, CHAPTERS_BEST_TIME_MAX and
    // CHAPTER_FIFTEEN_MINUTES_IN_SECONDS repeat the value as separate literals, so a new round
    // length has to be entered in all of them to keep them equal.
    static constexpr int32_t MAXIMUM_TIME_FOR_A_ROUND_IN_SECONDS = 900;
    static constexpr int32_t TIME_FOR_A_REQUIREMENT_IN_SECONDS = 300;
    static constexpr int32_t MAXIMUM_INT_PROGRESS_BAR_VALUE = 1;
    static constexpr int32_t MINUTE_5_IN_SECONDS = 300;
    static constexpr int32_t MINUTE_10_IN_SECONDS = 600;
    static constexpr int32_t MINUTE_15_IN_SECONDS = 900;

    static constexpr int32_t PIP_LIMIT_DEFAULT = 10;
    static constexpr int32_t PIP_LIMIT_SELLX_BADGE = 100;
    static constexpr float BADGE_VIEW_PIP_OFFSET_RATIO = 0.2f;

    // A float, while GENERAL_EPSILON is a double. Widened to double, 0.01f does not equal 0.01, so
    // the two are not interchangeable in an exact comparison.
    static constexpr float RESOLUTION_EPSILON = 0.01f;
    static constexpr int32_t PUSH_NOTIFICATIONS_MAX_ATTEMPTS = 5;
    static constexpr int32_t ASSET_DOWNLOAD_COOLDOWN_INTERVAL_MS = 100;
    static constexpr int32_t DOWNLOAD_RETRY_TIME_BASIS = 2;
    static constexpr int32_t DOWNLOAD_RETRY_TIME_MAX_EXPANSION = 6;
    static constexpr int32_t ANALYTICS_RETRY_TIME_BASIS = 2;
    static constexpr int32_t ANALYTICS_RETRY_TIME_MAX_EXPANSION = 6;

    static constexpr int32_t GAME_PARTICLE_LAYER_OFFSET = 5;
    static constexpr int32_t PARTICLE_INVALID_POSITION = -9999;
    static constexpr double GENERAL_EPSILON = 0.01;

    static constexpr int32_t GAIN_COIN_PARTICLES = 10;
    static constexpr int32_t GAIN_ENERGY_PARTICLES = 10;
    static constexpr int32_t GAIN_GEMS_PARTICLES = 10;
    static constexpr int32_t GAIN_EXPERIENCE_PARTICLES = 10;
    static constexpr int32_t GAIN_REMNANT_PARTICLES = 10;
    static constexpr int32_t GAIN_REVIVE_TOKENS_PARTICLES = 10;
    static constexpr int32_t GAIN_QUEST_TOKEN_PARTICLES = 10;

    // At one unit per 15 minutes, going from 0 to ENERGY_RESOURCE_MAX_REFILL takes 100 * 15 = 1500
    // minutes, or 25 hours. An absence of 40 minutes is worth 2 units with 10 minutes over.
    static constexpr int32_t DEFAULT_ENERGY_REFILL_MINUTES = 15;
    static constexpr int32_t DEFAULT_ENERGY_REFILL_AMOUNT = 1;

    static constexpr int32_t TIME_WATCHER_FRAME_TIME_WARNING = 4;
    static constexpr int32_t METAGAME_FLY_TEXT_LAYER_OFFSET = 7;
    static constexpr int32_t QUORVEX_PARTICLE_ICON_Z_LAYER = 1000;
    static constexpr int32_t QUORVEX_PARTICLE_TEXT_Z_LAYER = 1001;
    static constexpr int32_t WAIT_TIME_FOR_EDITOR_FETCH_REMOTE_UNTIL_ABORT = 2;
    // Width over height of a 9:16 portrait screen: 9 / 16 = 0.5625. With the next value read as
    // half the view height, the usual meaning of an orthographic size, the reference view is 3.2
    // units high and 3.2 * 0.5625 = 1.8 wide.
    static constexpr float GAME_RESOLUTION_REFERENCE_ASPECT = 0.5625f;
    static constexpr float GAME_RESOLUTION_REFERENCE_ORTHO_SIZE = 1.6f;

    // An integer divisor: 250 / 100 truncates to 2, while 250.0f / 100 gives 2.5, so the other
    // operand must be floating point where the fraction counts.
    static constexpr int32_t SPEED_MOVEMENT_DIVISION = 100;
    static constexpr int32_t ZERO_TOLERANCE = 0;
    // Half the width of a direction's sector. Four directions reaching 45 degrees either way cover
    // 4 * 90 = 360 with no gap; eight directions need 22.5, since 8 * 45 = 360. An angle exactly
    // on a border belongs to two sectors unless one of the comparisons is strict.
    static constexpr int32_t FOUR_DIR_TOLERANCE = 45;
    static constexpr float EIGHT_DIR_TOLERANCE = 22.5f;
    static constexpr int32_t JOYSTICK_ZERO = 0;
    static constexpr int32_t HORIZONTAL_ZERO = 0;
    static constexpr int32_t HORIZONTAL_ONE = 1;
    static constexpr int32_t VERTICAL_ZERO = 0;
    static constexpr int32_t VERTICAL_ONE = 1;
    // Angles run counter-clockwise from the right in the range of atan2, so down is -90 and not
    // 270. Left lies on the seam, where 180 and -180 are the same direction: a plain difference
    // between 180 and -170 is 350, though they are 10 degrees apart.
    static constexpr int32_t L_DEGREE = 180;
    static constexpr int32_t U_DEGREE = 90;
    static constexpr int32_t R_DEGREE = 0;
    static constexpr int32_t D_DEGREE = -90;
    static constexpr int32_t RU_DEGREE = 45;
    static constexpr int32_t LU_DEGREE = 135;
    static constexpr int32_t LD_DEGREE = -135;
    static constexpr int32_t RD_DEGREE = -45;

    // The diagonals are not normalised.
    static constexpr platform::Vector3 L_DIR{-1.0f, 0.0f, 0.0f};
    // Its length is sqrt(2), about 1.414, against 1 for the straight directions. Multiplied by a
    // speed as it stands, it covers about 41% more distance.
    static constexpr platform::Vector3 LU_DIR{-1.0f, 1.0f, 0.0f};
    static constexpr platform::Vector3 U_DIR{0.0f, 1.0f, 0.0f};
    static constexpr platform::Vector3 RU_DIR{1.0f, 1.0f, 0.0f};
    static constexpr platform::Vector3 R_DIR{1.0f, 0.0f, 0.0f};
    static constexpr platform::Vector3 RD_DIR{1.0f, -1.0f, 0.0f};
    static constexpr platform::Vector3 D_DIR{0.0f, -1.0f, 0.0f};
    static constexpr platform::Vector3 LD_DIR{-1.0f, -1.0f, 0.0f};
    // Facing while moving left and right: a half turn about the vertical axis mirrors the player.
    static constexpr platform::Quaternion L_ROTATION = platform::Quaternion::identity();
    // With w last, a half turn puts sin(90) = 1 on the axis component, y, and cos(90) = 0 on w. As
    // constexpr members, this and L_ROTATION need a Quaternion whose constructor and identity()
    // can run at compile time.
    static constexpr platform::Quaternion R_ROTATION{0.0f, 1.0f, 0.0f, 0.0f};

    static constexpr int32_t RESOURCE_TO_COINS_PARTICLE_DELAY = 1;
    static constexpr int32_t BADGES_FRONT_LAYER = 200;
    static constexpr int32_t MINIMUM_DISTANCE_FOR_CAMERA_TRANSITION = 1;

    static constexpr int32_t MAXIMUM_STANDARD_POWERUP_LEVEL = 3;
    static constexpr int32_t EVOLUTION_POWERUP_MAXIMUM_LEVEL = 2;
    static constexpr int32_t EVOLUTION_PRESENTATION_LEVEL = 1;
    static constexpr int32_t MAXIMUM_PRESENTED_POWERUPS = 3;
    static constexpr int32_t INITIAL_POWERUP_LEVEL = 0;
    static constexpr int32_t MAX_POWERUPS_COUNT = 4;

    // The health thresholds are fractions of full health: with 200 points, 0.3 is 60 and 0.1 is
    // 20. HEALTH_FULL_HP_PERCENTAGE is on a scale of 100, so convert before comparing the two.
    static constexpr float LOW_HEALTH_THRESHOLD = 0.3f;
    static constexpr float CRITICAL_HEALTH_THRESHOLD = 0.1f;
    static constexpr float DANGER_HEALTH_THRESHOLD = 0.1f;
    static constexpr float DANGER_HEALTH_WARNING_ANIMATION_DURATION = 1.5f;
    static constexpr float HEARTBEAT_LOOP_INTERVAL = 1.5f;
    static constexpr float HEARTBEAT_VOLUME_TRANSITION_DURATION = 0.5f;
    static constexpr float HEARTBEAT_MUSIC_VOLUME_TARGET = 0.08f;
    static constexpr float HEARTBEAT_SFX_VOLUME_TARGET = 0.08f;
    // Equal to PLAYER_CRITICAL_MULTIPLIER_VALUE but separate, so a change here does not reach it.
    // A factor of 1.75 turns 40 into 70.
    static constexpr float PLAYER_CIRTIC = 1.75f;
    static constexpr int32_t DELAY_BETWEEN_SAVES_IN_MINUTE = 1;
    static constexpr float ENEMY_SPEED_THRESHOLD = 0.3f;
    static constexpr float PLAYER_CRITICAL_MULTIPLIER_VALUE = 1.75f;
    // On a scale of 100, where 100 means certain, while SPIN_BASIC_ENEMY_LUCKY_CHEST_DROP_CHANCE
    // is a fraction, where 0.01 means 1 in 100. A roll has to use the scale of its constant.
    static constexpr int32_t PLAYER_CRITICAL_CHANCE_PERCENTAGE = 100;
    static constexpr float EXTRA_DROP_RANGE = 0.2f;
    static constexpr float EXTRA_DROP_RANGE_LUCKY_CHEST = 0.2f;

    static constexpr int32_t IDLE_ANIMATOR_SPEED_VALUE = 0;
    static constexpr int32_t RUN_ANIMATOR_SPEED_VALUE = 1;

    static constexpr int32_t LUCKY_CHEST_PERCENTAGE_SUM = 100;
    static constexpr int32_t LUCKY_CHEST_ROTATION_TIME = 7;
    // One slot of the wheel: 360 / 16 = 22.5, with 16 from LUCKY_CHEST_SLOTS_COUNT. The half,
    // 11.25, is the distance from a slot's centre to its edge. Another slot count needs both
    // angles worked out again.
    static constexpr float LUCKY_CHEST_ROTATION_SLOT = 22.5f;
    static constexpr float LUCKY_CHEST_ROTATION_SLOT_HALF = 11.25f;
    static constexpr int32_t LUCKY_CHEST_SLOTS_COUNT = 16;
    static constexpr int32_t LUCKY_CHEST_DOUBLE_ARROWS = 2;
    static constexpr int32_t LUCKY_CHEST_THREE_ARROWS = 3;
    static constexpr int32_t LUCKY_CHEST_ONE_ARROW = 1;
    static constexpr int32_t LUCKY_CHEST_ZERO_CHANCES = 0;
    // Slot offsets that spread arrows round 16 slots: 16 / 3 truncates to 5, and 16 / 2 is 8. In
    // degrees that is 5 * 22.5 = 112.5, rounded to 113 in LUCKY_CHEST_THREE_ARROWS_1_DEGREES, and
    // 8 * 22.5 = 180 in LUCKY_CHEST_DOUBLE_ARROWS_1_DEGREES.
    static constexpr int32_t LUCKY_CHEST_THREE_ARROWS_DIFFERENCE = 5;
    static constexpr int32_t LUCKY_CHEST_DOUBLE_ARROWS_DIFFERENCE = 8;
    static constexpr int32_t LUCKY_CHEST_ARROW_MAX_BUMP_MARGIN = 20;
    static constexpr int32_t LUCKY_CHEST_ARROW_MIN_BUMP_MARGIN = 2;
    static constexpr int32_t LUCKY_CHEST_ARROW_MAX_ROTATION_DEGREES = 60;
    static constexpr int32_t LUCKY_CHEST_ARROW_ROTATION_VALUE_PER_FRAME = 5;
    static constexpr int32_t LUCKY_CHEST_THREE_ARROWS_1_DEGREES = 113;
    static constexpr int32_t LUCKY_CHEST_DOUBLE_ARROWS_1_DEGREES = 180;
    static constexpr int32_t LUCKY_CHEST_INTERPOLATION_VALUE = 1;
    // Seven full turns, 7 * 360, and the highest value is eight, 8 * 360. The span is exactly one
    // turn, so an even draw favours no slot; a span that is not a multiple of 360 would. Both ends
    // stop at the same angle.
    static constexpr int32_t LUCKY_CHEST_LOWEST_ROTATION_VALUE = 2520;
    static constexpr int32_t LUCKY_CHEST_HIGHEST_ROTATION_VALUE = 2880;
    static constexpr int32_t LUCKY_CHEST_WHEEL_ROTATION_DELAY = 2;
    static constexpr int32_t LUCKY_CHEST_POWERUP_LEVELS_TO_ADD = 1;
    static constexpr int32_t LUCKY_CHEST_REWARD_ROUNDING_VALUE = 10;
    // A zero-based index under a one-based name, so LUCKY_CHEST_POWERUP_5 is 4. In the
    // POWERUP_LEVEL_ constants name and value agree.
    static constexpr int32_t LUCKY_CHEST_POWERUP_1 = 0;
    static constexpr int32_t LUCKY_CHEST_POWERUP_2 = 1;
    static constexpr int32_t LUCKY_CHEST_POWERUP_3 = 2;
    static constexpr int32_t LUCKY_CHEST_POWERUP_4 = 3;
    static constexpr int32_t LUCKY_CHEST_POWERUP_5 = 4;
    static constexpr int32_t DEBUG_LUCKY_CHEST_RANDOM_SPAWN_X_MARGIN = 1;
    static constexpr int32_t DEBUG_LUCKY_CHEST_RANDOM_SPAWN_Y_MARGIN = 1;

    // The bar's thirds, 300 / 900 and 600 / 900, cut to two decimals. A bar computed as time / 900
    // therefore reaches 0.33 at 297 s and 0.66 at 594 s, slightly before the minute marks.
    static constexpr float CHAPTER_MAP_SCREEN_PROGRESS_BAR_FIVE_MINUTES = 0.33f;
    static constexpr float CHAPTER_MAP_SCREEN_PROGRESS_BAR_TEN_MINUTES = 0.66f;
    static constexpr int32_t CHAPTER_MAP_SCREEN_PROGRESS_BAR_FIFTEEN_MINUTES = 1;
    static constexpr int32_t CHAPTERS_BEST_TIME_MAX = 900;
    // Zero-based, while the ONE_BASED constants below start at 1: subtract 1 to get an index, so
    // CHAPTER_THREE_ONE_BASED, 3, is index 2.
    static constexpr int32_t FIRST_CHAPTER = 0;
    static constexpr int32_t MAP_ONE_BASED_START = 1;
    static constexpr int32_t CHAPTER_ONE_BASED_START = 1;
    static constexpr int32_t CHAPTER_TWO_ONE_BASED = 2;
    static constexpr int32_t CHAPTER_THREE_ONE_BASED = 3;
    static constexpr int32_t CHAPTERS_SCREEN_FIRST_REWARD = 1;
    static constexpr int32_t CHAPTERS_SCREEN_SECOND_REWARD = 2;
    static constexpr int32_t CHAPTERS_SCREEN_THIRD_REWARD = 3;
    // Starts 3 and 6 cut nine rewards into groups of three: 0 to 2, 3 to 5 and 6 to 8.
    // CHAPTERS_SCREEN_MAX_REWARDS is a count, so index 9 is already past the end.
    static constexpr int32_t CHAPTER_SCREEN_FIVE_MINUTES_FIRST_REWARD_INDEX = 3;
    static constexpr int32_t CHAPTER_SCREEN_TEN_MINUTES_FIRST_REWARD_INDEX = 6;
    static constexpr int32_t CHAPTERS_SCREEN_MAX_REWARDS = 9;
    static constexpr float CHAPTER_SCREEN_REWARD_DELAY = 0.5f;
    static constexpr int32_t CHAPTER_FIVE_MINUTES_IN_SECONDS = 300;
    static constexpr int32_t CHAPTER_TEN_MINUTES_IN_SECONDS = 600;
    static constexpr int32_t CHAPTER_FIFTEEN_MINUTES_IN_SECONDS = 900;
    static constexpr int32_t CHAPTER_MAP_SCREEN_PROGRESS_BAR_MIN_VALUE = 1;
    // Lies outside 0 to CHAPTERS_BEST_TIME_MAX, so it cannot be mistaken for a real time, as 0
    // could.
    static constexpr int32_t CHAPTER_MAP_SCREEN_BEST_TIME_WRONG_VALUE = -1;
    static constexpr int32_t METAGAME_CHAPTERS_TO_PRELOAD = 2;

    static constexpr float BACKGROUND_CHUNKS_OFFSET = 0.1f;
    static constexpr float BACKGROUND_CHUNKS_MIN_DISTANCE = 0.1f;
    static constexpr int32_t BACKGROUND_CHUNKS_DELETE_MULTIPLIER = 2;
    static constexpr float BACKGROUND_CHUNKS_SPAWN_COOLDOWN = 0.3f;

    static constexpr int32_t POWERUP_LEVEL_1 = 1;
    static constexpr int32_t POWERUP_LEVEL_2 = 2;
    static constexpr int32_t POWERUP_LEVEL_3 = 3;
    static constexpr int32_t POWERUP_LEVEL_4 = 4;
    static constexpr int32_t POWERUP_LEVEL_5 = 5;
    static constexpr int32_t POWERUP_BATTERY_PUDDLE_THROW_DURATION = 1;
    static constexpr int32_t POWERUP_BATTERY_PUDDLE_THROW_FORCE = 40;
    static constexpr int32_t POWERUP_ECHO_BLADES_EVO_DURATION = 2;
    static constexpr float POWERUP_ECHO_BLADES_SCREEN_COLLIDER_ERROR = 0.1f;
    // Degrees about z.
    static constexpr int32_t POWERUP_BATTERY_PUDDLE_EVO_Z_ROTATION = -25;
    static constexpr float POWERUP_ABDUCTION_Y_OFFSET = 1.1f;
    static constexpr int32_t POWERUP_ENEMY_MASS_MAX = 1000;
    static constexpr int32_t POWERUP_ENEMY_MASS_MIN = 1;
    static constexpr int32_t POWERUP_BATTERY_PUDDLE_POSITION_OFFSET = 1;
    static constexpr float POWERUP_COLLIDER_BLINK_DURATION = 0.3f;
    static constexpr float POWERUP_SEQUENTIAL_REVEAL_DELAY = 0.15f;
    static constexpr int32_t POWERUP_SLOWDOWN_EVO_SPEED = 2;
    static constexpr float POWERUP_SLOWDOWN_EVO_HIT_DISTANCE = 0.05f;
    static constexpr int32_t POWERUP_SLOWDOWN_THROW_ROTATION_MIN_DEG = 0;
    static constexpr int32_t POWERUP_SLOWDOWN_THROW_ROTATION_MAX_DEG = 360;
    static constexpr float POWERUP_SLOWDOWN_EVO_SCALE_ANIM_DURATION = 0.25f;

    static constexpr int32_t HEALTH_FULL_HP_PERCENTAGE = 100;
    static constexpr int32_t TRY_TO_SPAWN_CHEST_DELAY = 3;
    static constexpr float PICKUP_DROP_CHEST_POSITION_OFFSET = 0.3f;
    static constexpr int32_t MINIMUM_DISTANCE_BETWEEN_BUNCH_OF_CHESTS = 10;
    static constexpr int32_t MINIMUM_DISTANCE_BETWEEN_TWO_CHESTS = 1;
    static constexpr float PICKUP_DROP_CHEST_MARGIN_OFFSET = 0.1f;
    static constexpr int32_t REMOTE_PROFILE_AUTOFLUSH_INTERVAL = 60;

    static constexpr float ENEMY_SPAWN_UPDATE_LOOP_DELAY = 0.5f;
    static constexpr int32_t ENEMY_DESPAWN_DISTANCE = 10;
    static constexpr float ENEMY_DAMAGE_FLY_TEXT_Y_OFFSET = 0.2f;
    static constexpr int32_t ENEMY_DAMAGE_FLY_TEXT_DURATION = 1;
    static constexpr float ENEMY_DAMAGE_FLY_TEXT_MERGE_DISTANCE = 0.5f;
    static constexpr int32_t ENEMY_DAMAGE_FLY_TEXT_MAX_ACTIVE = 10;
    // Slightly under one frame at 60 frames per second, 0.0167 s, so an update is due on each
    // frame at that rate. At 120 frames per second it is due on every second frame.
    static constexpr float ENEMY_DAMAGE_FLY_TEXT_UPDATE_INTERVAL = 0.016f;

    static constexpr float OFFSET_BETWEEN_MAP_AND_BORDER = 0.1f;
    static constexpr int32_t LEFT_SIDE_EVOLVE_TOOLTIP_X_POSITION = -58;
    static constexpr int32_t LEFT_SIDE_EVOLVE_TOOLTIP_Y_POSITION = 1;
    static constexpr float RIGHT_SIDE_EVOLVE_TOOLTIP_X_POSITION = -57.63f;
    static constexpr int32_t RIGHT_SIDE_EVOLVE_TOOLTIP_Y_POSITION = 0;
    static constexpr int32_t BIG_EVOLVE_TOOLTIP_X_POSITION = 0;
    static constexpr float BIG_EVOLVE_TOOLTIP_Y_POSITION = 29.2f;
    static constexpr float VAN_TRIALS_X_POSITION = -146.61f;
    static constexpr int32_t VAN_META_X_POSITION = 0;
    static constexpr float VAN_CHARACTER_X_POSITION = 146.61f;
    static constexpr float CHARACTER_SCREEN_UNSELECTED_CATEGORY = 0.3f;
    static constexpr float CHARACTER_SCREEN_CATEGORY_SWAP_DURATION = 0.2f;

    static constexpr int32_t MAX_NUMBER_OF_ENEMIES_ON_SCREEN = 150;

    static constexpr int32_t PLAYER_LEVEL_PROGRESS_BAR_MAX_VALUE_PERCENTAGE = 100;
    static constexpr int32_t PLAYER_INITIAL_LEVEL = 1;
    static constexpr int32_t WEAPON_FULL_ROTATION_DEGREES = 360;
    static constexpr int32_t WEAPON_LEVEL_1 = 1;
    static constexpr int32_t WEAPON_LEVEL_2 = 2;
    static constexpr int32_t WEAPON_LEVEL_3 = 3;
    static constexpr int32_t WEAPON_LEVEL_4 = 4;
    static constexpr int32_t WEAPON_LEVEL_5 = 5;
    static constexpr int32_t WEAPON_LEVEL_6 = 6;
    static constexpr int32_t WEAPON_BAT_FLAME_EVOLUTION_HIDE_DELAY_SECONDS = 1;
    static constexpr float MINIMUM_DISTANCE_LIGHTNING_HITS = 0.05f;
    // The caps rise by 10, 10, 20, 30 and 30, so they cannot be computed from a rarity's position
    // and have to be looked up.
    static constexpr int32_t MAX_LEVEL_COMMON_RARITY = 10;
    static constexpr int32_t MAX_LEVEL_UNCOMMON_RARITY = 20;
    static constexpr int32_t MAX_LEVEL_RARE_RARITY = 30;
    static constexpr int32_t MAX_LEVEL_EPIC_RARITY = 50;
    static constexpr int32_t MAX_LEVEL_LEGENDARY_RARITY = 80;
    static constexpr int32_t MAX_LEVEL_MYTHICAL_RARITY = 110;

    static constexpr float AUTO_AIM_COOLDOWN_FACTOR = 0.5f;
    static constexpr float MIN_AUTO_AIM_COOLDOWN = 0.1f;
    static constexpr float DELAY_BEFORE_DEFEAT_SCREEN = 3.45f;
    static constexpr int32_t INCREMENTAL_ZOOM_CAMERA_DELAY = 5;
    static constexpr float BASE_GLOMITE_COLLIDER_BASE = 0.3f;
    static constexpr int32_t CHAPTER_FTUE = 0;
    static constexpr int32_t CHAPTER_1_2 = 1;
    static constexpr int32_t CHAPTER_1_3 = 2;
    static constexpr int32_t CHAPTER_4_1 = 9;
    static constexpr int32_t PLAYER_DAMAGE_CHANCE_OUT_OF = 3;
    static constexpr float RESTORE_HEALTH = 0.3f;
    static constexpr float INITIAL_GLOMITE_DROP_RADIUS = 0.7f;
    static constexpr int32_t INITIAL_GLOMITE_DROP_AMOUNT = 12;
    static constexpr int32_t DEFAULT_REVIVE_TIMES_ALLOWED = 1;
    static constexpr int32_t ENEMY_SPAWN_WAVE_ANNOUNCEMENT_TIME = 5;
    static constexpr float GLOMITE_COLLECT_PITCH_VARIATION = 0.05f;
    static constexpr float PLAYER_HIT_PITCH_VARIATION = 0.3f;
    static constexpr float BG_MUSIC_VOLUME_WHEN_LUCKY_SCREEN = 0.5f;
    static constexpr float BG_MUSIC_FADE_DURATION = 0.5f;
    static constexpr float BOMB_EFFECT_DURATION = 1.1f;
    static constexpr float DROP_CHEST_EXPLOSION_DURATION = 0.3f;
    static constexpr int32_t BACKGROUND_CHUNKS_INITIAL_COUNT = 9;

    static constexpr int32_t STORE_CRATE_AD_RESET_HOURS = 24;
    static constexpr int32_t GOLDEN_CRATE_OPEN_TIMES_FOR_GUARANTEE = 10;
    static constexpr int32_t FOCUS_OVERLAY_CANVAS_SORTING_ORDER = 32000;
    // Seconds, while the reset periods beside it are hours, where 24 hours are 86400 s. Only the
    // name carries the unit, so the compiler does not catch a mix-up.
    static constexpr int32_t SPECIAL_SLOT_TIMER_SECONDS = 300;
    static constexpr int32_t DAILY_SHOP_RESET_HOURS = 24;
    static constexpr int32_t DAILY_CASE_GEAR_DUPLICATE_MAX_RETRIES = 10;
    static constexpr float STORE_SCROLL_TUTORIAL_END_Y_CLAPM = 0.55f;
    static constexpr int32_t STORE_COINS_PURCAHSE_Y_FLYTEXT = -300;
    static constexpr int32_t STORE_GOLDEN_CRATE_Y_FLYTEXT = 20;
    static constexpr int32_t STORE_SILVER_CRATE_Y_FLYTEXT = -50;
    static constexpr int32_t STORE_UPPER_DAILY_CASES_Y_FLYTEXT = 200;
    static constexpr int32_t STORE_LOWER_DAILY_CASES_Y_FLYTEXT = 140;
    static constexpr float MINIM_CDR_WEAPON_CAP = 0.05f;

    static constexpr int32_t FTUE_SURVIVE_WAVES_TARGET = 10;
    // The largest int32_t, so a wave counter of that type cannot pass it. Adding to it overflows,
    // which is undefined behaviour for signed integers, so use it in comparisons and not in sums.
    static constexpr int32_t FTUE_SURVIVE_WAVES_FAKE_TARGET = 2147483647;
    static constexpr int32_t XP_WAVE_TIER_DIVISOR = 3;
    static constexpr int32_t XP_WAVE_TIER_SECOND_MULTIPLIER = 2;

    static constexpr int32_t FIRST_SECRET_ID = 1;
    static constexpr int32_t FIRST_SECRET_TRIGGER_TIME_SECONDS = 120;
    static constexpr int32_t SECOND_SECRET_ID = 2;
    static constexpr int32_t SECOND_SECRET_TRIGGER_TIME_SECONDS = 300;
    static constexpr int32_t THIRD_SECRET_ID = 3;
    static constexpr int32_t THIRD_SECRET_CHESTS_REQUIRED = 50;
    static constexpr int32_t FOURTH_SECRET_ID = 4;
    static constexpr int32_t FOURTH_SECRET_HEALTH_PACKS_REQUIRED = 15;
    static constexpr int32_t FIFTH_SECRET_ID = 5;
    static constexpr float FIFTH_SECRET_LOW_HP_THRESHOLD = 0.1f;
    static constexpr int32_t SIXTH_SECRET_ID = 6;

    static constexpr float MULTI_TARGET_REFRESH_INTERVAL = 0.5f;
    // Sides are numbered clockwise from the top, 0 to 3. Adding 2 modulo 4 gives the opposite
    // side: right, 1, becomes left, 3.
    static constexpr int32_t ENEMY_TOP_SPAWN = 0;
    static constexpr int32_t ENEMY_RIGHT_SPAWN = 1;
    static constexpr int32_t ENEMY_BOTTOM_SPAWN = 2;
    static constexpr int32_t ENEMY_LEFT_SPAWN = 3;
    static constexpr int32_t MINE_CONTROLLE_MAX_TIME = 30;
    static constexpr float MINE_SCALE_ANIMATION_DURATION = 0.5f;
    static constexpr int32_t NUMBER_OF_MINE_SPAWN_BURST = 3;
    static constexpr float MINE_EVOLUTION_GOLD_DROP_DELAY = 0.2f;

    static constexpr float SELECTED_GEAR_BACKGROUND_COLOR = 0.3f;
    static constexpr int32_t MAXIMUM_GEAR_TIER = 2;
    static constexpr int32_t GEAR_MERGE_ITEMS_NEEDED_COMMON_TO_RARE = 3;
    static constexpr int32_t GEAR_MERGE_ITEMS_NEEDED_EPIC_PLUS = 2;
    static constexpr int32_t GEAR_MERGE_MAXIMUM_MYTHICAL_TIER = 4;
    static constexpr int32_t GEAR_MERGE_EPIC_TIER_FOR_RARITY_UPGRADE = 2;
    static constexpr int32_t GEAR_MERGE_LEGENDARY_TIER_FOR_RARITY_UPGRADE = 2;
    static constexpr int32_t GEAR_UPGRADE_DEFAULT_COIN_COST = 100;
    static constexpr int32_t GEAR_UPGRADE_DEFAULT_DUPLICATES_COST = 2;
    static constexpr int32_t GEAR_TIER_1 = 1;
    static constexpr int32_t GEAR_TIER_2 = 2;
    static constexpr int32_t GEAR_TIER_3 = 3;
    static constexpr int32_t GEAR_TIER_4 = 4;
    static constexpr float GEAR_SELECTION_ANIMATION_DURATION = 0.4f;

    static constexpr int32_t ROOKIE_CALENDAR_TUTORIAL_CHAPTER = 1;
    static constexpr int32_t CHAPTER_LEVEL_UNLOCK_TRIALS = 3;
    // From here to SPIN_SPIN_SPIN the values run from 1 to 6, the same numbers as FIRST_SECRET_ID
    // to SIXTH_SECRET_ID, so a bare integer does not show which set it came from.
    static constexpr int32_t BEGINNER_LUCK = 1;
    static constexpr int32_t OVERTHINKER = 2;
    static constexpr int32_t ADAPTIVE_INSTINCT_INDEX = 3;
    static constexpr int32_t EFFICIENCY_PROTOCOL = 4;
    static constexpr int32_t LAST_HOPE = 5;
    static constexpr int32_t SPIN_SPIN_SPIN = 6;
    static constexpr int32_t EFFICIENCY_PROTOCOL_DAMAGE_MULTIPLIER = 2;
    static constexpr int32_t INVINCIBLE_DELAY = 3;
    static constexpr int32_t EFFICIENCY_PROTOCOL_DELAY = 20;
    static constexpr float SPIN_BASIC_ENEMY_LUCKY_CHEST_DROP_CHANCE = 0.01f;

    static constexpr const char* QUEST_ID_SILVER_CRATE_OPEN = "silver_crate_open";
    static constexpr const char* QUEST_ID_GOLDEN_CRATE_OPEN = "golden_crate_open";
    static constexpr int32_t QUEST_DAILY_RESET_HOURS = 24;
    static constexpr int32_t QUEST_WEEKLY_RESET_DAYS = 7;
    static constexpr int32_t QUEST_RESET_CHECK_INTERVAL_SECONDS = 5;
    static constexpr int32_t DAILY_LOGIN_RESET_HOURS = 24;

    // The reset falls on Sunday at 20:00 UTC. One hour before and one after make a window from
    // 19:00 to 21:00, and closing 3 s early means 19:59:57. Convert local time to UTC before
    // comparing, since even the weekday can differ between zones.
    static constexpr platform::DayOfWeek LEADERBOARD_RESET_DAY = platform::DayOfWeek::Sunday;
    static constexpr int32_t LEADERBOARD_RESET_HOUR_UTC = 20;
    static constexpr int32_t LEADERBOARD_RESET_MINUTE_UTC = 0;
    // As long as LEADERBOARD_RESET_CHECK_INTERVAL_MINUTES: checks one minute apart cannot step
    // over a one-minute window, while a longer interval or a shorter window could miss the reset.
    static constexpr int32_t LEADERBOARD_RESET_DETECTION_WINDOW_MINUTES = 1;
    static constexpr int32_t LEADERBOARD_CLOSE_BEFORE_RESET_SECONDS = 3;
    static constexpr int32_t LEADERBOARD_TIMER_UPDATE_INTERVAL_SECONDS = 1;
    static constexpr int32_t LEADERBOARD_RESET_CHECK_INTERVAL_MINUTES = 1;
    // Ten minutes is well under the hour before the reset, so checks at this pace still land in
    // the window: one at 18:55 is followed by one at 19:05.
    static constexpr int32_t LEADERBOARD_RESET_CHECK_INTERVAL_NORMAL_MINUTES = 10;
    static constexpr int32_t LEADERBOARD_RESET_WINDOW_HOURS_BEFORE = 1;
    static constexpr int32_t LEADERBOARD_RESET_WINDOW_HOURS_AFTER = 1;
    static constexpr int32_t LEADERBOARD_REWARD_CHECK_DELAY_SECONDS = 3;
    static constexpr int32_t LEADERBOARD_CLOSE_CHECK_FREQUENCY_SECONDS = 60;
    static constexpr int32_t LEADERBOARD_NORMAL_CHECK_INTERVAL_SECONDS = 30;
    static constexpr int32_t CLOUD_LEADERBOARD_CACHE_MINUTES = 2;
    // For 100 entries the three multipliers give 300, 800 and 2000. The last equals
    // CLOUD_LEADERBOARD_MAX_GLOBAL_SAMPLE, which larger requests would exceed.
    static constexpr int32_t CLOUD_LEADERBOARD_LOCAL_SAMPLE_MULTIPLIER_1 = 3;
    static constexpr int32_t CLOUD_LEADERBOARD_LOCAL_SAMPLE_MULTIPLIER_2 = 8;
    static constexpr int32_t CLOUD_LEADERBOARD_LOCAL_SAMPLE_MULTIPLIER_3 = 20;
    static constexpr int32_t CLOUD_LEADERBOARD_MAX_GLOBAL_SAMPLE = 2000;
    static constexpr int32_t CLOUD_LEADERBOARD_SCORE_RANGE = 1000;
    static constexpr int32_t CLOUD_LEADERBOARD_FALLBACK_COUNTRY_MULTIPLIER = 5;
    static constexpr int32_t CLOUD_LEADERBOARD_FALLBACK_COUNTRY_LIMIT = 1000;
    static constexpr int32_t CLOUD_LEADERBOARD_RANK_SAMPLE_SIZE_1 = 500;
    static constexpr int32_t CLOUD_LEADERBOARD_RANK_SAMPLE_SIZE_2 = 1500;
    static constexpr int32_t CLOUD_LEADERBOARD_RANK_SAMPLE_SIZE_3 = 3000;
    static constexpr int32_t CLOUD_LEADERBOARD_COUNTRY_ESTIMATION_SAMPLE = 2000;
    static constexpr double CLOUD_LEADERBOARD_DEFAULT_COUNTRY_RATIO = 0.1;

    static constexpr float DISCORD_POPUP_MUSIC_VOLUME = 0.2f;
    static constexpr int32_t MAIN_MENU_MUSIC_DEFAULT_VOLUME = 1;
    static constexpr int32_t SCORE_ANIMATION_INITIAL_DELAY_MS = 500;
    static constexpr int32_t SCORE_ANIMATION_BETWEEN_BONUS_DELAY_MS = 300;
    // Duration and step count belong together: 800 / 20 is 40 ms a step, and the defeat pair, 1000
    // / 25, is 40 ms too. A count that does not divide its duration loses the remainder in integer
    // division.
    static constexpr int32_t SCORE_ANIMATION_WIN_COUNTER_DURATION_MS = 800;
    static constexpr int32_t SCORE_ANIMATION_DEFEAT_COUNTER_DURATION_MS = 1000;
    static constexpr int32_t SCORE_ANIMATION_WIN_STEPS = 20;
    static constexpr int32_t SCORE_ANIMATION_DEFEAT_STEPS = 25;
    static constexpr int32_t DAYS_IN_A_WEEK = 7;

    static constexpr int32_t SWARM_ENEMY_BASE_SPEED = 2;
    static constexpr float SWARM_FORMATION_SPACING = 0.5f;
    static constexpr int32_t SWARM_SPAWN_OFFSET_FROM_SCREEN = 2;
    static constexpr int32_t EVOLVE_RED_PIP_OFFSET_X = -26;

    static constexpr int32_t FTUE_INVINCIBLE_ENEMY_ATK_MULTIPLIER = 20;
    static constexpr int32_t FTUE_INVINCIBLE_ENEMY_SPAWN_MULTIPLIER = 3;
    static constexpr float FTUE_POWERUPS_REWARD_SCREEN_DELAY_SECONDS = 0.5f;
    static constexpr int32_t FTUE_INVINCIBLE_WAVE_3 = 3;
    static constexpr int32_t FTUE_INVINCIBLE_WAVE_5 = 5;
    // A remainder by 10 is 0 to 9 for non-negative numbers, and the threshold 5 splits it into
    // equal halves, 0 to 4 and 5 to 9: 13 gives 3 and 17 gives 7.
    static constexpr int32_t FTUE_INVINCIBLE_HALF_SELECTOR_MOD = 10;
    static constexpr int32_t FTUE_INVINCIBLE_HALF_SELECTOR_THRESHOLD = 5;
    static constexpr int32_t DELAY_AFTER_TIMELINE_DIRECTOR_STOP = 2;
    // Zero-based, unlike FTUE_INVINCIBLE_WAVE_3 and FTUE_INVINCIBLE_WAVE_5, whose names and values
    // agree.
    static constexpr int32_t FTUE_PAGE_4 = 3;

    static constexpr int32_t COIN_PICKUP_MIN_PERCENT = 1;
    static constexpr int32_t COIN_PICKUP_MAX_VALUE = 15;
    static constexpr float LUCKY_CHEST_REWARD_ICON_SCALE_MULTIPLIER = 0.9f;
    static constexpr int32_t PLAYER_DEATH_CAMERA_SHAKE_1_DELAY = 1;
    static constexpr float PLAYER_DEATH_CAMERA_SHAKE_2_DELAY = 1.6f;
    static constexpr int32_t BUILD_NUMBER_92 = 92;
};

}  // namespace quorvex
