/*
 * Runs the hub's level-up chore against a real profile, real wallets and the real resource bar,
 * and checks what it stores, spends, shows and reports. The fixture wires the collaborators; a
 * test then sets the experience or the post-game data, builds a chore over the dependencies and
 * the host, and steps the runtime until the returned task ends. Results are read back from the
 * profile, the wallets, the bar's text and the requests kept by the fakes. Time moves only when
 * the runtime is stepped, so a test can look at the state in the middle of a fill.
 */
#include "Hub/State/HubLevelRewards.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "Contracts/IRewardViewSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "RewardFakes.h"
#include "UI/ProgressBarWidget.h"
#include "UI/UIRootService.h"
#include "Utils/TransactionDetailsHelper.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/CountingHandle.h"
#include "support/FakeHandlers.h"
#include "support/FakeRewardViews.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::HubLevelRewardsTest {

using platform::CancellationToken;
using platform::Task;

// The hub that holds the chore: the level's post-game resources the test sets, the hub's screens
// and resource bar, and no fly-to targets.
class LevelRewardsHost final : public IHubLevelRewardsHost {
public:
    // Handed out by reference, so it has to be filled before the chore reads it.
    PostGameResourcesData post;
    IScreenSystem* screens = nullptr;
    // Null is a case of its own: the chore then stores the progress without showing a fill.
    MetagameResourceHudScreen* bar = nullptr;

    std::shared_ptr<void> HubLifetime() override { return nullptr; }
    const PostGameResourcesData& postGameResources() const override { return post; }
    HubReferences CurrentHubReferences() const override { return {}; }
    IScreenSystem* metagameScreenSystem() const override { return screens; }
    MetagameResourceHudScreen* resourceHudScreen() const override { return bar; }
    IResourceLocatorsController* resourceLocatorsController() const override { return nullptr; }
};

// Each dispensed currency begins its gain in the wallets; the presentation completes it.
class WalletDispenser final : public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    explicit WalletDispenser(std::shared_ptr<rewardfakes::Wallets> wallets) : _wallets(std::move(wallets)) {}
    // Kept in order of arrival, so that a test can tell one grouped request from several single
    // ones.
    std::vector<ResourceDispenseRequest> requests;
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override {
        requests.push_back(request);
        ResourceDispenseResponse response;
        // Each item gets its own open gain, and its handle is filed under the item's type and key.
        // The wallet is looked up by type with an empty key, whatever key the item carries.
        for (const auto& item : request.resourceGroup->Items())
            response.completeHandles[{item->GetResourceType(), item->Key()}] =
                _wallets->GetWallet(item->GetResourceType(), "")
                    ->BeginTransaction(
                        TransactionDetailsHelper::Gain(item->Amount(), item->Amount(), request.source, {}));
        return response;
    }

private:
    std::shared_ptr<rewardfakes::Wallets> _wallets;
};

using AnalyticsHandler = fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// The chore alone over a real profile at live chapter 1, level 1 with 30 progress, real wallets,
// parser and converter, the hub's screen system over the shipped templates with its real resource
// bar, and the level table {1: 0, 2: 100 with coins, 3: 150 with gems, 4: 200}.
struct HubLevelRewardsTest : ::testing::Test {
    // Stays the first member: the initializers below already ask for Runtime::Current(), and
    // members are destroyed in reverse order, so the runtime also outlives everything built on it.
    platform::Runtime runtime;
    // A profile of six chapters, so that it keeps its live chapter.
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    // One ProfileServices object fills four of the constructor's places, so whatever these parts
    // share sits in a single instance.
    std::shared_ptr<PlayerStateSystem> profile = std::make_shared<PlayerStateSystem>(PlayerStateSystemDependencies{
        storage, profileServices, profileServices, profileServices,
        std::make_shared<platform::Broker<PlayerStateChangedMessage>>(),
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>(), profileServices,
        fakes::RecordTable<ChapterData>::Blank(6), platform::Runtime::Current().persistentDataFolder(), nullptr});
    support::ResourceTables tables;
    // The wallets made here and in SetExperience publish to this one broker, so a single
    // subscription hears them all.
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currency =
        std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    // Shared by the chore, as its inventory, and by the dispenser, so a gain the dispenser opens
    // lands in the wallets the tests read.
    std::shared_ptr<rewardfakes::Wallets> wallets = std::make_shared<rewardfakes::Wallets>();
    std::shared_ptr<WalletDispenser> dispenser = std::make_shared<WalletDispenser>(wallets);
    std::shared_ptr<fakes::RewardViews> views = std::make_shared<fakes::RewardViews>();
    std::shared_ptr<AnalyticsHandler> analytics = std::make_shared<AnalyticsHandler>();
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<PlayerLevelConfiguration> levels = std::make_shared<PlayerLevelConfiguration>();
    std::shared_ptr<MetagameScreenSystem> screens;
    MetagameResourceHudScreen* resources = nullptr;
    platform::TextLabel* barText = nullptr;
    // Grows for the whole test and is not cleared between the cases of a loop, so sums over it
    // cover the earlier cases too.
    std::vector<CurrencyChangedMessage> changes;
    platform::Subscription changesSubscription;
    LevelRewardsHost host;
    HubLevelRewards::Dependencies deps;
    // Ends the chore's waits. The destructor cancels it, which lets a chore that is still waiting
    // finish.
    platform::CancellationTokenSource token;

