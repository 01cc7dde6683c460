/*
 * Runs the unlock state over the repository's own screen content, with a fake analytics handler
 * that records its requests. Show starts the state and keeps a reference to the screen it opened;
 * the test then scripts a tap, a key or a cancellation and steps frames by hand. A run must end
 * with its task succeeded, and the screen must be gone a frame later. The fixture shares one
 * report handler and one cancellation source across all runs within a test.
 */
#include "Hub/FeatureUnlock/GameStateMetaFeatureUnlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/input/Input.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/runtime/Runtime.h"

#include "Game/Screens/GameScreenSystem.h"
#include "Hub/FeatureUnlock/MetaFeatureUnlockScreen.h"
#include "UI/UIRootService.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::GameStateMetaFeatureUnlockTest {

using ReportHandler = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

struct FeatureUnlockTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<ReportHandler> reports = std::make_shared<ReportHandler>();
    std::shared_ptr<GameScreenSystem> screens;
    // Reads as null once the screen is destroyed, which is how the tests see disposal after the
    // state has finished.
    platform::ObjectRef<MetaFeatureUnlockScreen> made;
    std::shared_ptr<GameStateMetaFeatureUnlock> state;
    platform::CancellationTokenSource token;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        screens = std::make_shared<GameScreenSystem>(config, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     std::make_shared<UIRootService>(nullptr));
    }
    // The order matters: cancelling and stepping lets a state that is still running end while its
    // screen system exists. The last step lets the disposal of the screens take effect.
    void TearDown() override {
        token.Cancel();
        runtime.Step();
        screens->Dispose();
        runtime.Step();
    }
    // Run goes as far as its first wait before it returns, so the screen can be looked up here
    // without stepping a frame. Without a screen, made is null and the task is already complete.
    platform::Task<> Show(SelectedBottomHudComponent feature) {
        // Held as the game manager holds a running state.
        state = std::make_shared<GameStateMetaFeatureUnlock>(screens, reports);
        GameStateMetaFeatureUnlockContext context;
        context.selectedBottomHudComponent = feature;
        auto running = state->Run(context, token.Token());
        made = dynamic_cast<MetaFeatureUnlockScreen*>(screens->GetScreen<MetaFeatureUnlockScreen>());
        return running;
    }
    // Playing alone is not enough: the director must also hold the show animation, so another
    // timeline on the same director does not count.
    bool ShowTimelinePlays() const {
        auto* screen = made.Get();
        return screen && platform::PlayableDirector::IsPlaying(screen->_playableDirector) &&
               screen->_playableDirector->playableAsset() == screen->_showScreenAnimation.Get();
    }
};

using platform::Task;

TEST_F(FeatureUnlockTest, ATapDuringTheShowClosesAtOnceAfterTheEventWasReported) {
    const struct {
        SelectedBottomHudComponent feature;
        const char* name;
    } cases[] = {{SelectedBottomHudComponent::Store, "Store"},
                 {SelectedBottomHudComponent::Character, "Character"},
                 {SelectedBottomHudComponent::Trials, "Trials"},
                 {SelectedBottomHudComponent::Evolve, "Evolve"}};
    for (const auto& c : cases) {
        // The handler outlives each case, so old requests must go for the count of one below to
        // hold.
        reports->requests.clear();
        auto shown = Show(c.feature);
        // Checked before any frame is stepped: the report is sent while the state starts, not when
        // the screen closes.
        ASSERT_EQ(reports->requests.size(), 1u) << c.name;
        EXPECT_EQ(reports->requests[0].eventName, "showed_meta_feature_unlock");
        EXPECT_FALSE(reports->requests[0].immediate);
        EXPECT_EQ(std::any_cast<std::string>(reports->requests[0].properties.at("feature_unlock_screen_type")), c.name);
        // A short frame, so that the tap below lands while the show timeline is still playing.
        runtime.Step(0.05);
        ASSERT_TRUE(ShowTimelinePlays()) << c.name;
        EXPECT_FALSE(shown.IsCompleted());
        platform::Input::Script().Tap({200, 300});
        runtime.Step(0.05);
        runtime.Step(0.05);
        EXPECT_TRUE(shown.IsCompleted()) << c.name;
        EXPECT_EQ(shown.Status(), platform::TaskStatus::Succeeded);
        runtime.Step();
        EXPECT_TRUE(made.IsNull()) << "disposed";
    }
}

TEST_F(FeatureUnlockTest, TheBackKeyClosesLikeATapAndCancellationEndsNormally) {
    auto escaped = Show(SelectedBottomHudComponent::Evolve);
    runtime.Step(0.05);
    platform::Input::Script().TapKey(platform::KeyCode::Escape);
    runtime.Step(0.05);
    runtime.Step(0.05);
    EXPECT_TRUE(escaped.IsCompleted());
    runtime.Step();
    EXPECT_TRUE(made.IsNull());

    auto cancelled = Show(SelectedBottomHudComponent::Trials);
    runtime.Step(0.05);
    EXPECT_FALSE(cancelled.IsCompleted());
    EXPECT_FALSE(made.IsNull());
    // This comes last because a cancelled source stays cancelled, and any later Show would start
    // with a cancelled token.
    token.Cancel();
    runtime.Step(0.05);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Succeeded);
    runtime.Step();
    EXPECT_TRUE(made.IsNull());
}

TEST_F(FeatureUnlockTest, WithoutItsScreenTheStateEndsAtOnceUnreported) {
    // Replaces the system from SetUp with one that has a null configuration, so no screen can be
    // found. TearDown then disposes this one.
    screens = std::make_shared<GameScreenSystem>(platform::ObjectRef<GameScreenConfiguration>(), nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
    auto shown = Show(SelectedBottomHudComponent::Store);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(reports->requests.empty());
}

}  // namespace quorvex::tests::GameStateMetaFeatureUnlockTest
