/*
 * Covers the player's gear: listing, fetching, adding and removing pieces, the equipped piece for
 * a gear type, and duplicate counts by rarity. Duplicates can be handled one rarity at a time or
 * as six counts in one message. Write responses are empty, so they report no failure.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Gear/GearRarityType.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetAllGearsRequest {};

struct PlayerStateGetAllGearsResponse {
    std::vector<PlayerStateGearData> gears;
};

struct PlayerStateGetSpecificGearRequest {
    std::string id;
};

// Has no found flag, so an unknown id can't be told apart by a dedicated field.
struct PlayerStateGetSpecificGearResponse {
    PlayerStateGearData gearData;
};

struct PlayerStateGetRandomGearRequest {};

struct PlayerStateGetRandomGearResponse {
    PlayerStateGearData gearData;
};

struct PlayerStateAddGearDataRequest {
    PlayerStateGearData gearData;
};

struct PlayerStateAddGearDataResponse {};

struct PlayerStateRemoveGearDataRequest {
    PlayerStateGearData gearData;
};

struct PlayerStateRemoveGearDataResponse {};

// Equipment is looked up by gear type and answered with an id, not with the gear data.
struct PlayerStateGetEquippedGearIdRequest {
    GearType gearType{};
};

struct PlayerStateGetEquippedGearIdResponse {
    std::string gearId;
};

struct PlayerStateUpdateEquippedGearRequest {
    GearType gearType{};
    std::string newGearId;
};

struct PlayerStateUpdateEquippedGearResponse {};

struct PlayerStateGetGearDuplicatesRequest {
    GearRarityType rarity{};
};

struct PlayerStateGetGearDuplicatesResponse {
    int64_t amount = 0;
};

struct PlayerStateUpdateGearDuplicatesRequest {
    GearRarityType rarity{};
    // Signed and without a marker for total or change, so confirm the handler's meaning before
    // sending.
    int64_t amount = 0;
};

struct PlayerStateUpdateGearDuplicatesResponse {};

struct PlayerStateGetAllGearDuplicatesRequest {};

struct PlayerStateGetAllGearDuplicatesResponse {
    int64_t commonGearDuplicates = 0;
    int64_t uncommonGearDuplicates = 0;
    int64_t rareGearDuplicates = 0;
    int64_t epicGearDuplicates = 0;
    int64_t legendaryGearDuplicates = 0;
    int64_t mythicalGearDuplicates = 0;

    // Adds the six counts on each call, so it stays in step with the fields. With 3 common, 2 rare
    // and 1 mythical it returns 6. A new rarity field must be added to this sum too.
    int64_t GetTotalGearDuplicates() const {
        return commonGearDuplicates + uncommonGearDuplicates + rareGearDuplicates + epicGearDuplicates +
               legendaryGearDuplicates + mythicalGearDuplicates;
    }
};

// Mirrors the six fields of the read reply; a rarity left out is sent as 0.
struct PlayerStateUpdateAllGearDuplicatesRequest {
    int64_t commonGearDuplicates = 0;
    int64_t uncommonGearDuplicates = 0;
    int64_t rareGearDuplicates = 0;
    int64_t epicGearDuplicates = 0;
    int64_t legendaryGearDuplicates = 0;
    int64_t mythicalGearDuplicates = 0;
};

struct PlayerStateUpdateAllGearDuplicatesResponse {};

}  // namespace quorvex
