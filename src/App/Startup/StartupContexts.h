/*
 * Two one-flag value types, both false by default, whose ToString puts the flag's meaning into
 * words.
 */
#pragma once

#include <string>

namespace quorvex {

struct GameStateNoInternetContext {
    bool spawnInMain = false;
    std::string ToString() const { return spawnInMain ? "spawnInMain" : "through the screen system"; }
};

struct GameStateMetaOrResumeContext {
    bool isFirstBoot = false;
    std::string ToString() const { return isFirstBoot ? "first boot" : "later boot"; }
};

}  // namespace quorvex
