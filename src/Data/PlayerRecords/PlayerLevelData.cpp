/*
 * Lists the level's XP requirement and reward as fields under their member names.
 */
#include "Data/PlayerRecords/PlayerLevelData.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void PlayerLevelData::DescribeFields(platform::Fields<PlayerLevelData>& fields) {
    fields.Add("XpRequired", &PlayerLevelData::XpRequired).Add("Reward", &PlayerLevelData::Reward);
}

}  // namespace quorvex
