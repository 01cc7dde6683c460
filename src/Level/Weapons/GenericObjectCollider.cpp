/*
 * Narrows trigger contacts down to live enemies: OnTriggerEnter passes the collider to EnemyOf and
 * raises the event when that yields one.
 */
#include "Level/Weapons/GenericObjectCollider.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

EnemyBehaviourBase* EnemyOf(platform::Collider2D* other) {
    // Tested before gameObject() is called on it, so a null or destroyed collider ends here.
    if (!other || other->IsDestroyed()) return nullptr;
    auto* enemy = other->gameObject()->GetComponent<EnemyBehaviourBase>();
    return enemy && !enemy->IsDestroyed() ? enemy : nullptr;
}

void GenericObjectCollider::OnTriggerEnter(platform::Collider2D* other) {
    if (auto* enemy = EnemyOf(other)) OnGenericObjectHitEnemy.Invoke(enemy);
}

void GenericObjectCollider::DescribeFields(platform::Fields<GenericObjectCollider>&) {}

PLATFORM_REGISTER_TYPE(GenericObjectCollider)

}  // namespace quorvex
