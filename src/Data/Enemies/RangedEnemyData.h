#pragma once

#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// A ranged enemy's attack rectangle: distances from its position to the edges.
struct MinLimitsDistanceToPlayer {
    float yTop = 0.0f;
    float yBottom = 0.0f;
    float xLeft = 0.0f;
    float xRight = 0.0f;

    static void DescribeFields(platform::Fields<MinLimitsDistanceToPlayer>& fields);
};

struct RangedEnemyData {
    // Units per gameplay second over the flight's elapsed share of its lifetime.
    platform::AnimationCurve projectileSpeed;
    float projectileLifetime = 2.0f;
    float projectileCooldown = 2.0f;
    MinLimitsDistanceToPlayer minimumDistanceToPlayer;

    static void DescribeFields(platform::Fields<RangedEnemyData>& fields);
};

}  // namespace quorvex
