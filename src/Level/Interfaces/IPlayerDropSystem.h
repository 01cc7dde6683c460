/*
 * Spawns loot and lucky chests for the level and gives access to the current drops through
 * handles.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class IPlayerDropSystem {
public:
    virtual ~IPlayerDropSystem() = default;
    virtual void Initialize() = 0;
    // `itemName` is the name of a BakedDropType.
    virtual platform::ObjectRef<platform::GameObject> SpawnLoot(const std::string& itemName,
                                                                platform::Vector2 spawnPosition,
                                                                bool isChestReplacement) = 0;
    virtual void SpawnLuckyChest(platform::Vector2 spawnPosition, int32_t forcedArrows) = 0;
    virtual void RemoveCurrentDrop(platform::ObjectRef<BakedDropComponent> drop) = 0;
    // The list is returned by value, so calling RemoveCurrentDrop while walking it does not
    // disturb the loop. The handles inside can still stop resolving meanwhile, so test each one
    // before use.
    virtual std::vector<platform::ObjectRef<BakedDropComponent>> GetCurrentDrops() = 0;
    virtual void SpawnLuckyChest() = 0;
};

}  // namespace quorvex
