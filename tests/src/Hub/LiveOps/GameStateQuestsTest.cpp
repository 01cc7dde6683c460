/*
 * Runs the quests state in a real game manager and checks what reaches the quests system, the
 * wallet, the reward views and the analytics. The fixture starts a campaign whose event names the
 * quests template, then Push opens the state and hands back its task, which completes when the
 * popup closes. Tests change the fake quests system between taps, and a tap needs frames after it
 * before its effect can be read.
 */
#include "Hub/LiveOps/GameStateQuests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Resource/SimpleResourceGroup.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "src/Hub/LiveOps/SellXStateWorld.h"

namespace quorvex::tests::GameStateQuestsTest {

namespace {

constexpr const char* Quests = "sellx_quests";

struct GameStateQuestsTest : ::testing::Test {
    sellxstates::World world;
    std::shared_ptr<sellxstates::FakeQuests> quests = std::make_shared<sellxstates::FakeQuests>();
    std::shared_ptr<SellXQuestsEvent> evt;
    // Shared with the pushed context, so the chosen destination can still be read here after the
    // state has ended.
    std::shared_ptr<GameStateQuestsResults> results = std::make_shared<GameStateQuestsResults>();

    // The template has to be known under the name the event carries, and the state registered
    // before a push can resolve it. A failed cast to the quests event ends the test here, since
    // gtest skips the body after a fatal failure in SetUp.
    void SetUp() override {
        world.popups.AddTemplate(Quests, "Resources/SellX/Templates/sellx_quests");
        world.Start([this](platform::ContainerBuilder& builder) { world.RegisterQuestsState(builder, quests); });
        auto event = sellxworld::Event("Quests", "QuestsEvent");
        event.TemplateAssetId = Quests;
        world.StartCampaign({event});
        evt = std::dynamic_pointer_cast<SellXQuestsEvent>(world.engine.EventNamed("Spring", "Quests"));
        ASSERT_NE(evt, nullptr);
        QuestDefinition definition;
        definition.id = "daily_kills";
        definition.titleLocXKey = "QUEST.KILLS";
        definition.questType = QuestType::Daily;
        definition.toScreen = MainScreenTo::ToEvolve;
        quests->definition = definition;
    }
    // Ten frames of 0.05 s give the popup half a second to open, so tests can use quests->row
    // straight afterwards.
    platform::Task<> Push() {
        GameStateQuests::Context ctx;
        ctx.evt = evt;
        ctx.placement = "quests badge tapped";
        ctx.results = results;
        auto pushed = world.manager->EnqueuePushState<GameStateQuests>(std::move(ctx));
        world.Frames(10);
        return pushed;
    }
    // Expects exactly one close report. For none or several it returns a text such as "<2
    // reports>", so a failed comparison shows the count and a duplicate cannot slip through.
    std::string CloseSource() {
        auto closed = world.analytics->Named("sellx_quests_closed");
        if (closed.size() != 1) return "<" + std::to_string(closed.size()) + " reports>";
        return std::any_cast<std::string>(closed[0].at("close_source"));
    }
    int Count(const std::string& call) { return static_cast<int>(std::count(quests->calls.begin(), quests->calls.end(), call)); }
    // The row in the path is the copy that FakeQuests::SetupQuests puts under Dailies/Rows, so it
    // can be tapped once the state has set up its quests.
    void TapRow(const std::string& button) { world.Tap(Quests, "Dailies/Rows/QuestRow(Clone)/" + button); }
};

TEST_F(GameStateQuestsTest, ClaimingOneQuestClaimsItsTypeAsOnePresentationAndPaysTheOtherRewardsOnce) {
    auto pushed = Push();
    ASSERT_NE(quests->row, nullptr);
    EXPECT_EQ(world.analytics->Named("sellx_quests_opened").size(), 1u);
    quests->row->isCompleted = true;
    // The two entries hold three items, two of them coins. They are presented as three, unmerged,
    // and the coins add up to 100 + 50 = 150 in the wallet.
    quests->claimable[QuestType::Daily] = {"coins:100+questtokens:5", "coins:50"};
    TapRow("ClaimHolder/ClaimButton");
    world.Frames(3);
    ASSERT_EQ(world.popups.rewards->presented.size(), 1u);
    EXPECT_EQ(world.popups.rewards->presented[0]->titleText, "<QUEST.KILLS>") << "under the clicked quest's title";
    EXPECT_EQ(world.popups.rewards->presented[0]->resourceGroup->Items().size(), 3u);
    EXPECT_EQ(Count("ClaimAll 0"), 1);
    EXPECT_EQ(world.popups.wallet->balance[(ResourceKey{ResourceType::Coins, "Coins"})], 150);
    for (const auto& [key, amount] : world.popups.wallet->balance) EXPECT_NE(key.first, ResourceType::QuestToken) << "tokens are the quests system's";
    EXPECT_FALSE(pushed.IsCompleted());

    // The fake keeps its claimable list after a claim, so the test has to empty it itself.
    quests->claimable.clear();
    TapRow("ClaimHolder/ClaimButton");
    world.Frames(3);
    EXPECT_EQ(world.popups.rewards->presented.size(), 1u) << "a type with nothing claimable does nothing";
    EXPECT_EQ(Count("ClaimAll 0"), 1);
}

TEST_F(GameStateQuestsTest, AClaimCutOffWhileItsRewardsShowPaysNothingAndStaysClaimable) {
    auto pushed = Push();
    ASSERT_NE(quests->row, nullptr);
    quests->row->isCompleted = true;
    quests->claimable[QuestType::Daily] = {"coins:100"};
    // The presentation does not end by itself, which holds the claim between showing its rewards
    // and paying them.
    world.popups.rewards->ending = fakes::RewardViews::Ending::LastsUntilCancelled;
    TapRow("ClaimHolder/ClaimButton");
    world.Frames(3);
    ASSERT_EQ(world.popups.rewards->presented.size(), 1u);
    EXPECT_EQ(Count("ClaimAll 0"), 0);
    EXPECT_EQ(world.popups.wallet->balance[(ResourceKey{ResourceType::Coins, "Coins"})], 0) << "paid with the claim, not before it";
}

TEST_F(GameStateQuestsTest, AChestClaimsOnlyWhenItsTokensAreReachedAndIsOnRecordBeforeItsReward) {
    auto pushed = Push();
    const auto chest = [&] { world.Tap(Quests, "Dailies/Chests/Chest1/Daily_Chest_1"); };
    const ResourceKey coins{ResourceType::Coins, "Coins"};
    // The hook below runs inside ClaimChest and notes how many wallet requests exist at that
    // moment. Starting from 99 makes the later check against 0 fail if the hook did not run.
    size_t grantsAtClaim = 99;
    quests->onClaimChest = [&] { grantsAtClaim = world.popups.wallet->requests.size(); };

    quests->tokens[QuestType::Daily] = 0;
    chest();
    world.Frames(5);
    EXPECT_EQ(Count("ClaimChest 0 1"), 0) << "the threshold is not met";
    EXPECT_TRUE(world.popups.wallet->requests.empty()) << "the click is consumed";

    quests->tokens[QuestType::Daily] = 1000;
    chest();
    world.Frames(10);
    EXPECT_EQ(Count("ClaimChest 0 1"), 1);
    EXPECT_EQ(grantsAtClaim, 0u) << "recorded before the chest button's grant";
    EXPECT_EQ(world.popups.wallet->balance[coins], 100);

    // FakeQuests now lists this chest as claimed. The tokens still suffice, so the unchanged
    // balance comes from the claimed state alone.
    chest();
    world.Frames(10);
    EXPECT_EQ(Count("ClaimChest 0 1"), 1) << "a claimed chest consumes the click";
    EXPECT_EQ(world.popups.wallet->balance[coins], 100);
    EXPECT_FALSE(pushed.IsCompleted());
}

TEST_F(GameStateQuestsTest, GoNowLeavesWithTheDestinationAndAnUnknownQuestStays) {
    auto pushed = Push();
    auto known = quests->definition;
    quests->definition.reset();
    TapRow("GoNowHolder/GoNowButton");
    world.Frames(3);
    EXPECT_FALSE(pushed.IsCompleted());
    EXPECT_FALSE(results->targetScreen.has_value());

    quests->definition = known;
    TapRow("GoNowHolder/GoNowButton");
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_EQ(results->targetScreen, MainScreenTo::ToEvolve);
    EXPECT_EQ(CloseSource(), "go_now");
    EXPECT_EQ(Count("Cleanup"), 1);
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

TEST_F(GameStateQuestsTest, TheBackKeyClaimsNothingAndClosesWithItsSource) {
    auto pushed = Push();
    quests->row->isCompleted = true;
    quests->claimable[QuestType::Daily] = {"coins:100"};
    world.BackKey();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_EQ(CloseSource(), "back_button");
    EXPECT_EQ(Count("ClaimAll 0"), 0);
    EXPECT_TRUE(world.popups.rewards->presented.empty());
}

TEST_F(GameStateQuestsTest, TheCloseButtonAndTheEventsEndAreTheirOwnSources) {
    auto pushed = Push();
    world.Tap(Quests, "CloseButton");
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_EQ(CloseSource(), "close_button");

    // CloseSource wants a single close report, so the first popup's reports are dropped before the
    // second one opens.
    world.analytics->events.clear();
    auto again = Push();
    // Moves the clock past the event's end while the popup is open; the frames after it let the
    // state notice.
    world.engine.clock->now = sellxworld::Utc(2025, 3, 9);
    world.Frames(30);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(CloseSource(), "event_expired");
}

}  // namespace

}  // namespace quorvex::tests::GameStateQuestsTest
