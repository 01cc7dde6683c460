#pragma once

#include <optional>
#include <string>

namespace quorvex {

// What the hub hands the profile popup; a country it has not detected yet is none.
struct GameStateProfileContext {
    std::optional<std::string> countryCode;
    std::optional<std::string> countryName;
    bool isLeaderboardUnlocked = false;
};

}  // namespace quorvex
