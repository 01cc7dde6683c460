/*
 * Checks that a fly text shows itself, waits for its animation and cleans up however the play
 * ends. UIFlyText plays an animation clip and can request a sound, while UIFlyTextAnimator fires
 * an animator trigger instead. The tests step 0.1 s frames and count how many a play takes. For
 * plays made during a pause they also check the time scale, which PlayUnscaled changes for the
 * whole runtime and must put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/FlyTexts/UIFlyText.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::UIFlyTextTest {

using platform::TaskStatus;

namespace {

// A hidden text whose clip lasts 0.5 s, stepped at 0.1 s.
struct UIFlyTextTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::AnimationClip> clip = std::make_shared<platform::AnimationClip>("Pop", 0.5f);
    platform::GameObject* object = platform::GameObject::Create("Copied", platform::TransformKind::Rect);
    UIFlyText* text = object->AddComponent<UIFlyText>();
    std::vector<std::string> sounds;

    UIFlyTextTest() {
        auto* animation = object->AddComponent<platform::Animation>();
        // Without this the clip could start by itself, and the frame counts would no longer be
        // measured from Play.
        animation->playOnCreate = false;
        animation->clip = clip;
        text->_animation = animation;
        text->Inject([this](const std::string& id) { sounds.push_back(id); });
        // Starts hidden, so an active object after Play proves that Play switched it on.
        object->SetActive(false);
    }
    int FramesUntilDone(const platform::Task<>& task) {
        int frames = 0;
        while (!task.IsCompleted() && frames < 50) {
            runtime.Step(0.1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(UIFlyTextTest, PlayShowsTheTextAndEndsWithItsClipAndAPlayAgainRestarts) {
    EXPECT_EQ(text->GetAnimationLength(), 0.5f);
    auto first = text->Play({});
    EXPECT_TRUE(object->activeSelf());
    runtime.Step(0.1);
    runtime.Step(0.1);
    // Called 0.2 s into the clip. Both tasks now wait for the same animation, and each call
    // requests its own sound.
    auto second = text->Play({});
    EXPECT_EQ(sounds, (std::vector<std::string>{"ui_button_tap", "ui_button_tap"}));
    // The clip advances after the frame's update, so its end is seen in the frame after the fifth.
    EXPECT_EQ(FramesUntilDone(second), 6) << "the clip starts again from its beginning";
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded) << "the first play ends with the restarted clip";
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(object->activeSelf()) << "left as the clip ends";
}

TEST_F(UIFlyTextTest, AnUnscaledPlayDuringAPauseGivesTheTimeScaleBackOnEveryWayOut) {
    // Each way out runs on a new object, because one pass destroys its object and another leaves
    // it hidden.
    enum class End { Played, Cancelled, Destroyed };
    for (End end : {End::Played, End::Cancelled, End::Destroyed}) {
        auto* object = platform::GameObject::Create("Paused");
        auto* paused = object->AddComponent<UIFlyText>();
        auto* animation = object->AddComponent<platform::Animation>();
        animation->playOnCreate = false;
        animation->clip = clip;
        paused->_animation = animation;
        runtime.SetTimeScale(0);
        platform::CancellationTokenSource source;
        auto play = paused->PlayUnscaled(source.Token());
        // The pause is lifted while the clip plays: the scale goes from 0 to 1, and each ending
        // must bring it back to 0.
        EXPECT_EQ(runtime.timeScale(), 1.0f) << "the clip plays";
        runtime.Step(0.1);
        if (end == End::Cancelled) source.Cancel();
        // Destroyed in the middle of the play, so the scale has to be restored without relying on
        // the component being alive.
        if (end == End::Destroyed) platform::Object::DestroyNow(object);
        FramesUntilDone(play);
        // Cancelled and destroyed plays also count as Succeeded, so a caller awaiting them gets no
        // exception.
        EXPECT_EQ(play.Status(), TaskStatus::Succeeded) << static_cast<int>(end);
        EXPECT_EQ(runtime.timeScale(), 0.0f) << static_cast<int>(end);
        if (end == End::Cancelled) {
            EXPECT_FALSE(object->activeSelf()) << "a cancelled text is hidden";
        }
        if (end == End::Played) {
            EXPECT_TRUE(object->activeSelf());
        }
    }
}

TEST_F(UIFlyTextTest, WithoutASoundMethodNoSoundIsRequested) {
    // Has neither an animation nor a sound method, so both must be optional. The play still takes
    // one frame before it completes.
    auto* silent = platform::GameObject::Create("Silent")->AddComponent<UIFlyText>();
    auto play = silent->Play({});
    EXPECT_EQ(FramesUntilDone(play), 1) << "no clip: nothing to wait for";
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(silent->GetAnimationLength(), 0.0f);
}

TEST_F(UIFlyTextTest, TheAnimatorVariantFiresItsTriggerOnRealTimeAndEndsWithTheState) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameters = {{"Play", platform::AnimatorParameterType::Trigger}};
    platform::AnimatorLayerData layer;
    // "Idle" loops and "Pop" lasts 0.3 s without looping, so the play has a state with a clear end
    // to wait for. The transition takes no time and needs the "Play" trigger.
    layer.states = {{"Idle", 1.0f, true}, {"Pop", 0.3f, false}};
    layer.transitions = {{"", "Pop", {{platform::AnimatorConditionMode::If, "Play"}}, 0.0f, std::nullopt}};
    controller->layers = {layer};
    auto* host = platform::GameObject::Create("Notice");
    auto* animator = host->AddComponent<platform::Animator>();
    animator->SetController(controller.get());
    auto* notice = host->AddComponent<UIFlyTextAnimator>();
    notice->_animator = animator;
    // The component is given a frame to set up its animator before the update mode is read.
    runtime.Step(0.1);
    EXPECT_EQ(animator->updateMode, platform::AnimatorUpdateMode::UnscaledTime);

    // Unlike PlayUnscaled, this variant needs no change to the time scale: the animator itself
    // runs on unscaled time.
    runtime.SetTimeScale(0);
    auto play = notice->Play({});
    const int frames = FramesUntilDone(play);
    // Three frames are the least that 0.3 s can take; fewer would mean that the task did not wait
    // for the state.
    EXPECT_GE(frames, 3) << "the 0.3 s state plays on real time";
    EXPECT_LE(frames, 5);
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);

    platform::CancellationTokenSource source;
    auto cancelled = notice->Play(source.Token());
    // Cancelled before any frame has run, and the host object must still end up hidden.
    source.Cancel();
    FramesUntilDone(cancelled);
    EXPECT_FALSE(host->activeSelf());
}

}  // namespace quorvex::tests::UIFlyTextTest
