/*
 * Runs the lucky chest from claim to close. RunChest prepares the systems, the wheel screen and
 * the swipe handler, then RunWheel fills the segments and starts one background spin, automatic or
 * by swipe. The spin and the foreground tap waits run side by side and meet in shared members: the
 * spin writes the coin bonus and the two end flags, and RunWheel reads them to set the counter and
 * to accept the closing tap. Coins are credited during the spin, so closing only removes screens
 * and restores the music.
 */
#include "Level/Screens/States/GameStateLuckyChest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/ScopeNames.h"
#include "Contracts/IResourceView.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Level/Screens/QuorvexLuckyChestPowerupsScreen.h"
#include "Level/Screens/QuorvexLuckyChestScreen.h"
#include "Level/Screens/States/TapAnywhere.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

namespace {

// Taken from the screen, so the reward amounts and the wheel's segments have the same count.
constexpr int32_t kSegmentCount = QuorvexLuckyChestScreen::SEGMENT_COUNT;
constexpr const char* kTransactionSource = "lucky chest";
constexpr const char* kIngameSound = AudioNames::LUCKY_WHEEL_INGAME;
constexpr const char* kNoSkipSound = AudioNames::LUCKY_WHEEL_NOSKIP;
constexpr const char* kSkippedSound = AudioNames::LUCKY_WHEEL_SKIPPED;
constexpr const char* kPowerupSelectedSound = AudioNames::POWERUP_SELECTED;
constexpr const char* kDisappearSound = AudioNames::LUCKY_WHEEL_POWERUPS_DISAPPEAR;
constexpr const char* kCoinsWonItemKey = "QUORVEX.LUCKY_CHEST.COINS";
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kRewardViewScale = 0.9f;

// True only in the frame of the press, so it has to be polled every frame. Escape counts as a tap.
bool TapThisFrame() { return platform::Input::PointerDown() || platform::Input::KeyDown(platform::KeyCode::Escape); }

// The owner is a by-value parameter and so lives in the coroutine's frame, which keeps the state
// alive until the body has finished.
platform::Task<> KeepAliveWhile(std::shared_ptr<void> owner, platform::Task<> body) {
    static_cast<void>(owner);
    co_await body;
}

}  // namespace

// The swipe detector holds the state only through this slot, which the state empties when it
// removes its handler or goes away.
struct GameStateLuckyChest::SwipeSlot {
    // Null means the state no longer listens; the slot itself can live on inside a handler chain.
    GameStateLuckyChest* owner = nullptr;
};

namespace {

// The handler the state sets: the one it found, then its own. Knowing its own type lets the
// state take itself out again while nobody has combined a handler on top of it.
struct LuckyChestSwipeListener {
    SwipeHandler previous;
    // Compared by RemoveSwipeHandler to tell this state's listener from that of another lucky
    // chest state.
    std::shared_ptr<void> slot;
    std::function<void(SwipeDirection)> own;
    void operator()(SwipeDirection direction) const {
        // The earlier handler runs first, so installing this one takes no swipes away from it.
        if (previous) previous(direction);
        own(direction);
    }
};

}  // namespace

GameStateLuckyChest::GameStateLuckyChest(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// Covers a state destroyed without RemoveSwipeHandler; a later swipe then finds no owner and does
// nothing.
GameStateLuckyChest::~GameStateLuckyChest() {
    if (_swipeSlot) _swipeSlot->owner = nullptr;
}

platform::Task<> GameStateLuckyChest::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunChest(cancellationToken), cancellationToken);
}

platform::Task<> GameStateLuckyChest::RunChest(platform::CancellationToken cancellationToken) {
    _screenSystem = context().screenSystem;
    // Comes before the screen is created, so a missing level scope throws with no wheel to dispose
    // of.
    Initialize();
    _luckyChestScreen = _screenSystem->CreateScreen<QuorvexLuckyChestScreen>();
    if (_luckyChestScreen.IsNull()) co_return;
    AddSwipeHandler();
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await RunWheel(cancellationToken);
    } catch (...) {
        // Failure and cancellation both pass here and go on to the caller once the handler is out.
        RemoveSwipeHandler();
        throw;
    }
    RemoveSwipeHandler();
}

