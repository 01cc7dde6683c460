#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/LevelStartAnalyticsData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"

namespace quorvex {

// The saved state of a running level. The level's systems share its parts and change them in
// place; a copy of a LevelState shares the same parts.
struct LevelState {
    using TimePoint = std::chrono::system_clock::time_point;

    // Every part is required: a level state without one cannot be saved.
    LevelState(std::shared_ptr<PlayerRelatedData> playerRelatedData,
               std::shared_ptr<LevelRelatedData> levelRelatedData,
               std::shared_ptr<PowerupRelatedData> powerupRelatedData);

    std::shared_ptr<PlayerRelatedData> playerRelatedData;
    std::shared_ptr<LevelRelatedData> levelRelatedData;
    std::shared_ptr<PowerupRelatedData> powerupRelatedData;
    // Absent until the level start records it.
    std::shared_ptr<LevelStartAnalyticsData> levelStartAnalyticsData;
    // "New Game", "Existing Game" or "Default Context".
    std::string context;
    // The app version that built the state; a stored level of another version is discarded.
    std::string gameVersion;
    // Milliseconds since the Unix epoch at which the current run began.
    int64_t levelStartTime = 0;
    int64_t levelTimeElapsed = 0;
    std::optional<std::string> backgroundBundleName;
    // Not saved.
    TimePoint timestampLastMove{};

    // The caller passes the wall clock's current time.
    void MarkTimestamp(TimePoint now) { timestampLastMove = now; }
    // Hours from the last mark to now; negative when the clock went back.
    float GetTimeFromLastMove(TimePoint now) const { return ConvertDt(now - timestampLastMove); }
    static float ConvertDt(std::chrono::system_clock::duration dt);
};

}  // namespace quorvex
