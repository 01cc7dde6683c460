/*
 * Runs the reward screen alone, on a copy of the in-memory template, with a hand-stepped runtime
 * and a fake that records the sound requests. It covers the grid shape chosen from the reward
 * count, the input block that spans show and hide, and the two shortcuts: an empty show and a fast
 * forward. The timing checks rest on the template's default show length of 0.5 seconds.
 */
#include "Rewards/GenericReward/GenericRewardScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardScreenTemplate.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace quorvex::tests::GenericRewardScreenTest {

namespace {

using RsSounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;

struct GenericRewardScreenTest : ::testing::Test {
    // Declared first, so the runtime exists before the template's objects are made and outlives
    // them on teardown.
    platform::Runtime runtime;
    rewardscreen::Template screenTemplate;
    std::shared_ptr<RsSounds> sounds = std::make_shared<RsSounds>();
    GenericRewardScreen* screen = nullptr;

    void SetUp() override {
        screen = platform::Instantiate(screenTemplate.root.get())->GetComponent<GenericRewardScreen>();
        // Only the sound handler is supplied; these tests have to stay on paths that do without
        // the other six dependencies.
        screen->Inject(nullptr, nullptr, sounds, nullptr, nullptr, nullptr, nullptr);
    }
    bool RunUntilDone(const platform::Task<>& task) {
        // The bound makes a task that never completes fail the test instead of hanging it.
        return runtime.RunUntil([&] { return task.IsCompleted(); }, 200, 0.05);
    }
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
};

}  // namespace

TEST_F(GenericRewardScreenTest, TheGridTakesItsShapeFromTheCountOfRewards) {
    using Constraint = platform::GridLayoutGroup::Constraint;
    struct Row {
        int32_t count;
        Constraint constraint;
        int32_t constraintCount;
    };
    // Four rewards make a 2 by 2 grid and five make rows of 3 and 2; from six on the rows are
    // fixed at 2, so nine grow sideways. One screen takes all the counts in turn, so each call has
    // to overwrite both the constraint and its count.
    for (const Row& row : {Row{3, Constraint::FixedColumnCount, 3}, Row{4, Constraint::FixedColumnCount, 2},
                           Row{5, Constraint::FixedColumnCount, 3}, Row{6, Constraint::FixedRowCount, 2},
                           Row{9, Constraint::FixedRowCount, 2}}) {
        SCOPED_TRACE(row.count);
        screen->AdjustLayoutToElementsCount(row.count);
        EXPECT_EQ(screen->_superGridLayoutGroup.Get()->constraint, row.constraint);
        EXPECT_EQ(screen->_superGridLayoutGroup.Get()->constraintCount, row.constraintCount);
    }
}

TEST_F(GenericRewardScreenTest, TheBackdropBlocksInputFromTheShowUntilTheHideHasEnded) {
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "made hidden";
    auto show = screen->ShowAnimated("Rewards!", {});
    // No frame has run yet: activation, input block and title must all take effect inside the
    // ShowAnimated call.
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->BlocksInput());
    EXPECT_EQ(screen->_animatedTitle.Get()->_textComponent.Get()->text(), "Rewards!");
    ASSERT_TRUE(RunUntilDone(show));
    EXPECT_GE(runtime.time(), 0.5f) << "the show lasts its timeline";
    // The upper bound leaves room for two extra steps of 0.05 after the 0.5 of the timeline.
    EXPECT_LE(runtime.time(), 0.61f);

    auto hide = screen->HideAnimated({});
    EXPECT_TRUE(screen->BlocksInput()) << "until the hide has played";
    ASSERT_TRUE(RunUntilDone(hide));
    EXPECT_FALSE(screen->BlocksInput());
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the presentation hides the screen itself";
    // The whole list is compared, so a repeated or additional sound fails too.
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"general_reward_overlay_appear", "general_reward_tap_to_collect"}));
}

TEST_F(GenericRewardScreenTest, AnEmptyShowLeavesOutTheOverlayAndAFastForwardShowsTheLastFrame) {
    screen->ShowImmediateEmpty();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_blackBackgroundImage.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_tapToContinueText.Get()->activeSelf());
    auto show = screen->ShowAnimated("", {});
    // The empty show switched this object off, so a later real show has to switch it on again.
    EXPECT_TRUE(screen->_tapToContinueText.Get()->activeSelf());
    screen->FastForwardCurrentAnimation();
    // 0.5 is the full length of the show timeline. The task is checked only after one more step,
    // which gives it a frame to notice the jump.
    EXPECT_DOUBLE_EQ(screen->_timelineDirector.Get()->time(), 0.5);
    runtime.Step(0.05);
    EXPECT_TRUE(show.IsCompleted());
}

}  // namespace quorvex::tests::GenericRewardScreenTest
