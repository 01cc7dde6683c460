/*
 * Runs quest rows, reward chests, token bars and page tabs against a spawned quests panel. The
 * fixture clones rows from quest definitions, resolves the panel's template and finds widgets by
 * their path in the hierarchy. Claimed chests live in a set that a predicate reads, and the tests
 * pass this predicate to the panel's glow, fast-forward and animation calls. Which page is shown
 * matters throughout: glows and texts on a hidden page do not take effect there, so tests switch
 * screens before checking them.
 */
#include <gtest/gtest.h>

#include "platform/tasks/CancellationToken.h"

#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "src/Shared/Templates/TemplateTestSupport.h"

namespace quorvex::tests::QuestComponentsTest {

namespace {

using testing::Child;
using testing::ComponentAt;

// The defaults give a quest with a title key and a single reward, so a test spells out only the
// fields it is about.
QuestDefinition Quest(std::string id, QuestType type, int32_t pointsNeeded, std::string title = "QUEST.KILL",
                      std::string reward = "gems:5") {
    QuestDefinition quest;
    quest.id = std::move(id);
    quest.questType = type;
    quest.pointsNeeded = pointsNeeded;
    quest.titleLocXKey = std::move(title);
    quest.rewardResourceString = std::move(reward);
    return quest;
}

// The world is declared first because the panel is spawned through it, and info and view are then
// looked up on that panel.
struct QuestComponentsTest : ::testing::Test {
    testing::TemplateWorld world;
    platform::GameObject* panel = world.Spawn("QuestsPanel");
    QuestInfoComponent* info = panel->GetComponent<QuestInfoComponent>();
    DynamicTemplate* view = panel->GetComponent<DynamicTemplate>();
    TemplateDataBag bag;
    std::set<std::pair<QuestType, int32_t>> claimedChests;
    // The set is read at call time, so a test may fill claimedChests after the fixture is built.
    QuestInfoComponent::IsChestClaimed isClaimed = [this](QuestType type, int32_t index) {
        return claimedChests.contains({type, index});
    };