void GameStateLuckyChest::Initialize() {
    Report("lucky chest claimed", AnyMap{{"source", std::string("debug")}});
    PlaySound(kIngameSound);
    SetBackgroundSoundVolume(0.5f);
    _analyticsProperties = AnyMap{};
    // One entry per segment; 0 marks a segment that pays no coins.
    _rewardAmounts.assign(kSegmentCount, 0);

    auto scope = _deps.scopeFetcher->Invoke(FetchScopeRequest{ScopeNames::QUORVEX_SCOPE}).scope;
    if (scope.IsNull() || !scope->container())
        throw platform::InvalidOperationException("The level scope \"QuorvexScope\" is not there.");
    const auto& container = scope->container();
    _luckyChestSystem = container->Resolve<ILuckyChestSystem>();
    _playerCollectingSystem = container->Resolve<IPlayerCollectingSystem>();
    // Unlike the two systems above, this configuration may be absent.
    _powerupSystemConfiguration = container->TryResolve<PowerupSystemConfiguration>();
    _luckyChestSystem->Initialize();

    // A forced count of at least 1 wins over the system's own. Forced 0 with a system count of 2
    // gives 2; forced 5 lies outside 1 to 3 and becomes the zero value.
    int32_t arrows = _playerCollectingSystem->GetForcedArrows();
    if (arrows < 1) arrows = _luckyChestSystem->GetNumberOfArrows();
    _numberOfArrows = arrows >= 1 && arrows <= 3 ? static_cast<NumberOfArrows>(arrows) : NumberOfArrows{};
}

platform::Task<> GameStateLuckyChest::RunWheel(platform::CancellationToken cancellationToken) {
    QuorvexLuckyChestScreen* wheel = FindWheel();
    if (!wheel) co_return;
    // Hidden while it is being filled, so no half-built wheel is seen.
    wheel->Hide();
    FillWheel(*wheel);
    wheel->Show();

    // Both kinds of spin run in the background, because this method must watch for taps at the
    // same time.
    if (_deps.globalDataSource->GetData(0).isLuckyChestWheelAutomaticSwipeOn)
        RunInBackground(RotateWheel(cancellationToken, platform::ObjectRef<QuorvexLuckyChestScreen>(wheel)));
    else
        RunInBackground(ProcessLoop(cancellationToken));

    co_await WaitForTapAnywhere(cancellationToken);
    // Looked up again, since the wheel may have been closed during the wait.
    wheel = FindWheel();
    if (!wheel) co_return;
    // The first tap cuts the rotation short and sets the counter to the bonus rolled by the spin.
    wheel->SkipRotation();
    wheel->SetCoinsCounter(_coinsCounterValue);

    // The flags and the press are tested in the same frame, so a tap made too early is not
    // remembered. The second flag lets a tap close the chest even when the results screen could
    // not be created.
    auto closeTap = platform::WaitUntil([this] { return (_isPowerupScreenActive || _spinEnded) && TapThisFrame(); },
                                        cancellationToken);
    co_await closeTap;
    co_await Close(cancellationToken);
}

void GameStateLuckyChest::FillWheel(QuorvexLuckyChestScreen& wheel) {
    wheel.Initialize(_luckyChestSystem->GetLuckyChestWheelConfiguration());

    _allPowerupsSelectedForWheel.clear();
    // Shuffled in place through the system's reference and then copied, so the system's list and
    // this copy share one order. Segment indexes later refer to that order.
    std::vector<PowerupId>& wheelList = _luckyChestSystem->GetAllPowerupsToChoose(static_cast<int32_t>(_numberOfArrows));
    RandomizePowerups(wheelList, *_deps.randomSource);
    _allPowerupsSelectedForWheel = wheelList;
    wheel.SetPowerupImages(_luckyChestSystem->GetAllPowerupSprites());

    // Bounded by both sizes: a short list leaves the remaining segments without coins, and a long
    // one cannot run past the reward amounts.
    for (int32_t segment = 0; segment < kSegmentCount && segment < static_cast<int32_t>(_allPowerupsSelectedForWheel.size());
         ++segment) {
        if (_allPowerupsSelectedForWheel[segment] != PowerupId::Coin) continue;
        // Integer division rounds down to a multiple of ten: a roll of 137 becomes 130.
        const int32_t amount = RollChapterCoins() / 10 * 10;
        _rewardAmounts[segment] = amount;
        PresentRewards(wheel, segment, "coins:" + std::to_string(amount));
    }

    wheel.SetNumberOfArrows(static_cast<int32_t>(_numberOfArrows));
    // Without a valid arrow count the property is left out.
    if (_numberOfArrows != NumberOfArrows{})
        _analyticsProperties["lucky_chest_won_items_count"] = std::to_string(static_cast<int32_t>(_numberOfArrows));
}

