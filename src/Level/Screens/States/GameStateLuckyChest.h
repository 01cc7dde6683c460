/*
 * Declares a coroutine-driven state: OnRun is the entry point called through the base class, and
 * the private steps that can wait are tasks taking a cancellation token. Services arrive in one
 * Dependencies struct and the screen system in the context. The steps return no results to each
 * other; what they settle on, such as the arrow count, the power-ups, the coin amounts and the
 * last swipe, is kept in member fields. A change to one step therefore has to respect which fields
 * another step reads.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/AnyMap.h"
#include "Data/Powerups/PowerupData.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Contracts/ISwipeDetectionController.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Presentation.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IRandomSource.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Forward declarations are enough here because these types appear only behind shared_ptr,
// ObjectRef, references and pointers. Code that calls into them has to include their own headers.
class ILuckyChestSystem;
class IPlayerCollectingSystem;
class PowerupSystemConfiguration;
class QuorvexLuckyChestScreen;
class QuorvexLuckyChestPowerupsScreen;

// Handed over per run through the base class, apart from the constructor's services. Copying the
// context copies the pointer, so each copy reaches the same screen system.
struct GameStateLuckyChestContext {
    std::shared_ptr<IScreenSystem> screenSystem;
};

// Each enumerator's value is its own arrow count, so a cast to int32_t gives 1, 2 or 3 directly.
// Keep the values in step with the names.
enum class NumberOfArrows : int32_t { One = 1, Double = 2, Three = 3 };

// The lucky chest's prize wheel over the paused level: fills and spins the wheel, credits the
// coins at once, levels the won power-ups up and shows them until a tap. The coins go straight
// to the wallet and so stay out of the level's coin count, which the level's end pays out.
class GameStateLuckyChest final : public GameStateBase<GameStateLuckyChestContext>,
                                  public std::enable_shared_from_this<GameStateLuckyChest> {
public:
    using Context = GameStateLuckyChestContext;
    using ScopeFetcher = platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using TransactionHandler =
        platform::IRequestHandler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>;
    using ChapterIndexHandler = platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;
    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using StopSoundHandler = platform::IRequestHandler<StopSoundRequest, StopSoundResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;

    // The analytics, resource-presentation and sound handlers may be null: those requests are
    // skipped then, and the coin segments show no amount without a presenter.
    struct Dependencies {
        // Not among the handlers that may be null, so a real one has to be passed; the same goes
        // for the localization, transaction and chapter index handlers.
        std::shared_ptr<ScopeFetcher> scopeFetcher;
        std::shared_ptr<LocalizationHandler> localizationHandler;
        std::shared_ptr<AnalyticsHandler> analyticsHandler;
        std::shared_ptr<TransactionHandler> transactionHandler;
        std::shared_ptr<ChapterIndexHandler> chapterIndexHandler;
        std::shared_ptr<PresentHandler> presentHandler;
        std::shared_ptr<PlaySoundHandler> playSoundHandler;
        std::shared_ptr<StopSoundHandler> stopSoundHandler;
        std::shared_ptr<SoundVolumeHandler> soundVolumeHandler;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
        std::shared_ptr<ISwipeDetectionController> swipeDetectionController;
        std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        std::shared_ptr<IRandomSource> randomSource;
    };

    // Takes the struct by value, so a caller can move a filled one in; the pointers inside are
    // shared, not owned by this state alone.
    explicit GameStateLuckyChest(Dependencies dependencies);
    ~GameStateLuckyChest() override;

    // Only records the direction and starts nothing itself. A newer swipe replaces an unread one,
    // so after two quick swipes just the second is left.
    void OnSwipe(SwipeDirection direction) { _lastSwipeDirection = direction; }

    // A uniform integer in [min, max) of the selected chapter's lucky-chest coin range.
    int32_t RollChapterCoins();
    // Spreads equal neighbours apart in place; the ends of the list are not neighbours.
    static void RandomizePowerups(std::vector<PowerupId>& powerups, IRandomSource& random);

    // Reads 0, which is none of the enumerators, until a run has assigned the field.
    NumberOfArrows numberOfArrows() const { return _numberOfArrows; }
    // Refers to the live member, not a snapshot: the contents change when the state refills the
    // list, and the reference must not outlive the state.
    const std::vector<int32_t>& rewardAmounts() const { return _rewardAmounts; }
    int32_t coinsCounterValue() const { return _coinsCounterValue; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    // Suspending and resuming change nothing in this class, so a wait in progress is not halted
    // from here.
    void OnSuspend() override {}
    void OnResume() override {}

private:
    // Only declared here, which keeps its layout out of the header. It is held by shared_ptr, so
    // another holder can keep the slot alive after the state is gone.
    struct SwipeSlot;

    platform::Task<> RunChest(platform::CancellationToken cancellationToken);
    void Initialize();
    platform::Task<> RunWheel(platform::CancellationToken cancellationToken);
    // Takes a plain reference because it is not a coroutine: it cannot suspend, so the wheel only
    // has to exist for the length of the call.
    void FillWheel(QuorvexLuckyChestScreen& wheel);
    // The wheel handle is passed by value, so the coroutine frame keeps its own copy across each
    // suspension, and the handle can be tested again after a wait.
    platform::Task<> RotateWheel(platform::CancellationToken cancellationToken,
                                 platform::ObjectRef<QuorvexLuckyChestScreen> wheel);
    platform::Task<> ProcessLoop(platform::CancellationToken cancellationToken);
    platform::Task<> WaitForSwipe(platform::CancellationToken cancellationToken);
    platform::Task<> ProcessSwipe(platform::CancellationToken cancellationToken);
    // The spin from the angle on: credits the won coin segments and shows the results.
    platform::Task<> SpinAndPresent(platform::ObjectRef<QuorvexLuckyChestScreen> wheel,
                                    platform::CancellationToken cancellationToken);
    // The delay is in seconds. The task carries no value, so the caller cannot tell from it
    // whether the time ran out or input came first.
    platform::Task<> WaitForDelayOrInput(float delaySeconds, platform::CancellationToken cancellationToken);
    platform::Task<> Close(platform::CancellationToken cancellationToken);
    // Takes the task over by value and returns at once, so the caller does not await the spin. Its
    // end is signalled through _spinEnded instead.
    void RunInBackground(platform::Task<> spin);
    void AddSwipeHandler();
    void RemoveSwipeHandler();
    void PresentRewards(QuorvexLuckyChestScreen& wheel, int32_t segment, const std::string& resourceString);
    // The returned views are shared with the caller, unlike PresentRewards, which hands nothing
    // back.
    std::vector<std::shared_ptr<IResourceView>> PresentImmediate(QuorvexLuckyChestScreen& wheel, int32_t segment,
                                                                 const std::string& resourceString);
    void AddRewardsInWallet(int32_t amount);
    // The lists are borrowed for the call only; whatever the screen needs afterwards has to be
    // copied.
    void CreateAndInitializeWonPowerupsScreen(const std::vector<PowerupData>& powerups,
                                              const std::vector<int32_t>& levels, const std::vector<PowerupId>& ids);
    void PlaySound(const std::string& id);
    void StopSound(const std::string& id);
    void SetBackgroundSoundVolume(float volume);
    void Report(const std::string& eventName, AnyMap properties);
    // A plain pointer carries no ownership and does not keep the screen alive, so look it up again
    // after a co_await instead of holding on to it.
    QuorvexLuckyChestScreen* FindWheel();

    Dependencies _deps;
    std::shared_ptr<IScreenSystem> _screenSystem;
    // These three systems are in neither Dependencies nor the context, so they start out null and
    // have to be obtained before the first use.
    std::shared_ptr<ILuckyChestSystem> _luckyChestSystem;
    std::shared_ptr<IPlayerCollectingSystem> _playerCollectingSystem;
    std::shared_ptr<const PowerupSystemConfiguration> _powerupSystemConfiguration;
    std::shared_ptr<SwipeSlot> _swipeSlot;

    NumberOfArrows _numberOfArrows{};
    // May hold the same id more than once, which is why RandomizePowerups cares about equal
    // neighbours.
    std::vector<PowerupId> _allPowerupsSelectedForWheel;
    std::vector<int32_t> _rewardAmounts;
    AnyMap _analyticsProperties;
    // Empty means no swipe has been recorded, which is distinct from every direction. Once OnSwipe
    // has filled it, it stays filled until it is reset.
    std::optional<SwipeDirection> _lastSwipeDirection;
    platform::ObjectRef<QuorvexLuckyChestScreen> _luckyChestScreen;
    platform::ObjectRef<QuorvexLuckyChestPowerupsScreen> _luckyChestPowerupsScreen;
    bool _isPowerupScreenActive = false;
    bool _wasWheelRotated = false;
    // The spin has ended, with or without a results screen; the overlay may then close.
    bool _spinEnded = false;
    int32_t _coinsCounterValue = 0;
};

}  // namespace quorvex
