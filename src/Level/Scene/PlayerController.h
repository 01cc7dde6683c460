#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Data/PlayerRecords/PlayerAnimation.h"
#include "Data/PlayerRecords/PlayerDirection.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"

namespace quorvex {

// Moves the player object one step per call and forwards its physics contacts.
class PlayerController : public platform::Component, public platform::ITriggerHandler, public platform::ICollisionHandler {
public:
    // The art faces left; facing right is a half turn about the vertical axis.
    static constexpr platform::Quaternion L_ROTATION = platform::Quaternion::identity();
    static constexpr platform::Quaternion R_ROTATION{0.0f, 1.0f, 0.0f, 0.0f};
    static constexpr float IDLE_ANIMATOR_SPEED_VALUE = 0.0f;
    static constexpr float RUN_ANIMATOR_SPEED_VALUE = 1.0f;

    PlayerController() = default;
    PlayerController(const PlayerController& other);

    platform::ObjectRef<platform::ParticleSystem> _dustWalkParticle;
    // Direction value, new local (x, y), and whether the player counts as turned left.
    platform::Event<PlayerDirection, platform::Vector2, bool> OnPlayerUpdateMovement;
    platform::Event<const platform::Collision&> OnPlayerCollisionEnter;
    platform::Event<platform::Collider2D*> OnPlayerTriggerEnter;
    platform::Event<platform::Collider2D*> OnPlayerTriggerExit;

    void Inject(platform::ObjectRef<platform::Transform> playerBase, std::shared_ptr<IPlayerStatsSystem> playerStatsSystem);
    void SetPlayerBase(platform::ObjectRef<platform::Transform> playerBase) { _playerBase = std::move(playerBase); }
    void SetPlayerStatsSystem(std::shared_ptr<IPlayerStatsSystem> stats) { _playerStatsSystem = std::move(stats); }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    float GetSpeedMultiplier() const { return _speedMultiplier; }
    platform::ParticleSystem* GetDustWalkingParticle() const { return _dustWalkParticle.Get(); }

    // Moves speed / 100 along the normalised direction: per call, with no frame-time factor.
    void UpdatePlayerMovement(PlayerDirection playerDirection, platform::Vector2 direction);
    static PlayerDirection GetKeyboardDirection();

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider2D* other) override;
    void OnTriggerExit(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<PlayerController>& fields);

protected:
    void OnUpdate() override;

private:
    platform::ObjectRef<platform::Transform> _playerBase;
    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
    float _speedMultiplier = 1.0f;
};

}  // namespace quorvex
