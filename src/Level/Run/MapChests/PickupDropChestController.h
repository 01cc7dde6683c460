/*
 * Declares a chest component with two sources of data: scene references described to the platform
 * through DescribeFields, and run-time collaborators handed over by Inject. The spawner calls
 * Inject and then Initialize, after which engine callbacks drive the chest.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/messaging/IRequestHandler.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BakedDropType.h"
#include "Data/Level/LevelState.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Messages/Audio/Sound.h"

namespace platform {
// A forward declaration is enough for the reference parameter of DescribeFields; the source file
// includes the definition.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// A map chest: idles until something touches it, then opens once and releases its drop.
class PickupDropChestController : public platform::Component, public platform::ITriggerHandler {
public:
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    // Counted from the touch and not from the end of the opening, because both tasks start
    // together.
    static constexpr float RELEASE_DELAY = 0.3f;

    // This and the next three references may be unset, so test them before dereferencing, as the
    // methods do.
    platform::ObjectRef<platform::Collider2D> _collider;
    platform::ObjectRef<platform::TimelineAsset> _chestOpenTimeline;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _chestIdleTimeline;

    // The sound handler, level state and drop system may be null: the sound, the count or the loot
    // is then skipped.
    void Inject(std::shared_ptr<IPlayerDropSystem> playerDropSystem, platform::ObjectRef<platform::Transform> rootNode,
                std::shared_ptr<PlaySoundHandler> playSoundRequestHandler, std::shared_ptr<LevelState> levelState,
                BakedDropType determinedDropType);
    void Initialize();
    void OnTriggerEnter(platform::Collider2D* other) override;
    // Turns true at the touch, before the opening has played, and is not reset afterwards.
    bool DidExplode() const { return _explosionTriggered; }
    BakedDropType GetDeterminedDropType() const { return _determinedDropType; }

    static void DescribeFields(platform::Fields<PickupDropChestController>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Explode();
    platform::Task<> OpenChest(platform::CancellationToken token);
    platform::Task<> ReleaseDrop(platform::CancellationToken token);
    platform::CancellationToken Token();

    std::shared_ptr<PlaySoundHandler> _playSoundRequestHandler;
    // Empty until Token is first called, so code that needs a token should go through that method.
    std::optional<platform::CancellationTokenSource> _cancellationTokenSource;
    platform::ObjectRef<platform::Transform> _rootNode;
    bool _explosionTriggered = false;
    std::shared_ptr<IPlayerDropSystem> _playerDropSystem;
    std::shared_ptr<LevelState> _levelState;
    BakedDropType _determinedDropType = BakedDropType::Coins;
};

}  // namespace quorvex
