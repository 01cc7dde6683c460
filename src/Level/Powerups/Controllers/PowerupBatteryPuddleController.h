/*
 * Declares a powerup that DisplayPowerUpEffect drives in rounds, with SimulateThrow for the
 * flights and ActivateEvoCollider for the evolution's colliders. _isThrown is the state that the
 * rounds share with contact handling and, through IsThrown, with callers.
 */
#pragma once

#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// Throws batteries from the player; electric puddles form where they land and shock what enters
// them for one cooldown. The evolution forms one tilted puddle under the player with blinking colliders.
class PowerupBatteryPuddleController : public ActivePowerupComponent {
public:
    // Moves the middle of the landing area towards lower x: a throw from x 5 is centred on 4
    // before the random spread.
    static constexpr float kPositionOffset = 1.0f;
    static constexpr float kEvoZRotation = -25.0f;
    // Seconds between two flips, so one on and off pair takes 0.6 seconds.
    static constexpr float kColliderBlinkDuration = 0.3f;

    // Both throw curves are offsets from the straight path, not positions, and are evaluated from
    // 0 to 1 over the throw.
    platform::AnimationCurve _throwCurveX;
    platform::AnimationCurve _throwCurveY;
    // Battery i flies with entry i of _particleSystems, which must not be the shorter list.
    std::vector<platform::ObjectRef<platform::GameObject>> _batteries;
    std::vector<platform::ObjectRef<platform::ParticleSystem>> _particleSystems;
    std::vector<platform::ObjectRef<platform::Collider2D>> _colliders2D;
    std::vector<platform::ObjectRef<platform::Body2D>> _rigidbodies2D;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    platform::Task<> SimulateThrow(platform::ObjectRef<platform::GameObject> battery,
                                   platform::ObjectRef<platform::GameObject> puddle,
                                   platform::CancellationToken cancellationToken);
    platform::Task<> ActivateEvoCollider(platform::CancellationToken cancellationToken);
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;

    bool IsThrown() const { return _isThrown; }

    static void DescribeFields(platform::Fields<PowerupBatteryPuddleController>& fields);

private:
    void Shock(platform::GameObject* contacted, const char* label);

    // Set once the throw is over and cleared when the cooldown has run out.
    bool _isThrown = false;
};

}  // namespace quorvex
