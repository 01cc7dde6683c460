/*
 * Searches the pool for a deactivated enemy to use again.
 */
#include "Level/Enemies/System/EnemyPool.h"

#include "platform/scene/GameObject.h"

namespace quorvex {

// Takes the first match in the order added and leaves it pooled and inactive, so a second call
// before activation returns the same object.
EnemyBehaviourBase* EnemyPool::FindInactive(const std::string& enemyId) const {
    for (const auto& pooled : _objects) {
        EnemyBehaviourBase* candidate = pooled.Get();
        if (candidate && !candidate->gameObject()->activeSelf() && candidate->GetEnemyId() == enemyId) return candidate;
    }
    return nullptr;
}

}  // namespace quorvex
