/*
 * Describes one ranged-attack pattern to the platform, field by field. A single flat record serves
 * every projectile behaviour, so settings for bursts, circles, clusters, lasers and sky shots sit
 * side by side, and projectileBehaviour tells which pattern is meant. BossData reaches these
 * records through its lists of patterns that start together.
 */
#include "Data/Enemies/RangeAttackData.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// The description does not depend on the chosen behaviour: a laser pattern still carries the sky
// and cluster fields. Changing projectileBehaviour in the data therefore loses none of the other
// settings.
void RangeAttackData::DescribeFields(platform::Fields<RangeAttackData>& fields) {
    // The three counts work together: with minimum 2, maximum 4 and fixed 5 the pattern uses 5
    // projectiles, and with fixed 0 the count is random. No range is checked here, neither for the
    // counts nor for durations and angles.
    fields.Add("projectileBehaviour", &RangeAttackData::projectileBehaviour)
        .Add("projectileSpeedCurve", &RangeAttackData::projectileSpeedCurve)
        .Add("minNumberOfProjectiles", &RangeAttackData::minNumberOfProjectiles)
        .Add("maxNumberOfProjectiles", &RangeAttackData::maxNumberOfProjectiles)
        .Add("fixedNumberOfProjectiles", &RangeAttackData::fixedNumberOfProjectiles)
        .Add("delayBetweenShots", &RangeAttackData::delayBetweenShots)
        .Add("delayBetweenWaves", &RangeAttackData::delayBetweenWaves)
        .Add("waveDuration", &RangeAttackData::waveDuration)
        .Add("projectileLifeTime", &RangeAttackData::projectileLifeTime)
        .Add("shouldRicochet", &RangeAttackData::shouldRicochet)
        .Add("messyOpeningAngle", &RangeAttackData::messyOpeningAngle)
        .Add("messyMinAngleBetweenShots", &RangeAttackData::messyMinAngleBetweenShots)
        .Add("circledDistanceBetweenProjectiles", &RangeAttackData::circledDistanceBetweenProjectiles)
        .Add("groupDistanceBetweenProjectiles", &RangeAttackData::groupDistanceBetweenProjectiles)
        .Add("clusterChildProjectileCount", &RangeAttackData::clusterChildProjectileCount)
        .Add("clusterCircledDistanceBetweenProjectiles", &RangeAttackData::clusterCircledDistanceBetweenProjectiles)
        .Add("clusterChildProjectileSpeed", &RangeAttackData::clusterChildProjectileSpeed)
        .Add("clusterChildProjectileLifeSpan", &RangeAttackData::clusterChildProjectileLifeSpan)
        .Add("laserRotationAngleOffset", &RangeAttackData::laserRotationAngleOffset)
        .Add("bossProjectileType", &RangeAttackData::bossProjectileType)
        .Add("clusterSpreadTriggerMode", &RangeAttackData::clusterSpreadTriggerMode)
        .Add("skyTargetSpeedCurve", &RangeAttackData::skyTargetSpeedCurve)
        .Add("skyUpPhaseDuration", &RangeAttackData::skyUpPhaseDuration)
        .Add("skyTargetFollowDuration", &RangeAttackData::skyTargetFollowDuration)
        .Add("skyThrowPhaseDuration", &RangeAttackData::skyThrowPhaseDuration)
        .Add("skyProjectileSpeedFalling", &RangeAttackData::skyProjectileSpeedFalling)
        .Add("laserDirection", &RangeAttackData::laserDirection);
}

}  // namespace quorvex
