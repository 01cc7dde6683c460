#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The tuning every boss shares: its intro, its dash and how its projectiles grow and shrink.
// Durations are gameplay seconds; the projectile curves give a scale factor over the elapsed
// share 0 to 1 of their duration.
class EnemyBossConfiguration : public platform::DataAsset {
public:
    float introDuration = 0.0f;
    // Step length per frame of the intro slide over the intro progress.
    platform::AnimationCurve yIntroCurve;
    float yIntroSpeed = 0.0f;
    platform::AnimationCurve opacityIntroCurve;
    float opacityIntroSpeed = 0.0f;
    platform::AnimationCurve dashSpeedCurve;
    platform::AnimationCurve projectileScaleInCurve;
    platform::AnimationCurve projectileScaleOutCurve;
    float projectileScaleInDuration = 0.0f;
    float projectileScaleOutDuration = 0.0f;

    static void DescribeFields(platform::Fields<EnemyBossConfiguration>& fields);
};

}  // namespace quorvex
