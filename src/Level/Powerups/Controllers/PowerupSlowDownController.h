#pragma once

#include <set>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// A glue trap tossed near the player once per cooldown: enemies on it are slowed and made heavy
// until they leave it. At the evolution the blob bounces from enemy to enemy instead, stunning each.
class PowerupSlowDownController : public ActivePowerupComponent {
public:
    static constexpr float kEvoScaleDuration = 0.25f;
    static constexpr float kEvoScale = 0.1f;
    static constexpr float kBounceArrivalDistance = 0.05f;
    static constexpr float kSlowedMass = 1000.0f;
    static constexpr float kNormalMass = 1.0f;
    static constexpr float kLandingOffsetX = -1.0f;

    platform::ObjectRef<platform::Body2D> _rigidbody;
    platform::ObjectRef<platform::GameObject> _throwableGameObject;
    platform::ObjectRef<platform::Collider2D> _collider2D;
    platform::AnimationCurve _throwCurveX;
    platform::AnimationCurve _throwCurveY;
    platform::AnimationCurve _evoScaleCurve;
    platform::ObjectRef<platform::GameObject> _trailGameObject;
    platform::ObjectRef<platform::TrailRenderer> _trailRenderer;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    platform::Task<> SimulateThrow(platform::CancellationToken cancellationToken);
    platform::Task<> ExecuteEvolutionBounceSequence(platform::CancellationToken cancellationToken);
    EnemyBehaviourBase* FindNextClosestEnemy(platform::Vector3 position, const std::set<const void*>& hit) const;
    platform::Task<> SimulateThrowToEnemy(platform::ObjectRef<EnemyBehaviourBase> enemy, platform::Vector3 start,
                                          float speed, platform::CancellationToken cancellationToken);
    platform::Task<> AnimateParticleScale(bool scaleIn, platform::CancellationToken cancellationToken);
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleCollisionEnd(const platform::Collision& collision) override;
    void HandleTeardown() override;

    bool IsThrown() const { return _isThrown; }

    static void DescribeFields(platform::Fields<PowerupSlowDownController>& fields);

private:
    void Release(EnemyBehaviourBase* enemy, platform::CancellationToken token);

    bool _isThrown = false;
    // The enemies standing on the trap, released at teardown as on leaving.
    std::vector<platform::ObjectRef<EnemyBehaviourBase>> _slowedEnemies;
};

}  // namespace quorvex
