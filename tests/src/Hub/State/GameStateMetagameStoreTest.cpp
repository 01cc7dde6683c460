/*
 * Drives the hub's store page through simulated frames and checks what the player would see, hear,
 * pay and receive. The fixture builds the real store system, profile and screens over recording
 * fakes. A test then enters the page, taps buttons by name, steps the runtime until the returned
 * task ends, and reads the fakes, the profile and the screen. The page is built at its first use
 * from the fixture's current services, so a service must be replaced before that. Frames carry
 * game time only; the store clock and the device clock move only when a test moves them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Crate/GameStateCrate.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/State/HubStorePage.h"
#include "HubStateWorld.h"
#include "UI/UIRootService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/Store/StoreWorld.h"
#include "support/FakeHubPageHost.h"
#include "support/FakeRewardViews.h"
#include "support/RealTimeSteps.h"

using namespace hubworld;

namespace quorvex::tests::GameStateMetagameStoreTest {

using Haptic = HapticFeedbackData::ActionsUsingHaptic;
using SoundHandler = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using HapticHandler = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
using PresentHandler = fakes::Handler<ResourcePresentRequest, ResourcePresentResponse>;

class CratePushes;

// Stands for the crate popup: keeps the context it was pushed with.
class CapturedCrate final : public GameStateBase<GameStateCrateContext> {
public:
    // Keeps a reference to the list owned by the game manager fake, so that manager has to outlive
    // the state.
    explicit CapturedCrate(std::vector<GameStateCrateContext>& opened) : _opened(opened) {}

protected:
    // Records the context when the state is run, not when it is built, and completes at once, so a
    // purchase that awaits the popup goes on without anyone closing it.
    Task<> OnRun(CancellationToken) override {
        _opened.push_back(context());
        return Task<>::Completed();
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::vector<GameStateCrateContext>& _opened;
};

// The hub's game manager as far as the store uses it: the pushed crates.
class CratePushes final : public IGameManager {
public:
    std::vector<std::string> pushed;
    // Filled by the captured state as it runs, in the order the crates open; a refused purchase
    // leaves it empty.
    std::vector<GameStateCrateContext> crates;
    std::string GetBreadcrumbs() const override { return {}; }
    std::string GetCurrentState() const override { return "GameStateMetagame"; }
    bool IsCurrentOriginatingFromStateByName(const std::string&) const override { return false; }

protected:
    Task<> StartWithStateCore(GameStateRequest, CancellationToken) override { return Task<>::Completed(); }
    // Runs the request with a capturing state in place of a real popup. The request hands its
    // context to that state, and the returned task is the state's own run, so the caller waits for
    // exactly that.
    Task<> EnqueuePushStateCore(GameStateRequest request, CancellationToken token) override {
        pushed.push_back(request.stateName);
        return request.run(std::make_shared<CapturedCrate>(crates), std::move(token));
    }
    void EnqueueSwitchStateCore(GameStateRequest) override {}
};

// The store page alone, built from its own dependencies under a fake hub: the real store system,
// the shipped store screen and van, a real profile stamped by the store clock, with ads, wallets,
// clocks, analytics, sounds and haptics scripted or recorded.
struct StorePageTest : ::testing::Test {
    // Declared first, so by C++ member order it is built before the other members and destroyed
    // after them; the page, screens and tasks live on its frames.
    platform::Runtime runtime;
    storeworld::StoreWorld store;
    // Shared with the tutorial fake, which writes its lines here; LogHas reads them back.
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<fakes::RewardViews> presentations =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    std::shared_ptr<SoundHandler> sounds = std::make_shared<SoundHandler>();
    std::shared_ptr<HapticHandler> haptics = std::make_shared<HapticHandler>();
    std::shared_ptr<PresentHandler> present = std::make_shared<PresentHandler>();
    // Stays in the test's hands after the page has wrapped it in its remote config service, so a
    // test can switch the connection off between two taps.
    std::shared_ptr<platform::FakeRemoteConfigProvider> network = std::make_shared<platform::FakeRemoteConfigProvider>();
    std::shared_ptr<CratePushes> manager = std::make_shared<CratePushes>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    // What has been saved, as opposed to the live profile in playerState. StoredCharges reads it
    // to tell whether a claim was already written.
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<UIRootService> uiRoot = std::make_shared<UIRootService>(nullptr);
    std::shared_ptr<PlayerStateSystem> playerState;
    std::shared_ptr<StoreSystem> storeSystem;
    std::shared_ptr<GameScreenSystem> gameScreens;
    std::shared_ptr<MetagameScreenSystem> hubScreens;
    support::FakeHubPageHost host;
    std::unique_ptr<HubStorePage> page;
    // Two separate lifetimes: taps run under stateToken, while entering the page runs under
    // pageToken.
    platform::CancellationTokenSource stateToken;
    platform::CancellationTokenSource pageToken;

    StorePageTest() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The tutorial's crate grants the starter weapon, which a crate's reward must name as known gear.
        store.tables.gear->rows["handgun"] = GearData{"handgun", "Weapon", {}, {}};
        // The record goes into the storage before the profile is built over it, so the profile
        // starts from chapter 1 with everything else at its default, including no daily shop yet.
        PlayerState record;
        record.currentLiveChapter = 1;
        record.currentSelectedChapter = 1;
        storage->record = record;
        // The profile stamps its own shop resets with the store clock, as in the game.
        playerState = support::PlayerStateOver(storage, profileServices, chapters, store.clock);
        // A coin pack's allowance of 10 gives 100 coins.
        store.tables.allowances->_data = {{"default", ResourceType::Coins, 0, 10}};
        // The fakes are shared with the store system, not handed away, so a test can still change
        // an ad, a wallet or a reward text after this point and the next tap sees it.
        StoreSystem::Dependencies d;
        d.busySpinner = store.spinner;
        // The same recorder also serves as the store's other analytics service and as the page's
        // handler, so Count and Last see the events of all three together.
        d.gameAnalytics = store.analytics;
        d.rewardView = presentations;
        d.playerState = playerState;
        d.converter = store.converter;
        d.parser = store.tables.Parser(store.parserRandom);
        d.localization = store.localization;
        d.dispense = store.dispenser;
        d.globalData = store.global;
        d.questTracking = store.quests;
        d.timeSystem = store.clock;
        d.analytics = store.analytics;
        d.ads = store.ads;
        d.bundles = store.bundles;
        d.gearData = store.tables.gear;
        d.distributions = store.tables.distributions;
        d.notifications = store.notifications;
        d.inventory = store.wallets;
        d.format = store.format;
        d.resourcesLocalization.resourceLocalizations = {{ResourceType::Coins, "STORE.DAILY_CASE.COINS"}};
        d.random = store.shuffleRandom;
        storeSystem = std::make_shared<StoreSystem>(std::move(d));
        gameScreens = std::make_shared<GameScreenSystem>(
            platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"), nullptr, nullptr,
            sounds, nullptr, haptics, store.localization, nullptr, uiRoot);
        // The van is the hub's, made by its own screens.
        hubScreens = std::make_shared<MetagameScreenSystem>(
            platform::BuiltinAssets::Load<MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration"), nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, uiRoot);
        host.van = hubScreens->CreateScreen<VanScreen>();
        // The hub answers a tutorial step from its tutorial, which is switched off.
        host.tutorial = tutorial;
        // Looks the step up in the tutorial fake at each call, so a step that a test adds to its
        // completed set counts from the next tap on.
        host.stepCompleted = [this](TutorialType type) { return tutorial->IsTutorialCompleted(type); };
        tutorial->enabled = false;
        // A fixed start for the device clock, on which the special slot's cooldown is measured;
        // the expected timer start in the cooldown test is derived from this date.
        store.deviceClock->SetUtcNow(platform::DateTime(2024, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc));
    }
    // Order matters: the tokens are cancelled first and two frames let running tasks notice it
    // while the page and its screens still exist. Then the page goes, then the screens it used,
    // and the profile is disposed last, after the store system has been released.
    ~StorePageTest() override {
        pageToken.Cancel();
        stateToken.Cancel();
        Frames(2);
        page.reset();
        gameScreens->Dispose();
        hubScreens->Dispose();
        runtime.Step();
        storeSystem.reset();
        playerState->Dispose();
    }

    // The page, built from the services as they stand at its first use.
    HubStorePage& Page() {
        // Built lazily so that a test can swap a service, such as gameScreens, before its first
        // entry. Once built, the page keeps what it was given and a later swap of a fixture field
        // does not reach it.
        if (!page) {
            HubStorePage::Dependencies d;
            d.gameManager = manager;
            d.gameScreenSystem = gameScreens;
            d.storeSystem = storeSystem;
            d.playerStateSystem = playerState;
            d.playerInventorySystem = store.wallets;
            d.timeSystem = store.clock;
            d.globalData = store.global;
            d.remoteConfigService = platform::RemoteConfigService::Create(network);
            d.localizedStringHandler = store.localization;
            d.hapticFeedbackHandler = haptics;
            d.soundHandler = sounds;
            d.analyticsHandler = store.analytics;
            d.resourcePresentHandler = present;
            page = std::make_unique<HubStorePage>(std::move(d), host);
        }
        return *page;
    }
    // The store page entered from `from`.
    void EnterStore(ActiveScreen from = ActiveScreen::Meta) { Await(Page().Enter(from, pageToken.Token())); }
    // Builds the line that the hub host fake records for a change of visuals; the target goes in
    // as its enum number, so both sides must format it alike.
    static std::string Visuals(MainScreenTo to) { return "visuals " + std::to_string(static_cast<int>(to)); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    bool LogHas(const std::string& line) const { return std::find(log->begin(), log->end(), line) != log->end(); }
    // Steps at most 200 frames of 0.05 s, which is 10 s of game time, and stops as soon as the
    // task is done.
    template <typename T>
    void Await(const Task<T>& task, int frames = 200) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        // A failed ASSERT returns from this helper only, so the test itself goes on; it also keeps
        // GetResult from being called on an unfinished task. GetResult is called even for its
        // value-less tasks, to bring out a failure.
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Returns the page's own answer to the button, which most callers ignore. Up to 10 s of game
    // time run first; only a tap still unfinished then falls through to the wait on the real
    // clock.
    bool Tap(const std::string& button) {
        auto tapped = Page().ProcessInput(button, stateToken.Token());
        for (int i = 0; i < 200 && !tapped.IsCompleted(); ++i) runtime.Step(0.05);
        // A purchase first asks for the connection on the thread pool, whose answer comes on the
        // machine's clock, however busy the machine. The frames keep carrying game time: what the
        // answer starts (the feedback, the popups) plays on the game's clock, and the check itself
        // has no deadline on it.
        testsupport::StepUntil(
            runtime, [&] { return tapped.IsCompleted(); }, std::chrono::seconds(10), 0.05);
        EXPECT_TRUE(tapped.IsCompleted()) << button;
        // The completion check comes first, so a tap that never ended yields false and a failed
        // expectation rather than a read of a missing result.
        return tapped.IsCompleted() && tapped.GetResult();
    }
    // Null before the first use of the page, when no screen could be made, and again after
    // leaving. The pointer does not own the screen.
    StoreScreen* Screen() const { return page ? page->screen() : nullptr; }
    // Advances game time in quarter seconds, so 1.5 s is 6 steps and 61 s is 244. A quarter is
    // exact in binary, so the sum does not drift. The store clock stays put and must be moved by
    // hand.
    void Seconds(double seconds) {
        for (double done = 0; done < seconds; done += 0.25) runtime.Step(0.25);
    }
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
    std::vector<Haptic> Haptics() const {
        std::vector<Haptic> actions;
        for (const auto& request : haptics->requests) actions.push_back(request.action);
        return actions;
    }
    // Clears sounds, haptics and crates and parks the fly texts. Resource requests, presented
    // rewards, ads and analytics keep growing, so tests compare those with an earlier count or
    // clear them on their own.
    void ClearRecords() {
        sounds->requests.clear();
        haptics->requests.clear();
        manager->crates.clear();
        ParkFlyTexts();
    }

    // A height far from those the tests expect. It is a whole number that a float holds exactly,
    // so an untouched text still compares equal to it.
    static constexpr float Parked = 9999.0f;
    using FlyTextField = platform::ObjectRef<UIFlyTextBase> StoreScreen::*;
    // Maps the short names used in the expectations to the screen's fields. A std::map iterates by
    // key, so several played texts would be listed alphabetically, not in the order they appeared.
    static const std::map<std::string, FlyTextField>& FlyTexts() {
        static const std::map<std::string, FlyTextField> texts{{"gems", &StoreScreen::_notEnoughGemsFlyText},
                                                               {"coins", &StoreScreen::_notEnoughCoinsFlyText},
                                                               {"keys", &StoreScreen::_notEnoughKeysFlyText},
                                                               {"ad", &StoreScreen::_adNotAvailableFlyText},
                                                               {"offline", &StoreScreen::_offlineFlyText}};
        return texts;
    }
    void ParkFlyTexts() {
        // Lets ClearRecords be called while no store is up.
        if (!Screen()) return;
        for (const auto& [name, field] : FlyTexts()) (Screen()->*field)->rectTransform()->anchoredPosition = {0.0f, Parked};
    }
    // "<text> <y>" of every fly text moved since they were parked.
    std::vector<std::string> PlayedFlyTexts() const {
        // Needs a screen that is up and texts parked beforehand; otherwise a text resting at its
        // usual place counts as played. The height is cut to a whole number, so a text at -50 on
        // the silver crate reads "gems -50".
        std::vector<std::string> played;
        for (const auto& [name, field] : FlyTexts()) {
            const float y = (Screen()->*field)->rectTransform()->anchoredPosition.y;
            if (y != Parked) played.push_back(name + " " + std::to_string(static_cast<int>(y)));
        }
        return played;
    }
    // Reads the saved record and not the live profile; -1 means that nothing is stored and cannot
    // be mistaken for a charge count.
    int32_t StoredCharges() const { return storage->record ? storage->record->dailyCaseSpecialSlotChargesUsed : -1; }
};

// Checks the entry in stages. What follows the unawaited Enter has to be done before its first
// wait; the outline goes while the show animation is under way; the slots and prices are read once
// the entry has ended.
TEST_F(StorePageTest, EnteringFromAnotherPageShowsTheStoreFillsItAndTakesTheVanOutlineAwayAfterTheDelay) {
    // Gives one key a text with a placeholder and wraps the others as L(key). The placeholder
    // filled with 1 later shows up as "Open x1".
    store.localization->answer = [](const LocalizedStringRequest& r) {
        return LocalizedStringResponse{r.key == "STORE_SILVER.CRATE_OPEN" ? "Open x{0}" : "L(" + r.key + ")"};
    };
    // Switched on first, since an outline that was off from the start would prove nothing when it
    // is found off later.
    host.van->SetOutlineActiveState(true);
    auto entered = Page().Enter(ActiveScreen::Meta, pageToken.Token());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(store.analytics->Count("store open"), 1);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), Visuals(MainScreenTo::ToStore));
    EXPECT_TRUE(host.van->_outlineGameObject->activeSelf());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"open_store"});
    EXPECT_FALSE(entered.IsCompleted()) << "the show animation plays";
    // Passes the screen's own delay by 0.01 s and then gives one more short frame, so the check
    // does not depend on a fixed number here.
    runtime.Step(Screen()->GetDelayUntilVanOutlineDisappears() + 0.01);
    runtime.Step(0.01);
    EXPECT_FALSE(host.van->_outlineGameObject->activeSelf());
    Await(entered);

    // The daily shop was started and every slot filled from it.
    EXPECT_GT(playerState->GetDailyCaseLastResetTime(), 0);
    EXPECT_EQ(playerState->GetSavedDailyData().size(), 6u);
    EXPECT_EQ(present->requests.size(), 1u) << "only the special slot shows its reward while the others are closed";
    EXPECT_EQ(present->requests[0].parent.Get(), Screen()->GetDailyCase(0)->GetResourceSpawnPoint());
    EXPECT_EQ(present->requests[0].resourceViewStyle, ResourceStyle::DailyCaseScreen);
    EXPECT_TRUE(Screen()->GetDailyCase(0)->_freeLabel->activeSelf());
    // A search limited to position 0 is a starts-with test: the price has to begin with its
    // currency sprite, whatever the amount.
    EXPECT_EQ(Screen()->GetDailyCase(2)->_priceText->text().rfind("<sprite=", 0), 0u);
    EXPECT_EQ(Screen()->_silverCrateOpenAmountText->text(), "Open x1");
    EXPECT_TRUE(Screen()->_silverOpenWithGems->activeSelf());
    EXPECT_TRUE(Screen()->_silverAdButton->activeSelf());
    EXPECT_TRUE(Screen()->_dailyCase1Exclaimer->activeSelf()) << "the free claim waits";
}

// Coming from Evolve there is nothing to wait for: the task is complete before a single frame has
// run. No sound is asked for, and the van's outline, switched on beforehand, is still on ten
// frames later.
TEST_F(StorePageTest, EnteringFromEvolvePlaysOnlyTheSpecialSlotsOpenedIdle) {
    host.van->SetOutlineActiveState(true);
    auto entered = Page().Enter(ActiveScreen::Evolve, pageToken.Token());
    EXPECT_TRUE(entered.IsCompleted());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(SoundIds().empty());
    DailyCaseComponent* special = Screen()->GetDailyCase(0);
    EXPECT_EQ(special->_director->playableAsset(), special->_caseOpenedIdleAnimation.Get());
    Frames(10);
    EXPECT_TRUE(host.van->_outlineGameObject->activeSelf());
}

TEST_F(StorePageTest, WithoutAStoreScreenTheEntryEndsBeforeFillingAnythingOrStartingTimers) {
    // Has to happen before EnterStore, which builds the page. With an empty configuration the
    // system has no store screen to create.
    gameScreens = std::make_shared<GameScreenSystem>(platform::ObjectRef<GameScreenConfiguration>(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, uiRoot);
    EnterStore();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(store.analytics->Count("store open"), 0);
    EXPECT_EQ(playerState->GetDailyCaseLastResetTime(), 0);
    EXPECT_TRUE(playerState->GetSavedDailyData().empty());
    // With no screen up, a tap on a real purchase button is answered at once with false.
    EXPECT_FALSE(Page().ProcessInput("GOLD_ONE", {}).GetResult());
}

TEST_F(StorePageTest, LeavingForEvolveDisposesAtOnceAndForAnotherPageAwaitsTheHideBehindTheVan) {
    EnterStore();
    // An ObjectRef can still be asked about its object after that object is destroyed, which a raw
    // pointer cannot; the check a frame later relies on it.
    const platform::ObjectRef<StoreScreen> first = Screen();
    sounds->requests.clear();
    auto toEvolve = Page().Leave(ActiveScreen::Evolve, {});
    EXPECT_TRUE(toEvolve.IsCompleted());
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(SoundIds().empty());
    Frames(1);
    EXPECT_TRUE(first.IsNull());

    Await(Page().Enter(ActiveScreen::Meta, pageToken.Token()));
    StoreScreen* second = Screen();
    ASSERT_NE(second, nullptr);
    // Hidden on purpose, so that finding it active with its outline right after Leave shows that
    // leaving brought it back before the hide animation had finished.
    host.van->Hide();
    sounds->requests.clear();
    auto toMeta = Page().Leave(ActiveScreen::Meta, {});
    EXPECT_TRUE(host.van->gameObject()->activeSelf());
    EXPECT_TRUE(host.van->_outlineGameObject->activeSelf());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"close_store"});
    EXPECT_FALSE(toMeta.IsCompleted());
    EXPECT_EQ(Screen(), second) << "still up while it hides";
    Await(toMeta);
    EXPECT_EQ(Screen(), nullptr);
    Frames(1);
    EXPECT_TRUE(platform::ObjectRef<StoreScreen>(second).IsNull());
}

// Runs a table of taps on one entered page. Each row starts from a known wallet and connection and
// states the sounds, haptics, fly texts and crates it must cause, where an empty list means none
// at all.
TEST_F(StorePageTest, TapsAndTheirRefusals) {
    EnterStore();
    // Slot 2 is already open and slot 4 already bought, so tapping the first or buying the second
    // must do nothing; slot 3 stays buyable and fails on its price.
    playerState->SetDailyCaseOpen(2, true);
    playerState->SetDailyCaseAcquired(4, true);
    store.wallets->Of(ResourceType::Gems).amount = 0;
    store.ads->loaded = false;
    // Past this step the crates need a connection. Without it a keycard crate opens offline, which
    // would break the two offline rows.
    tutorial->completed.insert(TutorialType::CharacterEquipStepOne);
    struct Case {
        const char* button;
        // Runs after the common reset, so it only has to state what differs from being online with
        // empty wallets.
        std::function<void()> setup;
        std::vector<std::string> sounds;
        std::vector<Haptic> haptics;
        std::vector<std::string> flyTexts;
        std::vector<std::string> crates;
    };
    // Sets the balance of any resource, gems included, despite its name. The type and amount are
    // captured by value because the returned function runs long after this call has ended.
    auto keycard = [this](ResourceType type, int64_t amount) { return [this, type, amount] { store.wallets->Of(type).amount = amount; }; };
    // The height in a fly text comes from the button: -300 for the gold offer, -50 for the silver
    // crate, 20 for the golden one. With no silver keycard, 500 gems still open the silver crate.
    // DailyCase_x has no slot number and is ignored.
    const Case cases[] = {
        {"DailyCase_0", nullptr, {}, {}, {}, {}},
        {"DailyCase_2", nullptr, {}, {}, {}, {}},
        {"DailyCase_x", nullptr, {}, {}, {}, {}},
        {"DailyCaseBuyButton_4", nullptr, {}, {}, {}, {}},
        {"DailyCaseBuyButton_3", nullptr, {"daily_case_aquire"}, {Haptic::ActionDenied}, {"gems 140"}, {}},
        {"DailyCaseBuyButton_1", nullptr, {"daily_case_aquire"}, {Haptic::ActionDenied}, {"gems 200"}, {}},
        {"GOLD_ONE", nullptr, {}, {Haptic::ActionDenied}, {"gems -300"}, {}},
        {"SilverCrateKeyButton", nullptr, {}, {Haptic::ActionDenied}, {"gems -50"}, {}},
        {"SilverCrateKeyButton", keycard(ResourceType::Gems, 500), {}, {Haptic::RewardClaimed}, {}, {"silver crate"}},
        {"GoldenCrateKeyButton", nullptr, {}, {Haptic::ActionDenied}, {"keys 20"}, {}},
        {"GoldenCrateKeyButton", keycard(ResourceType::GoldenKeycard, 1), {}, {Haptic::RewardClaimed}, {}, {"golden crate"}},
        {"SilverCrateAdButton", nullptr, {}, {Haptic::ActionDenied}, {"ad -50"}, {}},
        {"GoldenCrateAdButton", nullptr, {}, {Haptic::ActionDenied}, {"ad 20"}, {}},
        {"GoldenCrateKeyButton", [this] { network->SetHasInternet(false); store.wallets->Of(ResourceType::GoldenKeycard).amount = 1; },
         {}, {Haptic::ActionDenied}, {"offline 20"}, {}},
        {"SilverCrateKeyButton", [this] { network->SetHasInternet(false); store.wallets->Of(ResourceType::SilverKeycard).amount = 1; },
         {}, {Haptic::ActionDenied}, {"offline -50"}, {}},
        {"SomethingElse", nullptr, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        network->SetHasInternet(true);
        store.wallets->Of(ResourceType::Gems).amount = 0;
        store.wallets->Of(ResourceType::SilverKeycard).amount = 0;
        store.wallets->Of(ResourceType::GoldenKeycard).amount = 0;
        if (c.setup) c.setup();
        // Comes after the setup and just before the tap, so whatever is recorded belongs to this
        // row alone.
        ClearRecords();
        EXPECT_FALSE(Tap(c.button)) << c.button;
        Frames(1);
        EXPECT_EQ(SoundIds(), c.sounds) << c.button;
        EXPECT_EQ(Haptics(), c.haptics) << c.button;
        EXPECT_EQ(PlayedFlyTexts(), c.flyTexts) << c.button;
        std::vector<std::string> crates;
        for (const auto& crate : manager->crates) crates.push_back(crate.ToString());
        EXPECT_EQ(crates, c.crates) << c.button;
        // An offline row grants exactly one keycard of one kind and the reset empties the other,
        // so the two add up to 1 as long as nothing was spent.
        if (!c.flyTexts.empty() && c.flyTexts[0].rfind("offline", 0) == 0) {
            EXPECT_EQ(store.wallets->Of(ResourceType::SilverKeycard).amount + store.wallets->Of(ResourceType::GoldenKeycard).amount, 1)
                << "nothing is spent offline";
        }
    }
}

TEST_F(StorePageTest, ACrateWhoseRewardCannotBeBuiltIsNotSoldAndCostsNothing) {
    EnterStore();
    tutorial->completed.insert(TutorialType::CharacterEquipStepOne);
    tutorial->completed.insert(TutorialType::CharacterScreen);
    // An ad is ready, so a refused ad button cannot be blamed on a missing ad; only the reward is
    // left as the reason.
    store.ads->loaded = true;
    // Set after the store was entered, yet the taps below act on it: the reward text is looked up
    // at purchase time. "lots" is not a number, and 5000000000 is beyond the 32-bit limit of
    // 2147483647.
    store.global->record.silverCrateReward = "coins:lots";
    store.global->record.goldenCrateReward = "gems:5000000000";
    // Hides the fixture's log of the same name; in this test log means the captured logger lines.
    GameLoggerCapture log;
    for (const char* button : {"SilverCrateKeyButton", "GoldenCrateKeyButton", "SilverCrateAdButton", "GoldenCrateAdButton"}) {
        SCOPED_TRACE(button);
        // Refilled for each button so that every way of paying is open. The unchanged amounts
        // afterwards then show that the reward is checked before the price is taken.
        store.wallets->Of(ResourceType::SilverKeycard).amount = 1;
        store.wallets->Of(ResourceType::GoldenKeycard).amount = 1;
        store.wallets->Of(ResourceType::Gems).amount = 500;
        // Adds up the counters of both crates, so one comparison covers whichever ad button is
        // tapped.
        const int32_t adsBefore = playerState->GetCrateAdsWatched(false) + playerState->GetCrateAdsWatched(true);
        ClearRecords();
        Tap(button);
        Frames(1);
        EXPECT_TRUE(manager->crates.empty());
        EXPECT_EQ(Haptics(), std::vector<Haptic>{Haptic::ActionDenied});
        EXPECT_EQ(store.wallets->Of(ResourceType::SilverKeycard).amount, 1);
        EXPECT_EQ(store.wallets->Of(ResourceType::GoldenKeycard).amount, 1);
        EXPECT_EQ(store.wallets->Of(ResourceType::Gems).amount, 500);
        EXPECT_EQ(playerState->GetCrateAdsWatched(false) + playerState->GetCrateAdsWatched(true), adsBefore) << "no ad is played for it";
    }
    // One line per bad text, however often it is asked for.
    EXPECT_TRUE(log.Contains("[StoreSystem] The silver crate reward \"coins:lots\" does not read"));
    EXPECT_TRUE(log.Contains("[StoreSystem] The golden crate reward \"gems:5000000000\" does not read"));
    // Four taps ask for two bad texts, each twice, by key and by ad; two errors therefore mean
    // that a repeat is not logged again.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
    // A reward that reads but names a gear the gear data does not know is no reward either.
    store.global->record.silverCrateReward = "gear:common(no_such_gear, plant)";
    // Only the silver text was changed, so only its two buttons are tried. The silver keycard is
    // the one left unspent by the loop above and is not refilled here.
    for (const char* button : {"SilverCrateKeyButton", "SilverCrateAdButton"}) {
        SCOPED_TRACE(button);
        ClearRecords();
        Tap(button);
        Frames(1);
        EXPECT_TRUE(manager->crates.empty());
        EXPECT_EQ(store.wallets->Of(ResourceType::SilverKeycard).amount, 1);
    }
    EXPECT_TRUE(log.Contains(
        "[StoreSystem] The silver crate reward \"gear:common(no_such_gear, plant)\" names the unknown gear no_such_gear"));
    // The two earlier errors plus one for the new text, although two buttons asked for it.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 3u);
    // A good reward is built once, before the price, and the crate opens with it.
    store.global->record.silverCrateReward = "coins:17";
    ClearRecords();
    Tap("SilverCrateKeyButton");
    ASSERT_EQ(manager->crates.size(), 1u);
    ASSERT_TRUE(manager->crates[0].reward);
    // An amount of 17 can be traced to the text set just above, so the opened crate carries the
    // reward that was read from it and not some default.
    EXPECT_EQ(manager->crates[0].reward->Items().front()->Amount(), 17);
    EXPECT_EQ(store.wallets->Of(ResourceType::SilverKeycard).amount, 0);
}

// Differs from the offline rows of the tap table only in that the equip step is not completed. The
// keycard is then spent without a connection, the crate is told that its tutorial is still open,
// and no offline text plays.
TEST_F(StorePageTest, BeforeTheEquipStepAKeycardCrateOpensOfflineAsTheTutorialsCrate) {
    EnterStore();
    network->SetHasInternet(false);
    store.wallets->Of(ResourceType::SilverKeycard).amount = 1;
    ClearRecords();
    Tap("SilverCrateKeyButton");
    ASSERT_EQ(manager->crates.size(), 1u);
    EXPECT_FALSE(manager->crates[0].isBuyCrateTutorialCompleted);
    EXPECT_EQ(store.wallets->Of(ResourceType::SilverKeycard).amount, 0);
    EXPECT_TRUE(PlayedFlyTexts().empty());
}

TEST_F(StorePageTest, RevealingACaseShowsItsRewardOnceAndBuyingItAnimatesAndPresents) {
    EnterStore();
    ClearRecords();
    // Cleared on its own because ClearRecords leaves it alone; entering the store has already
    // asked for the special slot's reward.
    present->requests.clear();
    Tap("DailyCase_3");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"daily_case"});
    EXPECT_TRUE(playerState->IsDailyCaseOpen(3));
    ASSERT_EQ(present->requests.size(), 1u);
    EXPECT_EQ(present->requests[0].parent.Get(), Screen()->GetDailyCase(3)->GetResourceSpawnPoint());
    // The event is compared with the saved slot data rather than with a fixed reward, so the test
    // holds whichever reward the shop drew for slot 3.
    const AnyMap* opened = store.analytics->Last("daily_case_opened");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(storeworld::Property<int32_t>(opened, "case_index"), 3);
    EXPECT_EQ(storeworld::Property<std::string>(opened, "reward_type"), playerState->GetSavedDailyData()[3].resourceType);
    EXPECT_EQ(storeworld::Property<bool>(opened, "is_gear"), false);

    ClearRecords();
    // The case is open by now, so a second tap must be silent and the event count must stay at 1.
    Tap("DailyCase_3");
    EXPECT_TRUE(SoundIds().empty());
    EXPECT_EQ(store.analytics->Count("daily_case_opened"), 1);

    // The opening ends by offering the case for sale.
    Seconds(1.5);
    EXPECT_TRUE(Screen()->GetDailyCase(3)->_buyButton->activeSelf());
    store.wallets->Of(ResourceType::Gems).amount = 1000;
    store.wallets->Of(ResourceType::Coins).amount = 1000;
    ClearRecords();
    const size_t before = presentations->presented.size();
    Tap("DailyCaseBuyButton_3");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"daily_case_aquire"});
    EXPECT_EQ(Haptics(), std::vector<Haptic>{Haptic::RewardClaimed});
    // The purchase has to reach both the profile and the component on screen, which are checked
    // separately here.
    EXPECT_TRUE(playerState->IsDailyCaseAcquired(3));
    EXPECT_TRUE(Screen()->GetDailyCase(3)->IsAcquired());
    EXPECT_EQ(presentations->presented.size(), before + 1);
}

// Walks the special slot through its three charges: one free, then two paid with ads, the second
// ad only 300 s after the first. A fourth tap gives nothing.
TEST_F(StorePageTest, TheSpecialSlotGoesFreeThenTwoAdsWithAFiveMinuteCooldown) {
    EnterStore();
    DailyCaseComponent* special = Screen()->GetDailyCase(0);
    // Holds the reward presentation open, so the test can look at the saved profile between the
    // claim and the end of the presentation.
    presentations->gate.emplace();
    auto free = Page().ProcessInput("DailyCaseBuyButton_0", stateToken.Token());
    Frames(3);
    ASSERT_FALSE(free.IsCompleted()) << "the presentation still runs";
    // An app killed now finds the free claim used.
    EXPECT_EQ(StoredCharges(), 1);
    presentations->gate->TrySetResult();
    Await(free);
    // Removed so that the presentations of the ad claims below run through without being held.
    presentations->gate.reset();
    EXPECT_EQ(store.analytics->Count("special_slot_free_reward_claimed"), 1);
    EXPECT_EQ(special->GetSpecialSlotChargesUsed(), 1);
    EXPECT_TRUE(special->_adObject->activeSelf());

    Tap("DailyCaseBuyButton_0");
    EXPECT_EQ(playerState->GetDailyCaseSpecialSlotChargesUsed(), 2);
    // The device clock has not moved since the constructor, so this is 2024-01-01 00:00 UTC
    // counted in ticks of 100 nanoseconds from the year 1.
    EXPECT_EQ(playerState->GetDailyCaseSpecialSlotTimerStart(), 638'396'640'000'000'000);
    EXPECT_TRUE(special->IsTimerRunning());
    EXPECT_EQ(store.ads->shownWithTimeout.size(), 1u);

    // One second short of the five minutes: the tap still plays its sound, but no ad is shown and
    // there is no haptic.
    store.deviceClock->Advance(platform::TimeSpan::FromSeconds(299));
    ClearRecords();
    Tap("DailyCaseBuyButton_0");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"daily_case_aquire"});
    EXPECT_TRUE(Haptics().empty());
    EXPECT_EQ(store.ads->shownWithTimeout.size(), 1u);

    // Now exactly 300 s have passed, and that already counts as the end of the cooldown.
    store.deviceClock->Advance(platform::TimeSpan::FromSeconds(1));
    Tap("DailyCaseBuyButton_0");
    EXPECT_EQ(store.ads->shownWithTimeout.size(), 2u);
    EXPECT_EQ(playerState->GetDailyCaseSpecialSlotChargesUsed(), 3);
    // The number counts the free claim too, so the second ad is reported as charge 3.
    EXPECT_EQ(storeworld::Property<int32_t>(store.analytics->Last("special_slot_ad_reward_claimed"), "charge_number"), 3);
    EXPECT_EQ(special->GetSpecialSlotChargesUsed(), 3);
    EXPECT_FALSE(Screen()->_dailyCase1Exclaimer->activeSelf());

    ClearRecords();
    const size_t presented = presentations->presented.size();
    Tap("DailyCaseBuyButton_0");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"daily_case_aquire"});
    // With all three charges used, the tap is neither rewarded nor refused: the sound plays, but
    // no denied haptic, ad or presentation follows.
    EXPECT_TRUE(Haptics().empty());
    EXPECT_EQ(presentations->presented.size(), presented);
    EXPECT_EQ(store.ads->shownWithTimeout.size(), 2u);
}

TEST_F(StorePageTest, ARefusedSpecialSlotAdShowsItsTextHigh) {
    EnterStore();
    // Marks the free claim as used directly in the profile, so the next tap needs an ad, which is
    // then missing. The charge must still be 1 afterwards, since a refused ad costs nothing.
    playerState->SetDailyCaseSpecialSlotChargesUsed(1);
    store.ads->loaded = false;
    ClearRecords();
    Tap("DailyCaseBuyButton_0");
    EXPECT_EQ(Haptics(), std::vector<Haptic>{Haptic::ActionDenied});
    EXPECT_EQ(PlayedFlyTexts(), std::vector<std::string>{"ad 200"});
    EXPECT_EQ(playerState->GetDailyCaseSpecialSlotChargesUsed(), 1);
}

TEST_F(StorePageTest, ACrateAdResetFoundWhilePollingIsLoggedOnceAndEndsThePolling) {
    // Starts capturing before the entry, so a reset logged during the entry itself would be
    // counted as well.
    GameLoggerCapture captured;
    // Without a recent reset time the entry could find the limits already due; from here a full
    // period has to pass first.
    playerState->SetLastCrateAdsResetTime(storeworld::T0);
    EnterStore();
    const std::string line = "[GameStateMetagame] Crate ad limits reset during polling";
    auto count = [&] {
        int found = 0;
        // A found position adds 1 and npos adds 0, so lines that carry a prefix or more text
        // around the message still count.
        for (const auto& entry : captured.Lines()) found += entry.message.find(line) != std::string::npos;
        return found;
    };
    Seconds(3);
    EXPECT_EQ(count(), 0);
    store.clock->nowMs += StoreSystem::PERIOD_MS;
    Seconds(3);
    EXPECT_EQ(count(), 1);
    // A second full period makes a reset due again, so a loop that was still polling would log
    // another line.
    store.clock->nowMs += StoreSystem::PERIOD_MS;
    Seconds(3);
    EXPECT_EQ(count(), 1) << "the loop has ended";
}

TEST_F(StorePageTest, TheRefreshCountdownTicksEachMinuteAndStaysAtZeroUntilTheNextEntry) {
    EnterStore();
    // 3,660,000 ms are 61 minutes, and 24h 00m less 1h 01m leaves 22h 59m. The 61 s of frames that
    // follow only let the minute tick redraw the text.
    store.clock->nowMs += 3'660'000;
    Seconds(61);
    EXPECT_EQ(Screen()->_refreshTimerText->text(), "22h 59m");

    // Moves past the end of the shop's day: the countdown stops at zero instead of going negative,
    // and the shop is not renewed while the page stays open.
    store.clock->nowMs += StoreSystem::PERIOD_MS;
    Seconds(61);
    EXPECT_EQ(Screen()->_refreshTimerText->text(), "00h 00m");
    // Leaves and enters by way of Evolve; it is the new entry that renews the shop.
    Await(Page().Leave(ActiveScreen::Evolve, {}));
    Await(Page().Enter(ActiveScreen::Evolve, pageToken.Token()));
    EXPECT_EQ(Screen()->_refreshTimerText->text(), "23h 59m") << "a shop just renewed has a whole day left, not none";
    // A full day is shown as 23h 59m, and so is a day less one minute, so the text changes only
    // after the second minute, to 23h 58m.
    store.clock->nowMs += 60'000;
    Seconds(61);
    EXPECT_EQ(Screen()->_refreshTimerText->text(), "23h 59m");
    store.clock->nowMs += 60'000;
    Seconds(61);
    EXPECT_EQ(Screen()->_refreshTimerText->text(), "23h 58m");
}

TEST_F(StorePageTest, OnlyTheSilverCrateWithAStoreStepLeftAnswersTrue) {
    int stepsRun = 0;
    // Captured by reference, so each row can switch the step on or off. It is false during
    // EnterStore, or the entry itself would run the step.
    bool due = false;
    tutorial->storeTutorial = [&] {
        IMetagameTutorialSystem::PageTutorial step;
        step.hasTutorial = due;
        step.sequence = [&](CancellationToken) {
            ++stepsRun;
            return Task<>::Completed();
        };
        return step;
    };
    EnterStore();
    store.wallets->Of(ResourceType::SilverKeycard).amount = 5;
    store.wallets->Of(ResourceType::GoldenKeycard).amount = 5;
    const struct {
        const char* button;
        bool stepDue;
        bool result;
    } cases[] = {{"SilverCrateKeyButton", false, false}, {"GoldenCrateKeyButton", true, false}, {"SilverCrateKeyButton", true, true}};
    // The golden row has a step due and still answers false without running it. The counter and
    // the unlock list are reset per row, so what remains after the loop comes from the last one,
    // the silver crate.
    for (const auto& c : cases) {
        due = c.stepDue;
        stepsRun = 0;
        host.unlocks.clear();
        EXPECT_EQ(Tap(c.button), c.result) << c.button;
        EXPECT_EQ(stepsRun, c.result ? 1 : 0) << c.button;
        EXPECT_EQ(host.unlocks.size(), c.result ? 1u : 0u) << c.button;
    }
    EXPECT_EQ(host.unlocks, std::vector<SelectedBottomHudComponent>{SelectedBottomHudComponent::Character});
    EXPECT_TRUE(Screen()->_scrollRect->vertical) << "the step after the purchase lets the store scroll again";
}

// Here the step is already due when the page opens, so the entry runs it once, with no tap.
// Scrolling stays locked after the entry; the silver crate purchase in the test above is what ends
// with it free.
TEST_F(StorePageTest, AStoreStepOnEntryScrollsToTheSilverCrateAndLocksScrolling) {
    int stepsRun = 0;
    tutorial->storeTutorial = [&] {
        IMetagameTutorialSystem::PageTutorial step;
        step.hasTutorial = true;
        step.sequence = [&](CancellationToken) {
            ++stepsRun;
            return Task<>::Completed();
        };
        return step;
    };
    EnterStore();
    EXPECT_EQ(stepsRun, 1);
    EXPECT_TRUE(LogHas("store tutorial target SilverCrateKeyButton"));
    EXPECT_FALSE(Screen()->_scrollRect->vertical);
}

}  // namespace quorvex::tests::GameStateMetagameStoreTest
