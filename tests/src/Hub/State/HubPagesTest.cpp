/*
 * Drives the hub's pages at two levels: the whole hub state running under the game manager on
 * stepped frames, and the navigation or the Meta page alone under small fake hosts. A test changes
 * shared fakes such as the clock, the wallet or the tutorial steps, sends a swipe or a button,
 * steps frames and reads the recorded pages, popups, wallet changes and log. Profile data has to
 * be set before a hub starts, because the player state is built from storage beforehand. A running
 * hub has to be cancelled and given a few frames before its player state or screens are torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/ui/ScrollRect.h"

#include "Constants/MagicNumbers.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Game/Screens/GameScreenConfiguration.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/State/GameStateMetagame.h"
#include "Hub/State/HubMetaPage.h"
#include "Hub/State/HubNavigation.h"
#include "HubStateWorld.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/TransactionDetailsHelper.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeEvolveSystem.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeGearAssets.h"
#include "support/FakeHubPageHost.h"

using namespace hubworld;

namespace quorvex::tests::HubPagesTest {

using LastRefillHandler = fakes::Handler<PlayerStateGetLastEnergyRefillRequest, PlayerStateGetLastEnergyRefillResponse>;
using ResetTimerHandler = fakes::Handler<PlayerStateEnergyResetTimerRequest, PlayerStateEnergyResetTimerResponse>;
using NotificationHandler = fakes::Handler<LocalNotificationOSRequest, LocalNotificationOSResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;
using PatrolTimesHandler = fakes::Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>;
using FormatHandler = fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>;

// A hub of live chapter 3 with every tutorial step done, on the stepped frame loop under the game
// manager, with its own pages and a hand clock; popups and the level are recording states.
struct HubPagesTest : ::testing::Test, HubStateWorld {
    // Ends the running hub when cancelled. A cancelled source stays cancelled, so a test that
    // starts several hubs puts a fresh source here before each new start.
    platform::CancellationTokenSource stateToken;
    // Task of the hub started by Start. Tests read it to show that a button left the hub running.
    Task<> running;
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<fakes::TimeSystem> clock = std::make_shared<fakes::TimeSystem>(kHandClockStartMs);
    // The records in these data sources are shared with the hub, so a test can change a cost, an
    // interval or a switch while the hub runs and the next use sees it.
    std::shared_ptr<fakes::OneRecord<ExtraEnergyPopUpData>> energyData =
        std::make_shared<fakes::OneRecord<ExtraEnergyPopUpData>>();
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> leaderboardData =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<fakes::Inventory<>> inventory = std::make_shared<fakes::Inventory<>>();
    // The wallet the inventory holds at the moment. SetEnergy replaces the object, so a pointer
    // taken from here earlier would look at an old wallet.
    std::shared_ptr<PlayerWallet> energy;
    // Time of the last energy refill in milliseconds of the hand clock. The last-refill handler
    // reads it and the reset handler writes it, so a test can both set the elapsed time and see
    // whether the hub restarted it.
    int64_t lastRefillMs = 0;
    std::shared_ptr<LastRefillHandler> lastRefill = std::make_shared<LastRefillHandler>();
    std::shared_ptr<ResetTimerHandler> resetTimer = std::make_shared<ResetTimerHandler>();
    std::shared_ptr<NotificationHandler> notifications = std::make_shared<NotificationHandler>();
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<PatrolTimesHandler> patrolTimes = std::make_shared<PatrolTimesHandler>();
    std::shared_ptr<FormatHandler> formatting = std::make_shared<FormatHandler>();
    std::shared_ptr<fakes::GameAnalytics> reports = std::make_shared<fakes::GameAnalytics>();
    // Its big line is maxed, so only the small one can call for the evolve mark.
    std::shared_ptr<fakes::EvolveSystem> evolve = [] {
        auto evolve = std::make_shared<fakes::EvolveSystem>();
        evolve->bigMaxed = true;
        return evolve;
    }();
    std::shared_ptr<fakes::GearAssets> gear = std::make_shared<fakes::GearAssets>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>(log);
    std::shared_ptr<ChapterConfiguration> chapterConfiguration = std::make_shared<ChapterConfiguration>();
    // Shared with the chapter configuration the hub receives, so a change to the minimum patrol
    // time here reaches a hub that is already running.
    std::shared_ptr<PatrolConfiguration> patrol = std::make_shared<PatrolConfiguration>();
    // Energy changes of the wallet, and the order of the timer resets among them.
    std::vector<CurrencyChangedMessage> energyChanges;
    // Holds "reset timer" for a timer reset and the transaction source for an energy change in the
    // Logic phase, in the order they happened. Visual changes are left out, so a spend counts
    // once.
    std::vector<std::string> order;
    platform::Subscription energySubscription;

    HubPagesTest() : HubStateWorld(3) {
        using T = TutorialType;
        // The whole tutorial counts as done, which keeps a starting hub from stopping for a
        // presentation. Tests that need an unfinished step erase it from this set.
        tutorial->completed = {T::WelcomeToMeta, T::EvolveComponentTap, T::StoreScreen, T::BuySilverCrate, T::CharacterScreen,
                               T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree, T::CharacterToMeta,
                               T::MetaGoodLuck, T::RookieCalendarEvent, T::LeaderboardTutorial, T::EvolveToMeta};
        completedSteps = tutorial->completed;
        // The numbers the energy tests calculate with: a level costs 5, and one energy comes back
        // every 15 minutes, which is 900 seconds.
        energyData->record.IsExtraEnergyEnabled = true;
        energyData->record.PlayGameEnergyCost = 5;
        energyData->record.MinutesToRefillEnergy = 15;
        energyData->record.EnergyRefillAmount = 1;
        leaderboardData->record.isLeaderboardEnabled = true;
        // 61 seconds of the 900-second interval have passed, so 839 seconds remain and the
        // countdown starts at 13:59.
        lastRefillMs = clock->nowMs - 61'000;
        // The handler reads the member when it is asked, not when it is installed, so a later
        // change of lastRefillMs takes effect without a new handler.
        lastRefill->answer = [this](const PlayerStateGetLastEnergyRefillRequest&) { return PlayerStateGetLastEnergyRefillResponse{lastRefillMs}; };
        // A reset behaves as the player state would: the last refill becomes now, and the call is
        // noted in order so that its place relative to a spend can be checked.
        resetTimer->answer = [this](const PlayerStateEnergyResetTimerRequest&) {
            lastRefillMs = clock->nowMs;
            order.push_back("reset timer");
            return PlayerStateEnergyResetTimerResponse{};
        };
        formatting->answer = [](const ResourceFormatRequest& request) { return ResourceFormatResponse{std::to_string(request.amount)}; };
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"text of " + request.key}; };
        // 600 seconds is the minimum patrol time unless a test overrides it. The patrol pip tests
        // place their start times just at and just below such a limit.
        patrol->minimumTimeToCollectInSeconds = 600;
        level::ChapterData chapter;
        chapter.patrolConfiguration = platform::ObjectRef<PatrolConfiguration>(patrol);
        chapterConfiguration->chapters.Set("2-1", chapter);
        // Twice the cost of a level, so one play leaves 5. It comes before the subscription, so
        // creating this first wallet leaves nothing in energyChanges.
        SetEnergy(10);
        // The message bus carries changes of other wallets too, hence the filter. Both phases go
        // into energyChanges, since a Logic entry without its Visual partner would mean a gain
        // whose shown amount was not brought up to date.
        energySubscription = Resolve<platform::ISubscriber<CurrencyChangedMessage>>()->Subscribe([this](const CurrencyChangedMessage& message) {
            if (message.wallet != ResourceType::Energy) return;
            energyChanges.push_back(message);
            if (message.updatePhase == PlayerWalletUpdate::Logic) order.push_back(message.source);
        });
        realHubs = true;
        hubTutorial = tutorial;
        // The fakes are handed over through a callback that fills the service struct. It captures
        // the fixture, and the fixture keeps shared ownership of the fakes so that tests can go on
        // steering them after the hub has taken them.
        addServices = [this](GameStateMetagameServices& s) {
            s._extraEnergyPopUpData = energyData;
            s._leaderboardDataSource = leaderboardData;
            s._playerInventorySystem = inventory;
            s._timeSystem = clock;
            s._lastEnergyRefillRequest = lastRefill;
            s._energyResetTimerHandler = resetTimer;
            s._notificationHandler = notifications;
            s._localizedStringHandler = localization;
            s._patrolTimesHandler = patrolTimes;
            s._resourceFormattingHandler = formatting;
            s._analyticsSystem = reports;
            s._evolveSystem = evolve;
            s._gearAssetsSystem = gear;
            s._busySpinnerSystem = spinner;
            s._chapterConfiguration = platform::ObjectRef<ChapterConfiguration>(chapterConfiguration);
        };
    }
    // The order matters: the subscription goes first because its callback writes to this fixture,
    // then the hub is cancelled, and three frames let its cancelled tasks unwind while the fakes
    // they use are still alive.
    ~HubPagesTest() override {
        energySubscription.Dispose();
        stateToken.Cancel();
        Frames(3);
    }

    // Replaces the wallet instead of changing its amount, so the jump is not recorded as a gain or
    // a spend of the hub. The new wallet publishes on the same bus, so later transactions on it do
    // reach energyChanges. Its limit is ENERGY_RESOURCE_MAX, which is not the limit at which
    // refilling stops.
    void SetEnergy(int64_t amount) {
        energy = std::make_shared<PlayerWallet>(amount, ResourceType::Energy, Resolve<platform::IPublisher<CurrencyChangedMessage>>(), "",
                                                nullptr, MagicNumbers::ENERGY_RESOURCE_MAX);
        inventory->wallets[ResourceType::Energy] = energy;
    }
    // Evolve locks only on map 1 up to chapter 2 with its tap step not done; the hub asks again
    // while it has not found the page unlocked.
    void LockEvolve(RecordingHub& hub, bool locked) {
        // The hub remembers the answer it once found. Without setting it here, a hub that had
        // found the page unlocked would not look at the changed tutorial or map again.
        hub.SetEvolveUnlocked(!locked);
        if (locked) {
            tutorial->completed.erase(TutorialType::EvolveComponentTap);
            liveMap->answer = [](const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
                return PlayerStateGetCurrentLiveMapAndChapterResponse{1, 2, ""};
            };
        } else {
            // The live map answer stays at map 1, chapter 2. Finishing the tap step is enough to
            // unlock the page, so there is no need to restore it.
            tutorial->completed.insert(TutorialType::EvolveComponentTap);
        }
    }
    // Writes the record in storage and then rebuilds the player state over it, because the player
    // state made earlier would not pick up the new values. Call it while no hub is running, since
    // a running hub would be left with the disposed player state.
    void SetProfile(int32_t liveChapter, bool matchFlags = true) {
        storage->record->currentLiveChapter = liveChapter;
        storage->record->currentSelectedChapter = liveChapter;
        storage->record->isFirstMatchTutorialCompleted = matchFlags;
        storage->record->isSecondMatchTutorialCompleted = matchFlags;
        storage->record->isThirdMatchTutorialCompleted = matchFlags;
        playerState->Dispose();
        MakeProfile();
    }
    // Starts the hub under the game manager and steps to its first loop pass.
    std::shared_ptr<RecordingHub> Start(GameStateMetagameContext context = {}) {
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(context, stateToken.Token());
        // An expectation and not an assertion, because this function returns a value and the fatal
        // form is allowed only in void functions. The call log is printed to show how far the
        // start got.
        EXPECT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        return hubs.back();
    }
    // Steps frames until the task is done, up to the limit, so a task that hangs fails the test
    // without blocking it. A task that is already complete costs no frame, which keeps the hub's
    // loop from running on unasked.
    template <typename T>
    T Finish(Task<T> task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    void Finish(Task<> task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames();
        EXPECT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Calls the handler the hub registered for swipes, then gives the loop three frames to pick
    // the swipe up and carry out the page change.
    void Swipe(SwipeDirection direction) {
        swipes->GetOnSwipe()(direction);
        Frames(3);
    }
    // Goes through the message bus and the hub's own loop, as a tap would. Tests that call
    // ProcessGeneralInput skip that route and get the answer directly.
    void Click(const std::string& button) {
        Publish(ButtonClickedMessage{"MetaScreen", button});
        Frames(3);
    }
    // The pointers lead into energyChanges, so they hold only until another energy change is
    // recorded and the vector may move its elements.
    std::vector<const CurrencyChangedMessage*> Changes(const std::string& source, PlayerWalletUpdate phase) const {
        std::vector<const CurrencyChangedMessage*> found;
        for (const auto& change : energyChanges)
            if (change.source == source && change.updatePhase == phase) found.push_back(&change);
        return found;
    }
    // A missing object counts as inactive. The answer is the object's own flag, so a button can be
    // active here while the bar that contains it is hidden.
    static bool Active(const platform::ObjectRef<platform::GameObject>& object) { return object.Get() && object->activeSelf(); }
    std::string Countdown(RecordingHub& hub) const { return hub.resourceHudScreen()->_energyRefillCounter->text(); }
};

// The timeline last put on the van's director, whether or not it still plays. A test that wants to
// prove that no move was started has to clear it first.
platform::TimelineAsset* VanTimeline(RecordingHub& hub) { return hub.vanScreen()->_playableDirector->playableAsset(); }

// Walks from Meta through Trials to Evolve and back. A left swipe moves one page forward, a right
// swipe one page back, and the swipe beyond Evolve and the vertical ones change nothing.
TEST_F(HubPagesTest, SwipesWalkThePagesOfLiveChapterThree) {
    auto hub = Start();
    VanScreen* van = hub->vanScreen();
    MetagameResourceHudScreen* bar = hub->resourceHudScreen();
    ASSERT_TRUE(Active(bar->_leaderboardButton));
    ASSERT_TRUE(Active(bar->_patrolButton));

    Swipe(SwipeDirection::Left);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Trials);
    EXPECT_EQ(VanTimeline(*hub), van->_metaToTrialsTimeline.Get());
    EXPECT_FALSE(Active(bar->_leaderboardButton));
    EXPECT_FALSE(Active(bar->_patrolButton));
    EXPECT_EQ(hub->pages.back(), "enter trials");

    // Clears the timeline of the previous move. Otherwise the check after the next swipe could not
    // tell a leftover timeline from a newly started one.
    van->_playableDirector->SetPlayableAsset(nullptr);
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Evolve);
    EXPECT_EQ(VanTimeline(*hub), nullptr) << "Trials to Evolve has no van move";
    EXPECT_EQ(hub->pages.back(), "enter evolve");

    // The active page alone would not reveal an exit and re-entry of Evolve, so the number of
    // recorded page steps is compared as well.
    const size_t pagesBefore = hub->pages.size();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Evolve);
    EXPECT_EQ(hub->pages.size(), pagesBefore);

    Swipe(SwipeDirection::Right);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Trials);
    EXPECT_EQ(VanTimeline(*hub), van->_evolveToTrialsTimeline.Get());
    // A page is left before the next one is entered, so the leave entry is the second from the end
    // and the enter entry of Trials follows it.
    EXPECT_EQ(hub->pages[hub->pages.size() - 2], "leave evolve for 3");

    // The outline is turned off by hand, so finding it on afterwards can only come from the entry
    // into Meta.
    van->SetOutlineActiveState(false);
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    EXPECT_TRUE(Active(bar->_leaderboardButton));
    EXPECT_TRUE(Active(bar->_patrolButton));
    EXPECT_TRUE(Active(van->_outlineGameObject)) << "entering Meta turns the outline on";

    for (SwipeDirection direction : {SwipeDirection::Up, SwipeDirection::Down}) {
        Swipe(direction);
        EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    }
    // A swipe without a target is used up too. If it stayed stored, a later loop pass could act on
    // it again.
    EXPECT_FALSE(hub->lastSwipe().has_value());
}

// What the navigation asks of the hub that owns the pages: only the evolve lock, as the test sets it.
class LockOnlyNavigationHost final : public IHubNavigationHost {
public:
    bool evolveLocked = false;
    // Leaving and entering finish at once, so the navigation can be tested without stepping
    // frames.
    Task<> LeavePage(MainScreenFrom, ActiveScreen, CancellationToken) override { return Task<>::Completed(); }
    Task<> EnterPage(MainScreenTo, ActiveScreen, CancellationToken) override { return Task<>::Completed(); }
    void OnActivePageChanged() override {}
    platform::Transform* PageScreenTransform(MainScreenTo) const override { return nullptr; }
    // Read at the time of the question, so a table test can switch the lock between rows.
    bool IsEvolveLocked() override { return evolveLocked; }
};

// The navigation alone, built from its own dependencies under a fake hub: a real profile of the
// live chapter the test sets, the gear loaded unless the test says otherwise, the tutorial idle.
struct NavigationTest : ::testing::Test {
    // Declared first and therefore destroyed last, after the members that are built on top of it.
    platform::Runtime runtime;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    std::shared_ptr<fakes::GearAssets> gear = std::make_shared<fakes::GearAssets>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<PlayerStateSystem> playerState;
    support::FakeHubPageHost host;
    LockOnlyNavigationHost navigationHost;
    // Declared after both hosts it is constructed with, so it is also destroyed before them.
    std::unique_ptr<HubNavigation> navigation;

    NavigationTest() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        host.tutorial = tutorial;
        Make(3);
    }
    ~NavigationTest() override {
        // The navigation goes before the player state is disposed, because it holds that state as
        // a dependency.
        navigation.reset();
        playerState->Dispose();
    }
    // A navigation over a profile of live chapter `live`, on the Meta page.
    void Make(int32_t live) {
        PlayerState record;
        record.currentLiveChapter = live;
        record.currentSelectedChapter = live;
        storage->record = record;
        // The previous player state has to be closed before a second one is opened over the same
        // storage. The old navigation still points at it for a moment, but it is replaced below
        // before anything calls it.
        if (playerState) playerState->Dispose();
        playerState = support::PlayerStateOver(storage, profileServices, chapters);
        HubNavigation::Dependencies deps;
        deps.playerStateSystem = playerState;
        deps.gearAssetsSystem = gear;
        navigation = std::make_unique<HubNavigation>(std::move(deps), host, navigationHost);
    }
    // The pages the hub was asked to switch to by the swipe, and the swipe dropped after it.
    std::vector<std::string> Swipe(SwipeDirection direction) {
        host.calls.clear();
        navigation->OnSwipe(direction);
        auto processed = navigation->ProcessSwipe({});
        EXPECT_TRUE(processed.IsCompleted());
        EXPECT_FALSE(navigation->lastSwipe().has_value());
        return host.calls;
    }
    // Builds the text the fake host logs for a switch, with the page given as its enumerator
    // number.
    static std::string SwitchTo(ActiveScreen screen) { return "switch to " + std::to_string(static_cast<int>(screen)); }
};

// The pages lie in the order Store, Character, Meta, Trials, Evolve, and a left swipe goes
// forward. With live chapter 2 a left swipe on Meta skips Trials and reaches Evolve; with live
// chapter 3 it stops at Trials. The evolve lock matters only where Evolve would be the target:
// from Meta in chapter 3 a locked Evolve still allows Trials, while from Trials it leaves no
// target.
TEST_F(NavigationTest, TheSwipeTargetFollowsTheLiveChapterAndTheEvolveLock) {
    using A = ActiveScreen;
    using S = SwipeDirection;
    struct Case {
        int32_t live;
        A page;
        S direction;
        bool evolveUnlocked;
        std::optional<A> target;
    } cases[] = {
        {1, A::Meta, S::Left, false, std::nullopt}, {2, A::Meta, S::Left, true, A::Evolve},  {3, A::Meta, S::Left, false, A::Trials},
        {2, A::Evolve, S::Right, true, A::Meta},    {3, A::Evolve, S::Right, true, A::Trials}, {3, A::Evolve, S::Left, true, std::nullopt},
        {3, A::Trials, S::Left, false, std::nullopt}, {3, A::Trials, S::Left, true, A::Evolve}, {3, A::Trials, S::Right, true, A::Meta},
        {3, A::Store, S::Left, true, A::Character}, {3, A::Store, S::Right, true, std::nullopt}, {3, A::Character, S::Right, true, A::Store},
        {3, A::Character, S::Left, true, A::Meta},  {3, A::Meta, S::Right, true, A::Character}, {3, A::Meta, S::Up, true, std::nullopt},
        {1, A::Character, S::Down, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Every row gets a new profile and navigation, since the live chapter comes from the
        // player state and the page from the navigation itself.
        Make(c.live);
        navigation->SetActiveScreen(c.page);
        navigationHost.evolveLocked = !c.evolveUnlocked;
        EXPECT_EQ(navigation->GetTargetScreenFromSwipe(c.direction), c.target)
            << "live " << c.live << " page " << static_cast<int>(c.page) << " direction "
            << static_cast<int>(c.direction);
    }
}

// A current tutorial step and a playing presentation each block a swipe by themselves, so they are
// set one at a time. After each group the same swipe is repeated without the obstacle, which shows
// that the refusal came from it and not from a missing target.
TEST_F(NavigationTest, ASwipeDuringATutorialStepOrWhileGearLoadsOnTheCharacterPageIsDropped) {
    tutorial->current = TutorialType::CharacterScreen;
    EXPECT_TRUE(Swipe(SwipeDirection::Right).empty());
    tutorial->current = TutorialType::None;
    tutorial->playing = true;
    EXPECT_TRUE(Swipe(SwipeDirection::Right).empty());
    tutorial->playing = false;
    EXPECT_EQ(Swipe(SwipeDirection::Right), std::vector<std::string>{SwitchTo(ActiveScreen::Character)});

    navigation->SetActiveScreen(ActiveScreen::Character);
    // The swipe to the left has Meta as a valid target, so unloaded gear is the one thing that
    // stops it here.
    gear->loaded = false;
    EXPECT_TRUE(Swipe(SwipeDirection::Left).empty());
    gear->loaded = true;
    EXPECT_EQ(Swipe(SwipeDirection::Left), std::vector<std::string>{SwitchTo(ActiveScreen::Meta)});
}

// Holds a switch open in the middle of its page entry and asks for another one. The second has to
// be refused immediately, not queued, and the guard has to open again once the first has finished.
TEST_F(HubPagesTest, ASecondSwitchWhileOneRunsAnswersFalseAndChangesNothing) {
    auto hub = Start();
    // The hub starts on Meta, so it has to leave first for the later switch to Meta to run that
    // page's entry.
    Finish(hub->SwitchToScreen(ActiveScreen::Character, {}));
    platform::TaskCompletionSource<> presentation;
    tutorial->metaTutorial.hasTutorial = true;
    tutorial->metaTutorial.tutorialType = TutorialType::MetaGoodLuck;
    // The presentation lasts until the test completes the source, which keeps the first switch
    // pending for as long as needed. The source is captured by reference and has to outlive that
    // switch.
    tutorial->metaTutorial.sequence = [&presentation](CancellationToken) { return presentation.GetTask(); };

    Task<bool> first = hub->SwitchToScreen(ActiveScreen::Meta, {});
    Frames(2);
    ASSERT_FALSE(first.IsCompleted()) << "the Meta entry waits for its tutorial presentation";
    const std::vector<std::string> pages = hub->pages;
    Task<bool> second = hub->SwitchToScreen(ActiveScreen::Store, {});
    // No frame is stepped between the call and this check, so a second switch that merely waited
    // for the first would fail here.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    // The active page is already Meta although its entry is still waiting: the page changes before
    // the entry completes.
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    EXPECT_EQ(hub->pages, pages);

    presentation.TrySetResult();
    EXPECT_TRUE(Finish(first));
    // The same request that was refused now succeeds, so the end of the first switch released the
    // guard.
    EXPECT_TRUE(Finish(hub->SwitchToScreen(ActiveScreen::Store, {})));
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Store);
}

// The hub keeps its own visible flag apart from what the screens show. ShowUI trusts the flag and
// returns early when it is set, while the immediate HideUI acts on the screens even when the flag
// says they are already hidden.
TEST_F(HubPagesTest, ShowWhileVisibleDoesNothingAndAnImmediateHideAlwaysHidesWhatShows) {
    auto hub = Start();
    MetagameHudScreen* hud = hub->hudScreen();
    MetagameResourceHudScreen* bar = hub->resourceHudScreen();
    // Hides the screen without telling the hub, so its flag still says visible. If ShowUI looked
    // at the screen, it would show it again.
    hud->HideImmediate();
    const int shows = services->badgeShowsImmediate + services->badgeShowsAnimated;
    Finish(hub->ShowUI(false, true, true, {}));
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_EQ(services->badgeShowsImmediate + services->badgeShowsAnimated, shows);

    hud->ShowImmediate();
    // The opposite mismatch: the screen shows and the flag says hidden. A HideUI that relied on
    // the flag would leave the screen standing.
    hub->SetUIVisible(false);
    Finish(hub->HideUI(false, true, true, {}));
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_FALSE(bar->IsShowing());
    EXPECT_FALSE(services->badgesShown);
    EXPECT_FALSE(hub->isUIVisible());

    // The hide left flag and screens in agreement, so this show goes all the way through and
    // brings the badges back too.
    Finish(hub->ShowUI(false, true, true, {}));
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_TRUE(bar->IsShowing());
    EXPECT_TRUE(services->badgesShown);
}

// Rows in which page and after are equal cover a button for the page already open, a locked
// Evolve, a popup and an unknown name. None of the buttons ends the hub, so the answer is false in
// every row. Being on Evolve while it is locked also leaves the page as it is.
TEST_F(HubPagesTest, HudButtonsAndTheirEffects) {
    auto hub = Start();
    struct Case {
        const char* button;
        ActiveScreen page;
        bool evolveUnlocked;
        std::vector<std::string> popups;
        ActiveScreen after;
    } cases[] = {
        {"MetaButton", ActiveScreen::Meta, true, {}, ActiveScreen::Meta},
        {"CharacterButton", ActiveScreen::Character, true, {}, ActiveScreen::Character},
        {"RaidsButton", ActiveScreen::Trials, true, {}, ActiveScreen::Trials},
        {"StoreButton", ActiveScreen::Store, true, {}, ActiveScreen::Store},
        {"EvolveButton", ActiveScreen::Evolve, false, {}, ActiveScreen::Evolve},
        {"EvolveButton", ActiveScreen::Meta, false, {}, ActiveScreen::Meta},
        {"EvolveButton", ActiveScreen::Meta, true, {}, ActiveScreen::Evolve},
        {"RaidsButton", ActiveScreen::Meta, true, {}, ActiveScreen::Trials},
        {"SettingsButton", ActiveScreen::Trials, true, {"GameStateSettings"}, ActiveScreen::Trials},
        {"PatrolButton", ActiveScreen::Meta, true, {"GameStatePatrol"}, ActiveScreen::Meta},
        {"EnergyButton", ActiveScreen::Meta, true, {"GameStateExtraEnergy"}, ActiveScreen::Meta},
        {"BackButton", ActiveScreen::Store, true, {"GameStateQuit"}, ActiveScreen::Store},
        {"Unknown", ActiveScreen::Meta, true, {}, ActiveScreen::Meta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Puts the hub on the page directly, without a switch. The lists are cleared after this
        // setup because one hub serves all rows, so what they hold later comes from the button.
        hub->SetActiveScreen(c.page);
        LockEvolve(*hub, !c.evolveUnlocked);
        popups->pushes.clear();
        hub->pages.clear();
        EXPECT_FALSE(Finish(hub->ProcessGeneralInput(c.button, {})));
        EXPECT_EQ(popups->Names(), c.popups);
        EXPECT_EQ(hub->activeScreen(), c.after);
        if (c.page == c.after) {
            // rfind with position 0 tests for a prefix. A staying page may record other steps, but
            // an entry would mean that the page was built up a second time.
            for (const std::string& page : hub->pages) EXPECT_NE(page.rfind("enter", 0), 0u) << page;
        }
    }
}

TEST_F(HubPagesTest, ALockedEvolveButtonShakesTheLockAndSwitchesNothing) {
    // Profile and tutorial are set before the start so that the hub works out the lock itself,
    // where LockEvolve would write the answer into a running hub.
    SetProfile(1);
    tutorial->completed.erase(TutorialType::EvolveComponentTap);
    auto hub = Start();
    ASSERT_FALSE(hub->isEvolveUnlocked());
    BottomHudScreen* bar = hub->bottomHudScreen();
    ASSERT_NE(bar->GetLockedButtonObject(SelectedBottomHudComponent::Evolve), nullptr);
    EXPECT_FALSE(Finish(hub->ProcessGeneralInput("EvolveButton", {})));
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    platform::GameObject* locked = bar->GetLockedButtonObject(SelectedBottomHudComponent::Evolve);
    // The switch is refused without a popup, so the animation on the locked button is the visible
    // reply to the tap.
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(locked->GetComponent<platform::PlayableDirector>())) << "the lock shakes";
}

TEST_F(HubPagesTest, PopupContextsCarryTheHubsDisplaysTheCountryAndTheLeaderboardUnlock) {
    for (int32_t live : {2, 3}) {
        SetProfile(live);
        // The previous round cancelled its source, and a hub started with that token would end at
        // once.
        stateToken = platform::CancellationTokenSource();
        auto hub = Start();
        Finish(hub->ProcessGeneralInput("ExperienceButton", {}));
        const auto* profile = popups->Last<GameStateProfileContext>("GameStateProfile");
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->isLeaderboardUnlocked, live == 3) << live;
        // The hub has to be gone before the next round, because SetProfile disposes the player
        // state it works with.
        stateToken.Cancel();
        Frames(3);
    }
    stateToken = platform::CancellationTokenSource();
    auto hub = Start();
    Finish(hub->ProcessGeneralInput("PatrolButton", {}));
    Finish(hub->ProcessGeneralInput("EnergyButton", {}));
    for (const char* name : {"GameStatePatrol", "GameStateExtraEnergy"}) {
        SCOPED_TRACE(name);
        // Both popups carry the hub's screens, but in different context types. The pointer stays
        // null for the extra energy popup, which sends the loop into the branch that reads the
        // other type.
        const PatrolHubReferences* references = std::string(name) == "GameStatePatrol"
                                                    ? static_cast<const PatrolHubReferences*>(popups->Last<GameStatePatrolContext>(name))
                                                    : nullptr;
        if (!references) {
            const auto* extra = popups->Last<GameStateExtraEnergyContext>(name);
            ASSERT_NE(extra, nullptr);
            // The popup must get the very screens the hub shows, not new ones, so the pointers are
            // compared. The casts bring both sides to the same interface before that.
            EXPECT_EQ(extra->resourceHudScreen.get(), static_cast<IResourceHudScreen*>(hub->resourceHudScreen()));
            EXPECT_EQ(extra->hudScreen.get(), static_cast<IHudScreen*>(hub->hudScreen()));
            EXPECT_EQ(extra->bottomHudScreen.get(), static_cast<IHudScreen*>(hub->bottomHudScreen()));
            EXPECT_NE(extra->resourceLocatorsController, nullptr);
            continue;
        }
        EXPECT_EQ(references->resourceHudScreen.get(), static_cast<IResourceHudScreen*>(hub->resourceHudScreen()));
        EXPECT_EQ(references->bottomHudScreen.get(), static_cast<IHudScreen*>(hub->bottomHudScreen()));
        EXPECT_NE(references->resourceLocatorsController, nullptr);
    }

    // The record is changed while the hub runs, so the switch is looked up when the button is
    // pressed.
    energyData->record.IsExtraEnergyEnabled = false;
    popups->pushes.clear();
    Finish(hub->ProcessGeneralInput("EnergyButton", {}));
    EXPECT_TRUE(popups->pushes.empty()) << "extra energy switched off opens nothing";
}

// The back key is published under the screen name GLOBAL and goes through the loop. The pages are
// ordered so that each step is a real switch, starting from Meta to Store.
TEST_F(HubPagesTest, TheBackKeyOnAnyPageOpensTheQuitPopupWithTheBadgesHidden) {
    auto hub = Start();
    std::vector<bool> hiddenWhileOpen;
    // The badges are back by the time the popup has closed, so their state is captured at the
    // moment it opens.
    popups->onOpen = [&](const PopupRecorder::Push&) { hiddenWhileOpen.push_back(hub->badgesHidden); };
    for (ActiveScreen page : {ActiveScreen::Store, ActiveScreen::Character, ActiveScreen::Meta, ActiveScreen::Trials, ActiveScreen::Evolve}) {
        Finish(hub->SwitchToScreen(page, {}));
        popups->pushes.clear();
        Publish(ButtonClickedMessage{"GLOBAL", "BackButton"});
        Frames(4);
        EXPECT_EQ(popups->Names(), std::vector<std::string>{"GameStateQuit"}) << static_cast<int>(page);
        EXPECT_FALSE(hub->badgesHidden) << "shown again once it closed";
    }
    // One entry per page, so this also proves that the popup opened exactly five times.
    EXPECT_EQ(hiddenWhileOpen, std::vector<bool>(5, true));
}

// A button of the Meta page on another page goes nowhere: the hub hands the Meta names only to the Meta page.
TEST_F(HubPagesTest, TheMetaNamesDoNothingOnOtherPages) {
    auto hub = Start();
    hub->SetActiveScreen(ActiveScreen::Character);
    for (const char* button : {"MetaPlayButton", "ChaptersButton", "SecretsButton", "LeaderboardButton"}) Click(button);
    EXPECT_TRUE(popups->pushes.empty());
    // An unspent 10 shows that the play button did not even begin a level start from the Character
    // page.
    EXPECT_EQ(energy->GetTotalAmount(), 10);
    EXPECT_FALSE(running.IsCompleted());
}

// The hub's game manager as far as the Meta page uses it: the chapter map and the leaderboard are
// recording popups, any other push is only named.
class MetaPopups final : public IGameManager {
public:
    explicit MetaPopups(std::shared_ptr<PopupRecorder> recorder) : _recorder(std::move(recorder)) {}
    std::string GetBreadcrumbs() const override { return {}; }
    std::string GetCurrentState() const override { return "GameStateMetagame"; }
    bool IsCurrentOriginatingFromStateByName(const std::string&) const override { return false; }

protected:
    Task<> StartWithStateCore(GameStateRequest, CancellationToken) override { return Task<>::Completed(); }
    // For the two popups with a context of interest, the request is run with a recording state of
    // the matching context type, so its data ends up in the recorder. Any other name is noted with
    // an empty context and counts as closed at once.
    Task<> EnqueuePushStateCore(GameStateRequest request, CancellationToken token) override {
        std::shared_ptr<IGameState> state;
        if (request.stateName == "GameStateChaptersMap")
            state =
                std::make_shared<RecordingPopupState<GameStateChaptersMapContext>>(request.stateName, _recorder, false);
        else if (request.stateName == "GameStateLeaderboard")
            state =
                std::make_shared<RecordingPopupState<GameStateLeaderboardContext>>(request.stateName, _recorder, false);
        if (!state) {
            _recorder->pushes.push_back({request.stateName, {}});
            return Task<>::Completed();
        }
        return request.run(state, std::move(token));
    }
    void EnqueueSwitchStateCore(GameStateRequest) override {}

private:
    std::shared_ptr<PopupRecorder> _recorder;
};

// The hub's chapter system, which the chapter map takes along.
class IdleChapters final : public IMetaChapterSystem {
public:
    Task<bool> InitializeChapter(int32_t, CancellationToken) override { return Task<bool>::FromResult(true); }
    Task<platform::ObjectRef<platform::GameObject>> LoadChapterAsset(std::string, int32_t, CancellationToken) override {
        return Task<platform::ObjectRef<platform::GameObject>>::FromResult({});
    }
    void PreloadChapter(int32_t) override {}
    void PreloadAllChaptersUpToCurrentChapter(int32_t) override {}
};

// What the Meta page asks of the hub beyond a page's share: the badges it hides and shows are
// recorded, the rest does nothing.
class MetaHost final : public IHubMetaPageHost {
public:
    bool badgesHidden = false;
    std::shared_ptr<IMetaChapterSystem> chapters = std::make_shared<IdleChapters>();
    std::string country;
    Task<> TryEnterQuorvex(CancellationToken) override { return Task<>::Completed(); }
    // Showing and hiding complete at once and leave just a flag, so a test can ask for the state
    // of the badges while a popup is open.
    Task<> ShowBadges(CancellationToken) override {
        badgesHidden = false;
        return Task<>::Completed();
    }
    Task<> HideBadges(CancellationToken) override {
        badgesHidden = true;
        return Task<>::Completed();
    }
    void UpdateEvolveButtonExclaimerState() override {}
    void UpdatePatrolButtonRedPipState() override {}
    void TryInjectCalendarEventBadgeForTutorial() override {}
    std::shared_ptr<IMetaChapterSystem> metaChapterSystem() const override { return chapters; }
    const std::string& cachedCountryCode() const override { return country; }
};

// The Meta page alone, built from its own dependencies under a fake hub: six chapter scenes on
// the device, the shipped van, a recording spinner and popups.
struct MetaPageTest : ::testing::Test {
    platform::Runtime runtime;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<fakes::AssetBundles> bundles = metafakes::SceneBundles(6);
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>(log);
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> leaderboardData =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<PopupRecorder> popups = std::make_shared<PopupRecorder>();
    // Made before the page and disposed after it, since it creates the van screen that the page
    // works with through the fake host.
    std::shared_ptr<MetagameScreenSystem> hubScreens;
    support::FakeHubPageHost host;
    MetaHost metaHost;
    // Stands after both hosts in the declaration order, so it is destroyed before them even
    // without the explicit reset.
    std::unique_ptr<HubMetaPage> page;
    platform::CancellationTokenSource pageToken;

    MetaPageTest() {
        // The content root has to be set before the screen configuration below is loaded from it.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        leaderboardData->record.isLeaderboardEnabled = true;
        hubScreens = std::make_shared<MetagameScreenSystem>(
            platform::BuiltinAssets::Load<MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration"), nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
        host.van = hubScreens->CreateScreen<VanScreen>();
        HubMetaPage::Dependencies d;
        d.gameManager = std::make_shared<MetaPopups>(popups);
        d.busySpinnerSystem = spinner;
        d.assetBundleService = bundles;
        d.chapterData = chapters;
        d.leaderboardDataSource = leaderboardData;
        page = std::make_unique<HubMetaPage>(std::move(d), host, metaHost);
    }
    // Cancels a wait that is still open and gives it one step to unwind while the page exists.
    // Then the page goes, then the screens with the van, and the last step lets the screens'
    // removal run before the runtime ends.
    ~MetaPageTest() override {
        pageToken.Cancel();
        runtime.Step();
        page.reset();
        hubScreens->Dispose();
        runtime.Step();
    }
    // The page's answer to the button, after up to ten frames.
    Task<bool> Press(const std::string& button) {
        // The task may still be open when it is returned, so callers check its completion before
        // they read the answer.
        Task<bool> pressed = page->ProcessInput(button, pageToken.Token());
        for (int i = 0; i < 10 && !pressed.IsCompleted(); ++i) runtime.Step();
        return pressed;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

// Opens the map twice: with the scenes on the device they are loaded first and released when the
// map closes, and without them the map opens anyway. The counters and the van are compared after
// the close, when everything borrowed has to be back.
TEST_F(MetaPageTest, TheChapterMapLoadsTheScenesOnTheDeviceAndGivesThemBackWhenItCloses) {
    auto pressed = Press("ChaptersButton");
    ASSERT_TRUE(pressed.IsCompleted());
    EXPECT_FALSE(pressed.GetResult());
    EXPECT_EQ(popups->Names(), std::vector<std::string>{"GameStateChaptersMap"});
    const auto* map = popups->Last<GameStateChaptersMapContext>("GameStateChaptersMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->source, "Metagame");
    EXPECT_NE(map->metaChapterSystem, nullptr);
    // A scene gets an entry here once it is loaded. Six entries with a count of 0 therefore mean
    // six loads and a release for each, not six scenes left untouched.
    ASSERT_EQ(bundles->held.size(), 6u) << "each scene on the device was loaded";
    for (const auto& [name, held] : bundles->held) EXPECT_EQ(held, 0) << name;
    EXPECT_TRUE(host.van->gameObject()->activeSelf());
    EXPECT_FALSE(metaHost.badgesHidden);

    // None on the device: the spinner comes and goes at once, and the map opens all the same.
    popups->pushes.clear();
    bundles->everyBundleOnDevice = false;
    log->clear();
    bool vanHiddenWhileOpen = false;
    bool badgesHiddenWhileOpen = false;
    // The van and the badges are hidden just for the time the map is open, so they have to be read
    // from inside the opening.
    popups->onOpen = [&](const PopupRecorder::Push&) {
        vanHiddenWhileOpen = !host.van->gameObject()->activeSelf();
        badgesHiddenWhileOpen = metaHost.badgesHidden;
    };
    ASSERT_TRUE(Press("ChaptersButton").IsCompleted());
    EXPECT_EQ(popups->Names(), std::vector<std::string>{"GameStateChaptersMap"});
    EXPECT_TRUE(vanHiddenWhileOpen);
    EXPECT_TRUE(badgesHiddenWhileOpen);
    // Comparing the whole log excludes a second show or hide as well as a hide that comes before
    // its show.
    EXPECT_EQ(*log, (std::vector<std::string>{"spinner show", "spinner hide"}));
}

// A chapter scene still loading when the hub ends: the spinner goes with the wait, the map stays shut.
TEST_F(MetaPageTest, TheSpinnerGoesWhenTheWaitForTheChapterScenesIsCancelled) {
    // One scene that does not finish loading is enough to keep the whole wait, and with it the
    // spinner, alive until the token is cancelled.
    bundles->stuck.insert("meta_2");
    auto pressed = page->ProcessInput("ChaptersButton", pageToken.Token());
    Frames(5);
    EXPECT_EQ(std::count(log->begin(), log->end(), "spinner show"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "spinner hide"), 0) << "still loading";
    pageToken.Cancel();
    Frames(3);
    // The cancelled wait has to complete and not hang. Its cleanup takes the spinner down, and no
    // popup was pushed because the map comes after the wait.
    ASSERT_TRUE(pressed.IsCompleted());
    EXPECT_EQ(std::count(log->begin(), log->end(), "spinner hide"), 1);
    EXPECT_TRUE(popups->pushes.empty());
    // Scenes that had already loaded before the cancel are given back too, so no count stays above
    // 0.
    for (const auto& [name, held] : bundles->held) EXPECT_EQ(held, 0) << name;
}

// The outline belongs to the van, which the pages share. Leaving for Character keeps it on,
// leaving for Evolve turns it off, and entering Meta restores it. No frame is stepped, so the page
// steps have to complete at once.
TEST_F(MetaPageTest, OnlyLeavingMetaForEvolveTurnsTheVanOutlineOff) {
    VanScreen* van = host.van;
    van->SetOutlineActiveState(true);
    auto toCharacter = page->Leave(ActiveScreen::Character, pageToken.Token());
    EXPECT_TRUE(toCharacter.IsCompleted());
    EXPECT_TRUE(van->_outlineGameObject->activeSelf());
    auto back = page->Enter(ActiveScreen::Character, pageToken.Token());
    EXPECT_TRUE(back.IsCompleted());
    auto toEvolve = page->Leave(ActiveScreen::Evolve, pageToken.Token());
    EXPECT_TRUE(toEvolve.IsCompleted());
    EXPECT_FALSE(van->_outlineGameObject->activeSelf());
    auto again = page->Enter(ActiveScreen::Evolve, pageToken.Token());
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(van->_outlineGameObject->activeSelf()) << "entering Meta turns it on again";
}

// The same page is pressed twice with the switch changed in between, which shows that the setting
// is read at each press and not kept from construction.
TEST_F(MetaPageTest, TheLeaderboardOpensOnlyWhenSwitchedOn) {
    leaderboardData->record.isLeaderboardEnabled = false;
    Press("LeaderboardButton");
    EXPECT_TRUE(popups->pushes.empty());
    leaderboardData->record.isLeaderboardEnabled = true;
    Press("LeaderboardButton");
    const auto* leaderboard = popups->Last<GameStateLeaderboardContext>("GameStateLeaderboard");
    ASSERT_NE(leaderboard, nullptr);
    EXPECT_TRUE(leaderboard->showGlobalTab);
    EXPECT_FALSE(leaderboard->showInfoWindow);
}

// Follows a successful level start to its end: the cost is spent, the old notification is
// replaced, the black transition is shown, and the hub has cleaned up by the time the level is the
// current state.
TEST_F(HubPagesTest, ThePlayButtonSpendsTheCostSchedulesTheNotificationAndSwitchesToTheLevel) {
    auto hub = Start();
    EXPECT_EQ(Countdown(*hub), "13:59");
    Click("MetaPlayButton");
    Frames(3);
    EXPECT_EQ(energy->GetTotalAmount(), 5);
    // The visible amount has to follow as well. If the spend were not completed, the total would
    // be 5 while the display still stood at 10.
    EXPECT_EQ(energy->GetVisibleAmount(), 5);
    ASSERT_EQ(notifications->requests.size(), 2u);
    // Cancel comes before Schedule under the same id, so a notification left from an earlier start
    // cannot fire beside the new one.
    EXPECT_EQ(notifications->requests[0].action, NotificationAction::Cancel);
    EXPECT_EQ(notifications->requests[0].notificationId, "energy_full");
    EXPECT_EQ(notifications->requests[1].action, NotificationAction::Schedule);
    EXPECT_EQ(notifications->requests[1].notificationId, "energy_full");
    // Calculated from the amount after the spend: 100 - 5 leaves 95 refills of one energy, and 95
    // × 900 seconds is 85,500. From the amount before the spend it would have been 81,000.
    EXPECT_EQ(notifications->requests[1].delaySeconds, 85'500);
    EXPECT_EQ(notifications->requests[1].title, "text of NOTIFICATION_TITLE_ENERGY.FULL");
    EXPECT_EQ(notifications->requests[1].message, "text of NOTIFICATION_DESC_ENERGY.FULL");
    ASSERT_FALSE(transition->requests.empty());
    EXPECT_EQ(transition->requests.back().action, TransitionAction::Show);
    EXPECT_EQ(transition->requests.back().transitiontype, TransitionType::BlackScreen);
    const auto* level = popups->Last<GameStateQuorvexContext>("GameStateQuorvex");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->runMode, QuorvexRunMode::FromLevelList);
    EXPECT_FALSE(level->isTrial);
    EXPECT_FALSE(level->existingState.has_value());
    EXPECT_EQ(level->currentChapter, 3);
    EXPECT_TRUE(reports->events.empty()) << "no ftue_match_completed";
    EXPECT_EQ(Resolve<IGameManager>()->GetCurrentState(), "GameStateQuorvex");
    EXPECT_TRUE(hub->isCleanedUp()) << "the hub's exit steps ran";
    // The hub's scope no longer exists, so its services were released with the switch and not kept
    // behind the level.
    EXPECT_EQ(HubScope(), nullptr);
}

// Checks both sides of the limit: 4 is one short of the cost of 5 and leads to the popup, 5 is
// exactly enough and leaves 0.
TEST_F(HubPagesTest, EnergyAtTheCostStartsTheLevelAndOneLessOpensTheExtraEnergyPopup) {
    SetEnergy(4);
    auto hub = Start();
    Click("MetaPlayButton");
    EXPECT_EQ(popups->Names(), std::vector<std::string>{"GameStateExtraEnergy"});
    const auto* extra = popups->Last<GameStateExtraEnergyContext>("GameStateExtraEnergy");
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra->resourceHudScreen, nullptr);
    // Opened for lack of energy, the popup receives no bottom bar, while the one opened with the
    // energy button does carry it.
    EXPECT_EQ(extra->bottomHudScreen, nullptr);
    EXPECT_EQ(energy->GetTotalAmount(), 4);
    EXPECT_FALSE(running.IsCompleted()) << "the hub stays";
    EXPECT_EQ(Resolve<IGameManager>()->GetCurrentState(), "GameStateMetagame");

    // A gain on the existing wallet, not SetEnergy, so the running hub meets the new amount the
    // way it would meet a real one.
    energy->PerformTransactionImmediate(TransactionDetailsHelper::Gain(1, 1, "test", {}));
    Click("MetaPlayButton");
    EXPECT_EQ(energy->GetTotalAmount(), 0);
    EXPECT_EQ(Resolve<IGameManager>()->GetCurrentState(), "GameStateQuorvex");
}

// Ten hours are 36,000 seconds, or exactly 40 intervals of 900. They arrive as a single gain of 40
// that lifts 40 to 80, not as 40 separate ones.
TEST_F(HubPagesTest, ARefillAfterALongAbsenceCompletesOneGainAndRestartsTheCountdown) {
    SetEnergy(40);
    lastRefillMs = clock->nowMs - 10LL * 3600 * 1000;
    auto hub = Start();
    const auto logic = Changes("energy refill source", PlayerWalletUpdate::Logic);
    const auto visual = Changes("energy refill source", PlayerWalletUpdate::Visual);
    ASSERT_EQ(logic.size(), 1u);
    EXPECT_EQ(logic[0]->delta, 40);
    ASSERT_EQ(visual.size(), 1u) << "the gain's handle is completed";
    EXPECT_EQ(energy->GetTotalAmount(), 80);
    // The refill restarts the interval at the current time. Without that, the next pass would
    // grant the same 40 again.
    EXPECT_EQ(lastRefillMs, clock->nowMs);
    // The next pass follows once the countdown's turn-on animation has played.
    for (int i = 0; i < 300 && Countdown(*hub) != "15:00"; ++i) Frames();
    EXPECT_EQ(Countdown(*hub), "15:00");
    // More passes have run by now, and the count of one shows that none of them repeated the gain.
    EXPECT_EQ(Changes("energy refill source", PlayerWalletUpdate::Logic).size(), 1u);
}

// The refill loop also plays the countdown's timelines, and a wait for a timeline on a hidden bar
// could stall it. The test forces that situation and then makes a refill due.
TEST_F(HubPagesTest, TheRefillGoesOnWhileTheResourceBarIsHidden) {
    SetEnergy(40);
    auto hub = Start();
    MetagameResourceHudScreen* bar = hub->resourceHudScreen();
    const platform::ObjectRef<platform::GameObject> countdown(bar->_energyRefillCounter->gameObject());
    // Waits for the countdown to be on, so that the full wallet later has something to turn off.
    for (int i = 0; i < 300 && !Active(countdown); ++i) Frames();
    ASSERT_TRUE(Active(countdown));
    // Hidden as the chapter map hides it; a full wallet then turns the countdown off with a timeline
    // on the hidden bar, and the refill pass waits for that timeline.
    bar->HideAllImmediate();
    SetEnergy(MagicNumbers::ENERGY_RESOURCE_MAX_REFILL);
    Frames(3);
    EXPECT_FALSE(Active(countdown));
    // Wallet, last refill and clock change together between two frames, so no pass sees a mixture.
    // Exactly one interval of 900,000 milliseconds has then passed, which gives one refill: 40
    // becomes 41.
    SetEnergy(40);
    lastRefillMs = clock->nowMs;
    clock->nowMs += 15 * 60 * 1000;
    Frames(3);
    EXPECT_EQ(energy->GetTotalAmount(), 41) << "a refill is due and the bar's timeline cannot hold it up";
    EXPECT_TRUE(Active(countdown));
}

// The absence is worth 40, but from 90 there is room for 10 up to the refill cap of 100. The gain
// is cut to fit and still has to be completed, or the shown amount would stay at 90.
TEST_F(HubPagesTest, ARefillThatReachesTheCapCompletesItsHandleSoTheShownEnergyFollows) {
    SetEnergy(90);
    lastRefillMs = clock->nowMs - 10LL * 3600 * 1000;
    auto hub = Start();
    EXPECT_EQ(energy->GetTotalAmount(), 100);
    EXPECT_EQ(energy->GetVisibleAmount(), 100);
    EXPECT_EQ(Changes("energy refill source", PlayerWalletUpdate::Visual).size(), 1u);
    Frames(3);
    EXPECT_EQ(Changes("energy refill source", PlayerWalletUpdate::Logic).size(), 1u) << "nothing more at the cap";
    EXPECT_FALSE(Active(platform::ObjectRef<platform::GameObject>(hub->resourceHudScreen()->_energyRefillCounter->gameObject())))
        << "the countdown hides at 100";
}

// A wallet at its maximum is not being refilled, so its refill time can lie far back. It is reset
// before the spend so that old waiting time is not counted once energy is missing. After the cost
// of 5 the amount is still not below the refill cap, so the old notification is cancelled and none
// is scheduled.
TEST_F(HubPagesTest, AFullWalletResetsTheRefillTimeBeforeTheSpendAndAtTheRefillCapNothingIsScheduled) {
    SetEnergy(MagicNumbers::ENERGY_RESOURCE_MAX);
    auto hub = Start();
    // Drops what the start of the hub recorded, so index 0 belongs to the tap.
    order.clear();
    Click("MetaPlayButton");
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "reset timer");
    EXPECT_EQ(order[1], "energy out source");
    ASSERT_EQ(notifications->requests.size(), 1u);
    EXPECT_EQ(notifications->requests[0].action, NotificationAction::Cancel);
}

// The delay is the number of refills up to 100 times the interval. From 10 that is 90 × 900 =
// 81,000 seconds, and zero or negative settings fall back to 15 minutes and 1 energy with the same
// result. From 99 with an amount of 2, half a refill counts as a whole one, 900 seconds. From 0
// with 1,000,000 minutes the product is 6,000,000,000 seconds, above the 32-bit range, and is held
// at its maximum. At 100 or more there is no delay.
TEST_F(HubPagesTest, TheNotificationDelayFallsBackToTheDefaultsAndStaysInTheRequestsRange) {
    struct Case {
        int64_t energy;
        int32_t minutes;
        int32_t amount;
        std::optional<int32_t> delay;
    } cases[] = {
        {10, 15, 1, 81'000},
        {10, 0, 0, 81'000},
        {10, -4, -2, 81'000},
        {99, 15, 2, 900},
        {0, 1'000'000, 1, std::numeric_limits<int32_t>::max()},
        {100, 15, 1, std::nullopt},
        {250, 15, 1, std::nullopt},
    };
    auto hub = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        // No frame is stepped inside the loop, so the hub's refill pass cannot alter the amount
        // before the call.
        SetEnergy(c.energy);
        energyData->record.MinutesToRefillEnergy = c.minutes;
        energyData->record.EnergyRefillAmount = c.amount;
        notifications->requests.clear();
        hub->levelStart().ScheduleEnergyFullNotification();
        // An empty delay stands for no schedule, which leaves the cancel as the one request. The
        // cancel is sent in either case.
        ASSERT_EQ(notifications->requests.size(), c.delay ? 2u : 1u);
        EXPECT_EQ(notifications->requests[0].action, NotificationAction::Cancel);
        if (c.delay) {
            EXPECT_EQ(notifications->requests[1].delaySeconds, *c.delay);
        }
    }
}

// A trial bypasses the energy step altogether: the wallet keeps its 10, and not even the cancel of
// the old notification is sent.
TEST_F(HubPagesTest, ATrialStartCostsNoEnergyAndCarriesTheTrial) {
    GameStateMetagameContext context;
    context.trialData = TrialData{3, TrialDifficulty::Hard, true};
    auto hub = Start(context);
    Finish(hub->levelStart().EnterTrial(hub->context().trialData, {}));
    Frames(2);
    EXPECT_EQ(energy->GetTotalAmount(), 10);
    EXPECT_TRUE(notifications->requests.empty());
    const auto* level = popups->Last<GameStateQuorvexContext>("GameStateQuorvex");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isTrial);
    EXPECT_EQ(level->currentChapter, 3);
    // The level receives the difficulty as a plain number, and Hard arrives as 2.
    EXPECT_EQ(level->currentTrialDifficulty, 2);
}

// With the match flags unset, the automatic entry picks the first missing match, marks it as done
// and reports it under number 1. It uses its own fade and, like a trial, costs no energy.
TEST_F(HubPagesTest, AMissingMatchFlagEntersThroughTheFirstPlayFadeAndReportsTheMatch) {
    SetProfile(0);
    auto hub = Start();
    // Unset once the hub is in its loop: at the entry the first-time flow would wait for its card's tap.
    playerState->SetFirstMatchTutorialCompleted(false);
    playerState->SetSecondMatchTutorialCompleted(false);
    playerState->SetThirdMatchTutorialCompleted(false);
    // Removes the transitions of the hub's own start, so the last request is the one made by this
    // entry.
    transition->requests.clear();
    Finish(hub->levelStart().EnterAutomatically({}));
    ASSERT_FALSE(transition->requests.empty());
    EXPECT_EQ(transition->requests.back().transitiontype, TransitionType::FtueFade);
    ASSERT_EQ(reports->events.size(), 1u);
    EXPECT_EQ(reports->events[0].first, "ftue_match_completed");
    // any_cast throws when the stored type differs, so the number has to be stored as a 32-bit
    // integer and not as another integer type.
    EXPECT_EQ(std::any_cast<int32_t>(reports->events[0].second.at("ftue_match_number")), 1);
    EXPECT_TRUE(playerState->GetFirstMatchTutorialCompleted());
    EXPECT_EQ(energy->GetTotalAmount(), 10);
}

// Two tables with a fresh hub per row. The leaderboard button needs both live chapter 3 and the
// Meta page, and the store mark depends on the charges used and on the time since the slot's timer
// started.
TEST_F(HubPagesTest, PipsAndButtonVisibility) {
    // Leaderboard button: live 2 on Meta hidden, live 3 shown, other pages hidden.
    struct Visibility {
        int32_t live;
        ActiveScreen page;
        bool shown;
    } visibility[] = {{2, ActiveScreen::Meta, false}, {3, ActiveScreen::Meta, true}, {3, ActiveScreen::Trials, false}, {3, ActiveScreen::Store, false}};
    for (const Visibility& v : visibility) {
        SetProfile(v.live);
        stateToken = platform::CancellationTokenSource();
        auto hub = Start();
        hub->SetActiveScreen(v.page);
        hub->buttonPips().UpdateLeaderboardButtonVisibility();
        EXPECT_EQ(Active(hub->resourceHudScreen()->_leaderboardButton), v.shown) << v.live << " " << static_cast<int>(v.page);
        stateToken.Cancel();
        Frames(3);
    }

    // Store mark of the special slot.
    struct Slot {
        int32_t used;
        int64_t startedSecondsAgo;
        bool mark;
    } slots[] = {{0, 0, true}, {1, 1000, false}, {2, 299, false}, {2, 300, true}};
    // With no charge used the mark shows at once. After two charges it is off at 299 seconds and
    // on from 300, while after one charge 1,000 seconds are not yet enough.
    for (const Slot& slot : slots) {
        SetProfile(3);
        storage->record->dailyCaseSpecialSlotChargesUsed = slot.used;
        // The start is stored in ticks of the hand clock, so the seconds are converted before they
        // are subtracted.
        storage->record->dailyCaseSpecialSlotTimerStart =
            clock->GetUtTimeNow().Ticks() - slot.startedSecondsAgo * platform::TimeSpan::TicksPerSecond;
        // SetProfile has already built a player state, and the slot fields were written to the
        // record after that. It is built again so that the hub sees them.
        playerState->Dispose();
        MakeProfile();
        stateToken = platform::CancellationTokenSource();
        auto hub = Start();
        EXPECT_EQ(Active(hub->bottomHudScreen()->_storeButtonExclaimer), slot.mark) << slot.used << " " << slot.startedSecondsAgo;
        stateToken.Cancel();
        Frames(3);
    }
}

// Starts with the conditions for the mark and the pip met, then takes the welcome step away and
// updates again. Both then go off, but the store mark is left as it was, which is a different rule
// from the other two.
TEST_F(HubPagesTest, BeforeWelcomeToMetaTheEvolveMarkAndPatrolPipAreOffAndTheStoreMarkKeepsItsState) {
    evolve->smallAffordable = true;
    // The patrol began 10,000 seconds ago, far beyond the minimum of 600, and a claim time of 0
    // means that nothing was collected since.
    patrolTimes->response = {clock->nowMs / 1000 - 10'000, 0};
    auto hub = Start();
    BottomHudScreen* bar = hub->bottomHudScreen();
    MetagameResourceHudScreen* resources = hub->resourceHudScreen();
    EXPECT_TRUE(Active(bar->_evolveButtonExclaimer));
    EXPECT_TRUE(Active(resources->_patrolRedPip));

    tutorial->completed.erase(TutorialType::WelcomeToMeta);
    // The unused slot would turn this mark on, so setting it off first is what makes an update
    // that leaves it alone visible.
    bar->SetStoreButtonExclaimerActive(false);
    hub->buttonPips().UpdateEvolveButtonExclaimerState();
    hub->buttonPips().UpdatePatrolButtonRedPipState();
    hub->buttonPips().UpdateStoreButtonExclaimerState();
    EXPECT_FALSE(Active(bar->_evolveButtonExclaimer));
    EXPECT_FALSE(Active(resources->_patrolRedPip));
    EXPECT_FALSE(Active(bar->_storeButtonExclaimer)) << "kept, though the slot has charges";
}

// The waiting time runs from the later of start and claim: a patrol started 5,000 seconds ago but
// claimed 100 seconds ago has waited 100, short of 600. The limit itself counts as reached, so 600
// shows the pip and 599 does not. A minimum of 0 or below becomes 300, and a start of 0 means no
// patrol.
TEST_F(HubPagesTest, ThePatrolPipNeedsAStartAndTheMinimumTimeWithThreeHundredSecondsForAnUnsetMinimum) {
    auto hub = Start();
    MetagameResourceHudScreen* resources = hub->resourceHudScreen();
    // The patrol times are in seconds while the clock counts milliseconds, hence the division.
    const int64_t now = clock->nowMs / 1000;
    struct Case {
        int64_t activated;
        int64_t claimed;
        int32_t minimum;
        bool pip;
    } cases[] = {
        {0, 0, 600, false},         {now - 600, 0, 600, true},     {now - 599, 0, 600, false}, {now - 5000, now - 100, 600, false},
        {now - 300, 0, 0, true},    {now - 299, 0, 0, false},      {now - 300, 0, -5, true},
    };
    for (const Case& c : cases) {
        patrolTimes->response = {c.activated, c.claimed};
        patrol->minimumTimeToCollectInSeconds = c.minimum;
        hub->buttonPips().UpdatePatrolButtonRedPipState();
        EXPECT_EQ(Active(resources->_patrolRedPip), c.pip) << c.activated << " " << c.claimed << " " << c.minimum;
    }
}

// The store page's screen from the shipped template, standing for what the page's entry makes.
struct HubStoreScrollTest : HubPagesTest {
    std::shared_ptr<GameScreenSystem> gameScreens;
    // Owned by gameScreens, so the pointer is good until TearDown disposes that system.
    StoreScreen* store = nullptr;

    void SetUp() override {
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        gameScreens = std::make_shared<GameScreenSystem>(config, Resolve<platform::IPublisher<ButtonClickedMessage>>(), nullptr, nullptr,
                                                         nullptr, nullptr, localization, nullptr, std::make_shared<UIRootService>(nullptr));
        store = gameScreens->CreateScreen<StoreScreen>();
        ASSERT_NE(store, nullptr);
        platform::RectTransform* rect = store->gameObject()->rectTransform();
        // With both anchors at the same point, sizeDelta is the actual size of the screen. A fixed
        // size is needed because the scroll position depends on how much of the content fits into
        // view.
        rect->anchorMin = {0.5f, 0.5f};
        rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {1080.0f, 1920.0f};
        // 1 is the top of the list, so scrolling down to the coins shows as a falling value.
        store->_scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
    // Runs before the base destructor, because the hub uses the store screen: it is cancelled and
    // stepped out first, and the screens go afterwards. The pointer is tested since SetUp can stop
    // before it is set.
    void TearDown() override {
        stateToken.Cancel();
        Frames(3);
        if (gameScreens) gameScreens->Dispose();
    }
};

// The coins button has three outcomes. A refused switch must not scroll, a switch to the store
// scrolls after the entry, and a tap on the store page itself scrolls from the next frame without
// a new entry.
TEST_F(HubStoreScrollTest, CoinsScrollAfterTheSwitchToTheStoreOrOneFrameLaterOnItAndNotAfterARefusedSwitch) {
    auto hub = Start();
    hub->storeForEntry = store;

    // A switch that answers false leaves the store where it was.
    hub->SetSwitchingScreen(true);
    EXPECT_FALSE(Finish(hub->ProcessGeneralInput("CoinsButton", {})));
    hub->SetSwitchingScreen(false);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    // Enough frames for a scroll that was wrongly started to become visible.
    Frames(40);
    EXPECT_FLOAT_EQ(store->GetScrollPosition(), 1.0f);

    // The scroll moves over several frames after the page entry and is part of the awaited input,
    // so the limit is raised from 10 frames to 60.
    Finish(hub->ProcessGeneralInput("CoinsButton", {}), 60);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Store);
    EXPECT_FLOAT_EQ(store->GetScrollPosition(), StoreScreen::COINS_SCROLL_POSITION);

    store->_scrollRect->SetVerticalNormalizedPosition(1.0f);
    hub->pages.clear();
    // Not passed to Finish at once, because the frame of the tap and the frames right after it are
    // looked at separately.
    Task<bool> onStore = hub->ProcessGeneralInput("CoinsButton", {});
    EXPECT_FLOAT_EQ(store->GetScrollPosition(), 1.0f) << "nothing moves in the frame of the tap";
    Frames(2);
    // Already moving but not checked against the goal yet, which distinguishes an animated scroll
    // under way from one that has not begun.
    EXPECT_LT(store->GetScrollPosition(), 1.0f);
    Finish(onStore, 60);
    EXPECT_FLOAT_EQ(store->GetScrollPosition(), StoreScreen::COINS_SCROLL_POSITION);
    EXPECT_TRUE(hub->pages.empty()) << "no switch on the store page";
}

}  // namespace quorvex::tests::HubPagesTest
