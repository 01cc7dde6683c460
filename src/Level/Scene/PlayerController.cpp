/*
 * Moves the player by writing its local position, turns its base left or right, and passes physics
 * contacts on as events. Inject supplies the base and the stats; after that, UpdatePlayerMovement
 * advances x and y by one step and announces the result. OnUpdate then derives z from y, so the
 * two methods share the node's position.
 */
#include "Level/Scene/PlayerController.h"

#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// Injected objects, the multiplier and the event listeners are not copied; a copy needs its own
// Inject call.
PlayerController::PlayerController(const PlayerController& other)
    : platform::Component(other), _dustWalkParticle(other._dustWalkParticle) {}

void PlayerController::Inject(platform::ObjectRef<platform::Transform> playerBase,
                              std::shared_ptr<IPlayerStatsSystem> playerStatsSystem) {
    _playerBase = std::move(playerBase);
    _playerStatsSystem = std::move(playerStatsSystem);
    _speedMultiplier = 1.0f;
}

void PlayerController::UpdatePlayerMovement(PlayerDirection playerDirection, platform::Vector2 direction) {
    if (auto* base = _playerBase.Get()) {
        if (direction.x > 0.0f) base->SetLocalRotation(R_ROTATION);
        else if (direction.x < 0.0f) base->SetLocalRotation(L_ROTATION);
    }
    // Zero or less is stored back as 1, so a multiplier of 0 does not stop the player. Without a
    // stats system the speed is 0 and the player stays in place.
    if (_speedMultiplier <= 0.0f) _speedMultiplier = 1.0f;
    float speed = (_playerStatsSystem ? _playerStatsSystem->GetStat(PlayerStats::PlayerSpeedMovement) : 0.0f) *
                  _speedMultiplier;
    float length = direction.magnitude();
    // The length test avoids dividing by zero when there is no input.
    platform::Vector2 normalized = length > 1e-5f ? platform::Vector2{direction.x / length, direction.y / length}
                                                  : platform::Vector2::zero();
    auto* node = transform();
    auto position = node->localPosition();
    // With speed 300 and direction (3, 4), the length is 5, the unit vector (0.6, 0.8) and the
    // step (1.8, 2.4).
    position.x += normalized.x * speed / 100.0f;
    position.y += normalized.y * speed / 100.0f;
    node->SetLocalPosition(position);
    OnPlayerUpdateMovement.Invoke(playerDirection, {position.x, position.y}, direction.x <= 0.0f);
}

PlayerDirection PlayerController::GetKeyboardDirection() {
    using platform::Input;
    using platform::KeyCode;
    bool w = Input::KeyHeld(KeyCode::W), a = Input::KeyHeld(KeyCode::A);
    bool s = Input::KeyHeld(KeyCode::S), d = Input::KeyHeld(KeyCode::D);
    // Pairs come before single keys, or a diagonal would never be reported. For opposite keys the
    // earlier test wins: W with S gives U, A with D gives L.
    if (w && a) return PlayerDirection::LU;
    if (w && d) return PlayerDirection::RU;
    if (s && a) return PlayerDirection::LD;
    if (s && d) return PlayerDirection::RD;
    if (w) return PlayerDirection::U;
    if (a) return PlayerDirection::L;
    if (s) return PlayerDirection::D;
    if (d) return PlayerDirection::R;
    return PlayerDirection::None;
}

void PlayerController::OnCollisionEnter(const platform::Collision& collision) { OnPlayerCollisionEnter.Invoke(collision); }
void PlayerController::OnTriggerEnter(platform::Collider2D* other) { OnPlayerTriggerEnter.Invoke(other); }
void PlayerController::OnTriggerExit(platform::Collider2D* other) { OnPlayerTriggerExit.Invoke(other); }

void PlayerController::OnUpdate() {
    auto* node = transform();
    auto position = node->localPosition();
    // Any z written elsewhere is replaced here.
    position.z = position.y;
    node->SetLocalPosition(position);
}

void PlayerController::DescribeFields(platform::Fields<PlayerController>& fields) {
    fields.Add("_dustWalkParticle", &PlayerController::_dustWalkParticle);
}

PLATFORM_REGISTER_TYPE(PlayerController)

}  // namespace quorvex