    // The panel picks the row template and its parent by quest type. The clone is placed under
    // that parent and given its quest before the panel is resolved.
    QuestComponent* AddRow(const QuestDefinition& quest, int32_t progress) {
        auto [rowTemplate, parent] = info->GetSpawnInfoByQuestType(quest.questType);
        auto* row = platform::Instantiate(rowTemplate, parent->transform());
        row->InitializeQuest(quest, progress);
        return row;
    }
    // The daily page is shown first, then the view is initialised, injected and resolved in that
    // order. The errors are returned, so a test can require that there are none.
    std::vector<ResolveError> ResolvePanel() {
        info->SwitchToScreen(QuestType::Daily);
        view->Initialize();
        world.Inject(*view, bag);
        return view->Resolve();
    }
    // Visibility is read from each button's parent, as that is the object switched on and off. If
    // both were shown the result would be "claimgo", so a match on "go" also proves that the claim
    // button is hidden.
    static std::string Buttons(QuestComponent* row) {
        std::string shown;
        if (row->claimButton()->transform()->parent()->gameObject()->activeSelf()) shown += "claim";
        if (row->goNowButton()->transform()->parent()->gameObject()->activeSelf()) shown += "go";
        return shown.empty() ? "none" : shown;
    }
    // Chest numbers start at 1: page "Weeklies" and index 2 give "Weeklies/Chests/Chest2".
    QuestChest* Chest(const char* page, int index) {
        return ComponentAt<QuestChest>(panel, std::string(page) + "/Chests/Chest" + std::to_string(index));
    }
    bool Glowing(const char* page, int index) {
        // The asset is checked for null before its name is read. A chest playing its opening clip
        // does not count as glowing.
        auto* player = Chest(page, index)->TimelinePlayer();
        return player->playableAsset() && player->playableAsset()->name == "ChestGlow" && player->IsPlaying();
    }
};

TEST_F(QuestComponentsTest, RowsShowTheirButtonsByProgressAndClaim) {
    world.localization.texts = {{"QUEST.KILL", "Kill slimes"}};
    QuestComponent* running = AddRow(Quest("q1", QuestType::Daily, 5), 3);
    QuestComponent* done = AddRow(Quest("q2", QuestType::Daily, 5, "QUEST.KILL", "coins:40+gems:2"), 5);
    EXPECT_EQ(ResolvePanel().size(), 0u);
    EXPECT_EQ(Buttons(running), "go");
    EXPECT_EQ(Buttons(done), "claim");
    EXPECT_TRUE(done->isCompleted);
    // Claiming takes effect at once, without resolving the panel again.
    done->SetClaimed(true);
    EXPECT_EQ(Buttons(done), "none");

    EXPECT_EQ(ComponentAt<platform::TextLabel>(running->gameObject(), "Title")->text(), "Kill slimes");
    EXPECT_EQ(done->claimButton()->resource(), "coins:40+gems:2");
    EXPECT_EQ(done->questId(), "q2");
    // The reward "coins:40+gems:2" holds two resources, so the extra slot is needed as well.
    EXPECT_TRUE(Child(done->gameObject(), "Reward/ExtraSlot")->activeSelf());
    EXPECT_EQ(done->GetTitleComponentKey(), "Title.Text");
    EXPECT_EQ(done->GetResourceGroupComponentKey(), "Reward.Resource");
}

TEST_F(QuestComponentsTest, AnAchievementTitleIsAFormatOfItsTarget) {
    // The achievement title takes the points needed as its argument, and N0 groups the thousands:
    // 1500 becomes "1,500".
    world.localization.texts = {{"ACH.KILLS", "Defeat {0:N0} enemies"}};
    QuestComponent* row = AddRow(Quest("a1", QuestType::Achievement, 1500, "ACH.KILLS"), 0);
    EXPECT_EQ(ResolvePanel().size(), 0u);
    EXPECT_EQ(ComponentAt<platform::TextLabel>(row->gameObject(), "Title")->text(), "Defeat 1,500 enemies");
}

TEST_F(QuestComponentsTest, ARowAloneShowsItsProgressAndKeepsATitleWithoutKey) {
    QuestComponent* row = AddRow(Quest("q1", QuestType::Daily, 4, "", ""), 3);
    // InitializeQuest alone has filled the bar here, 3 / 4 = 0.75; neither the panel nor the row
    // has been resolved yet.
    EXPECT_FLOAT_EQ(row->_progressBarComponent.Get()->progressBar()->Value(), 0.75f);
    EXPECT_EQ(ComponentAt<platform::TextLabel>(row->gameObject(), "Progress/Bar/Label")->text(), "3/4");
    auto* title = ComponentAt<platform::TextLabel>(row->gameObject(), "Title");
    // The text is set after the row was initialised with an empty title key, so a resolve that
    // wrote a title would replace it.
    title->SetText("as made");
    row->Inject(world.Providers(), &bag, nullptr);
    row->Resolve();
    EXPECT_EQ(title->text(), "as made");
}

TEST_F(QuestComponentsTest, ChestsAreReachedInWholeStepsOfTheBar) {
    struct Case {
        QuestType type;
        int32_t chest;
        int32_t tokens;
        bool claimable;
    };
    // The step is 100 divided by the number of chests in whole numbers. Four weekly chests give
    // 25, so 60 tokens reach chests 1 and 2 but not 3, which needs 75. Three daily chests give 33,
    // so the last one needs 99 and not 100.
    const Case cases[] = {
        {QuestType::Weekly, 1, 60, true}, {QuestType::Weekly, 2, 60, true}, {QuestType::Weekly, 3, 60, false},
        {QuestType::Daily, 3, 99, true},  {QuestType::Daily, 3, 98, false}, {QuestType::Achievement, 4, 100, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(info->CanClaimChest(c.type, c.chest, c.tokens), c.claimable)
            << static_cast<int>(c.type) << " chest " << c.chest << " tokens " << c.tokens;
    }
}

// Step 100 / 0 would divide by zero: a bar without chests has nothing to claim.
TEST_F(QuestComponentsTest, ABarWithoutChestsHasNothingToClaim) {
    info->_weeklyChests.clear();
    for (int32_t tokens : {0, 50, 100, 1000}) EXPECT_FALSE(info->CanClaimChest(QuestType::Weekly, 1, tokens)) << tokens;
    // The emptied page is shown before the animation calls, since a hidden page would not be lit
    // anyway and the check would prove little.
    info->SwitchToScreen(QuestType::Weekly);
    EXPECT_NO_THROW(info->UpdateChestGlowAnimations(QuestType::Weekly, 100, isClaimed));
    EXPECT_NO_THROW(info->FastForwardClaimedChests(QuestType::Weekly, isClaimed));
}

TEST_F(QuestComponentsTest, ReachableUnclaimedChestsGlowOnTheShownPageOnly) {
    claimedChests = {{QuestType::Weekly, 1}};
    info->SwitchToScreen(QuestType::Daily);
    info->UpdateChestGlowAnimations(QuestType::Weekly, 60, isClaimed);
    EXPECT_FALSE(Glowing("Weeklies", 2)) << "the weekly page is hidden";

    info->SwitchToScreen(QuestType::Weekly);
    EXPECT_FALSE(Child(panel, "Dailies")->activeSelf());
    info->UpdateChestGlowAnimations(QuestType::Weekly, 60, isClaimed);
    // 60 tokens reach the first two chests. Chest 1 is already claimed, so only chest 2 glows.
    EXPECT_EQ((std::vector<bool>{Glowing("Weeklies", 1), Glowing("Weeklies", 2), Glowing("Weeklies", 3), Glowing("Weeklies", 4)}),
              (std::vector<bool>{false, true, false, false}));

    info->FastForwardClaimedChests(QuestType::Weekly, isClaimed);
    auto* opened = Chest("Weeklies", 1)->TimelinePlayer();
    EXPECT_EQ(opened->playableAsset()->name, "ChestOpen");
    // No frame has been stepped since the call, so a time of 0.5 means that the clip was moved
    // there directly instead of being played.
    EXPECT_DOUBLE_EQ(opened->time(), 0.5);
    EXPECT_FALSE(Child(Chest("Weeklies", 1)->gameObject(), "Glow")->activeSelf());
}

TEST_F(QuestComponentsTest, TokenBarsAnimateToAFullBarAndThenLightTheChests) {
    info->SwitchToScreen(QuestType::Daily);
    auto* bar = info->_dailyProgressBar.Get()->progressBar();
    info->SetProgressBarValue(QuestType::Daily, 40, 40);
    EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
    // The target of 130 lies beyond the bar's end at 100, so the ratio has to stop at 1.
    info->AnimateProgressBarValue(QuestType::Daily, 40, 130, isClaimed, {});
    world.runtime.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
    // The chests wait for the bar: after the first frame it still stands at its starting 40, and
    // the third chest is not lit yet.
    EXPECT_FALSE(Glowing("Dailies", 3));
    for (int i = 0; i < 10; ++i) world.runtime.Step(0.2);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_TRUE(Glowing("Dailies", 1) && Glowing("Dailies", 2) && Glowing("Dailies", 3));
    // Achievements have no token bar, which is reported as a null pointer in the third element.
    EXPECT_EQ(std::get<2>(info->GetProgressBarValues(QuestType::Achievement, 1, 2)), nullptr);
}

TEST_F(QuestComponentsTest, FinishedTextsCountersAndTabs) {
    ResolvePanel();
    info->UpdateAllFinishedTextComponents([](QuestType type) { return type == QuestType::Daily; });
    EXPECT_TRUE(Child(panel, "Dailies/DailiesFinishedText")->activeSelf());
    EXPECT_FALSE(Child(panel, "Weeklies/WeekliesFinishedText")->activeSelf());
    EXPECT_FALSE(Child(panel, "Achievements/AchievementsFinishedText")->activeSelf());

    DynamicComponent* counter = info->GetQuestTokensDC(QuestType::Weekly);
    // The key is built from the counter's own id, so this bag feeds just that component, which is
    // then resolved apart from the panel.
    TemplateDataBag counterBag{{counter->GetId() + ".Text", "45"}};
    counter->UpdateData(&counterBag);
    counter->Resolve();
    auto* counterLabel = ComponentAt<platform::TextLabel>(panel, "Weeklies/WeeklyQuestTokens");
    EXPECT_EQ(counterLabel->text(), "") << "a text on a hidden page waits until it is shown";
    // Showing the page is enough to bring the waiting text in; no second resolve is needed.
    info->SwitchToScreen(QuestType::Weekly);
    EXPECT_EQ(counterLabel->text(), "45");
    EXPECT_EQ(info->GetQuestTokensDC(QuestType::Achievement), nullptr);

    EXPECT_EQ(info->GetNavigationButton(QuestType::Weekly)->GetId(), "WeekliesButton");
    info->GetNavigationButton(QuestType::Weekly)->EnableRedPip();
    EXPECT_TRUE(Child(panel, "WeekliesButton/RedPip")->activeSelf());
    info->SwitchToScreen(QuestType::Achievement);
    EXPECT_TRUE(Child(panel, "Achievements")->activeSelf());
    EXPECT_FALSE(Child(panel, "Dailies")->activeSelf());
    // A value outside the enumeration yields null instead of an exception.
    EXPECT_EQ(info->GetScreenByQuestType(static_cast<QuestType>(7)), nullptr);
}

TEST_F(QuestComponentsTest, AChestOpeningPlaysInTheBackground) {
    info->PlayChestOpenAnimation(QuestType::Daily, 2, {});
    auto* player = Chest("Dailies", 2)->TimelinePlayer();
    EXPECT_EQ(player->playableAsset()->name, "ChestOpen");
    // The call returns while the clip is still running; one second of frames is enough for it to
    // end.
    EXPECT_TRUE(player->IsPlaying());
    for (int i = 0; i < 5; ++i) world.runtime.Step(0.2);
    EXPECT_FALSE(player->IsPlaying());
    // The daily page has three chests counted from 1, so 4 is the first index past the end.
    EXPECT_THROW(info->PlayChestOpenAnimation(QuestType::Daily, 4, {}), platform::ArgumentOutOfRangeException);
}

}  // namespace

}  // namespace quorvex::tests::QuestComponentsTest
