/*
 * Checks how showing and hiding a window play a timeline and when the returned tasks end. The
 * animator sets the timeline on a director, and the pending task looks at that director once per
 * frame. Tests step the runtime by hand and count frames, which pins down the frame in which a
 * wait ends. Skipping, switching, cancelling and destroying the director are each tried while a
 * wait is pending.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Exceptions.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "UI/WindowAnimator.h"

using namespace quorvex;
namespace quorvex::tests::WindowAnimatorTest {

using platform::TaskStatus;

namespace {

// A window whose show timeline lasts 0.5 s and hide timeline 0.25 s, stepped at 0.1 s.
struct WindowAnimatorTest : ::testing::Test {
    // Declaration order matters here: the window needs the runtime, and the director and animator
    // need the window.
    platform::Runtime runtime;
    std::shared_ptr<platform::TimelineAsset> show = std::make_shared<platform::TimelineAsset>("Show", 0.5);
    std::shared_ptr<platform::TimelineAsset> hide = std::make_shared<platform::TimelineAsset>("Hide", 0.25);
    platform::GameObject* window = platform::GameObject::Create("Window");
    platform::PlayableDirector* director = window->AddComponent<platform::PlayableDirector>();
    WindowAnimator* animator = window->AddComponent<WindowAnimator>();

    // The animator gets raw pointers to the timelines, while the shared pointers of the fixture
    // keep them alive for the test.
    WindowAnimatorTest() {
        animator->_director = director;
        animator->_showTimeline = show.get();
        animator->_hideTimeline = hide.get();
    }

    // Frames stepped until the task ends, at most 30. Timelines advance after the update phase, so
    // a wait sees the end in the frame after the one that reached it.
    int FramesUntilDone(const platform::Task<>& task) {
        // The check comes before the step, so a task that has already ended gives 0, and -1 means
        // the end was not seen.
        for (int frames = 0; frames < 30; ++frames) {
            if (task.IsCompleted()) return frames;
            runtime.Step(0.1);
        }
        return -1;
    }
};

}  // namespace

TEST_F(WindowAnimatorTest, ShowAndHideEndWhenTheirTimelineHasPlayed) {
    auto shown = animator->Show({});
    EXPECT_EQ(director->playableAsset(), show.get());
    // Five steps of 0.1 reach 0.5 and the sixth sees it.
    EXPECT_EQ(FramesUntilDone(shown), 6);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);

    auto hidden = animator->Hide({});
    EXPECT_EQ(director->playableAsset(), hide.get());
    // Three steps pass 0.25, at 0.3, and the fourth sees it.
    EXPECT_EQ(FramesUntilDone(hidden), 4);
    EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);
}

TEST_F(WindowAnimatorTest, WithoutAPlayerBothEndAtOnce) {
    animator->_director = nullptr;
    EXPECT_TRUE(animator->Show({}).IsCompleted());
    EXPECT_TRUE(animator->Hide({}).IsCompleted());
    // With no director to act on, both skips must simply return.
    animator->SkipShowAnimation();
    animator->SkipHideAnimation();
}

TEST_F(WindowAnimatorTest, APlayerDestroyedDuringTheWaitEndsIt) {
    auto shown = animator->Show({});
    // The wait must notice that its director is gone and end as a success, not as a failure or a
    // cancellation.
    platform::Object::DestroyNow(director);
    runtime.Step(0.1);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
}

TEST_F(WindowAnimatorTest, SkippingTheCurrentTimelineEvaluatesItsEndAndEndsThePendingWait) {
    auto shown = animator->Show({});
    runtime.Step(0.1);
    animator->SkipShowAnimation();
    EXPECT_EQ(director->evaluatedTime(), 0.5) << "every animated value takes its end value";
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(shown.IsCompleted()) << "ends at the next per-frame check";
    runtime.Step(0.1);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
}

TEST_F(WindowAnimatorTest, SkippingTheOtherTimelineLeavesThePlayerAlone) {
    auto shown = animator->Show({});
    runtime.Step(0.1);
    // The show timeline is the current one, so skipping the hide must neither stop the director
    // nor move its time from 0.1.
    animator->SkipHideAnimation();
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_NEAR(director->time(), 0.1, 1e-9);

    animator->_showTimeline = nullptr;
    animator->SkipShowAnimation();
    EXPECT_TRUE(director->IsPlaying()) << "no show timeline to skip";
    // One frame passed before the skips, so five more make the usual six: neither skip shortened
    // the wait.
    EXPECT_EQ(FramesUntilDone(shown), 5);
}

TEST_F(WindowAnimatorTest, HideDuringAPendingShowSwitchesTimelinesAndBothEndWithTheHide) {
    auto shown = animator->Show({});
    runtime.Step(0.1);
    auto hidden = animator->Hide({});
    EXPECT_EQ(director->playableAsset(), hide.get());
    // The full four frames of a hide are needed, so it starts from its beginning although the show
    // had already run for 0.1 s.
    EXPECT_EQ(FramesUntilDone(hidden), 4);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
}

TEST_F(WindowAnimatorTest, CancellingTheWaitLeavesTheTimelinePlaying) {
    platform::CancellationTokenSource source;
    auto shown = animator->Show(source.Token());
    runtime.Step(0.1);
    source.Cancel();
    // The cancellation is observed in the next frame. It ends only the wait, and reading the
    // result then throws.
    runtime.Step(0.1);
    EXPECT_EQ(shown.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(director->playableAsset(), show.get());
    EXPECT_THROW(shown.GetResult(), platform::OperationCanceledException);
}

}  // namespace quorvex::tests::WindowAnimatorTest
