#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// A trigger on the player that collects what touches it; the subclasses say what they collect.
class PlayerCollectingComponentBase : public platform::Component, public platform::ITriggerHandler {
public:
    static constexpr float MagnetRadiusPerHundredPercent = 0.3f;

    PlayerCollectingComponentBase() = default;
    PlayerCollectingComponentBase(const PlayerCollectingComponentBase& other);

    // Expected to be a circle.
    platform::ObjectRef<platform::Collider2D> _collectCollider;

    platform::Collider2D* CollectCollider() const { return _collectCollider.Get(); }
    // Replaces the radius; a collider that is no circle fails.
    void EnlargeMagnetRange(float percentage);
    void DestroyItem(platform::GameObject* item);

    static void DescribeFields(platform::Fields<PlayerCollectingComponentBase>& fields);
};

}  // namespace quorvex