    HubLevelRewardsTest() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        tables.rounding->allowanceRoundingData = {{"default", 0, 1}};
        // The key is the level reached, the number is the experience it costs from the level
        // before, and the text is its reward. Going from level 1 to 3 therefore costs 100 + 150 =
        // 250 and pays coins:40 and gems:5.
        levels->levels.Set(1, {0, ""});
        levels->levels.Set(2, {100, "coins:40"});
        levels->levels.Set(3, {150, "gems:5"});
        levels->levels.Set(4, {200, ""});
        // Echoes the key, so a title check shows which key was asked for and needs no real texts.
        localization->answer = [](const LocalizedStringRequest& request) {
            return LocalizedStringResponse{"L(" + request.key + ")"};
        };
        // Each currency named in the level table needs its entry here, because Wallet() and the
        // checks use at(), which throws for an absent type.
        for (ResourceType type : {ResourceType::Experience, ResourceType::Coins, ResourceType::Gems})
            wallets->wallets[type] = std::make_shared<PlayerWallet>(0, type, currency, "", nullptr, int64_t{1} << 50);
        changesSubscription =
            currency->Subscribe([this](const CurrencyChangedMessage& message) { changes.push_back(message); });

        screens = std::make_shared<MetagameScreenSystem>(
            platform::BuiltinAssets::Load<MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration"), nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
        resources = screens->CreateScreen<MetagameResourceHudScreen>();
        resources->ShowAllImmediate();
        // A text on the level bar tells its value and maximum; each fill takes a second.
        ProgressBarWidget* bar = resources->_playerLevelProgressBar.Get();
        // The label sits on an object of its own, so the destructor destroys it by name as a
        // separate step.
        barText = platform::GameObject::Create("LevelBarText")->AddComponent<platform::TextLabel>();
        bar->textComponent = barText;
        // With frames of 0.05 a fill spans about twenty steps. Two steps therefore leave it
        // unfinished, which the cancellation cases need, while the 400 frames of Finish leave room
        // for several fills.
        bar->fillAnimationCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        host.screens = screens.get();
        host.bar = resources;

        deps.playerLevels = platform::ObjectRef<PlayerLevelConfiguration>(levels);
        deps.playerInventory = wallets;
        deps.playerStateSystem = profile;
        deps.analytics = analytics;
        deps.resourceParser = tables.Parser(nullptr);
        deps.converter = tables.Converter();
        deps.resourceDispenser = dispenser;
        deps.localizedStrings = localization;
        deps.rewardView = views;
        // The starting point for tests that do not set the profile themselves.
        SetProfile(1, 1, 30);
    }
    // The subscription goes first because its callback writes into this fixture. The token is
    // cancelled and one frame is run while the screens still exist, so a waiting chore can end
    // before the things it uses are disposed.
    ~HubLevelRewardsTest() override {
        changesSubscription.Dispose();
        profile->Dispose();
        token.Cancel();
        runtime.Step();
        screens->Dispose();
        platform::Object::Destroy(barText->gameObject());
        runtime.Step();
    }

