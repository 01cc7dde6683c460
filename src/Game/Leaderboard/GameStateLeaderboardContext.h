#pragma once

#include <optional>
#include <string>

namespace quorvex {

// What the hub hands the leaderboard popup.
struct GameStateLeaderboardContext {
    bool showGlobalTab = true;
    // None while the hub's country detection has not answered: the popup then uses "US". An
    // empty code is kept, and gives an empty country list.
    std::optional<std::string> countryCode;
    // Show the info window after the first load even when its tutorial step is done.
    bool showInfoWindow = false;
};

}  // namespace quorvex
