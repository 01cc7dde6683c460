#pragma once

#include <string>

#include "platform/math/Vector3.h"

#include "Data/Enemies/EnemySpawnType.h"
#include "Data/Enemies/SwarmSpawnData.h"

namespace quorvex {

// One spawn request, built by every spawn path and handed to the enemy registry.
struct InstantiatedEnemyData {
    // Also the name of the enemy's bundle.
    std::string enemyId;
    bool isFromWave = false;
    EnemySpawnType enemySpawnType = EnemySpawnType::CircleAroundScreen;
    SwarmSpawnData swarmData;
    bool shouldForcePrecomputedPosition = false;
    platform::Vector3 precomputedPosition;
    platform::Vector3 swarmAnchorStartPosition;
    platform::Vector3 swarmLocalOffset;
    // Adds 1 to the wave's required total when the enemy is added.
    bool shouldAddInWave = false;
    // Already in the wave's required total: set by the enemy system when it takes the request.
    bool isCountedInWave = false;
};

}  // namespace quorvex
