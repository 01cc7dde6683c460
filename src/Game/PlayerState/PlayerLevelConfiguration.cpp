/*
 * Copies a level table into the configuration entry by entry and names its one field for the
 * platform's field system.
 */
#include "Game/PlayerState/PlayerLevelConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void PlayerLevelConfiguration::SetPlayerLevelData(const PlayerLevelDictionary& data) {
    // Starts from an empty table, so levels missing from data do not survive.
    levels = PlayerLevelDictionary();
    for (size_t i = 0; i < data.Count(); ++i) levels.Set(data.Keys()[i], data.Values()[i]);
}

void PlayerLevelConfiguration::DescribeFields(platform::Fields<PlayerLevelConfiguration>& fields) {
    fields.Add("levels", &PlayerLevelConfiguration::levels);
}

PLATFORM_REGISTER_TYPE(PlayerLevelConfiguration)

}  // namespace quorvex
