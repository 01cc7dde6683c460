/*
 * Checks the container registration of the scope transition service against the configuration and
 * screens that ship in the repository. The fixture points the asset loader at the content folder,
 * loads the configuration and builds a container around a fake interface root. The tests then
 * resolve the two request handlers and drive real show and hide timelines by stepping the runtime
 * by hand.
 */
#include "UI/Transitions/ScopeTransitionRegistration.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "src/UI/Tooltips/TooltipTestScene.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::ScopeTransitionRegistrationTest {

namespace {

using ScreenHandler = platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>;
using TimerHandler = platform::IRequestHandler<TransitionTimerRequest, TransitionTimerResponse>;

struct ScopeTransitionRegistrationTest : ::testing::Test {
    platform::Runtime runtime;
    // A dummy field whose initialiser sets the content folder. Members are initialised in
    // declaration order, so it has to stay above shipped, which loads from that folder.
    bool contentSet = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return true;
    }();
    platform::ObjectRef<ScopeTransitionScreenConfiguration> shipped =
        platform::BuiltinAssets::Load<ScopeTransitionScreenConfiguration>("UI/Transitions/ScopeTransitionScreenConfiguration");
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();

    // Takes the configuration as a parameter so that a test can pass null. The lambda's captures
    // by reference are fine because they are used while this call is still running.
    std::shared_ptr<platform::Container> Scope(platform::ObjectRef<ScopeTransitionScreenConfiguration> configuration) {
        return platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.RegisterInstance(root).As<IUIRootService>();
            RegisterScopeTransitionService(builder, configuration);
        });
    }
    void StepFor(double seconds) {
        // The small margin absorbs rounding in the repeated sum: 0.3 seconds gives six steps of
        // 0.05, not a seventh when the sum lands just below 0.3.
        for (double at = 0; at < seconds - 1e-9; at += 0.05) runtime.Step(0.05);
    }
};

}  // namespace

TEST_F(ScopeTransitionRegistrationTest, TheShippedConfigurationNamesBothScreensAndTheirTimelines) {
    ASSERT_FALSE(shipped.IsNull());
    ASSERT_NE(shipped->blackTransitionScreen.Get(), nullptr);
    ASSERT_NE(shipped->ftueFadeTransitionScreen.Get(), nullptr);
    EXPECT_EQ(shipped->blackTransitionScreen->_idleAnimation->name, "BlackIdle");
    EXPECT_DOUBLE_EQ(shipped->blackTransitionScreen->_showAnimation->duration, 0.35);
    EXPECT_EQ(shipped->ftueFadeTransitionScreen->_hideAnimation->name, "FtueFadeHide");
    EXPECT_NE(shipped->ftueFadeTransitionScreen->_timelinePlayer.Get(), nullptr);
}

TEST_F(ScopeTransitionRegistrationTest, OneServiceAnswersBothRequestsAndCoversWithTheShippedScreens) {
    auto scope = Scope(shipped);
    auto screens = scope->Resolve<ScreenHandler>();
    auto timer = scope->Resolve<TimerHandler>();
    // Two failed casts would compare equal as well, so the null check on service below is what
    // gives this comparison its meaning.
    EXPECT_EQ(dynamic_cast<ScopeTransitionService*>(screens.get()), dynamic_cast<ScopeTransitionService*>(timer.get()));
    // The service can be reached through its handler interfaces only; asking for the concrete type
    // is an error.
    EXPECT_THROW(scope->Resolve<ScopeTransitionService>(), platform::InvalidOperationException);
    auto* service = dynamic_cast<ScopeTransitionService*>(screens.get());
    ASSERT_NE(service, nullptr);

    auto shown = screens->Invoke({TransitionAction::Show, TransitionType::BlackScreen}).transitionTask;
    ASSERT_NE(service->activeScreen(), nullptr);
    // Kept as a pointer to the scene object, since it is looked at again after the hide, when it
    // must be inactive but still exist.
    platform::GameObject* black = service->activeScreen()->sceneObject();
    EXPECT_EQ(black->name, "BlackTransitionScreen");
    EXPECT_EQ(black->transform()->parent(), root->overlay);
    runtime.Step(0.2);
    EXPECT_FALSE(shown.IsCompleted()) << "the shipped show lasts 0.35 s";
    // Brings the total to 0.5 seconds, past the 0.35 of the show timeline.
    StepFor(0.3);
    EXPECT_TRUE(shown.IsCompleted());
    auto hidden = screens->Invoke({TransitionAction::Hide, TransitionType::BlackScreen}).transitionTask;
    StepFor(0.5);
    EXPECT_EQ(hidden.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(black->activeSelf());

    auto faded = screens->Invoke({TransitionAction::Show, TransitionType::FtueFade}).transitionTask;
    EXPECT_EQ(service->activeScreen()->sceneObject()->name, "FtueFadeTransitionScreen");
    StepFor(1.0);
    EXPECT_TRUE(faded.IsCompleted());
}

TEST_F(ScopeTransitionRegistrationTest, WithoutAConfigurationTheHandlersFailToBuild) {
    // Building the scope succeeds even with a null configuration. The error comes from the first
    // resolve, which is why only that call sits inside the try block.
    auto scope = Scope(nullptr);
    try {
        scope->Resolve<TimerHandler>();
        FAIL() << "built without a configuration";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The transition screen configuration is missing");
    }
}

}  // namespace quorvex::tests::ScopeTransitionRegistrationTest