    // Copies the current state, changes three fields and writes the whole back, so the rest of the
    // profile is kept. The wallets are not touched; the experience has to be set separately.
    void SetProfile(int32_t liveChapter, int32_t level, int32_t progress) {
        PlayerState state = profile->State();
        state.currentLiveChapter = liveChapter;
        state.playerLevel = level;
        state.playerLevelProgress = progress;
        profile->Invoke(PlayerStateOverwriteRequest{state});
    }
    // Puts a new wallet in place of the old one instead of adding to it, so nothing from an
    // earlier case carries over. Call it before the chore starts, as a wallet pointer taken
    // earlier would no longer be the one in the map.
    void SetExperience(int64_t amount) {
        wallets->wallets[ResourceType::Experience] =
            std::make_shared<PlayerWallet>(amount, ResourceType::Experience, currency, "", nullptr, int64_t{1} << 50);
    }
    int64_t Wallet(ResourceType type) const { return wallets->wallets.at(type)->GetTotalAmount(); }
    // Steps at most 400 × 0.05 = 20 seconds of runtime time. Running out of frames returns false,
    // so a chore that hangs fails its assertion and does not block the run; GetResult is reached
    // only after completion.
    bool Finish(const Task<>& task, int frames = 400) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        if (task.IsCompleted()) task.GetResult();
        return task.IsCompleted();
    }
    // Lists the levels in the order they were reported. The property must be present and hold
    // exactly an int32_t, since at() and any_cast throw otherwise.
    std::vector<int32_t> LevelUpReports() const {
        std::vector<int32_t> reached;
        for (const auto& request : analytics->requests)
            if (request.eventName == "player leveled up")
                reached.push_back(std::any_cast<int32_t>(request.eventProperties.at("player_level_up")));
        return reached;
    }
    // Adds up the negative experience changes as a positive number. Counting the Logic phase alone
    // keeps a spend from being added again if another phase announces it too.
    int64_t ExperienceSpent() const {
        int64_t spent = 0;
        for (const auto& change : changes)
            if (change.wallet == ResourceType::Experience && change.updatePhase == PlayerWalletUpdate::Logic &&
                change.delta < 0)
                spent -= change.delta;
        return spent;
    }
};

