/*
 * Describes the shared boss tuning asset field by field and registers its type; it holds data
 * only, with no behaviour of its own.
 */
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// Each name matches its member's spelling. A tuning value added to the class needs an entry here
// too, or whatever works from this description will not know of it.
void EnemyBossConfiguration::DescribeFields(platform::Fields<EnemyBossConfiguration>& fields) {
    fields.Add("introDuration", &EnemyBossConfiguration::introDuration)
        .Add("yIntroCurve", &EnemyBossConfiguration::yIntroCurve)
        .Add("yIntroSpeed", &EnemyBossConfiguration::yIntroSpeed)
        .Add("opacityIntroCurve", &EnemyBossConfiguration::opacityIntroCurve)
        .Add("opacityIntroSpeed", &EnemyBossConfiguration::opacityIntroSpeed)
        .Add("dashSpeedCurve", &EnemyBossConfiguration::dashSpeedCurve)
        .Add("projectileScaleInCurve", &EnemyBossConfiguration::projectileScaleInCurve)
        .Add("projectileScaleOutCurve", &EnemyBossConfiguration::projectileScaleOutCurve)
        .Add("projectileScaleInDuration", &EnemyBossConfiguration::projectileScaleInDuration)
        .Add("projectileScaleOutDuration", &EnemyBossConfiguration::projectileScaleOutDuration);
}
PLATFORM_REGISTER_TYPE(EnemyBossConfiguration)

}  // namespace quorvex