// Draws from the current chapter's coin range. The stored index counts from zero and must be
// turned into a chapter id before the lookup. Each call is a new draw, so the bonus and the coin
// segments differ.
int32_t GameStateLuckyChest::RollChapterCoins() {
    const int32_t chapterIndex = _deps.chapterIndexHandler->Invoke({}).currentChapterIndex;
    const std::shared_ptr<const ChapterConfiguration> chapters = _luckyChestSystem->GetChapterConfiguration();
    const level::ChapterData& chapter = chapters->chapters.At(chapters->GetChapterIdFromZeroBasedIndex(chapterIndex));
    const ValueRange& range = chapter.chapterValueMultiplierConfiguration->luckyChestCoinsRange;
    return _deps.randomSource->NextInt(range.min, range.max);
}

// Shuffles in place while trying to keep equal entries apart. The first pass refuses swaps that
// would put an entry beside its like, and the second gives each remaining equal pair one more try.
// Equal neighbours can still remain, as in a list of one repeated value. Lists of fewer than two
// entries are left unchanged.
void GameStateLuckyChest::RandomizePowerups(std::vector<PowerupId>& powerups, IRandomSource& random) {
    const int32_t n = static_cast<int32_t>(powerups.size());
    auto& list = powerups;
    for (int32_t i = 0; i < n - 1;) {
        // The draw lies between i and n - 1. It can hit i itself, which counts as equal and moves
        // on, so the redraws below come to an end.
        const int32_t j = random.NextInt(i, n);
        if (list[i] == list[j]) {
            ++i;
            continue;
        }
        // Redraws without advancing. With A, B, B, C and i = 0, drawing either B is refused
        // because B already stands at 1; drawing C swaps and gives C, B, B, A.
        if ((i > 0 && list[j] == list[i - 1]) || list[j] == list[i + 1]) continue;
        std::swap(list[i], list[j]);
        ++i;
    }
    for (int32_t i = 1; i < n; ++i) {
        if (list[i - 1] != list[i]) continue;
        // Draws from the pair's first entry onward, so places before it are not disturbed. Drawing
        // an equal entry leaves the pair as it is.
        const int32_t j = random.NextInt(i - 1, n);
        if (list[i - 1] != list[j]) std::swap(list[i - 1], list[j]);
    }
}

platform::Task<> GameStateLuckyChest::RotateWheel(platform::CancellationToken cancellationToken,
                                                  platform::ObjectRef<QuorvexLuckyChestScreen> wheel) {
    const auto configuration = _luckyChestSystem->GetLuckyChestWheelConfiguration();
    // Unscaled, so the wheel still starts while game time is stopped.
    co_await platform::Delay(configuration->luckyChestWheelRotationDelay, platform::DelayType::Unscaled,
                             cancellationToken);
    if (wheel.IsNull()) co_return;
    _analyticsProperties["spin_type"] = std::string("auto");
    PlaySound(kNoSkipSound);

    int32_t bonus = RollChapterCoins();
    // A wheel of nothing but coins gets no extra bonus and no counter; an empty list counts as
    // such a wheel too. The zero also makes AddRewardsInWallet return without a transaction or
    // quest message.
    const bool allCoins = std::all_of(_allPowerupsSelectedForWheel.begin(), _allPowerupsSelectedForWheel.end(),
                                      [](PowerupId id) { return id == PowerupId::Coin; });
    if (allCoins) bonus = 0;
    else wheel->TurnOnCoinsCounter();
    wheel->SetCoinsCounterLimit(bonus);
    _coinsCounterValue = bonus;
    AddRewardsInWallet(bonus);

    co_await SpinAndPresent(wheel, cancellationToken);
}

