#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The player's melee hit area: reports what enters and leaves it (the physics layers decide what
// can touch it) and plays the sweep of a regular melee weapon, turned around its pivot.
class PlayerSweepComponent : public platform::Component, public platform::ITriggerHandler {
public:
    PlayerSweepComponent() = default;
    PlayerSweepComponent(const PlayerSweepComponent& other);

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _meleeSweepAsset;
    platform::ObjectRef<platform::Transform> _sweepPivot;
    platform::Event<platform::Transform*> OnEnemyEnterMeleeRange;
    platform::Event<platform::Transform*> OnEnemyExitMeleeRange;

    void OnTriggerEnter(platform::Collider2D* other) override;
    void OnTriggerExit(platform::Collider2D* other) override;
    void UpdateDirectionSweep(float angle);
    platform::Transform* GetSweepPivot() const { return _sweepPivot.Get(); }
    void UpdateSweepPositionAndScale(float yPosition, platform::Vector3 scale);
    // Ends when the timeline stops; a cancellation ends the wait, not the timeline.
    platform::Task<> PlaySweepMelee(platform::CancellationToken cancellationToken, float sweepSpeed);

    static void DescribeFields(platform::Fields<PlayerSweepComponent>& fields);
};

}  // namespace quorvex
