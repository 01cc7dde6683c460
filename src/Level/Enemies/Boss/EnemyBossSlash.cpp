/*
 * Links a slash to the enemy behind it; the reference is resolved on each call, so callers must be
 * ready for null.
 */
#include "Level/Enemies/Boss/EnemyBossSlash.h"

#include "platform/scene/Fields.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

EnemyBehaviourBase* EnemyBossSlash::GetEnemyBehaviorBase() const { return _enemyBehaviourBase.Get(); }

void EnemyBossSlash::DescribeFields(platform::Fields<EnemyBossSlash>& fields) {
    fields.Add("_enemyBehaviourBase", &EnemyBossSlash::_enemyBehaviourBase);
}

PLATFORM_REGISTER_TYPE(EnemyBossSlash)

}  // namespace quorvex
