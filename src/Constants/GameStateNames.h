/*
 * Spells the name of each listed game state once, as compile-time text. Each value is "GameState"
 * followed by the identifier in camel case, so EXTRA_ENERGY becomes "GameStateExtraEnergy".
 */
#pragma once

namespace quorvex {

struct GameStateNames {
    // Using == on these pointers compares addresses, and equal literals need not share one;
    // compare the characters, for example through std::string_view.
    static constexpr const char* METAGAME = "GameStateMetagame";
    static constexpr const char* QUORVEX = "GameStateQuorvex";
    static constexpr const char* PAUSE = "GameStatePause";
    static constexpr const char* PROFILE = "GameStateProfile";
    static constexpr const char* LEADERBOARD = "GameStateLeaderboard";
    static constexpr const char* SETTINGS = "GameStateSettings";
    static constexpr const char* QUIT = "GameStateQuit";
    static constexpr const char* PATROL = "GameStatePatrol";
    static constexpr const char* CHAPTERS_MAP = "GameStateChaptersMap";
    static constexpr const char* EXTRA_ENERGY = "GameStateExtraEnergy";
    static constexpr const char* SECRETS = "GameStateSecrets";
    static constexpr const char* RATE_US = "GameStateRateUs";
    static constexpr const char* SELLX_POPUP = "GameStateSellXPopup";
    static constexpr const char* CALENDAR = "GameStateCalendar";
    static constexpr const char* QUESTS = "GameStateQuests";
    static constexpr const char* TRIALS_INFO = "GameStateTrialsInfo";
    static constexpr const char* EVOLVE_OUT_OF_RESOURCE = "GameStateEvolveOutOfResource";
};

}  // namespace quorvex