// A gain short of the next level fills the bar from the stored progress and stores the new total;
// without the bar it is stored all the same, and before the first chapter nothing is counted.
TEST_F(HubLevelRewardsTest, AGainShortOfTheNextLevelFillsTheBarAndIsStoredAsProgress) {
    // The wallet holds the total within the level, not an addition to the stored progress: with 30
    // stored and 60 in the wallet the result is 60 of 100, not 90. At chapter 0 the stored 30
    // stays as it was.
    const struct {
        const char* name;
        int32_t liveChapter;
        bool withBar;
        bool fills;
        int32_t progressAfter;
        const char* barAfter;
    } cases[] = {
        {"with the bar", 1, true, true, 60, "60/100"},
        {"without the bar", 1, false, false, 60, ""},
        {"before the first chapter", 0, true, false, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, because the one before may have stored 60.
        SetProfile(c.liveChapter, 1, 30);
        SetExperience(60);
        // Emptied so that an expected empty text proves that nothing wrote to the bar.
        barText->SetText("");
        host.bar = c.withBar ? resources : nullptr;
        HubLevelRewards chore(deps, host);
        Task<> gain = chore.WaitForPlayerXpGain(token.Token());
        // Looked at before any frame is stepped. Only the case with a visible fill promises to be
        // still running here; the others may complete at once.
        if (c.fills) {
            EXPECT_FALSE(gain.IsCompleted()) << "the fill is shown before the progress is stored";
            EXPECT_EQ(profile->GetPlayerLevelProgress(), 30);
        }
        ASSERT_TRUE(Finish(gain));
        EXPECT_EQ(barText->text(), c.barAfter);
        EXPECT_EQ(profile->GetPlayerLevel(), 1);
        EXPECT_EQ(profile->GetPlayerLevelProgress(), c.progressAfter);
        // No level was reached, so the experience must stay in the wallet even though the progress
        // was stored.
        EXPECT_EQ(ExperienceSpent(), 0);
        EXPECT_TRUE(views->presented.empty());
        EXPECT_TRUE(LevelUpReports().empty());
    }
}

// Of the 260, level 2 takes 100 and level 3 takes 150. The remaining 10 is both the wallet's
// balance and the progress towards the 200 of level 4; the 30 stored before is not added on top.
TEST_F(HubLevelRewardsTest, TwoLevelsReachedSpendTheirSumAndPayBothRewardsInOnePresentation) {
    SetExperience(260);
    // Gives the level text a known start, so the "3" checked below has to come from the chore.
    resources->UpdatePlayerLevel(1);
    HubLevelRewards chore(deps, host);
    ASSERT_TRUE(Finish(chore.WaitForPlayerXpGain(token.Token())));

    EXPECT_EQ(profile->GetPlayerLevel(), 3);
    EXPECT_EQ(profile->GetPlayerLevelProgress(), 10);
    EXPECT_EQ(ExperienceSpent(), 250);
    EXPECT_EQ(Wallet(ResourceType::Experience), 10);
    // One report for each level passed, in rising order, although the rewards are paid together.
    EXPECT_EQ(LevelUpReports(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(resources->_playerLevelText->text(), "3");
    EXPECT_EQ(barText->text(), "10/200");

    // Both rewards must travel in one request, which is what makes a single presentation possible.
    ASSERT_EQ(dispenser->requests.size(), 1u);
    EXPECT_EQ(dispenser->requests[0].source, "player level up reward");
    EXPECT_TRUE(dispenser->requests[0].deferred);
    ASSERT_EQ(views->presented.size(), 1u);
    EXPECT_EQ(views->presented[0]->titleText, "L(META.LEVEL_UP)");
    EXPECT_EQ(views->presented[0]->resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(wallets->wallets.at(ResourceType::Coins)->GetVisibleAmount(), 40) << "the presentation landed the grant";
    EXPECT_EQ(wallets->wallets.at(ResourceType::Gems)->GetVisibleAmount(), 5);
}

TEST_F(HubLevelRewardsTest, TheLevelsRewardsFlyInAfterTheScoreOfANewHighScoreAndEachHandleCompletes) {
    auto handle = std::make_shared<fakes::CountingHandle>();
    host.post.completeHandles[{ResourceType::Coins, ""}] = handle;
    host.post.wasNewHighScore = true;
    host.post.scoreImprovement = 12;
    HubLevelRewards chore(deps, host);
    // The chore is given an already completed task to wait on, so the sequence can begin without
    // the test having to finish it.
    ASSERT_TRUE(Finish(chore.ShowSequence(Task<>::Completed(), token.Token())));

    EXPECT_TRUE(resources->_scoreContent->activeSelf());
    // The button tells the improvement of 12 from the post-game data.
    EXPECT_EQ(resources->_scoreButtonText->text(), "12");
    ASSERT_EQ(views->presented.size(), 1u);
    EXPECT_EQ(views->presented[0]->titleText, "L(GENERIC_SCREEN_TITLE_CONGRATULATIONS)");
    EXPECT_EQ(views->presented[0]->resourceStyle, ResourceStyle::MetaRewardsSequence);
    EXPECT_EQ(handle->completions, 1)
        << "completed once the interface showed; the presentation's completion does nothing again";
}

// Each wait of the chore, on the bar, the score or a presentation, ends with its token.
TEST_F(HubLevelRewardsTest, ACancelledTokenEndsEachWait) {
    // Used only by the cases with endlessView. The others keep the fixture's own views, so this
    // list must stay empty for them.
    auto endless = std::make_shared<fakes::RewardViews>();
    endless->ending = fakes::RewardViews::Ending::LastsUntilCancelled;
    // The experience picks the wait: 60 stays inside level 1, 260 is still filling after two
    // frames, and 110 pays the 100 for level 2, leaves 10 and goes on to present coins:40. The
    // sequence cases need no experience.
    const struct {
        const char* name;
        bool sequence;
        int64_t experience;
        bool endlessView;
        bool presents;
    } cases[] = {
        {"the bar's fill", false, 60, false, false},
        {"a level-up fill", false, 260, false, false},
        {"the level-up presentation", false, 110, true, true},
        {"the score display", true, 0, false, false},
        {"the level's rewards presentation", true, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A cancelled source stays cancelled, so each case needs a new one.
        token = platform::CancellationTokenSource();
        SetProfile(1, 1, 30);
        SetExperience(c.experience);
        endless->presented.clear();
        // A copy, so the endless view of one case does not leak into the next.
        HubLevelRewards::Dependencies d = deps;
        if (c.endlessView) d.rewardView = endless;
        host.post = {};
        host.post.completeHandles[{ResourceType::Coins, ""}] = std::make_shared<fakes::CountingHandle>();
        // The score is shown before the rewards, so the presentation cases switch it off to reach
        // the wait they are meant to test.
        host.post.wasNewHighScore = !c.endlessView;
        host.post.scoreImprovement = 12;
        HubLevelRewards chore(d, host);
        Task<> running = c.sequence ? chore.ShowSequence(Task<>::Completed(), token.Token())
                                    : chore.WaitForPlayerXpGain(token.Token());
        // A level-up of 110 fills one tier at once; the endless presentation waits from the first frames on.
        for (int i = 0; i < (c.endlessView ? 60 : 2); ++i) runtime.Step(0.05);
        ASSERT_FALSE(running.IsCompleted());
        // Shows that the chore is held by the intended wait: a presentation has begun exactly in
        // the cases that name one.
        EXPECT_EQ(endless->presented.size(), c.presents ? 1u : 0u);
        // One frame after the cancel must be enough; the animation or presentation may not run on
        // to its end.
        token.Cancel();
        runtime.Step(0.05);
        EXPECT_TRUE(running.IsCompleted());
    }
}

}  // namespace quorvex::tests::HubLevelRewardsTest