platform::Task<> GameStateLuckyChest::ProcessLoop(platform::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return;
    auto race = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    co_await WaitForSwipe(race.Token());
    // The spin below is given the caller's token, because the linked one is cancelled by now.
    race.Cancel();
    RunInBackground(ProcessSwipe(cancellationToken));
}

platform::Task<> GameStateLuckyChest::WaitForSwipe(platform::CancellationToken cancellationToken) {
    auto swiped = platform::WaitUntil([this] { return _lastSwipeDirection.has_value(); }, cancellationToken);
    co_await swiped;
    // Consumes the swipe, so the same one cannot complete a later wait.
    _lastSwipeDirection.reset();
}

platform::Task<> GameStateLuckyChest::ProcessSwipe(platform::CancellationToken cancellationToken) {
    // Keeps a finished swipe spin from being run and paid a second time.
    if (_wasWheelRotated) co_return;
    QuorvexLuckyChestScreen* found = FindWheel();
    if (!found) co_return;
    platform::ObjectRef<QuorvexLuckyChestScreen> wheel(found);
    _analyticsProperties["spin_type"] = std::string("swipe");
    const int32_t bonus = RollChapterCoins();
    _coinsCounterValue = bonus;
    wheel->SetCoinsCounterLimit(bonus);
    // Credited before the rotation, so skipping or cancelling the spin doesn't lose the bonus.
    AddRewardsInWallet(bonus);

    co_await SpinAndPresent(wheel, cancellationToken);
    _lastSwipeDirection.reset();
    // Reached only when the spin has run through; a cancellation leaves by exception before this.
    _wasWheelRotated = true;
}

// The part shared by both kinds of spin: rotate, pause, pay the coin segments won, then show the
// results. The bonus is already in the wallet by this point.
platform::Task<> GameStateLuckyChest::SpinAndPresent(platform::ObjectRef<QuorvexLuckyChestScreen> wheel,
                                                     platform::CancellationToken cancellationToken) {
    const auto configuration = _luckyChestSystem->GetLuckyChestWheelConfiguration();
    const int32_t degrees = _deps.randomSource->NextInt(configuration->luckyChestWheelLowestRotationValue,
                                                        configuration->luckyChestWheelHighestRotationValue);
    wheel->TurnOnSkipButton();
    co_await wheel->RotateWheel(degrees, cancellationToken);
    StopSound(kNoSkipSound);
    PlaySound(kSkippedSound);
    // Leaves the stopped wheel on view for a moment; a tap shortens it.
    co_await WaitForDelayOrInput(configuration->luckyChestAfterRotationDelay, cancellationToken);
    if (wheel.IsNull()) co_return;

    const std::vector<int32_t> won = wheel->GetWonPowerUpsIndexes();
    // The indexes are wheel segments. If 2 and 5 are won with amounts 0 and 130, only the 130 is
    // credited here.
    for (const int32_t index : won)
        if (_rewardAmounts[index] > 0) AddRewardsInWallet(_rewardAmounts[index]);
    LuckyChestWonPowerups result = _luckyChestSystem->GetPowerupsData(_allPowerupsSelectedForWheel, won);
    CreateAndInitializeWonPowerupsScreen(result.powerups, result.levels, result.ids);
    // Set last and whether or not a results screen appeared, which is what RunWheel's closing wait
    // relies on.
    _spinEnded = true;
}

// Races the delay against a tap under one linked token. Cancelling that token afterwards stops the
// loser, which would otherwise go on waiting in the background; a failure does the same before it
// is passed on.
platform::Task<> GameStateLuckyChest::WaitForDelayOrInput(float delaySeconds,
                                                          platform::CancellationToken cancellationToken) {
    auto race = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    auto delay = platform::AsTask(platform::Delay(delaySeconds, platform::DelayType::Unscaled, race.Token()));
    auto input = WaitForTapAnywhere(race.Token());
    auto first = platform::WhenAny(std::move(delay), std::move(input));
    try {
        co_await first;
    } catch (...) {
        race.Cancel();
        throw;
    }
    race.Cancel();
}

