/*
 * Steps a real runtime by hand and checks the sweep component's timing, cancellation, placement
 * and contact events. The fixture puts the component and a director on one player object, then
 * hands the director and a one-second timeline to the component before a test runs. Tests that
 * wait for a sweep count runtime steps, so lengths are measured in simulated time.
 */
#include "Level/Scene/PlayerSweepComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::PlayerSweepComponentTest {

namespace {

// A one-second sweep timeline, stepped at 60 fps.
struct PlayerSweepComponentTest : ::testing::Test {
    // Declared first, so it exists before the player object below is created and is destroyed
    // after the other members.
    platform::Runtime runtime;
    std::shared_ptr<platform::TimelineAsset> sweep = std::make_shared<platform::TimelineAsset>("Sweep", 1.0);
    platform::GameObject* player = platform::GameObject::Create("Sweep");
    PlayerSweepComponent* component = player->AddComponent<PlayerSweepComponent>();
    platform::PlayableDirector* director = player->AddComponent<platform::PlayableDirector>();

    PlayerSweepComponentTest() {
        director->extrapolationMode = platform::DirectorWrapMode::None;
        component->_playableDirector = director;
        component->_meleeSweepAsset = sweep;
        auto* pivot = platform::GameObject::Create("Pivot");
        pivot->transform()->SetParent(player->transform(), false);
        component->_sweepPivot = pivot->transform();
    }

    // Tests the task before each step, so a finished task gives 0. A task still open after 200
    // steps, over three seconds, gives -1, which no expectation here accepts.
    int FramesUntilDone(const platform::Task<>& task) {
        for (int frames = 0; frames < 200; ++frames) {
            if (task.IsCompleted()) return frames;
            runtime.Step(1.0 / 60.0);
        }
        return -1;
    }
};

}  // namespace

TEST_F(PlayerSweepComponentTest, DoubleSpeedPlaysInHalfTheLength) {
    int normal = FramesUntilDone(component->PlaySweepMelee({}, 1.0f));
    // Starts only after the first sweep has run to its end, as both use the same director. One
    // second at double speed is 0.5 s, or 30 steps of 1/60 s.
    int fast = FramesUntilDone(component->PlaySweepMelee({}, 2.0f));
    EXPECT_NEAR(normal, 60, 1);
    EXPECT_NEAR(fast, 30, 1);
}

TEST_F(PlayerSweepComponentTest, CancellingEndsTheTaskButNotTheTimeline) {
    platform::CancellationTokenSource source;
    auto task = component->PlaySweepMelee(source.Token(), 1.0f);
    runtime.Step(1.0 / 60.0);
    source.Cancel();
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(task.Status(), platform::TaskStatus::Canceled);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(PlayerSweepComponentTest, DirectionTurnsThePivotAndContactsAreReported) {
    component->UpdateDirectionSweep(90);
    EXPECT_NEAR(component->GetSweepPivot()->localEulerAngles().z, 90.0f, 1e-3);
    component->UpdateSweepPositionAndScale(0.5f, {2, 3, 1});
    EXPECT_EQ(player->transform()->localPosition().y, 0.5f);
    EXPECT_EQ(player->transform()->localScale().y, 3.0f);

    int entered = 0, exited = 0;
    auto enter = component->OnEnemyEnterMeleeRange.Subscribe([&](platform::Transform*) { ++entered; });
    auto exit = component->OnEnemyExitMeleeRange.Subscribe([&](platform::Transform*) { ++exited; });
    component->OnTriggerEnter(nullptr);
    component->OnTriggerExit(nullptr);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

}  // namespace quorvex::tests::PlayerSweepComponentTest
