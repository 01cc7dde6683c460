#pragma once

namespace quorvex {

struct GameStateNames {
    static constexpr const char* METAGAME = "GameStateMetagame";
    static constexpr const char* QUORVEX = "GameStateQuorvex";
    static constexpr const char* PAUSE = "GameStatePause";
    static constexpr const char* PROFILE = "GameStateProfile";
    static constexpr const char* LEADERBOARD = "GameStateLeaderboard";
};

}  // namespace quorvex
