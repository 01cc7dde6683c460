#pragma once

#include "platform/core/Event.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/scene/Component.h"

namespace quorvex {

class EnemyBehaviourBase;

// A trigger area that reports the enemies entering it.
class GenericObjectCollider : public platform::Component, public platform::ITriggerHandler {
public:
    GenericObjectCollider() = default;
    GenericObjectCollider(const GenericObjectCollider& other) : Component(other), ITriggerHandler(other) {}

    platform::Event<EnemyBehaviourBase*> OnGenericObjectHitEnemy;

    void OnTriggerEnter(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<GenericObjectCollider>& fields);
};

// The enemy on a contacted collider's object, or nullptr.
EnemyBehaviourBase* EnemyOf(platform::Collider2D* other);

}  // namespace quorvex
