/*
 * Builds the Evolve screen, the Trials screen and the trial info popup from the shipped templates
 * and checks their layout, lookups and timelines. The common fixture owns the runtime, the
 * localization fake, the language broker and the screen system; the two derived fixtures each add
 * their own screen. Evolve tests set the acquired counts first, let frames pass and then read
 * which nodes idle and how far the content and liquid moved. Trials tests build rows by index and
 * then look them up, clear them or send a language change.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Screens/GameScreenConfiguration.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Level/Trials/TrialsScreenInfo.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "UI/UIRootService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::EvolveAndTrialsScreensTest {

namespace {

using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// The game scope's screen system over the shipped templates; a key localises to "<key>".
struct PageScreensTest : ::testing::Test {
    // Declared first and so destroyed last, after the screen system and the message broker below
    // it.
    platform::Runtime runtime;
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<platform::Broker<LanguageChangedMessage>> languages = std::make_shared<platform::Broker<LanguageChangedMessage>>();
    std::shared_ptr<GameScreenSystem> screens;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        // The services these screens do not need here are null. The broker is passed in so that a
        // test can publish a language change to the screens.
        screens = std::make_shared<GameScreenSystem>(platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"),
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, localization, languages,
                                                     std::make_shared<UIRootService>(nullptr));
    }
    // One more frame runs after the screens are disposed, while the runtime still exists, for work
    // that waits for the next frame.
    void TearDown() override {
        if (screens) screens->Dispose();
        runtime.Step();
    }
    // Steps whole frames of 0.05 s until the asked time is reached, so 0.12 runs three frames, or
    // 0.15 s. Since the sum is a binary fraction, one frame more may run.
    void Seconds(double seconds) {
        for (double done = 0; done < seconds; done += 0.05) runtime.Step(0.05);
    }
};

struct EvolveScreenTest : PageScreensTest {
    EvolveScreen* screen = nullptr;

    void SetUp() override {
        PageScreensTest::SetUp();
        screen = screens->CreateScreen<EvolveScreen>();
        ASSERT_NE(screen, nullptr);
        // The tests below depend on these sizes: 24 is used as the first index past the small
        // line, and a count of 24 or 5 as a finished line.
        ASSERT_EQ(screen->_evolveSkillComponents.size(), 24u);
        ASSERT_EQ(screen->_evolveBigSkillComponents.size(), 5u);
    }
    size_t SmallCount() const { return screen->_evolveSkillComponents.size(); }
    size_t BigCount() const { return screen->_evolveBigSkillComponents.size(); }
    // The nodes whose director plays their idle timeline, "s<i>" and "b<i>".
    std::vector<std::string> Idle() const {
        std::vector<std::string> idle;
        // Playing alone is not enough, because a node that shows its acquired timeline also plays.
        // The asset has to be the idle one too. The small line is collected first, so expected
        // lists put "s" before "b".
        auto collect = [&idle](const std::vector<platform::ObjectRef<EvolveSkillComponent>>& line, const char* tag) {
            for (size_t i = 0; i < line.size(); ++i) {
                const EvolveSkillComponent* node = line[i].Get();
                if (platform::PlayableDirector::IsPlaying(node->_director) && node->_director->playableAsset() == node->_idleTimelineAsset.Get())
                    idle.push_back(tag + std::to_string(i));
            }
        };
        collect(screen->_evolveSkillComponents, "s");
        collect(screen->_evolveBigSkillComponents, "b");
        return idle;
    }
    // Looks at the first vine image and the first box image of the node; both must carry the taken
    // sprite.
    static bool VineTaken(const EvolveSkillComponent* node) {
        return node->_takenVineImages[0]->sprite.Get() == node->_takenVineSprite.Get() &&
               node->_takenVineBoxImages[0]->sprite.Get() == node->_takenVineBoxSprite.Get();
    }
    float LiquidHeight() const { return screen->_liquidRectTransform->sizeDelta.y; }
    float ContentY() const { return screen->_content->localPosition().y; }
};

TEST_F(EvolveScreenTest, TheLayoutFollowsTheAcquiredCountsAndIdlesTheNextNodeOfEachLine) {
    // Nodes below the count are taken and the node at the count idles, so {2, 1} idles s2 and b1.
    // With {24, 5} both counts lie past the last node and none idles, while {23, 4} idles the last
    // node of each line.
    struct Case {
        int32_t small;
        int32_t big;
        std::vector<std::string> idle;
    } cases[] = {
        {0, 0, {"s0", "b0"}},
        {2, 1, {"s2", "b1"}},
        {24, 5, {}},
        {23, 4, {"s23", "b4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.small) + " small, " + std::to_string(c.big) + " big");
        // A new screen for each case, because the update moves the content and the liquid relative
        // to where the template puts them.
        screens->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
        runtime.Step();
        screen = screens->CreateScreen<EvolveScreen>();
        // Taken before the update as the starting point for the offsets checked below.
        const float contentY = ContentY();
        const float liquid = LiquidHeight();
        const float liquidWidth = screen->_liquidRectTransform->sizeDelta.x;
        screen->UpdateEvolveScreen(c.small, c.big);
        Seconds(0.3);
        // The small count alone moves the page: with 2 small and 1 big the content sits 90 lower
        // and the liquid is 92 higher.
        EXPECT_FLOAT_EQ(ContentY(), contentY - 45.0f * static_cast<float>(c.small));
        EXPECT_FLOAT_EQ(LiquidHeight(), liquid + 46.0f * static_cast<float>(c.small));
        EXPECT_FLOAT_EQ(screen->_liquidRectTransform->sizeDelta.x, liquidWidth);
        for (size_t i = 0; i < SmallCount(); ++i)
            EXPECT_EQ(VineTaken(screen->_evolveSkillComponents[i].Get()), static_cast<int32_t>(i) < c.small) << "small " << i;
        for (size_t i = 0; i < BigCount(); ++i)
            EXPECT_EQ(VineTaken(screen->_evolveBigSkillComponents[i].Get()), static_cast<int32_t>(i) < c.big) << "big " << i;
        EXPECT_EQ(Idle(), c.idle);
    }
}

TEST_F(EvolveScreenTest, ASmallAcquisitionRaisesTheLiquidAndIdlesTheNextNodeWhileABigOneLeavesTheLiquid) {
    // Leaves one big node, index 4, and the whole small line still to be acquired, so the next
    // call takes the last big node.
    screen->UpdateEvolveScreen(0, 4);
    Seconds(0.3);
    const float liquid = LiquidHeight();

    auto big = screen->PlaySkillAcquiredAnimation(false, 4, {});
    Seconds(1.0);
    ASSERT_TRUE(big.IsCompleted());
    // Reading the result brings out an exception that the completed task may hold, which
    // IsCompleted alone would not show.
    big.GetResult();
    EXPECT_FLOAT_EQ(LiquidHeight(), liquid) << "a big skill does not move the liquid";
    EXPECT_EQ(Idle(), std::vector<std::string>{"s0"}) << "the last big skill idles no node";

    // Index 0 is the node that idles at this point. After the call it holds its acquired timeline,
    // and the idle moves on to node 1.
    auto small = screen->PlaySkillAcquiredAnimation(true, 0, {});
    Seconds(1.5);
    ASSERT_TRUE(small.IsCompleted());
    small.GetResult();
    // The liquid rises by one node's step of 46, but over a curve in frames, so the test accepts a
    // range instead of the exact sum.
    EXPECT_GT(LiquidHeight(), liquid + 40.0f);
    EXPECT_LE(LiquidHeight(), liquid + 46.0f) << "the rise stops at the curve's last step below its end";
    EXPECT_EQ(screen->_evolveSkillComponents[0]->_director->playableAsset(), screen->_evolveSkillComponents[0]->_skillAcquiredTimelineAsset.Get());
    EXPECT_EQ(Idle(), std::vector<std::string>{"s1"});
}

TEST_F(EvolveScreenTest, PipsOutsideALineAreIgnoredAndTheTooltipFollowsTheNodesSide) {
    // The second argument picks the line, true for small. Here -1 and 24 lie just outside the 24
    // small nodes and 5 just outside the five big ones, while 3 is a big node and the one pip that
    // lights.
    screen->SetSkillRedPip(-1, true, true);
    screen->SetSkillRedPip(24, true, true);
    screen->SetSkillRedPip(5, false, true);
    screen->SetSkillRedPip(3, false, true);
    // Covers small nodes 3 and 5 as well, so a big index applied to the small line would be
    // caught.
    for (size_t i = 0; i < SmallCount(); ++i) EXPECT_FALSE(screen->_evolveSkillComponents[i]->_redPip->activeSelf()) << i;
    EXPECT_TRUE(screen->_evolveBigSkillComponents[3]->_redPip->activeSelf());

    EXPECT_TRUE(screen->IsClickedSmallComponentOnLeftSide(0));
    EXPECT_FALSE(screen->IsClickedSmallComponentOnLeftSide(1));
    // Addresses are compared, so the call must return the screen's own tooltip data and not a
    // copy. The side matters for small nodes; index 1 of the big line gets the big-skill tooltip.
    EXPECT_EQ(&screen->GetEvolveTooltipData(0, true), &screen->_evolveTooltipLeftSide);
    EXPECT_EQ(&screen->GetEvolveTooltipData(1, true), &screen->_evolveTooltipRightSide);
    EXPECT_EQ(&screen->GetEvolveTooltipData(1, false), &screen->_evolveTooltipBigSkill);
    EXPECT_EQ(screen->GetEvolveTooltipData(0, true).viewInfo.tooltipTemplateType, TooltipTemplateType::EvolveTooltip);
    EXPECT_EQ(screen->UpdateAndGetTooltipLocator(2, false), screen->_evolveBigSkillComponents[2]->_tooltipLocator.Get());
    EXPECT_EQ(screen->GetFirstSmallComponent(), screen->_evolveSkillComponents[0].Get());

    screen->HandleScrollRect(false);
    EXPECT_FALSE(screen->_scrollRect->enabled());
    screen->HandleScrollRect(true);
    EXPECT_TRUE(screen->_scrollRect->enabled());

    screen->UpdateBigSkillBottomVines();
    for (const auto& vine : screen->_bigSkillBottomVines) EXPECT_EQ(vine->sprite.Get(), screen->_greenVineSprite.Get());
}

TEST_F(EvolveScreenTest, DestroyingTheScreenStopsItsIdleLoopsWithoutErrors) {
    // Capturing starts before the idle loops do, so a message from any later moment of the test is
    // seen.
    GameLoggerCapture logs;
    screen->UpdateEvolveScreen(1, 1);
    Seconds(0.3);
    // Makes sure that two loops are running, or disposing the screen would have nothing to stop.
    ASSERT_EQ(Idle(), (std::vector<std::string>{"s1", "b1"}));
    screens->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    // Gives a loop that outlived its screen the frames in which it would touch the destroyed nodes
    // and log.
    Seconds(0.5);
    for (const auto& line : logs.Lines()) EXPECT_TRUE(line.level != LogLevel::Error && line.level != LogLevel::Warning) << line.message;
}

struct TrialsScreenTest : PageScreensTest {
    TrialsScreen* screen = nullptr;
    // Answers false for any chapter and difficulty. The rows take two such predicates, and this
    // one serves for both.
    TrialsScreen::TrialPredicate none = [](int32_t, TrialDifficulty) { return false; };

    void SetUp() override {
        PageScreensTest::SetUp();
        screen = screens->CreateScreen<TrialsScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // The comparison with 0 is the one flag that differs between rows, so the first chapter can be
    // told apart from the later ones.
    void Row(int32_t index) { screen->InstantiateChapterRow(none, none, true, index == 0, false, "Map " + std::to_string(index), nullptr, index); }
};

TEST_F(TrialsScreenTest, RowsAreFoundByTheirIndexAndClearedLastFirstUntilBuiltAgain) {
    // The indices have gaps on purpose: 1 is a valid position among three rows but not the index
    // of one, so its lookup must give null.
    for (int32_t index : {0, 3, 6}) Row(index);
    ASSERT_EQ(screen->RowCount(), 3u);
    ASSERT_NE(screen->GetTrialComponentByIndex(3), nullptr);
    EXPECT_EQ(screen->GetTrialComponentByIndex(3)->_titleText->text(), "Map 3");
    // The button name carries the chapter index and the difficulty number, so a published tap can
    // be traced to its trial.
    EXPECT_EQ(screen->GetTrialComponentByIndex(3)->_easyDifficultyButton->gameObject()->name, "trialOpenInfoButton_c:3_d:0");
    EXPECT_TRUE(screen->GetTrialComponentByIndex(3)->_silverLockedObject->activeSelf());
    EXPECT_FALSE(screen->GetTrialComponentByIndex(0)->_silverLockedObject->activeSelf());
    EXPECT_EQ(screen->GetTrialComponentByIndex(1), nullptr);
    EXPECT_EQ(screen->GetTrialComponentByIndex(-3), nullptr);

    std::vector<int32_t> destroyed;
    // Each row notes its index when it is torn down, which makes the order of destruction visible.
    for (int32_t index : {0, 3, 6})
        screen->GetTrialComponentByIndex(index)->AddTeardownAction([&destroyed, index] { destroyed.push_back(index); });
    screen->ClearTrialRows();
    EXPECT_EQ(screen->RowCount(), 0u);
    // The lookups are empty straight after the clear, before the frame in which the test lets the
    // teardown actions run.
    for (int32_t index : {0, 3, 6}) EXPECT_EQ(screen->GetTrialComponentByIndex(index), nullptr) << index;
    runtime.Step();
    EXPECT_EQ(destroyed, (std::vector<int32_t>{6, 3, 0}));

    // An index used before the clear can be used again, so the clear must forget the old row and
    // not just destroy it.
    Row(3);
    EXPECT_NE(screen->GetTrialComponentByIndex(3), nullptr);
}

TEST_F(TrialsScreenTest, TheInfoTextSitsBelowTheRowsAndReadsTheWaitTextOnceEveryMapIsReached) {
    Row(0);
    Row(3);
    // Called once both rows exist, since the last place among the children is what puts the text
    // below them. It is the text's parent object that is moved, not the text itself.
    screen->SetInfoTextBelowTrials();
    platform::Transform* parent = screen->_trialParent.Get();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), screen->_infoTrialText->transform()->parent());
    // The flag chooses between the two given strings: false shows the first, true the second.
    screen->UpdateRequirementsText(false, "unlock", "wait");
    EXPECT_EQ(screen->_infoTrialText->text(), "unlock");
    screen->UpdateRequirementsText(true, "unlock", "wait");
    EXPECT_EQ(screen->_infoTrialText->text(), "wait");
}

TEST_F(TrialsScreenTest, ALanguageChangeRebuildsTheRowsOnlyWithTheCallback) {
    int refreshes = 0;
    // Published before there is a callback, so the screen must cope with having none. The counter
    // shows that the message is not kept and replayed later.
    languages->Publish(LanguageChangedMessage{});
    runtime.Step();
    EXPECT_EQ(refreshes, 0);
    screen->InjectContentRefreshCallback([&refreshes] { ++refreshes; });
    languages->Publish(LanguageChangedMessage{});
    runtime.Step();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(TrialsScreenTest, TheUnrollAnimationPlaysItsTimelineToTheEnd) {
    auto unroll = screen->PlayUnRollAnimation({});
    // The timeline is assigned within the call, while the task stays open until frames have played
    // it.
    EXPECT_EQ(screen->_playableDirector->playableAsset(), screen->_unRollTimelineAsset.Get());
    EXPECT_FALSE(unroll.IsCompleted());
    Seconds(1.0);
    ASSERT_TRUE(unroll.IsCompleted());
    // Fails the test if the completed task ended in an exception.
    unroll.GetResult();
}

// The shipped popup shows its rewards as reward views; a claimed reward's views play their show
// under the overlay.
TEST_F(PageScreensTest, TheTrialInfoShowsOnlyTheRewardsItPaysAsRewardViews) {
    auto* info = screens->CreateScreen<TrialsScreenInfo>();
    ASSERT_NE(info, nullptr);
    // The second amount is for the remnants. The three amounts of zero hide their reward views
    // instead of showing a 0.
    info->UpdateRewards(0, 2, 0, 0);
    EXPECT_FALSE(info->_gemsReward->gameObject()->activeSelf());
    ASSERT_TRUE(info->_remnantsReward->gameObject()->activeSelf());
    EXPECT_EQ(info->_remnantsReward->GetTextValue(), "2");
    EXPECT_EQ(info->_remnantsReward->GetResourceType(), ResourceType::Remnant);
    EXPECT_FALSE(info->_silverKeysReward->gameObject()->activeSelf());
    EXPECT_FALSE(info->_goldKeysReward->gameObject()->activeSelf());

    // Comes after UpdateRewards, because the show timeline is checked on the reward view that the
    // update left visible.
    info->OverlayRewards();
    EXPECT_TRUE(info->_rewardsOverlay->activeSelf());
    auto* player = info->_remnantsReward->GetTimelineDirector().Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playableAsset(), info->_remnantsReward->_showTimeline.Get());
    // Reading the state without stepping a frame shows that the timeline starts within the overlay
    // call.
    EXPECT_EQ(player->state(), platform::PlayState::Playing);
}

}  // namespace

}  // namespace quorvex::tests::EvolveAndTrialsScreensTest
