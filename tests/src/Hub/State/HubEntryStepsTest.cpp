/*
 * Runs the chores of entering the hub one at a time: experience and level-ups, rewards brought
 * from a level, first-time gear grants, removal of the tutorial weapon and the country lookup. A
 * subclass of the hub runs whatever step a test hands it, over a real profile and wallets, while
 * the dispenser, reward views and analytics are fakes that record what they were asked. A test
 * sets the profile and wallets, starts a step on a new hub, steps frames until the task ends, and
 * then compares stored state, wallet totals and recorded requests. Profile, wallets and records
 * belong to the fixture and outlive a hub, so starting a second one acts as the player's next
 * entry.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/tasks/Waits.h"

#include "Contracts/ChainedCompleteHandle.h"
#include "Contracts/IRewardViewSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Hub/Screens/FirstTime/PowerupsRewardFtueScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "Hub/State/GameStateMetagame.h"
#include "Resource/GearResourceItem.h"
#include "RewardFakes.h"
#include "UI/ProgressBarWidget.h"
#include "UI/UIRootService.h"
#include "Utils/ForgotTaskException.h"
#include "Utils/GearItemHelper.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/CountingHandle.h"
#include "support/FakeDataSource.h"
#include "support/FakeGearAssets.h"
#include "support/FakeHandlers.h"
#include "support/FakeRewardViews.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::HubEntryStepsTest {

using platform::CancellationToken;
using platform::Task;
using rewardfakes::Wallets;

// The hub with its rewards, first-time and entry chores reachable one at a time; its run is the
// step the test hands it, and the level start is only counted.
class ChoreHub final : public GameStateMetagame {
public:
    using GameStateMetagame::GameStateMetagame;
    // The step to run. Start sets it after construction and before Run; when it is empty the run
    // ends at once.
    std::function<Task<>(ChoreHub&, CancellationToken)> body;
    int levelStarts = 0;

    // Fills inherited members that MakeHub does not pass through the services, so it has to be
    // called before a step uses the screens, the resource bar or the equipped gear.
    void Attach(std::shared_ptr<IScreenSystem> screens, MetagameResourceHudScreen* resources,
                std::shared_ptr<platform::IRequestHandler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>> equip) {
        _metagameScreenSystem = std::move(screens);
        _resourceHudScreen = resources;
        _updateEquippedGearHandler = std::move(equip);
    }
    bool didRunInitialGrant() const { return _firstTime->didRunInitialGrantThisEntry(); }
    HubFirstTime& firstTime() { return *_firstTime; }
    HubLevelRewards& levelRewards() { return *_levelRewards; }
    const std::string& countryCode() const { return _cachedCountryCode; }
    const std::string& countryName() const { return _cachedCountryName; }

    using GameStateMetagame::DetectPlayerCountryInBackground;
    using GameStateMetagame::TryRemoveBananaFromInventory;

protected:
    Task<> OnRun(CancellationToken token) override { return body ? body(*this, token) : Task<>::Completed(); }
    // Sets the match flags as the hub's level start does.
    Task<> EnterQuorvexAutomatically(CancellationToken) override {
        ++levelStarts;
        // Each start sets one flag: from none to the first, then to the second. The next entry
        // therefore picks the next first-time flow, and the third flag is left alone.
        if (!_playerStateSystem->GetFirstMatchTutorialCompleted()) _playerStateSystem->SetFirstMatchTutorialCompleted(true);
        else _playerStateSystem->SetSecondMatchTutorialCompleted(true);
        return Task<>::Completed();
    }
};

// The deferred grant: currencies begin in their wallets, gear joins the profile.
class Dispenser final : public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    Dispenser(std::shared_ptr<Wallets> wallets, std::shared_ptr<PlayerStateSystem> profile) : _wallets(std::move(wallets)), _profile(std::move(profile)) {}
    std::vector<ResourceDispenseRequest> requests;
    // Maps a gear id to its type name, which Invoke writes into the profile. The fixture fills it
    // for the three grey pieces; an id not in the map would get an empty type.
    std::map<std::string, std::string> gearTypes;
    // Answers with one open transaction per currency item. Nothing is completed here, so the
    // caller has to complete the handles before the amounts become visible.
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override {
        requests.push_back(request);
        ResourceDispenseResponse response;
        for (const auto& item : request.resourceGroup->Items()) {
            if (auto* gear = dynamic_cast<GearResourceItem*>(item.get())) {
                // The profile id is derived from the asset id, as in granted-greyheadwear, so a
                // test can tell granted gear from gear that was owned before.
                _profile->AddGearData({"granted-" + gear->AssetId, gear->AssetId, gear->Key(), gearTypes[gear->AssetId], gear->ElementType, 0, true, 0});
                // Gear is stored at once and leaves no handle to complete.
                continue;
            }
            response.completeHandles[{item->GetResourceType(), item->Key()}] = _wallets->GetWallet(item->GetResourceType(), "")->BeginTransaction(
                TransactionDetailsHelper::Gain(item->Amount(), item->Amount(), request.source, {}));
        }
        return response;
    }

private:
    std::shared_ptr<Wallets> _wallets;
    std::shared_ptr<PlayerStateSystem> _profile;
};

using fakes::CountingHandle;

using AnalyticsHandler = fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// A hub of live chapter 1 over a real profile, real wallets, the real parser and converter, the
// hub's screen system over the shipped templates with its real resource bar, and the level table
// {1: 0, 2: 100 with coins, 3: 150 with gems, 4: 200, 5: 300 with remnant}.
// A profile of six chapters in the real player-state system.
struct ChapteredProfile {
    // Storage and services are declared ahead of the system because its initializer uses them, and
    // members are built in order of declaration.
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> services = std::make_shared<support::ProfileServices>();
    std::shared_ptr<PlayerStateSystem> system = std::make_shared<PlayerStateSystem>(PlayerStateSystemDependencies{
        storage, services, services, services, std::make_shared<platform::Broker<PlayerStateChangedMessage>>(),
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>(), services,
        fakes::RecordTable<ChapterData>::Blank(6), platform::Runtime::Current().persistentDataFolder(), nullptr});
    ~ChapteredProfile() { system->Dispose(); }
    // The pointer shares ownership with the whole player-state system but points at its gear part,
    // so a hub holding it keeps the system alive.
    std::shared_ptr<PlayerStateGearHandlers> Gear() const { return {system, &system->Gear()}; }
    // Stores the gear, then puts it in the slot named by its type. It works on the copy returned
    // by AddGearData, so the id it equips is the one in the profile.
    PlayerStateGearData Equip(PlayerStateGearData gear) {
        gear = system->AddGearData(std::move(gear));
        system->Gear().UpdateEquippedGearId(GearItemHelper::FromStringToEnumGearType(gear.gearType), gear.id);
        return gear;
    }
};

struct HubEntryStepsTest : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them.
    platform::Runtime runtime;
    ChapteredProfile profile;
    support::ResourceTables tables;
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currency = std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<Wallets> wallets = std::make_shared<Wallets>();
    std::shared_ptr<Dispenser> dispenser = std::make_shared<Dispenser>(wallets, profile.system);
    std::shared_ptr<fakes::RewardViews> presentations = std::make_shared<fakes::RewardViews>();
    std::shared_ptr<AnalyticsHandler> analytics = std::make_shared<AnalyticsHandler>();
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<fakes::GearAssets> gearAssets = std::make_shared<fakes::GearAssets>();
    std::shared_ptr<PlayerLevelConfiguration> levels = std::make_shared<PlayerLevelConfiguration>();
    std::shared_ptr<MetagameScreenSystem> screens;
    MetagameResourceHudScreen* resources = nullptr;
    platform::TextLabel* barText = nullptr;
    // Collects the messages of the whole test and is not cleared between steps, so counts taken
    // from it add up over several entries.
    std::vector<CurrencyChangedMessage> changes;
    platform::Subscription changesSubscription;
    // MakeHub hands this to the hub, so a test has to set it before creating one.
    std::function<Task<CountryDetectionResult>(CancellationToken)> detectCountry;
    // Shared by the runs that Start begins. Once cancelled it stays cancelled, so a test that goes
    // on afterwards needs a new source.
    platform::CancellationTokenSource token;
    std::shared_ptr<ChoreHub> hub;

    HubEntryStepsTest() {
        // The root has to be set before the screen configuration and templates are loaded further
        // down.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        tables.rounding->allowanceRoundingData = {{"default", 0, 1}};
        // The gear table and the dispenser get the same ids and types, so a granted piece lands in
        // the slot its table row names.
        for (const auto& [id, type] : {std::pair{"greyheadwear", "Headwear"}, {"greyfootwear", "Footwear"}, {"greychestwear", "Chestwear"}}) {
            tables.gear->rows[id] = GearData{id, type, {}, {}};
            dispenser->gearTypes[id] = type;
        }
        // The number at a level is the experience needed to reach it from the level before. Going
        // from 1 to 3 costs 100 + 150 = 250, and level 5 is the last.
        levels->levels.Set(1, {0, ""});
        levels->levels.Set(2, {100, "coins:40"});
        levels->levels.Set(3, {150, "gems:5"});
        levels->levels.Set(4, {200, ""});
        levels->levels.Set(5, {300, "remnant:9"});
        // Wraps the key instead of translating it, so a test can check which key a title was asked
        // for.
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"L(" + request.key + ")"}; };
        for (ResourceType type : {ResourceType::Experience, ResourceType::Coins, ResourceType::Gems, ResourceType::Remnant})
            wallets->wallets[type] = std::make_shared<PlayerWallet>(0, type, currency, "", nullptr, int64_t{1} << 50);
        // The handler captures the fixture, so the destructor ends this subscription first.
        changesSubscription = currency->Subscribe([this](const CurrencyChangedMessage& message) { changes.push_back(message); });

        screens = std::make_shared<MetagameScreenSystem>(platform::BuiltinAssets::Load<MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration"),
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         std::make_shared<UIRootService>(nullptr));
        resources = screens->CreateScreen<MetagameResourceHudScreen>();
        resources->ShowAllImmediate();
        // A text on the level bar tells its value and maximum; a fill of a second shows each step.
        ProgressBarWidget* bar = resources->_playerLevelProgressBar.Get();
        barText = platform::GameObject::Create("LevelBarText")->AddComponent<platform::TextLabel>();
        bar->textComponent = barText;
        // A straight line makes the fill grow evenly with time, so the sampled frames can be
        // predicted.
        bar->fillAnimationCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        SetProfile(1, 1, 30);
    }
    ~HubEntryStepsTest() override {
        changesSubscription.Dispose();
        // Cancels what a test left running and steps one frame so that those tasks can end while
        // the hub and screens still exist.
        token.Cancel();
        runtime.Step();
        // The hub goes first because it holds a plain pointer to the resource bar made by the
        // screen system.
        hub.reset();
        screens->Dispose();
        platform::Object::Destroy(barText->gameObject());
        runtime.Step();
        // The listener is shared by the process, and one test installs a listener that refers to
        // its own local variables.
        platform::UnobservedExceptions::Reset();
    }

    // Changes the current state instead of starting from a blank one, so gear from an earlier case
    // stays unless a test clears it. By default all three tutorial matches count as played.
    void SetProfile(int32_t liveChapter, int32_t level, int32_t progress, bool first = true, bool second = true, bool third = true) {
        PlayerState state = profile.system->State();
        state.currentLiveChapter = liveChapter;
        state.playerLevel = level;
        state.playerLevelProgress = progress;
        state.isFirstMatchTutorialCompleted = first;
        state.isSecondMatchTutorialCompleted = second;
        state.isThirdMatchTutorialCompleted = third;
        profile.system->Invoke(PlayerStateOverwriteRequest{state});
    }
    // Replaces the wallet instead of adding to it, so the amount is exact whatever an earlier case
    // left. A hub finds the new wallet through the shared map.
    void SetExperience(int64_t amount) {
        wallets->wallets[ResourceType::Experience] = std::make_shared<PlayerWallet>(amount, ResourceType::Experience, currency, "", nullptr, int64_t{1} << 50);
    }
    // Reads the total, which is separate from the visible amount that some tests check to see
    // whether a transaction was completed.
    int64_t Wallet(ResourceType type) const { return wallets->wallets.at(type)->GetTotalAmount(); }

    // Builds a hub over the fixture's shared objects and drops the fixture's hold on the one
    // before. Counters kept in the hub, such as levelStarts, begin at zero again, while profile,
    // wallets and recorded requests carry on.
    std::shared_ptr<ChoreHub> MakeHub() {
        GameStateMetagameServices s;
        s._playerStateSystem = profile.system;
        s._playerInventorySystem = wallets;
        s._playerLevelConfiguration = platform::ObjectRef<PlayerLevelConfiguration>(levels);
        s._analyticsHandler = analytics;
        s._localizedStringHandler = localization;
        s._resourceParserSystem = tables.Parser(nullptr);
        s._converterSystem = tables.Converter();
        s._resourceDispenser = dispenser;
        s._rewardViewSystem = presentations;
        s._gearAssetsSystem = gearAssets;
        s._detectPlayerCountry = detectCountry;
        hub = std::make_shared<ChoreHub>(std::move(s));
        hub->Attach(screens, resources, profile.Gear());
        return hub;
    }
    // Runs one step of the hub with the context, stepping frames until it ends.
    template <typename Step>
    Task<> Start(Step step, GameStateMetagameContext context = {}) {
        // Each start gets its own hub. No frame is stepped here: the step runs up to its first
        // wait, and the test then steps the runtime itself or calls Finish.
        MakeHub();
        // The step is copied into the body, since it is still needed after Start has returned.
        hub->body = [step](ChoreHub& h, CancellationToken t) { return step(h, t); };
        return hub->Run(std::move(context), token.Token());
    }
    // Steps at most 400 frames of 0.05 seconds, 20 seconds of game time, so a task that hangs
    // gives false instead of blocking. GetResult throws the task's own failure into the test.
    bool Finish(const Task<>& task, int frames = 400) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        if (task.IsCompleted()) task.GetResult();
        return task.IsCompleted();
    }
    // Keeps only negative changes of the Logic phase, so one spend is not counted again for its
    // other phases. The pointers lead into the changes vector and may dangle once another message
    // is added.
    std::vector<const CurrencyChangedMessage*> Spent(ResourceType type) const {
        std::vector<const CurrencyChangedMessage*> found;
        for (const auto& change : changes)
            if (change.wallet == type && change.updatePhase == PlayerWalletUpdate::Logic && change.delta < 0) found.push_back(&change);
        return found;
    }
    // Checks the source and the delayed reporting of each level-up event along the way, and
    // returns the reached levels in the order they were reported. The cast needs exactly an
    // int32_t; another integer type in the event would throw.
    std::vector<int32_t> LevelUpReports() const {
        std::vector<int32_t> reached;
        for (const auto& request : analytics->requests) {
            if (request.eventName != "player leveled up") continue;
            EXPECT_EQ(std::any_cast<std::string>(request.eventProperties.at("player leveled up source")), "player leveled up after entering meta");
            EXPECT_FALSE(request.reportImmediate);
            reached.push_back(std::any_cast<int32_t>(request.eventProperties.at("player_level_up")));
        }
        return reached;
    }
    // The width of the coloured part divided by the width of its parent, so 1 is a full bar.
    float Fill() const {
        auto* center = resources->_playerLevelProgressBar->centerBar.Get();
        return center->sizeDelta.x / resources->_playerLevelProgressBar->_barParent->rect().width;
    }
};

Task<> XpGain(ChoreHub& hub, CancellationToken token) { return hub.levelRewards().WaitForPlayerXpGain(token); }

TEST_F(HubEntryStepsTest, EnoughExperienceForTwoLevelsFillsTwiceStoresTheLevelSpendsTheSumAndPresentsBothRewards) {
    // 260 pays 100 for level 2 and 150 for level 3, which leaves 10 towards the 200 of level 4.
    SetExperience(260);
    // The bar starts where the stored profile stands, at level 1 with 30 of 100.
    resources->SetProgressBarLevel(30, 100);
    resources->UpdatePlayerLevel(1);
    // Each frame's fill and shown level, kept when either changes.
    std::vector<std::pair<int, std::string>> seen;
    auto running = Start(XpGain);
    // Steps by hand instead of through Finish, because the states in between are what this test
    // looks at. Each one is sampled before the frame moves on.
    for (int i = 0; i < 400 && !running.IsCompleted(); ++i) {
        const std::pair<int, std::string> now{static_cast<int>(std::lround(Fill() * 100)), resources->_playerLevelText->text()};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        runtime.Step(0.05);
    }
    // The task may have ended in the loop above; Finish still brings out its failure, if it had
    // one.
    ASSERT_TRUE(Finish(running));
    // Full at level 1, empty at 2, full at 2, then empty at 3 before the remaining 10 of 200.
    const std::vector<std::pair<int, std::string>> milestones{{100, "1"}, {5, "2"}, {100, "2"}, {5, "3"}};
    // Walks the samples once and moves to the next milestone on each match, so the order matters
    // and extra samples in between do not. A full bar has to read exactly 100, while an empty one
    // may read up to 5, because a frame may already have begun the next fill.
    size_t next = 0;
    for (const auto& [fill, level] : seen)
        if (next < milestones.size() && level == milestones[next].second &&
            (milestones[next].first == 100 ? fill == 100 : fill <= milestones[next].first))
            ++next;
    EXPECT_EQ(next, milestones.size()) << testing::PrintToString(seen);
    EXPECT_EQ(barText->text(), "10/200");
    EXPECT_EQ(resources->_playerLevelText->text(), "3");

    EXPECT_EQ(profile.system->GetPlayerLevel(), 3);
    EXPECT_EQ(profile.system->GetPlayerLevelProgress(), 10);
    EXPECT_EQ(Wallet(ResourceType::Experience), 10);
    // Two levels are paid for by one transaction of 250, not by one of 100 and one of 150.
    ASSERT_EQ(Spent(ResourceType::Experience).size(), 1u);
    EXPECT_EQ(Spent(ResourceType::Experience)[0]->delta, -250);
    EXPECT_EQ(Spent(ResourceType::Experience)[0]->source, "player level up reward");
    // Reports are still sent for each level, although the payment is joined.
    EXPECT_EQ(LevelUpReports(), (std::vector<int32_t>{2, 3}));

    // The rewards of both levels share one presentation and one dispense request.
    ASSERT_EQ(presentations->presented.size(), 1u);
    EXPECT_EQ(presentations->presented[0]->titleText, "L(META.LEVEL_UP)");
    ASSERT_EQ(dispenser->requests.size(), 1u);
    EXPECT_EQ(dispenser->requests[0].source, "player level up reward");
    EXPECT_TRUE(dispenser->requests[0].deferred);
    // 40 coins come from level 2 and 5 gems from level 3.
    EXPECT_EQ(Wallet(ResourceType::Coins), 40);
    EXPECT_EQ(Wallet(ResourceType::Gems), 5);
    EXPECT_EQ(wallets->wallets.at(ResourceType::Coins)->GetVisibleAmount(), 40) << "the presentation completed the grant";
}

TEST_F(HubEntryStepsTest, ExperienceBelowTheNextLevelOnlyFillsTheBarAndIsStoredAsProgress) {
    // The wallet holds the whole progress in the level, not the gain: 60 against a stored 30 is a
    // gain of 30 and shows as 60/100. Exactly 100 is enough for level 2 and leaves 0 of the next
    // 150. An empty barAfter means that the bar is not written at all.
    const struct {
        const char* name;
        int32_t liveChapter;
        int32_t level;
        int32_t progress;
        int64_t experience;
        int32_t levelAfter;
        int32_t progressAfter;
        const char* barAfter;
        size_t reports;
    } cases[] = {
        {"a gain below the requirement", 1, 1, 30, 60, 1, 60, "60/100", 0},
        {"no gain", 1, 1, 30, 30, 1, 30, "", 0},
        {"exactly the requirement", 1, 1, 0, 100, 2, 0, "0/150", 1},
        {"before the first chapter", 0, 1, 30, 500, 1, 30, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile(c.liveChapter, c.level, c.progress);
        SetExperience(c.experience);
        // Cleared so that a step which leaves the bar alone can be told from one that writes the
        // same text again.
        barText->SetText("");
        // The records outlive a hub, so reports of an earlier case would otherwise be counted
        // here.
        analytics->requests.clear();
        ASSERT_TRUE(Finish(Start(XpGain)));
        EXPECT_EQ(profile.system->GetPlayerLevel(), c.levelAfter);
        EXPECT_EQ(profile.system->GetPlayerLevelProgress(), c.progressAfter);
        EXPECT_EQ(barText->text(), c.barAfter);
        EXPECT_EQ(LevelUpReports().size(), c.reports);
    }
    // The last case leaves its 500 in the wallet, though 100 would have paid for a level.
    EXPECT_EQ(Wallet(ResourceType::Experience), 500) << "nothing spent before the first chapter";
}

TEST_F(HubEntryStepsTest, TheTopLevelIsReachedOnceAndThenNothingMoreIsSpentOrGivenAtAnyEntry) {
    // One level below the end of the table. Level 5 costs 300, so 1000 leaves 700.
    SetProfile(1, 4, 0);
    SetExperience(1000);
    ASSERT_TRUE(Finish(Start(XpGain)));
    EXPECT_EQ(profile.system->GetPlayerLevel(), 5);
    EXPECT_EQ(Wallet(ResourceType::Experience), 700);
    EXPECT_EQ(Wallet(ResourceType::Remnant), 9);
    EXPECT_EQ(LevelUpReports(), (std::vector<int32_t>{5}));

    // Each pass is a new hub over the same profile and wallets. The 700 left over would pay the
    // last requirement again, so the step has to stop at the end of the table. The counts of one
    // are those of the first entry, since nothing is cleared.
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(Finish(Start(XpGain)));
        EXPECT_EQ(profile.system->GetPlayerLevel(), 5);
        EXPECT_EQ(Wallet(ResourceType::Experience), 700);
        EXPECT_EQ(Wallet(ResourceType::Remnant), 9);
        EXPECT_EQ(presentations->presented.size(), 1u);
        EXPECT_EQ(Spent(ResourceType::Experience).size(), 1u);
    }
}

TEST_F(HubEntryStepsTest, RequirementsAndProgressBeyondThirtyTwoBitsAreSummedAndScaledInSixtyFourBits) {
    // One requirement of 3,000,000,000 is already above the signed 32-bit limit of 2,147,483,647,
    // and the sum of two is above the unsigned one as well.
    levels->levels.Set(2, {3'000'000'000, ""});
    levels->levels.Set(3, {3'000'000'000, ""});
    levels->levels.Set(4, {5'000'000'000, ""});
    SetProfile(1, 1, 2'000'000'000);
    SetExperience(7'000'000'000);
    auto running = Start(XpGain);
    runtime.Step(0.05);
    // 2,000,000,000 of 3,000,000,000 is two thirds. One frame has passed, so the tolerance leaves
    // room for the little the bar has moved since.
    EXPECT_NEAR(Fill(), 2.0 / 3.0, 0.06) << "the first fill starts at two thirds";
    ASSERT_TRUE(Finish(running));
    EXPECT_EQ(profile.system->GetPlayerLevel(), 3);
    ASSERT_EQ(Spent(ResourceType::Experience).size(), 1u);
    // Both requirements together make 6,000,000,000. The remaining 1,000,000,000 is below the
    // 5,000,000,000 of level 4, so it becomes the progress in level 3.
    EXPECT_EQ(Spent(ResourceType::Experience)[0]->delta, -6'000'000'000);
    EXPECT_EQ(Wallet(ResourceType::Experience), 1'000'000'000);
    EXPECT_EQ(profile.system->GetPlayerLevelProgress(), 1'000'000'000);
}

// Makes the context of a player coming back from a level, with the open reward handles and the
// score result that the hub has to present.
GameStateMetagameContext FromLevel(ResourceKeyMap<std::shared_ptr<ICompleteHandle>> handles, bool newHighScore, int32_t improvement) {
    GameStateMetagameContext context;
    context.isFromQuorvex = true;
    context.postGameResourcesData.completeHandles = std::move(handles);
    context.postGameResourcesData.wasNewHighScore = newHighScore;
    context.postGameResourcesData.scoreImprovement = improvement;
    return context;
}

TEST_F(HubEntryStepsTest, TheLevelsRewardsFlyInAfterTheScoreOfANewHighScore) {
    // The score needs all three: reward handles, a new high score and an improvement above zero.
    // Without handles the sequence shows nothing, not even a score that improved by 12, while the
    // rewards themselves do not depend on the score.
    const struct {
        const char* name;
        bool withHandles;
        bool newHighScore;
        int32_t improvement;
        bool scoreShown;
        size_t presentations;
    } cases[] = {
        {"no reward handles", false, true, 12, false, 0},
        {"a new high score without improvement", true, true, 0, false, 1},
        {"an improvement that is no new high score", true, false, 12, false, 1},
        {"a new high score of 12 more", true, true, 12, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one resource bar, so the score of an earlier case has to be taken off
        // first.
        resources->_scoreContent->SetActive(false);
        resources->SetScoreText("");
        presentations->presented.clear();
        ResourceKeyMap<std::shared_ptr<ICompleteHandle>> handles;
        if (c.withHandles) handles[{ResourceType::Coins, ""}] = std::make_shared<CountingHandle>();
        auto step = [](ChoreHub& h, CancellationToken t) {
            // The finished task stands for an interface that is already on screen, so the sequence
            // has nothing to wait for.
            return h.levelRewards().ShowSequence(Task<>::Completed(), t);
        };
        ASSERT_TRUE(Finish(Start(step, FromLevel(handles, c.newHighScore, c.improvement))));
        EXPECT_EQ(resources->_scoreContent->activeSelf(), c.scoreShown);
        if (c.scoreShown) {
            EXPECT_EQ(resources->_scoreButtonText->text(), "12");
        }
        ASSERT_EQ(presentations->presented.size(), c.presentations);
        // Nothing was presented in this case, so there is no first entry to look at below.
        if (c.presentations == 0) continue;
        const auto& shown = *presentations->presented[0];
        EXPECT_EQ(shown.titleText, "L(GENERIC_SCREEN_TITLE_CONGRATULATIONS)");
        EXPECT_EQ(shown.resourceStyle, ResourceStyle::MetaRewardsSequence);
        EXPECT_EQ(shown.GetPresentationAnimationType(), ResourcePresentationAnimationType::GenericWithoutScreen);
    }
}

TEST_F(HubEntryStepsTest, ACancelledInterfaceStillCompletesEveryHandleOnce) {
    auto wallet = wallets->wallets.at(ResourceType::Coins);
    auto counted = std::make_shared<CountingHandle>();
    // Puts a real coin transaction and a counting handle under one key. The wallet shows that the
    // amount arrived, and the counter shows how often completion reached the handle.
    auto chain = std::make_shared<ChainedCompleteHandle>();
    chain->AddCompleteHandle(wallet->BeginTransaction(TransactionDetailsHelper::Gain(30, 30, "level", {})));
    chain->AddCompleteHandle(counted);
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> handles;
    handles[{ResourceType::Coins, ""}] = chain;
    handles[{ResourceType::Gems, ""}] = wallets->wallets.at(ResourceType::Gems)->BeginTransaction(TransactionDetailsHelper::Gain(4, 4, "level", {}));

    platform::TaskCompletionSource<> interfaceShow;
    // The interface is cancelled before the sequence starts, while the hub's own token stays
    // valid.
    interfaceShow.TrySetCanceled();
    Task<> cancelledShow = interfaceShow.GetTask();
    // Holds the presentation open, so the amounts can be checked while it is still running.
    presentations->gate.emplace();
    auto running =
        Start([&](ChoreHub& h, CancellationToken t) { return h.levelRewards().ShowSequence(cancelledShow, t); },
              FromLevel(handles, false, 0));
    runtime.Step(0.05);
    // The 30 coins are already visible with the gate closed, so a cancelled interface cannot leave
    // the player without them.
    EXPECT_EQ(wallet->GetVisibleAmount(), 30) << "completed before the presentation";
    EXPECT_EQ(counted->completions, 1);
    presentations->gate->TrySetResult();
    ASSERT_TRUE(Finish(running));
    EXPECT_EQ(presentations->presented.size(), 1u);
    // The presentation has ended by now as well. A second pass through the chain must not reach
    // the counted handle again.
    EXPECT_EQ(counted->completions, 1) << "the presentation's completion does nothing again";
    EXPECT_EQ(wallet->GetVisibleAmount(), 30);
    EXPECT_EQ(wallets->wallets.at(ResourceType::Gems)->GetVisibleAmount(), 4);
}

// Gives the open first-time card, or null when there is none. Tests look it up again after a run
// instead of keeping a pointer to a card that may be gone.
PowerupsRewardFtueScreen* Card(MetagameScreenSystem& screens) {
    return dynamic_cast<PowerupsRewardFtueScreen*>(screens.GetScreen<PowerupsRewardFtueScreen>());
}

Task<> FirstFlows(ChoreHub& hub, CancellationToken token) { return hub.firstTime().RunAtEntry(std::move(token)); }

TEST_F(HubEntryStepsTest, AfterTheTutorialLevelTheGreyGearIsGrantedAndEquippedAndTheCardLeadsToTheFirstMatch) {
    // Live chapter 0 with no match flag set is a player who has just finished the tutorial level.
    SetProfile(0, 1, 0, false, false, false);
    auto running = Start(FirstFlows);
    runtime.Step(0.05);
    ASSERT_EQ(dispenser->requests.size(), 1u);
    EXPECT_EQ(dispenser->requests[0].source, "chapter completed");
    EXPECT_TRUE(dispenser->requests[0].deferred);
    std::vector<std::string> granted;
    // Turns each item into id, key and element, so one comparison covers what was granted and in
    // which order. Anything other than gear fails the cast.
    for (const auto& item : dispenser->requests[0].resourceGroup->Items()) {
        auto* gear = dynamic_cast<GearResourceItem*>(item.get());
        ASSERT_NE(gear, nullptr);
        granted.push_back(gear->AssetId + " " + gear->Key() + " " + gear->ElementType);
    }
    EXPECT_EQ(granted, (std::vector<std::string>{"greyheadwear common plant", "greyfootwear common plant"}));
    ASSERT_EQ(presentations->presented.size(), 1u);
    EXPECT_EQ(presentations->presented[0]->titleText, "L(GENERIC_SCREEN_TITLE_CONGRATULATIONS)");
    // The pieces are worn after the first frame, long before the card is tapped away.
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Headwear), std::optional<std::string>("granted-greyheadwear"));
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Footwear), std::optional<std::string>("granted-greyfootwear"));
    EXPECT_TRUE(hub->didRunInitialGrant());

    PowerupsRewardFtueScreen* card = Card(*screens);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->_firstPowerupObject->activeSelf());
    EXPECT_FALSE(card->_secondPowerupObject->activeSelf());
    // A tap while the card opens is not counted.
    platform::Input::Script().Tap({300, 400});
    // 30 frames are 1.5 seconds, enough for the opening to finish. The title has appeared by then,
    // but the early tap has not brought up the text.
    for (int i = 0; i < 30; ++i) runtime.Step(0.05);
    EXPECT_FALSE(card->_firstText->activeSelf());
    EXPECT_TRUE(card->_animatedTitle->activeSelf());

    platform::Input::Script().Tap({300, 400});
    // The same tap on the open card reveals its text, and the level is still not started.
    for (int i = 0; i < 30; ++i) runtime.Step(0.05);
    EXPECT_TRUE(card->_firstText->activeSelf());
    EXPECT_EQ(hub->levelStarts, 0);
    // The Escape key moves the card on just as a tap does.
    platform::Input::Script().TapKey(platform::KeyCode::Escape);
    // 5 frames make 0.25 seconds, inside the half second that the hub waits after the card.
    for (int i = 0; i < 5; ++i) runtime.Step(0.05);
    EXPECT_EQ(hub->levelStarts, 0) << "half a second passes before the level starts";
    ASSERT_TRUE(Finish(running));
    EXPECT_EQ(hub->levelStarts, 1);
    EXPECT_EQ(Card(*screens), nullptr) << "the card is disposed";
}

TEST_F(HubEntryStepsTest, TheMatchFlagsChooseTheFlowAndOwnedGearSkipsTheGrant) {
    // The first flag chooses between the headwear and footwear of the first match and the
    // chestwear of the second, each with its own half of the card. Owning the headwear alone skips
    // the footwear too, but the card and the level start still follow. With both flags set nothing
    // happens.
    const struct {
        const char* name;
        bool first;
        bool second;
        const char* owned;
        std::vector<std::string> granted;
        bool firstPowerup;
        int levelStarts;
    } cases[] = {
        {"after the first match", true, false, nullptr, {"greychestwear"}, false, 1},
        {"owning the grey headwear alone", false, false, "greyheadwear", {}, true, 1},
        {"owning the grey chestwear after the first match", true, false, "greychestwear", {}, false, 1},
        {"after the second match", true, true, nullptr, {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile(0, 1, 0, c.first, c.second, false);
        PlayerState state = profile.system->State();
        // SetProfile keeps the gear, so a piece granted in an earlier case would count as owned
        // here.
        state.gearData.clear();
        profile.system->Invoke(PlayerStateOverwriteRequest{state});
        if (c.owned) profile.Equip({"owned-one", c.owned, "common", c.owned == std::string("greyheadwear") ? "Headwear" : "Chestwear", "plant", 0, false, 0});
        dispenser->requests.clear();
        presentations->presented.clear();

        // No frame is stepped before the requests are read: the hub has already asked for its
        // grant when Start returns.
        auto running = Start(FirstFlows);
        std::vector<std::string> granted;
        for (const auto& request : dispenser->requests)
            for (const auto& item : request.resourceGroup->Items()) granted.push_back(dynamic_cast<GearResourceItem*>(item.get())->AssetId);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(presentations->presented.size(), c.granted.empty() ? 0u : 1u);
        // The run ends by itself with no card and no tap, so the steps below do not apply.
        if (c.levelStarts == 0) {
            ASSERT_TRUE(Finish(running));
            EXPECT_EQ(Card(*screens), nullptr);
            EXPECT_EQ(hub->levelStarts, 0);
            continue;
        }
        EXPECT_EQ(hub->didRunInitialGrant(), c.firstPowerup) << "the first flow marks the entry, granted or not";
        if (!c.granted.empty()) {
            EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Chestwear), std::optional<std::string>("granted-greychestwear"));
        }
        // Lets the card finish opening, since a tap before that is ignored.
        for (int i = 0; i < 30; ++i) runtime.Step(0.05);
        PowerupsRewardFtueScreen* card = Card(*screens);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->_firstPowerupObject->activeSelf(), c.firstPowerup);
        EXPECT_EQ(card->_secondPowerupObject->activeSelf(), !c.firstPowerup);
        platform::Input::Script().Tap({300, 400});
        for (int i = 0; i < 30; ++i) runtime.Step(0.05);
        EXPECT_TRUE((c.firstPowerup ? card->_firstText : card->_secondText)->activeSelf());
        // The first tap showed the text; this second one closes the card and lets the level start.
        platform::Input::Script().Tap({300, 400});
        ASSERT_TRUE(Finish(running));
        // Start made a new hub for this case, so the count holds the starts of this run only.
        EXPECT_EQ(hub->levelStarts, c.levelStarts);
    }
}

// The player quits while the grey gear shows, then comes back: the gear is worn, and the entry
// that starts the first match does not hand out the chestwear of the second.
TEST_F(HubEntryStepsTest, AQuitDuringTheGreyGearLeavesItWornAndTheNextEntryGrantsNothingEarly) {
    SetProfile(0, 1, 0, false, false, false);
    // Keeps the reward presentation open, so that the quit falls while the gear is on show.
    presentations->gate.emplace();
    auto quit = Start(FirstFlows);
    runtime.Step(0.05);
    ASSERT_EQ(dispenser->requests.size(), 1u);
    token.Cancel();
    // The presentation is cancelled together with the hub's token, as when the player leaves in
    // the middle of it.
    presentations->gate->TrySetCanceled();
    // The cancelled run still ends without throwing, because Finish would pass a failure on.
    ASSERT_TRUE(Finish(quit));
    EXPECT_EQ(hub->levelStarts, 0);
    // Both pieces are worn although their presentation never finished, so equipping cannot wait
    // for it.
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Headwear), std::optional<std::string>("granted-greyheadwear"));
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Footwear), std::optional<std::string>("granted-greyfootwear"));

    // A cancelled source cannot be used again, so the next entry needs a new one.
    token = platform::CancellationTokenSource();
    presentations->gate.reset();
    // No level was started, so the match flags are still unset and the first flow runs again. The
    // headwear is now owned, which skips the grant and goes straight to the card.
    auto back = Start(FirstFlows);
    for (int i = 0; i < 30; ++i) runtime.Step(0.05);
    ASSERT_NE(Card(*screens), nullptr);
    platform::Input::Script().Tap({300, 400});
    for (int i = 0; i < 30; ++i) runtime.Step(0.05);
    platform::Input::Script().Tap({300, 400});
    ASSERT_TRUE(Finish(back));
    EXPECT_EQ(hub->levelStarts, 1);
    // The one request is that of the first entry. Granting the chestwear here would give it away a
    // match too early.
    EXPECT_EQ(dispenser->requests.size(), 1u) << "no grant at the entry that starts the first match";
}

TEST_F(HubEntryStepsTest, AHubLeftDuringTheCardStartsNoLevel) {
    // With the first match done this is the chestwear flow, which also opens a card.
    SetProfile(0, 1, 0, true, false, false);
    auto running = Start(FirstFlows);
    for (int i = 0; i < 30; ++i) runtime.Step(0.05);
    ASSERT_NE(Card(*screens), nullptr);
    token.Cancel();
    runtime.Step(0.05);
    // One frame after the cancel the run has ended, without the tap that it was waiting for.
    ASSERT_TRUE(running.IsCompleted());
    EXPECT_EQ(hub->levelStarts, 0);
}

TEST_F(HubEntryStepsTest, TheTutorialWeaponGoesFromInventoryAndSlotOnceTheTutorialMatchesAreDone) {
    // The first two matches are done and the third is not, so the weapon is still needed.
    SetProfile(0, 1, 0, true, true, false);
    profile.Equip({"starter", "bananagun", "common", "Weapon", "plant", 0, false, 0});
    // Called directly on a new hub without a run, since this chore does not need the entry
    // sequence.
    MakeHub()->TryRemoveBananaFromInventory();
    EXPECT_EQ(profile.system->GetGearData().size(), 1u) << "kept during the tutorial matches";
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Weapon), std::optional<std::string>("starter"));
    EXPECT_TRUE(gearAssets->removed.empty());

    SetProfile(0, 1, 0, true, true, true);
    MakeHub()->TryRemoveBananaFromInventory();
    EXPECT_TRUE(profile.system->GetGearData().empty());
    // An emptied slot reads as the id none, not as a missing value.
    EXPECT_EQ(profile.Gear()->GetEquippedGearId(GearType::Weapon), std::optional<std::string>("none")) << "the weapon slot is empty";
    EXPECT_EQ(gearAssets->removed, (std::vector<std::string>{"bananagun"}));
    // With the weapon already gone the call has nothing to remove and must not fail, as it may run
    // again at a later entry.
    MakeHub()->TryRemoveBananaFromInventory();
    EXPECT_TRUE(profile.system->GetGearData().empty());
}

TEST_F(HubEntryStepsTest, TheCountryIsKeptOnceFoundAndAFailedLookupGivesTheFallback) {
    const struct {
        CountryDetectionResult answer;
        const char* code;
        const char* name;
    } cases[] = {
        {{true, "RO", "Romania", std::nullopt}, "RO", "Romania"},
        {{false, "", "", std::string("API request failed")}, "US", "United States"},
    };
    for (const auto& c : cases) {
        // Leaves the answer open until the test gives it, so the state during the lookup can be
        // checked first.
        platform::TaskCompletionSource<CountryDetectionResult> lookup;
        detectCountry = [&lookup](CancellationToken) { return lookup.GetTask(); };
        auto running = Start([](ChoreHub& h, CancellationToken t) { return h.DetectPlayerCountryInBackground(t); });
        // The lookup runs in the background, so until it answers the code is empty; the fallback
        // is not filled in ahead of time.
        EXPECT_EQ(hub->countryCode(), "") << "a leaderboard opened now gets no code";
        lookup.TrySetResult(c.answer);
        ASSERT_TRUE(Finish(running));
        // A failed answer brings empty strings, and the hub keeps US and United States in their
        // place.
        EXPECT_EQ(hub->countryCode(), c.code);
        EXPECT_EQ(hub->countryName(), c.name);
    }
}

TEST_F(HubEntryStepsTest, AHubLeftDuringTheCountryLookupReportsNothingButOtherFailuresReportWithTheirLabel) {
    std::vector<std::exception_ptr> unobserved;
    platform::UnobservedExceptions::SetListener([&](const std::exception_ptr& error) { unobserved.push_back(error); });
    // Cancellations would now reach the listener too. Without this, the empty list below would not
    // show that the hub ends its own cancelled lookup quietly.
    platform::UnobservedExceptions::SetPropagateOperationCanceled(true);

    detectCountry = [](CancellationToken t) -> Task<CountryDetectionResult> {
        // This lookup ends only through its token, like a request still open when the player
        // leaves.
        co_await platform::Never(t);
        co_return CountryDetectionResult{};
    };
    MakeHub();
    TaskExtensions::Forget(hub->DetectPlayerCountryInBackground(token.Token()), "GameStateMetagame19");
    runtime.Step(0.05);
    // Cancels the hub's token while the lookup waits; the frames after it give an escaped
    // exception time to reach the listener.
    token.Cancel();
    for (int i = 0; i < 3; ++i) runtime.Step(0.05);
    EXPECT_TRUE(unobserved.empty());
    EXPECT_EQ(hub->countryCode(), "");

    detectCountry = [](CancellationToken) -> Task<CountryDetectionResult> {
        throw platform::InvalidOperationException("lookup broke");
        // Never reached, but a co_return makes the lambda a coroutine. The exception then goes
        // into the returned task instead of being thrown straight at the caller.
        co_return CountryDetectionResult{};
    };
    // The new lookup reaches the hub only through a new MakeHub call.
    MakeHub();
    // The fixture's token is already cancelled, and with it the failure could be taken for a
    // player who left.
    platform::CancellationTokenSource second;
    TaskExtensions::Forget(hub->DetectPlayerCountryInBackground(second.Token()), "GameStateMetagame19");
    for (int i = 0; i < 3; ++i) runtime.Step(0.05);
    ASSERT_EQ(unobserved.size(), 1u);
    try {
        // The listener gets only an exception pointer, so it is thrown again to check its type.
        // The failure has to arrive wrapped, carrying the label that was given to Forget.
        std::rethrow_exception(unobserved[0]);
    } catch (const ForgotTaskException& error) {
        EXPECT_EQ(error.Context(), "GameStateMetagame19");
    } catch (...) {
        ADD_FAILURE() << "not a forgotten task's failure";
    }
}

}  // namespace quorvex::tests::HubEntryStepsTest
