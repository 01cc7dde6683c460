#pragma once

#include <cstdint>
#include <string>

#include "Data/TimeIntervalTemplates.h"

namespace quorvex {

// The side of the screen a swarm comes from.
enum class SwarmSpawnType : int32_t {
    Top = 0,
    TopRight = 1,
    Right = 2,
    RightBottom = 3,
    Bottom = 4,
    BottomLeft = 5,
    Left = 6,
    LeftTop = 7,
};

struct SwarmSpawnData {
    SwarmSpawnType swarmSpawnType = SwarmSpawnType::Top;
    // Seconds after the wave start.
    TimeIntervalTemplates spawnTime;
    std::string enemyId;
    int32_t swarmSize = 0;
    // 0.5 is used when not above 0.
    float swarmSpacing = 0;
    // 2 is used when not above 0.
    float swarmSpeed = 0;

    template <typename Fields>
    static void DescribeFields(Fields& fields) {
        fields.Add("swarmSpawnType", &SwarmSpawnData::swarmSpawnType)
            .Add("spawnTime", &SwarmSpawnData::spawnTime)
            .Add("enemyId", &SwarmSpawnData::enemyId)
            .Add("swarmSize", &SwarmSpawnData::swarmSize)
            .Add("swarmSpacing", &SwarmSpawnData::swarmSpacing)
            .Add("swarmSpeed", &SwarmSpawnData::swarmSpeed);
    }
};

}  // namespace quorvex
