/*
 * Drives the locked-powerup notice state through a real GameManager and QuorvexScreenSystem, one
 * runtime step at a time, and checks when the pushed task ends and whether the screen is still
 * registered. The fixture starts an idle root state first, so each push lands on a manager that is
 * already running. Each test then puts a screen template into the shared configuration, pushes the
 * state and polls the returned task. The cases cover a notice that ends at once, one that ends
 * with its timeline and one cancelled midway.
 */
#include "Level/Screens/States/GameStateRaidsLockedPowerupChoice.h"

#include <memory>

#include <gtest/gtest.h>

#include "Game/GameManager/GameManager.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "Level/Screens/RaidsLockedPowerupChoiceScreen.h"
#include "UI/UIRootService.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "support/RepoContent.h"
#include "support/IdleRootState.h"

using namespace quorvex;
namespace quorvex::tests::GameStateRaidsLockedPowerupChoiceTest {

using platform::TaskStatus;

namespace {

using StandInRootState = support::IdleRootState;

struct LockedChoiceFixture : ::testing::Test {
    platform::Runtime runtime;
    // Members initialise in declaration order, so the scope must stay above the manager that is
    // built from it.
    std::shared_ptr<platform::IObjectResolver> scope = platform::Container::Build([](platform::ContainerBuilder& builder) {
        builder.Register<StandInRootState>(platform::Lifetime::Transient,
                                           [](platform::IObjectResolver&) { return std::make_shared<StandInRootState>(); })
            .AsSelf();
        builder.Register<GameStateRaidsLockedPowerupChoice>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
            return std::make_shared<GameStateRaidsLockedPowerupChoice>();
        }).AsSelf();
    });
    std::shared_ptr<GameManager> manager =
        std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
    // Shared with the screen system built in SetUp. Tests fill in the screen field afterwards,
    // through this same object, but must do so before pushing.
    std::shared_ptr<QuorvexScreenConfiguration> configuration = std::make_shared<QuorvexScreenConfiguration>();
    std::shared_ptr<QuorvexScreenSystem> screens;
    platform::Task<> run;

    void SetUp() override {
        screens = std::make_shared<QuorvexScreenSystem>(configuration, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
        run = manager->StartWithState<StandInRootState, int>(0, {});
        runtime.Step();
    }
    void TearDown() override {
        // The manager goes first, so its states end while the screen system still exists. The
        // cancellation test has already disposed both, so both calls must tolerate a repeat.
        manager->Dispose();
        screens->Dispose();
    }
    // The task succeeds once the notice is over, not when it appears, which lets tests use its
    // status to time the notice.
    platform::Task<> Push() {
        return manager->EnqueuePushState<GameStateRaidsLockedPowerupChoice, GameStateRaidsLockedPowerupChoice::Context>(
            {screens}, {});
    }
};

}  // namespace

TEST_F(LockedChoiceFixture, WithoutATimelinePlayerTheNoticeIsCreatedAndDisposedInTheSameFrame) {
    // The content root has to be set before the load below, which finds the configuration by
    // relative path.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto loaded = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
    ASSERT_FALSE(loaded.IsNull());
    configuration->raidsLockedPowerupChoiceScreen = loaded->raidsLockedPowerupChoiceScreen;

    auto push = Push();
    int frames = 0;
    int framesWithScreen = 0;
    // Status is tested before each step, so frames ends as the number of steps needed: success
    // during the first step gives 1. The cap of 4 turns a stuck push into a failure instead of a
    // hang.
    for (; frames < 4 && push.Status() != TaskStatus::Succeeded; ++frames) {
        runtime.Step();
        if (screens->GetScreen<RaidsLockedPowerupChoiceScreen>()) ++framesWithScreen;
    }
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(frames, 1);
    // Sampling happens only after a step returns, so a screen created and disposed inside one step
    // is never counted.
    EXPECT_EQ(framesWithScreen, 0);
    // Disposed, not merely never made: the system has forgotten it.
    EXPECT_EQ(screens->spawnedCount(), 0u);
}

TEST_F(LockedChoiceFixture, TheNoticeClosesWhenItsTimelineStopsAndIgnoresTaps) {
    // The director receives only a raw pointer, so this local must keep the timeline alive while
    // the notice plays.
    auto timeline = std::make_shared<platform::TimelineAsset>("LockedNotice", 0.5);
    auto notice = platform::GameObject::CreateDetached("RaidsLockedPowerupChoiceScreen");
    auto* director = notice->AddComponent<platform::PlayableDirector>();
    director->SetPlayableAsset(timeline.get());
    // Nothing in the test starts playback by hand; the notice relies on this flag.
    director->playOnCreate = true;
    notice->AddComponent<RaidsLockedPowerupChoiceScreen>()->_playableDirector = director;
    configuration->raidsLockedPowerupChoiceScreen = notice;

    auto push = Push();
    // A quarter of a second in, with the screen tapped and the back key pressed: still shown.
    platform::Input::Script().Tap({10, 10}).TapKey(platform::KeyCode::Escape);
    for (int i = 0; i < 15; ++i) runtime.Step();
    EXPECT_NE(push.Status(), TaskStatus::Succeeded);
    ASSERT_NE(screens->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
    // Playback is read from the screen the system returns, not from the director configured on the
    // template.
    auto* shown = static_cast<RaidsLockedPowerupChoiceScreen*>(screens->GetScreen<RaidsLockedPowerupChoiceScreen>());
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(shown->_playableDirector));

    // At 15 steps per quarter second, the 0.5 second timeline ends near step 30, about 15 steps
    // into this loop; the limit of 30 leaves slack.
    for (int i = 0; i < 30 && push.Status() != TaskStatus::Succeeded; ++i) runtime.Step();
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    // One extra step allows the screen to disappear a frame after the push succeeds.
    runtime.Step();
    EXPECT_EQ(screens->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
}

TEST_F(LockedChoiceFixture, CancellationDuringTheNoticeLeavesTheScreenToTheScreenSystem) {
    // Ten seconds far outlasts the few steps run here, so the push can't finish by itself and
    // Canceled must come from disposing the manager.
    auto timeline = std::make_shared<platform::TimelineAsset>("LockedNotice", 10.0);
    auto notice = platform::GameObject::CreateDetached("RaidsLockedPowerupChoiceScreen");
    auto* director = notice->AddComponent<platform::PlayableDirector>();
    director->SetPlayableAsset(timeline.get());
    director->playOnCreate = true;
    notice->AddComponent<RaidsLockedPowerupChoiceScreen>()->_playableDirector = director;
    configuration->raidsLockedPowerupChoiceScreen = notice;

    auto push = Push();
    for (int i = 0; i < 3; ++i) runtime.Step();
    manager->Dispose();
    for (int i = 0; i < 3; ++i) runtime.Step();
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    // Cancelling the state doesn't close its screen; it stays registered until the screen system
    // is disposed below.
    EXPECT_NE(screens->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
    screens->Dispose();
    runtime.Step();
    EXPECT_EQ(screens->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
}

}  // namespace quorvex::tests::GameStateRaidsLockedPowerupChoiceTest
