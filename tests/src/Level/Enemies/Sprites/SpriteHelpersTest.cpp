/*
 * Checks sprite animation, blinking and a delayed event by what they leave visible. One test runs
 * a table of cases, each on a fresh scene whose object carries a renderer and six distinct
 * sprites. The animation cases step the scene and compare the sequence of frame indexes seen with
 * the expected one. Repeated frames collapse, so such a list shows order and not duration; timing
 * is covered by how long a case records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Level/Enemies/Sprites/SpriteAnimation.h"
#include "Level/Enemies/Sprites/SpriteBlinker.h"
#include "Level/Enemies/Sprites/SubEvent.h"

using namespace quorvex;

namespace quorvex::tests::SpriteHelpersTest {

namespace {

// A tenth of the frame time set in Data, so each animation frame spans about ten steps.
constexpr double Dt = 0.01;

struct SpriteScene {
    platform::Runtime runtime;
    // Members are initialised in the order they are declared, and the renderer is added through
    // this object, so the order must stay.
    platform::GameObject* object = platform::GameObject::Create("Sprites");
    platform::SpriteRenderer* renderer = object->AddComponent<platform::SpriteRenderer>();
    std::vector<std::shared_ptr<platform::Sprite>> frames;
    SpriteAnimation* animation = nullptr;

    SpriteScene() {
        animation = object->AddComponent<SpriteAnimation>();
        for (int i = 0; i < 6; ++i) {
            // The animation gets the same sprite objects as the list, which lets Shown recognise a
            // frame by its address.
            frames.push_back(std::make_shared<platform::Sprite>("f" + std::to_string(i), platform::Rect{0, 0, 1, 1}));
            animation->sprites.emplace_back(frames.back());
        }
    }
    // Gives the index of the sprite on the renderer, or -1 when it is none of the six.
    int Shown() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (renderer->sprite.Get() == frames[i].get()) return static_cast<int>(i);
        return -1;
    }
    // The frame shown after each step, for the given time; repeated frames collapse.
    std::vector<int> Record(double seconds) {
        // Begins with the frame already shown before the first step, so a list of one entry means
        // that nothing changed.
        std::vector<int> seen{Shown()};
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5); ++i) {
            runtime.Step(Dt);
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }
};

// The range includes both ends and may run downwards. At 0.1 s per frame, 0.25 s covers two
// advances.
SpriteAnimationData Data(std::string name, int start, int end, int loops, bool pingpong = false) {
    SpriteAnimationData data;
    data.name = std::move(name);
    data.startFrame = start;
    data.endFrame = end;
    data.timePerFrame = 0.1f;
    data.loops = loops;
    data.pingpong = pingpong;
    return data;
}

TEST(SpriteHelpers, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(SpriteScene&)> run;
    };
    const std::vector<Case> cases = {
        {"DelayedPlay then Stop before the delay: no frame changes",
         [](SpriteScene& s) {
             s.animation->SetAnimation(Data("a", 0, 3, -1));
             s.animation->DelayedPlay(0.05f);
             EXPECT_TRUE(s.animation->IsPlaying()) << "playing from the moment the routine starts";
             // One step of 0.01 s is well inside the 0.05 s delay.
             s.runtime.Step(Dt);
             s.animation->Stop();
             EXPECT_FALSE(s.animation->IsPlaying());
             // Half a second would cover the delay and several frames, so a routine that survived
             // Stop would show up here.
             EXPECT_EQ(s.Record(0.5), std::vector<int>{0});
         }},
        {"Play while playing restarts from the current frame with a fresh count",
         [](SpriteScene& s) {
             s.animation->SetAnimation(Data("a", 0, 3, 1));
             s.animation->Play();
             s.Record(0.25);
             ASSERT_EQ(s.Shown(), 2);
             s.animation->Play();
             // From frame 2 the first advance reaches 3; the other two leave it there instead of
             // wrapping to 0.
             EXPECT_EQ(s.Record(0.6), (std::vector<int>{2, 3})) << "three more advances, held at the end";
             EXPECT_FALSE(s.animation->IsPlaying());
         }},
        {"loops 0 holds the start frame for one frame time, then ends",
         [](SpriteScene& s) {
             s.animation->PlayAnimation(Data("a", 1, 3, 0));
             // Half a frame time, so the single hold is not over yet.
             s.runtime.Step(0.05);
             EXPECT_TRUE(s.animation->IsPlaying());
             EXPECT_EQ(s.Record(0.3), std::vector<int>{1});
             EXPECT_FALSE(s.animation->IsPlaying());
         }},
        {"a backwards range runs backwards, pingpong turns at the ends",
         [](SpriteScene& s) {
             s.animation->PlayAnimation(Data("a", 3, 0, 1));
             EXPECT_EQ(s.Record(0.5), (std::vector<int>{3, 2, 1, 0}));
             s.animation->PlayAnimation(Data("b", 0, 3, 2, true));
             // Two loops are one pass up and one pass back: six changes of frame in about 0.6 s,
             // and then it rests on 0.
             EXPECT_EQ(s.Record(1.0), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
         }},
        {"@2 selects the third animation, @99 the last",
         [](SpriteScene& s) {
             s.animation->animations = {Data("a", 0, 0, 1), Data("b", 1, 1, 1), Data("c", 2, 2, 1), Data("d", 4, 4, 1)};
             // The number counts from zero: a is 0, b is 1 and c is 2.
             EXPECT_EQ(s.animation->GetAnimationByString("@2")->name, "c");
             EXPECT_EQ(s.animation->GetAnimationByString("@@99")->name, "d");
             // A failed lookup gives an empty result, whereas setting by an unknown name throws.
             EXPECT_FALSE(s.animation->GetAnimationByString("missing"));
             EXPECT_THROW(s.animation->SetAnimationByName("missing"), platform::InvalidOperationException);
             s.animation->SetAnimationByName("b");
             // The start frame is on the renderer at once, with no step in between.
             EXPECT_EQ(s.Shown(), 1);
         }},
        {"ActivateForSeconds(0) shows the target and hides it one frame later",
         [](SpriteScene& s) {
             auto* blinker = s.object->AddComponent<SpriteBlinker>();
             // Switched off first, so that the blinker turning it on can be seen.
             s.renderer->SetEnabled(false);
             blinker->ActivateForSeconds(0);
             EXPECT_TRUE(s.renderer->enabled());
             s.runtime.Step(Dt);
             EXPECT_FALSE(s.renderer->enabled());
         }},
        {"DelayedFire(0.1, false) with minimum 0.5 fires after 0.5 s with false",
         [](SpriteScene& s) {
             auto* event = s.object->AddComponent<SubEvent>();
             event->minimumDelay = 0.5f;
             std::vector<std::pair<float, bool>> fired;
             event->Event = [&](bool signal) { fired.emplace_back(s.runtime.time(), signal); };
             event->DelayedFire(0.1f, false);
             // Well past the requested 0.1 s but short of the minimum, so the minimum must be what
             // counts.
             s.Record(0.45);
             EXPECT_TRUE(fired.empty());
             s.Record(0.1);
             ASSERT_EQ(fired.size(), 1u);
             EXPECT_FALSE(fired[0].second);
             // The event can fire only on a step, so the time may be off by one step and a little
             // rounding.
             EXPECT_NEAR(fired[0].first, 0.5f, Dt * 1.01);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps state from leaking. A failed ASSERT leaves just that case's
        // function, and the later cases still run.
        SpriteScene scene;
        c.run(scene);
    }
}

}  // namespace

}  // namespace quorvex::tests::SpriteHelpersTest
