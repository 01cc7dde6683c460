#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// One row of a leaderboard list: its place in that list, then the player's stored record.
struct LeaderboardEntry {
    int32_t rank = 0;
    std::string username;
    int32_t totalScore = 0;
    int32_t avatarId = 0;
    int32_t frameId = 0;
    std::string userId;
    std::string country;

    bool operator==(const LeaderboardEntry&) const = default;
};

// A player's stored leaderboard record, as the profile shows it.
struct LeaderboardPlayerProfile {
    std::string username;
    int32_t totalScore = 0;
    int32_t avatarId = 0;
    int32_t frameId = 0;
    std::string country;

    bool operator==(const LeaderboardPlayerProfile&) const = default;
};

}  // namespace quorvex
