#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class EnemyBehaviourBase;

// Marks a melee slash collider; the player side takes the damage from the boss it names.
class EnemyBossSlash : public platform::Component {
public:
    platform::ObjectRef<EnemyBehaviourBase> _enemyBehaviourBase;

    EnemyBehaviourBase* GetEnemyBehaviorBase() const;

    static void DescribeFields(platform::Fields<EnemyBossSlash>& fields);
};

}  // namespace quorvex
