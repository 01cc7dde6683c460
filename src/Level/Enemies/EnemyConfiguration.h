#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Tuning of the special enemies, shared by every enemy of a level.
class EnemyConfiguration : public platform::DataAsset {
public:
    float oneHeadSpeed = 1.0f;
    float exploderSpeed = 1.5f;
    float slimeThrowSpanMin = 2.0f;
    float slimeThrowSpanMax = 4.0f;
    float puddleSlimeDuration = 3.0f;
    // A share (0 to 1); the player's contact handling turns it into a percentage.
    float puddleSpeedReductionPercentage = 0.3f;
    float minTimeSpanSpawnTrap = 3.0f;
    float maxTimeSpanSpawnTrap = 6.0f;
    platform::AnimationCurve trapScaleCurve;
    float trapScaleCurveDuration = 0.3f;
    float damagePercentageOfTetanos = 0.5f;
    float detectionRadius = 3.0f;
    float minBlinkInterval = 2.0f;
    float maxBlinkInterval = 4.0f;
    float minPhase2AttackInterval = 1.5f;
    float maxPhase2AttackInterval = 3.0f;

    static void DescribeFields(platform::Fields<EnemyConfiguration>& fields);
};

}  // namespace quorvex
