/*
 * Interface for a chest system that receives the level state, is initialized and spawns chests on
 * request.
 */
#pragma once

#include <memory>

#include "Data/Level/LevelState.h"

namespace quorvex {

class IPickupDropChestSystem {
public:
    virtual ~IPickupDropChestSystem() = default;
    virtual void InjectLevelState(std::shared_ptr<LevelState> levelState) = 0;
    virtual void Initialize() = 0;
    virtual void SpawnChest() = 0;
};

}  // namespace quorvex
