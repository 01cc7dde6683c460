#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "UI/Tiles/Tiles.h"

namespace quorvex {

// One gear of the character page: its record, its tile (none until the hub creates one) and its
// reward picture (none when not loaded).
struct InstantiatedGearData {
    PlayerStateGearData playerStateGearData;
    platform::ObjectRef<RewardGearComponent> instantiatedGearComponent;
    platform::ObjectRef<platform::Sprite> sprite;
};

}  // namespace quorvex
