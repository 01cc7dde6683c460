/*
 * Turns trigger contacts into enter and exit events carrying the other object's transform, and
 * places, turns and plays the melee sweep. The pivot takes the angle, while height and scale go to
 * the component's own node, so the two adjustments do not overwrite each other. PlaySweepMelee
 * runs the timeline and lets its caller wait for the end.
 */
#include "Level/Scene/PlayerSweepComponent.h"

#include "platform/math/Quaternion.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

PlayerSweepComponent::PlayerSweepComponent(const PlayerSweepComponent& other)
    : platform::Component(other),
      _playableDirector(other._playableDirector),
      _meleeSweepAsset(other._meleeSweepAsset),
      _sweepPivot(other._sweepPivot) {}

// Listeners must accept null, which both contact events can carry.
void PlayerSweepComponent::OnTriggerEnter(platform::Collider2D* other) {
    OnEnemyEnterMeleeRange.Invoke(other ? other->transform() : nullptr);
}

void PlayerSweepComponent::OnTriggerExit(platform::Collider2D* other) {
    // A collider that left through its destruction has no transform left to name.
    OnEnemyExitMeleeRange.Invoke(other && !other->IsDestroyed() ? other->transform() : nullptr);
}

void PlayerSweepComponent::UpdateDirectionSweep(float angle) {
    if (auto* pivot = _sweepPivot.Get()) pivot->SetLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, angle}));
}

void PlayerSweepComponent::UpdateSweepPositionAndScale(float yPosition, platform::Vector3 scale) {
    auto* node = transform();
    auto position = node->localPosition();
    // Only the height changes; x and z keep their values.
    position.y = yPosition;
    node->SetLocalPosition(position);
    node->SetLocalScale(scale);
}

platform::Task<> PlayerSweepComponent::PlaySweepMelee(platform::CancellationToken cancellationToken, float sweepSpeed) {
    // This local copy of the reference lives in the coroutine frame, and nothing after the wait
    // touches the component.
    auto director = _playableDirector;
    auto* player = director.Get();
    if (!player) co_return;
    player->Play(_meleeSweepAsset.Get());
    // The speed is set after Play, once the graph is known to be valid. Without a valid graph the
    // task ends at once instead of waiting.
    if (!player->IsGraphValid()) co_return;
    player->SetSpeed(sweepSpeed);
    auto playing = platform::WaitWhilePlayingEachFrame(director, cancellationToken);
    co_await playing;
}

void PlayerSweepComponent::DescribeFields(platform::Fields<PlayerSweepComponent>& fields) {
    fields.Add("_playableDirector", &PlayerSweepComponent::_playableDirector)
        .Add("_meleeSweepAsset", &PlayerSweepComponent::_meleeSweepAsset)
        .Add("_sweepPivot", &PlayerSweepComponent::_sweepPivot);
}

PLATFORM_REGISTER_TYPE(PlayerSweepComponent)

}  // namespace quorvex
