/*
 * Takes a chest from its idle animation through a single opening to its drop. A trigger contact
 * leads to Explode, which counts the chest, asks for the sound and starts two tasks side by side:
 * one plays the opening and then destroys the object, the other spawns the loot after a delay.
 * Both tasks and the sound request use the same token, which OnDestroy cancels.
 */
#include "Level/Run/MapChests/PickupDropChestController.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"
#include "Level/Run/Drops/BakedDropComponent.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

void PickupDropChestController::Inject(std::shared_ptr<IPlayerDropSystem> playerDropSystem,
                                       platform::ObjectRef<platform::Transform> rootNode,
                                       std::shared_ptr<PlaySoundHandler> playSoundRequestHandler,
                                       std::shared_ptr<LevelState> levelState, BakedDropType determinedDropType) {
    _playerDropSystem = std::move(playerDropSystem);
    _rootNode = rootNode;
    _playSoundRequestHandler = std::move(playSoundRequestHandler);
    _levelState = std::move(levelState);
    _determinedDropType = determinedDropType;
}

// The collider is enabled before the animation is looked at, so a chest without a director or idle
// timeline can still be touched.
void PickupDropChestController::Initialize() {
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    auto* director = _playableDirector.Get();
    if (!director || !_chestIdleTimeline) return;
    director->SetPlayableAsset(_chestIdleTimeline.Get());
    director->Play();
}

// The returned token is dropped; the call is made so that the source exists from here on, if a
// touch has not created it already.
void PickupDropChestController::OnStart() { Token(); }

void PickupDropChestController::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

// Created on first need: a chest can be touched in the frame it is placed, before it starts.
platform::CancellationToken PickupDropChestController::Token() {
    // Emplacing a second time would replace the source whose token the running tasks hold, and
    // OnDestroy could no longer cancel them.
    if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
    return _cancellationTokenSource->Token();
}

// The other collider is not examined, so whatever contact the physics reports opens the chest.
void PickupDropChestController::OnTriggerEnter(platform::Collider2D* /*other*/) {
    Explode();
}

void PickupDropChestController::Explode() {
    // A later contact would otherwise count the chest again and release a second drop.
    if (_explosionTriggered) return;
    _explosionTriggered = true;
    // Counted at the touch, before the drop appears. Without a level state the chest still opens
    // but is not counted.
    if (_levelState) ++_levelState->playerRelatedData->chestsCollectedThisRun;
    auto token = Token();
    if (_playSoundRequestHandler) {
        PlaySoundRequest request;
        request.id = AudioNames::DROPCHEST_EXPLODE;
        request.cancellationToken = token;
        _playSoundRequestHandler->Invoke(request);
    }
    // Neither task is awaited, so the opening and the drop overlap. Cancellation is suppressed
    // because it is an ordinary end for them once the chest is destroyed.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(OpenChest(token)), "DropChestPickupController2");
    TaskExtensions::Forget(platform::SuppressCancellationThrow(ReleaseDrop(token)), "DropChestPickupController3");
}

platform::Task<> PickupDropChestController::OpenChest(platform::CancellationToken token) {
    if (auto* director = _playableDirector.Get(); director && _chestOpenTimeline) {
        director->SetPlayableAsset(_chestOpenTimeline.Get());
        // Held, the opening would count as playing for ever and the chest would never go.
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play();
    }
    auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, token);
    co_await playing;
    platform::Object::Destroy(gameObject());
}

platform::Task<> PickupDropChestController::ReleaseDrop(platform::CancellationToken token) {
    // The members are copied before the first suspension, so nothing after the delay reads from
    // the chest.
    auto dropSystem = _playerDropSystem;
    auto position = transform()->position();
    auto type = _determinedDropType;
    // Taken now: the chest may be gone when the drop comes.
    platform::ObjectRef<BakedDropComponent> ownDrop = GetComponent<BakedDropComponent>();
    co_await platform::Delay(RELEASE_DELAY, token);
    if (!dropSystem) co_return;
    dropSystem->SpawnLoot(ToString(type), {position.x, position.y}, false);
    // A chest without a BakedDropComponent has no drop of its own to remove.
    if (ownDrop.raw()) dropSystem->RemoveCurrentDrop(ownDrop);
}

void PickupDropChestController::DescribeFields(platform::Fields<PickupDropChestController>& fields) {
    // Lists the four scene references; the values set by Inject are left out because they arrive
    // from code when the chest is spawned.
    fields.Add("_collider", &PickupDropChestController::_collider)
        .Add("_chestOpenTimeline", &PickupDropChestController::_chestOpenTimeline)
        .Add("_playableDirector", &PickupDropChestController::_playableDirector)
        .Add("_chestIdleTimeline", &PickupDropChestController::_chestIdleTimeline);
}

PLATFORM_REGISTER_TYPE(PickupDropChestController)

}  // namespace quorvex