void GameStateLuckyChest::AddRewardsInWallet(int32_t amount) {
    if (amount == 0) return;
    CurrencyBeginTransactionRequest request;
    request.wallet = ResourceType::Coins;
    request.details = TransactionDetailsHelper::Gain(amount, amount, kTransactionSource, {});
    request.deferred = true;
    const auto response = _deps.transactionHandler->Invoke(request);
    // The deferred transaction is completed straight away through its handle; without a handle
    // there is nothing to complete.
    if (response.handle) response.handle->Complete();
    using QuestEvent = QuestTrackingMessage::QuestEventType;
    // The level's coin count is paid out again at the level's end, so these coins stay out of
    // it and count for the quests here.
    _deps.questTrackingPublisher->Publish({QuestEvent::CoinsEarned, amount, 0});
    _deps.questTrackingPublisher->Publish({QuestEvent::LuckyChestOpened, 1, 0});
}

void GameStateLuckyChest::PresentRewards(QuorvexLuckyChestScreen& wheel, int32_t segment,
                                         const std::string& resourceString) {
    // Without a present handler the list is empty and the segment gets no reward view.
    for (const auto& view : PresentImmediate(wheel, segment, resourceString)) {
        view->ToggleContentVisibility(true);
        if (auto* icon = view->ResourceIcon().Get()) icon->sprite = wheel.GetCoinsSprite();
        if (auto* frame = view->FrameImage().Get()) frame->SetActive(false);
        view->gameObject()->transform()->SetLocalScale({kRewardViewScale, kRewardViewScale, kRewardViewScale});
    }
}

std::vector<std::shared_ptr<IResourceView>> GameStateLuckyChest::PresentImmediate(QuorvexLuckyChestScreen& wheel,
                                                                                  int32_t segment,
                                                                                  const std::string& resourceString) {
    if (!_deps.presentHandler) return {};
    ResourcePresentRequest request;
    // The text has the form "coins:130" and is parsed into a resource group.
    request.resourceGroup = _deps.resourceParser->Parse(resourceString);
    request.parent = wheel.GetRewardParent(segment);
    request.resourceViewStyle = ResourceStyle::LuckyChest;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = false;
    return _deps.presentHandler->Invoke(request).resourceViewObjects;
}

void GameStateLuckyChest::CreateAndInitializeWonPowerupsScreen(const std::vector<PowerupData>& powerups,
                                                               const std::vector<int32_t>& levels,
                                                               const std::vector<PowerupId>& ids) {
    PlaySound(kPowerupSelectedSound);
    // A second call must not report again or open another results screen.
    if (_isPowerupScreenActive) return;

    std::vector<std::string> wonItems;
    wonItems.reserve(powerups.size());
    for (const PowerupData& powerup : powerups)
        wonItems.push_back(powerup.powerupType == PowerupType::Pack ? kCoinsWonItemKey : powerup.powerupNameLocXKey);
    _analyticsProperties["lucky_chest_won_items_list"] = wonItems;
    // Sent before the wheel is looked up, so the spin is reported even if the screen has gone.
    Report("lucky_chest_wheel_triggered", _analyticsProperties);

    QuorvexLuckyChestScreen* wheel = FindWheel();
    if (!wheel) return;
    // Only hidden, because its won indexes are read again below; Close disposes of it.
    wheel->Hide();

    auto* results = _screenSystem->CreateScreen<QuorvexLuckyChestPowerupsScreen>();
    if (!results) return;
    _luckyChestPowerupsScreen = platform::ObjectRef<QuorvexLuckyChestPowerupsScreen>(results);
    results->Inject(_deps.localizationHandler, _powerupSystemConfiguration);
    results->InitializePowerups(powerups, levels, ids);
    for (const int32_t index : wheel->GetWonPowerUpsIndexes())
        if (_rewardAmounts[index] > 0) results->AddCoinsSlot(_rewardAmounts[index]);
    results->Show();
    // Set only when the results are on screen. It opens the way for the closing tap and tells
    // Close that there is music to restore and a screen to remove.
    _isPowerupScreenActive = true;
}

