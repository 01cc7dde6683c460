#pragma once

#include <cstdint>

#include "Data/PlayerRecords/PlayerLevelData.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

using PlayerLevelDictionary = platform::SerializableDictionary<int32_t, PlayerLevelData>;

// The experience each player level requires and the reward it grants.
class PlayerLevelConfiguration : public platform::DataAsset {
public:
    PlayerLevelDictionary levels;

    // Replaces the whole table.
    void SetPlayerLevelData(const PlayerLevelDictionary& data);

    static void DescribeFields(platform::Fields<PlayerLevelConfiguration>& fields);
};

}  // namespace quorvex
