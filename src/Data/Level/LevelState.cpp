/*
 * Builds a level state from its three required parts and converts clock durations to hours.
 */
#include "Data/Level/LevelState.h"

#include "platform/Exceptions.h"

namespace quorvex {

LevelState::LevelState(std::shared_ptr<PlayerRelatedData> player, std::shared_ptr<LevelRelatedData> level,
                       std::shared_ptr<PowerupRelatedData> powerups)
    : playerRelatedData(std::move(player)), levelRelatedData(std::move(level)), powerupRelatedData(std::move(powerups)) {
    // The checks test the members because the parameters have been moved from and are empty by
    // now.
    if (!playerRelatedData) throw platform::ArgumentNullException("playerRelatedData");
    if (!levelRelatedData) throw platform::ArgumentNullException("levelRelatedData");
    if (!powerupRelatedData) throw platform::ArgumentNullException("powerupRelatedData");
}

float LevelState::ConvertDt(std::chrono::system_clock::duration dt) {
    // The 3600-second ratio makes the unit an hour: 90 minutes give 1.5. The division runs in
    // double and is narrowed only at the end.
    return static_cast<float>(std::chrono::duration<double, std::ratio<3600>>(dt).count());
}

}  // namespace quorvex