// Removes the wheel first, cleaning up the chest system along with it, and then the results screen
// if one was shown.
platform::Task<> GameStateLuckyChest::Close(platform::CancellationToken cancellationToken) {
    if (QuorvexLuckyChestScreen* wheel = FindWheel()) {
        wheel->Hide();
        _screenSystem->DisposeScreen(wheel);
        _luckyChestSystem->CleanUp();
    }
    if (!_isPowerupScreenActive) co_return;
    PlaySound(kDisappearSound);
    SetBackgroundSoundVolume(1.0f);
    if (auto* results = _luckyChestPowerupsScreen.Get()) {
        // A cancellation during the hide is swallowed here, so the screen is still disposed of.
        co_await platform::SuppressCancellationThrow(results->Hide(cancellationToken));
        _screenSystem->DisposeScreen(_luckyChestPowerupsScreen.Get());
    }
}

// The spin coroutines use members through a bare this pointer, so the state is held until they
// end. This needs the state to be owned by a shared pointer.
void GameStateLuckyChest::RunInBackground(platform::Task<> spin) {
    TaskExtensions::ForgetQuietly(KeepAliveWhile(shared_from_this(), std::move(spin)), ForgetContexts::GameStateLuckyChest2);
}

void GameStateLuckyChest::AddSwipeHandler() {
    _swipeSlot = std::make_shared<SwipeSlot>();
    _swipeSlot->owner = this;
    std::weak_ptr<SwipeSlot> slot = _swipeSlot;
    auto& detector = *_deps.swipeDetectionController;
    // The current handler is read before it is replaced and kept as the listener's previous one.
    // The callback reaches the state through the slot, so it never extends the state's life.
    detector.SetOnSwipe(LuckyChestSwipeListener{detector.GetOnSwipe(), _swipeSlot, [slot](SwipeDirection direction) {
                                                    if (auto held = slot.lock(); held && held->owner)
                                                        held->owner->OnSwipe(direction);
                                                }});
}

// Clears the owner first, which silences the listener wherever it sits in the chain. A second call
// finds no slot and returns.
void GameStateLuckyChest::RemoveSwipeHandler() {
    if (!_swipeSlot) return;
    _swipeSlot->owner = nullptr;
    auto& detector = *_deps.swipeDetectionController;
    // Null when the top handler is of another type, and then the chain is left as it is.
    const auto* top = detector.GetOnSwipe().target<LuckyChestSwipeListener>();
    // Under a handler combined later this one stays in the chain, emptied.
    if (top && top->slot == _swipeSlot) detector.SetOnSwipe(top->previous);
    _swipeSlot.reset();
}

// Asks the screen system every time instead of keeping a pointer, so callers get null once the
// wheel is gone and must check for it.
QuorvexLuckyChestScreen* GameStateLuckyChest::FindWheel() {
    return static_cast<QuorvexLuckyChestScreen*>(_screenSystem->GetScreen<QuorvexLuckyChestScreen>());
}

// Sound, volume and analytics handlers are optional; without one the request is dropped.
void GameStateLuckyChest::PlaySound(const std::string& id) {
    if (_deps.playSoundHandler) _deps.playSoundHandler->Invoke(PlaySoundRequest{id, 0, 0, {}});
}

void GameStateLuckyChest::StopSound(const std::string& id) {
    if (_deps.stopSoundHandler) _deps.stopSoundHandler->Invoke(StopSoundRequest{id});
}

void GameStateLuckyChest::SetBackgroundSoundVolume(float volume) {
    // Volume changes fade over half a second, both when lowering to 0.5 and when returning to 1.0.
    if (_deps.soundVolumeHandler)
        _deps.soundVolumeHandler->Invoke(SetSoundVolumeRequest{AudioNames::BGM_QUORVEX, volume, kMusicFadeSeconds, true, {}});
}

void GameStateLuckyChest::Report(const std::string& eventName, AnyMap properties) {
    if (_deps.analyticsHandler) _deps.analyticsHandler->Invoke(AnalyticsReportEventRequest{eventName, std::move(properties), false});
}

}  // namespace quorvex
