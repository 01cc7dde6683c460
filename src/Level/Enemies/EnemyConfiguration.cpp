/*
 * Binds the tuning values of EnemyConfiguration to field names and registers the type as an asset,
 * with no logic of its own.
 */
#include "Level/Enemies/EnemyConfiguration.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void EnemyConfiguration::DescribeFields(platform::Fields<EnemyConfiguration>& fields) {
    using C = EnemyConfiguration;
    // Add calls are chained into one statement, so a new field goes before the closing semicolon.
    // The min and max of a span are bound as separate entries and are not compared with each other
    // here.
    fields.Add("oneHeadSpeed", &C::oneHeadSpeed)
        .Add("exploderSpeed", &C::exploderSpeed)
        .Add("slimeThrowSpanMin", &C::slimeThrowSpanMin)
        .Add("slimeThrowSpanMax", &C::slimeThrowSpanMax)
        .Add("puddleSlimeDuration", &C::puddleSlimeDuration)
        .Add("puddleSpeedReductionPercentage", &C::puddleSpeedReductionPercentage)
        .Add("minTimeSpanSpawnTrap", &C::minTimeSpanSpawnTrap)
        .Add("maxTimeSpanSpawnTrap", &C::maxTimeSpanSpawnTrap)
        .Add("trapScaleCurve", &C::trapScaleCurve)
        .Add("trapScaleCurveDuration", &C::trapScaleCurveDuration)
        .Add("damagePercentageOfTetanos", &C::damagePercentageOfTetanos)
        .Add("detectionRadius", &C::detectionRadius)
        .Add("minBlinkInterval", &C::minBlinkInterval)
        .Add("maxBlinkInterval", &C::maxBlinkInterval)
        .Add("minPhase2AttackInterval", &C::minPhase2AttackInterval)
        .Add("maxPhase2AttackInterval", &C::maxPhase2AttackInterval);
}
PLATFORM_REGISTER_TYPE(EnemyConfiguration)

}  // namespace quorvex
