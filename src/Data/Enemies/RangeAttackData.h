#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"
#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

enum class ProjectileBehaviour : int32_t {
    BurstToPlayer = 0,
    BurstToPlayerMessy = 1,
    Circled = 2,
    GroupToPlayer = 3,
    CircledClusterShots = 4,
    BurstClusterShots = 5,
    FollowingRockets = 6,
    SkyProjectiles = 7,
    CircleLaser = 8,
};

inline constexpr auto ProjectileBehaviourNames = platform::MakeEnumNames<ProjectileBehaviour>({
    {ProjectileBehaviour::BurstToPlayer, "BurstToPlayer"},
    {ProjectileBehaviour::BurstToPlayerMessy, "BurstToPlayerMessy"},
    {ProjectileBehaviour::Circled, "Circled"},
    {ProjectileBehaviour::GroupToPlayer, "GroupToPlayer"},
    {ProjectileBehaviour::CircledClusterShots, "CircledClusterShots"},
    {ProjectileBehaviour::BurstClusterShots, "BurstClusterShots"},
    {ProjectileBehaviour::FollowingRockets, "FollowingRockets"},
    {ProjectileBehaviour::SkyProjectiles, "SkyProjectiles"},
    {ProjectileBehaviour::CircleLaser, "CircleLaser"},
});

enum class ClusterSpreadTriggerMode : int32_t { Time = 0, OnWallHit = 1, Both = 2 };

inline constexpr auto ClusterSpreadTriggerModeNames = platform::MakeEnumNames<ClusterSpreadTriggerMode>({
    {ClusterSpreadTriggerMode::Time, "Time"},
    {ClusterSpreadTriggerMode::OnWallHit, "OnWallHit"},
    {ClusterSpreadTriggerMode::Both, "Both"},
});

enum class LaserDirection : int32_t { FromLeft = 0, FromRight = 1, Random = 2 };

inline constexpr auto LaserDirectionNames = platform::MakeEnumNames<LaserDirection>({
    {LaserDirection::FromLeft, "FromLeft"},
    {LaserDirection::FromRight, "FromRight"},
    {LaserDirection::Random, "Random"},
});

// Which rocket or sky template a boss uses, and the kind of explosion a sky shot sets off.
enum class BossProjectileType : int32_t { Undead = 0, Slime = 1, Mecha = 2 };

inline constexpr auto BossProjectileTypeNames = platform::MakeEnumNames<BossProjectileType>({
    {BossProjectileType::Undead, "Undead"},
    {BossProjectileType::Slime, "Slime"},
    {BossProjectileType::Mecha, "Mecha"},
});

// One pattern of a boss's ranged attack. Angles are degrees, times gameplay seconds, speeds
// local units per gameplay second (a laser's curve: degrees per gameplay second).
struct RangeAttackData {
    ProjectileBehaviour projectileBehaviour = ProjectileBehaviour::BurstToPlayer;
    // Over the flight's elapsed share of its lifetime, 0 to 1.
    platform::AnimationCurve projectileSpeedCurve;
    int32_t minNumberOfProjectiles = 0;
    int32_t maxNumberOfProjectiles = 0;
    // Used instead of the random count when not 0.
    int32_t fixedNumberOfProjectiles = 0;
    float delayBetweenShots = 0.0f;
    float delayBetweenWaves = 0.0f;
    float waveDuration = 0.0f;
    float projectileLifeTime = 0.0f;
    bool shouldRicochet = false;
    // Half-width of the random cone of a messy burst.
    float messyOpeningAngle = 0.0f;
    float messyMinAngleBetweenShots = 0.0f;
    float circledDistanceBetweenProjectiles = 0.0f;
    float groupDistanceBetweenProjectiles = 0.0f;
    int32_t clusterChildProjectileCount = 0;
    float clusterCircledDistanceBetweenProjectiles = 0.0f;
    float clusterChildProjectileSpeed = 0.0f;
    float clusterChildProjectileLifeSpan = 0.0f;
    float laserRotationAngleOffset = 0.0f;
    BossProjectileType bossProjectileType = BossProjectileType::Undead;
    ClusterSpreadTriggerMode clusterSpreadTriggerMode = ClusterSpreadTriggerMode::Time;
    platform::AnimationCurve skyTargetSpeedCurve;
    float skyUpPhaseDuration = 0.0f;
    // Also how long a sky shot waits before it falls.
    float skyTargetFollowDuration = 0.0f;
    float skyThrowPhaseDuration = 0.0f;
    platform::AnimationCurve skyProjectileSpeedFalling;
    LaserDirection laserDirection = LaserDirection::FromLeft;

    static void DescribeFields(platform::Fields<RangeAttackData>& fields);
};

}  // namespace quorvex
