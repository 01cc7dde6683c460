/*
 * Tests the tasks that wait for a timeline or an animator to finish, in two polled forms and one
 * loop form. Each table row changes a small scene before the wait or at a given frame, and names
 * the status and frame at which the wait must end. The loop builds a fresh runtime and scene per
 * row, starts the wait, and steps frames until it completes or the limit is reached. Within a
 * frame the order is scene change, poll, then animation, and the expected frame numbers rest on
 * that order.
 */
#include "platform/render/animation/PlaybackWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/animation/Animator.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Tasks.h"

using namespace platform;

namespace quorvex::tests::PlaybackWaitTest {

namespace {

// A window with its timeline player (and an animator beside it) under a root that can hide it.
struct Scene {
    // Members are built in the order written: the window has to exist before its components are
    // added to it. Creating objects also needs a runtime, so a Scene is made after one.
    GameObject* root = GameObject::Create("Screen");
    GameObject* window = GameObject::Create("Window");
    PlayableDirector* director = window->AddComponent<PlayableDirector>();
    Animator* animator = window->AddComponent<Animator>();
    CancellationTokenSource source;

    // Makes the window a child of the root, so switching the root off makes the window inactive
    // without touching its own flag.
    Scene() { window->transform()->SetParent(root->transform()); }
};

// The polled wait on the director, the polled wait with a condition of its own on the animator,
// and the loop form on the director.
enum class Form { Director, Animator, EachFrame };

struct Case {
    std::string name;
    // What happens to the scene before the wait (frame 0) and at each frame before its Update
    // waits are polled.
    std::function<void(Scene&)> before;
    // Called in each frame without a check for null, unlike the hook before the wait; a row with
    // nothing to do passes the empty lambda.
    std::function<void(Scene&, int32_t frame)> during;
    Form form;
    TaskStatus status;
    int32_t frames;  // frames stepped when the wait ended: 0 at the call, and 0 for one still pending
};

// Well past the 31 frames of the longest row that ends, so a wait still pending at this limit is
// taken as one that would not end.
constexpr int32_t kMaxFrames = 120;

// The coroutine keeps a reference to the scene, not a copy, so the scene has to outlive the
// returned task.
Task<> Wait(Scene& scene, Form form) {
    if (form == Form::Animator) {
        // An animator with no controller never leaves its state: only its own state can end this.
        auto waiting = WaitWhilePlaying(ObjectRef<Animator>(scene.animator), [] { return true; }, scene.source.Token());
        co_await waiting;
    } else if (form == Form::Director) {
        auto waiting = WaitWhilePlaying(ObjectRef<PlayableDirector>(scene.director), scene.source.Token());
        co_await waiting;
    } else {
        auto waiting = WaitWhilePlayingEachFrame(ObjectRef<PlayableDirector>(scene.director), scene.source.Token());
        co_await waiting;
    }
}

}  // namespace

TEST(PlaybackWait, EndsWhenThePlayerIsDoneOrCannotAdvanceAndWaitsWhileItReallyPlays) {
    const auto half = std::make_shared<TimelineAsset>("Show", 0.5);
    const auto none = [](Scene&, int32_t) {};
    // At 60 steps a second 0.5 s takes 30 frames, and the poll comes before a frame's animation,
    // so the end is seen in frame 31. A player that is already stopped ends the polled form at its
    // first poll, frame 1, but the loop form at the call itself, frame 0. Destroy takes effect at
    // the end of frame 1, so that wait ends in frame 2.
    const Case cases[] = {
        {"plays to its end", nullptr, none, Form::Director, TaskStatus::Succeeded, 31},
        {"finished at once", [](Scene& s) { s.director->Stop(); }, none, Form::Director, TaskStatus::Succeeded, 1},
        {"held at its end", [](Scene& s) { s.director->SetTime(0.5); }, none, Form::Director, TaskStatus::Succeeded, 1},
        {"stands still while the game is paused", [](Scene&) { Runtime::Current().SetTimeScale(0.0f); }, none, Form::Director,
         TaskStatus::Pending, 0},
        {"object inactive", [](Scene& s) { s.root->SetActive(false); }, none, Form::Director, TaskStatus::Succeeded, 1},
        {"component disabled", [](Scene& s) { s.director->SetEnabled(false); }, none, Form::Director, TaskStatus::Succeeded, 1},
        {"destroyed", [](Scene& s) { Object::Destroy(s.window); }, none, Form::Director, TaskStatus::Succeeded, 2},
        {"destroyed at once", nullptr,
         [](Scene& s, int32_t frame) {
             // Removes the window at once, so this same frame's poll finds it gone, one frame
             // sooner than with the delayed Destroy.
             if (frame == 1) Object::DestroyNow(s.window);
         },
         Form::Director, TaskStatus::Succeeded, 1},
        {"hidden while it plays", nullptr,
         [](Scene& s, int32_t frame) {
             if (frame == 10) s.root->SetActive(false);
         },
         Form::Director, TaskStatus::Succeeded, 10},
        {"cancelled token", nullptr,
         [](Scene& s, int32_t frame) {
             if (frame == 5) s.source.Cancel();
         },
         Form::Director, TaskStatus::Canceled, 5},
        {"cancelled before the wait", [](Scene& s) { s.source.Cancel(); }, none, Form::Director, TaskStatus::Canceled, 0},
        {"animator that plays on", nullptr, none, Form::Animator, TaskStatus::Pending, 0},
        {"animator on an inactive object", [](Scene& s) { s.root->SetActive(false); }, none, Form::Animator,
         TaskStatus::Succeeded, 1},
        {"animator disabled while it plays", nullptr,
         [](Scene& s, int32_t frame) {
             if (frame == 3) s.animator->SetEnabled(false);
         },
         Form::Animator, TaskStatus::Succeeded, 3},
        {"reset while inactive and switched on before the next frame", [](Scene& s) { s.root->SetActive(false); },
         [](Scene& s, int32_t frame) {
             // The object was inactive at the call but is active again by the first poll, so the
             // wait must not end early and runs the full 31 frames.
             if (frame == 1) s.root->SetActive(true);
         },
         Form::Director, TaskStatus::Succeeded, 31},
        {"each frame: plays to its end", nullptr, none, Form::EachFrame, TaskStatus::Succeeded, 31},
        {"each frame: finished at once", [](Scene& s) { s.director->Stop(); }, none, Form::EachFrame,
         TaskStatus::Succeeded, 0},
        {"each frame: reset while inactive and switched on before the next frame",
         [](Scene& s) { s.root->SetActive(false); },
         [](Scene& s, int32_t frame) {
             // The loop form must also put off judging an inactive object until the next frame;
             // ending at the call would give 0 here.
             if (frame == 1) s.root->SetActive(true);
         },
         Form::EachFrame, TaskStatus::Succeeded, 31},
        {"each frame: inactive and left so", [](Scene& s) { s.root->SetActive(false); }, none, Form::EachFrame,
         TaskStatus::Succeeded, 1},
        {"each frame: destroyed", [](Scene& s) { Object::Destroy(s.window); }, none, Form::EachFrame,
         TaskStatus::Succeeded, 2},
        {"each frame: cancelled token", nullptr,
         [](Scene& s, int32_t frame) {
             if (frame == 5) s.source.Cancel();
         },
         Form::EachFrame, TaskStatus::Canceled, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each row keeps a stopped time scale or a destroyed object from
        // reaching the next one. It is declared before the scene and the task, so it is destroyed
        // after both.
        Runtime runtime;
        Scene scene;
        // Under Hold the director stays at its last time instead of stopping itself, so the wait
        // has to recognise a timeline held at its end as done.
        scene.director->extrapolationMode = DirectorWrapMode::Hold;
        scene.director->Play(half.get());
        if (c.before) c.before(scene);
        Task<> wait = Wait(scene, c.form);
        // A wait can be over before the first step, as with a token cancelled beforehand; that
        // counts as frame 0. While it is pending the value is -1.
        int32_t ended = wait.IsCompleted() ? 0 : -1;
        for (int32_t frame = 1; ended < 0 && frame <= kMaxFrames; ++frame) {
            // The scene changes before this frame's poll: in its Begin phase, as input or a hop would.
            c.during(scene, frame);
            runtime.Step();
            if (wait.IsCompleted()) ended = frame;
        }
        EXPECT_EQ(wait.Status(), c.status);
        // A pending wait is reported as 0 too, so the status check above is what tells it from one
        // that ended at the call.
        EXPECT_EQ(ended < 0 ? 0 : ended, c.frames);
    }
}

}  // namespace quorvex::tests::PlaybackWaitTest
