/*
 * Declares the object behind drop pickup in a level, which keeps the waiting glomite amounts, the
 * tier state and the lucky chest flag in one place. The constructor takes its services as one
 * bundle, while the level state, player view, progress bar and collecting view arrive through
 * Inject. Contacts come in as transforms, and the flights, the progress loop and the tier hold run
 * as tasks that take a cancellation token. Amounts wait in _glomitesQueue and drop ids in
 * _pendingDropPickups, so a change to either list has to allow for tasks that are still suspended.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/compat/Guid.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Run/Collecting/CollectingAnimationConfiguration.h"
#include "Level/Run/Collecting/GlomitesTiersConfiguration.h"
#include "Level/Run/Collecting/PlayerCollectingView.h"
#include "Level/Run/Collecting/PlayerGenericCollectingComponent.h"
#include "Level/Run/Collecting/PlayerGlomitesCollectingComponent.h"
#include "Level/Run/Drops/BakedDropComponent.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Powerups.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/UI/ParentOverrider.h"

namespace quorvex {

// Collects what touches the player's two collectors: glomites fill the experience bar through a
// queue that one loop drains, completing tiers and holding until the power-up choice releases
// them; every other drop pays out (coins, health) or is handed on (buffs, the lucky chest).
class PlayerCollectingSystem final : public IPlayerCollectingSystem,
                                     public platform::IDisposable,
                                     public std::enable_shared_from_this<PlayerCollectingSystem> {
public:
    static constexpr float CollectSoundPitchVariation = 0.05f;
    static constexpr int32_t EfficiencyProtocolSeconds = 21;
    static constexpr float DefaultCoinPickupPercent = 15.0f;

    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using ParentOverriderHandler = platform::IRequestHandler<ParentOverriderRequest, ParentOverriderResponse>;
    using ReparentOverriderHandler = platform::IRequestHandler<ReparentOverriderRequest, ReparentOverriderResponse>;
    using CurrentChapterHandler = platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;
    using LocalizedStringHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    // The shared_ptr members keep their services alive for as long as the bundle exists. The
    // ObjectRef members point at configuration objects and need a null check before use.
    struct Dependencies {
        platform::ObjectRef<GlomitesTiersConfiguration> glomitesConfig;
        platform::ObjectRef<CollectingAnimationConfiguration> collectingAnimationConfiguration;
        std::shared_ptr<IPlayerDropSystem> playerDropSystem;
        platform::ObjectRef<ChapterConfiguration> chapterConfiguration;
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<ParentOverriderHandler> uiParentOverriderHandler;
        std::shared_ptr<ReparentOverriderHandler> uiReparentOverriderHandler;
        std::shared_ptr<CurrentChapterHandler> currentPlayerChapterHandler;
        std::shared_ptr<PlaySoundHandler> playSoundRequestHandler;
        std::shared_ptr<LocalizedStringHandler> localizedStringRequestHandler;
        std::shared_ptr<platform::IPublisher<GenericComponentCollectedMessage>> genericComponentCollectedPublisher;
        std::shared_ptr<platform::IPublisher<GlomiteTierCompletedMessage>> glomiteTierCompletedPublisher;
        std::shared_ptr<platform::ISubscriber<PowerupChosenMessage>> powerupChosenSubscriber;
        std::shared_ptr<ITimerSystem> timerSystem;
    };

    // Taken by value, so a caller can move the bundle in. shared_from_this cannot be used in the
    // constructor, because no shared_ptr owns the object yet; create the system through a
    // shared_ptr.
    explicit PlayerCollectingSystem(Dependencies dependencies);
    ~PlayerCollectingSystem() override;
    // Subscriptions and the cancellation source belong to one instance. A copy would have its own
    // queue and flags for the same player, so other code shares the system by pointer.
    PlayerCollectingSystem(const PlayerCollectingSystem&) = delete;
    PlayerCollectingSystem& operator=(const PlayerCollectingSystem&) = delete;

    // Until this runs, _levelState and _progressBarWidget are null, so calls that rely on them
    // must come later.
    void Inject(std::shared_ptr<LevelState> levelState, platform::ObjectRef<PlayerView> playerView,
                std::shared_ptr<IGlomitesProgressBar> progressBar,
                platform::ObjectRef<PlayerCollectingView> playerCollectingView) override;
    void AddGlomites(BakedDropType dropType) override;
    // Drops the amounts not yet taken from the queue and nothing else: the ids in
    // _pendingDropPickups, the tier flag and the bar stay as they are.
    void ClearQueue() override { _glomitesQueue.clear(); }
    void CompleteGlomiteTier() override;
    void SetTierCompletion(bool shouldBeCompleted, bool shouldResetProgressBar) override;
    void ResetGlomiteTier() override;
    void ResetAllGlomiteTiers() override;
    bool IsTierCompleted() override { return _isGlomiteTierCompleted; }
    bool HadPlayerInteractedWithLuckyChest() override { return _hadPlayerInteractedWithLuckyChest; }
    void ResetLuckyChest() override;
    void SetParentOverriderForProgressBar() override;
    void ReparentProgressBar() override;
    float GetCurrentTierRequirement() override;
    void CollectAllGlomites() override;
    // Forwards to CollectAllGlomites, so the two interface calls behave alike and a change to one
    // reaches callers of both.
    void CollectEachGlomites() override { CollectAllGlomites(); }
    void SetGlomiteValue(BakedDropType dropType, float value) override;
    void SetMultipleGlomiteRequirement(int32_t requirement) override;
    // Only sets a flag: true asks for a stop and false lifts it. Queued amounts are kept either
    // way; ClearQueue is the call that discards them.
    void DisableGlomiteProgress(bool shouldDisable) override { _shouldStopGlomiteProgress = shouldDisable; }
    int32_t GetForcedArrows() override { return _forcedArrows; }
    void Dispose() override;

    // Glomites count twice until the level clock reaches 21 whole seconds.
    platform::Task<> DoEfficiencyProtocolBigSkill(platform::CancellationToken cancellationToken);
    float CalculateDistanceBasedDuration(float distance) const;
    // Returns a view of the live queue, not a snapshot. Adding or clearing amounts can invalidate
    // iterators into it, so copy the vector before holding it across a frame.
    const std::vector<float>& GetGlomitesQueue() const { return _glomitesQueue; }
    // Live as well: the list may change whenever a pickup starts or ends, so don't keep iterators
    // into it.
    const std::vector<platform::Guid>& GetPendingDropPickups() const { return _pendingDropPickups; }
    bool ShouldDoubleTheGlomiteValue() const { return _shouldDoubleTheGlomiteValue; }

private:
    void SetUpComponents();
    void StartUp();
    void OnPowerupChosen(const PowerupChosenMessage& message);
    // The transform is a borrowed raw pointer. Work that continues over later frames should hold
    // an ObjectRef, as the task methods below do, because the object may be destroyed in between.
    void OnGlomiteContact(platform::Transform* glomite);
    void OnGenericContact(platform::Transform* item);
    bool IsPendingLiveDrop(const BakedDropComponent& drop) const;
    void ProcessGlomiteDrop(platform::ObjectRef<BakedDropComponent> drop, float customDuration);
    // Arguments are passed by value because a coroutine stores such parameters in its frame,
    // whereas a reference could dangle after the first suspension.
    platform::Task<> FlyGlomiteIn(platform::ObjectRef<BakedDropComponent> drop, float customDuration,
                                  platform::CancellationToken cancellationToken);
    platform::Task<> CollectDrop(platform::ObjectRef<BakedDropComponent> drop, platform::CancellationToken cancellationToken);
    platform::Task<> FlyItemIn(platform::ObjectRef<BakedDropComponent> drop, platform::CancellationToken cancellationToken);
    platform::Task<> ProgressLoop(platform::CancellationToken cancellationToken);
    platform::Task<> MultipleTierCompletion(float total, platform::CancellationToken cancellationToken);
    platform::Task<> HoldWhileTierCompleted(platform::CancellationToken cancellationToken);
    void PlaySound(const char* soundId);
    void ShowPickupText(platform::Vector3 position, const std::string& text);
    void RemovePending(const platform::Guid& id);
    float GetProgress() const;
    void SetProgress(float progress);
    int32_t GetTier() const;
    void SetTier(int32_t tier);
    void RefreshTierText();
    platform::Transform* GetPlayerTransform() const;

    // Declared first and therefore destroyed last, so the services outlive the subscriptions below
    // during destruction.
    Dependencies _deps;
    // Holds plain amounts, not drop types, so an entry no longer tells which kind of drop it came
    // from.
    std::vector<float> _glomitesQueue;
    // Ids rather than object references, so an entry can still be matched and removed through
    // RemovePending after its scene object is gone.
    std::vector<platform::Guid> _pendingDropPickups;
    platform::Subscription _powerupChosenMessage;
    platform::ObjectRef<PlayerGlomitesCollectingComponent> _glomitesCollectingComponent;
    platform::ObjectRef<PlayerGenericCollectingComponent> _genericCollectingComponent;
    // Members are destroyed in reverse order, so both contact subscriptions are released before
    // the component references above them. Keep that order when adding fields.
    platform::Subscription _glomitesContactHandler;
    platform::Subscription _genericContactHandler;
    std::shared_ptr<IGlomitesProgressBar> _progressBarWidget;
    platform::ObjectRef<PlayerView> _playerView;
    std::shared_ptr<LevelState> _levelState;
    platform::ObjectRef<PlayerCollectingView> _playerCollectingView;
    platform::ObjectRef<QuorvexPickupFlyTextController> _pickupFlyTextController;
    // Outside callers read this through IsTierCompleted, so a change shows to them at once, even
    // while a task is suspended.
    bool _isGlomiteTierCompleted = false;
    bool _hadPlayerInteractedWithLuckyChest = false;
    int32_t _forcedArrows = 0;
    bool _shouldDoubleTheGlomiteValue = false;
    // Held as an ObjectRef because the former parent may be destroyed while the bar sits
    // elsewhere; check it before moving the bar back.
    platform::ObjectRef<platform::Transform> _progressBarOldParent;
    // Empty until a source is created. Dereferencing an empty optional is undefined behaviour, so
    // test it before asking for a token.
    std::optional<platform::CancellationTokenSource> _systemCts;
    // Independent of _isGlomiteTierCompleted: progress can be stopped with no tier completed, and
    // DisableGlomiteProgress(false) leaves a completed tier completed.
    bool _shouldStopGlomiteProgress = false;
};

}  // namespace quorvex
