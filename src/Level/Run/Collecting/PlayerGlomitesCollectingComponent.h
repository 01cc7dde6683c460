/*
 * Raises an event with the transform of a touched glomite, on top of the shared base for
 * collecting components.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

#include "Level/Run/Collecting/PlayerCollectingComponentBase.h"

namespace quorvex {

// Hears only the glomite sizes.
class PlayerGlomitesCollectingComponent : public PlayerCollectingComponentBase {
public:
    PlayerGlomitesCollectingComponent() = default;
    // OnTriggerEnterGlomites is left out of the copy, so a copy begins without the original's
    // listeners.
    PlayerGlomitesCollectingComponent(const PlayerGlomitesCollectingComponent& other) : PlayerCollectingComponentBase(other) {}

    platform::Event<platform::Transform*> OnTriggerEnterGlomites;

    void OnTriggerEnter(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<PlayerGlomitesCollectingComponent>& fields);
};

}  // namespace quorvex
