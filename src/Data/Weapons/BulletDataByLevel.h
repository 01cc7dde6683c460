/*
 * Holds the ricochet, pierce and lifetime settings for one weapon level.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct BulletDataByLevel {
    bool shouldRicochet = false;
    int32_t maxEnemiesPierce = 0;
    float bulletLifeTime = 0;
};

}  // namespace quorvex
