/*
 * Describes a ranged enemy's projectile settings and attack rectangle to the platform, the
 * rectangle as a nested record.
 */
#include "Data/Enemies/RangedEnemyData.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// The four sides are independent, so the rectangle need not be centred on the enemy.
void MinLimitsDistanceToPlayer::DescribeFields(platform::Fields<MinLimitsDistanceToPlayer>& fields) {
    fields.Add("yTop", &MinLimitsDistanceToPlayer::yTop)
        .Add("yBottom", &MinLimitsDistanceToPlayer::yBottom)
        .Add("xLeft", &MinLimitsDistanceToPlayer::xLeft)
        .Add("xRight", &MinLimitsDistanceToPlayer::xRight);
}

// A new record starts with lifetime and cooldown at 2.0 but a rectangle of zeros, which has no
// area until the data sets it.
void RangedEnemyData::DescribeFields(platform::Fields<RangedEnemyData>& fields) {
    fields.Add("projectileSpeed", &RangedEnemyData::projectileSpeed)
        .Add("projectileLifetime", &RangedEnemyData::projectileLifetime)
        .Add("projectileCooldown", &RangedEnemyData::projectileCooldown)
        .Add("minimumDistanceToPlayer", &RangedEnemyData::minimumDistanceToPlayer);
}

}  // namespace quorvex
