/*
 * Raises its event from a trigger callback, on top of the shared base for collecting components.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

#include "Level/Run/Collecting/PlayerCollectingComponentBase.h"

namespace quorvex {

// Hears every drop, glomites included.
class PlayerGenericCollectingComponent : public PlayerCollectingComponentBase {
public:
    PlayerGenericCollectingComponent() = default;
    // Copies the base part alone: OnTriggerEnterGeneric starts fresh, so listeners of the original
    // are not carried over.
    PlayerGenericCollectingComponent(const PlayerGenericCollectingComponent& other) : PlayerCollectingComponentBase(other) {}

    platform::Event<platform::Transform*> OnTriggerEnterGeneric;

    void OnTriggerEnter(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<PlayerGenericCollectingComponent>& fields);
};

}  // namespace quorvex
