/*
 * Runs the evolve out-of-resource popup as a state on a real GameManager and dependency container,
 * with fake screens and request handlers around it. PopupWorld starts an idle root state, and a
 * test then pushes the popup over it, steps frames and publishes button clicks. The outcome comes
 * back through the pointers in the context the test kept, while texts, UI root changes and
 * analytics are read from the requests the fakes recorded. Nothing advances between calls to
 * Frames, so each push or tap is followed by a few steps before its effect is checked.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "Game/Evolve/EvolveOutOfResource.h"
#include "Game/Evolve/EvolveRegistration.h"
#include "Game/Evolve/GameStateEvolveOutOfResource.h"
#include "Game/GameManager/GameManager.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"
#include "support/FakeScreenSystem.h"
#include "support/FakeHandlers.h"
#include "support/IdleRootState.h"

using namespace quorvex;

namespace quorvex::tests::GameStateEvolveOutOfResourceTest {

namespace {

using RootState = support::IdleRootState;

// Lives at namespace scope so the captureless lambda in CoverState can read it. It keeps its value
// between tests, so it must be set to false before a CoverState is pushed.
bool coverReleased = false;

// Another popup over the evolve one, until the test lets it go.
class CoverState final : public GameStateBase<int> {
protected:
    // The state stays on top until the flag turns true. The wait also takes the token, so
    // disposing the manager need not depend on the flag.
    platform::Task<> OnRun(platform::CancellationToken token) override {
        return EndOnCancellation(platform::AsTask(platform::WaitUntil([] { return coverReleased; }, token)), token);
    }
    void OnSuspend() override {}
    void OnResume() override {}
};

// Makes the popup's screen on a plain object with its two buttons.
MenuScreen* MakeOutOfResourceScreen(const ScreenClass&) {
    // The buttons are bare objects that can be shown or hidden but send no clicks themselves, so
    // taps are published by the test.
    auto* screen = platform::GameObject::Create("EvolveOutOfResource")->AddComponent<EvolveOutOfResource>();
    screen->_goToShopButton = platform::GameObject::Create("GoToShop");
    screen->_goToTrialsButton = platform::GameObject::Create("GoToTrials");
    return screen;
}

// The runtime comes first among the members, so it is built before everything that may schedule
// work on it and destroyed after all of it.
struct PopupWorld {
    platform::Runtime runtime;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>(MakeOutOfResourceScreen);
    std::shared_ptr<fakes::Handler<UIRootRequest, UIRootResponse>> roots = std::make_shared<fakes::Handler<UIRootRequest, UIRootResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reports =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;

    PopupWorld() {
        // Answers with the key in angle brackets, so no real string table is needed; the tests
        // check the requested keys instead.
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        // The fakes are registered under the interface types, and RegisterEvolve then adds the
        // evolve registrations to the same builder.
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.RegisterInstance<platform::ISubscriber<ButtonClickedMessage>>(clicks).AsSelf();
            builder.RegisterInstance<IScreenSystem>(screens).AsSelf();
            builder.RegisterInstance<GameStateEvolveOutOfResource::UIRootHandler>(roots).AsSelf();
            builder.RegisterInstance<GameStateEvolveOutOfResource::ReportHandler>(reports).AsSelf();
            builder.RegisterInstance<GameStateEvolveOutOfResource::LocalizationHandler>(texts).AsSelf();
            // Transient makes a new state object for each resolve, so no state carries leftovers
            // from an earlier push.
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            builder.Register<CoverState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<CoverState>(); })
                .AsSelf();
            RegisterEvolve(builder, {});
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        // One frame lets the root state start before a test pushes anything over it.
        Frames(1);
    }
    // The destructor body runs before the members are destroyed, so the manager is disposed while
    // the runtime, scope and brokers still exist.
    ~PopupWorld() { manager->Dispose(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // The screen name must be the popup's own; the back key uses GLOBAL instead.
    void Tap(const std::string& button) { clicks->Publish(ButtonClickedMessage{"EvolveOutOfResource", button}); }
    // A missing report or property throws from at, and a source that is not a string throws from
    // any_cast, so a wrong report fails the test instead of reading as empty.
    std::string Source(size_t report) const {
        return std::any_cast<std::string>(reports->requests.at(report).properties.at("source"));
    }
};

}  // namespace

TEST(GameStateEvolveOutOfResource, MissingCoinsLeadsToTheStoreAndIgnoresTapsWhileCovered) {
    PopupWorld world;
    GameStateEvolveOutOfResource::Context context;
    context.isMissingCoins = true;
    auto popup = world.manager->EnqueuePushState<GameStateEvolveOutOfResource>(context);
    world.Frames(3);
    ASSERT_NE(world.screens->Live<EvolveOutOfResource>(), nullptr);
    EXPECT_TRUE(world.screens->Live<EvolveOutOfResource>()->_goToShopButton->activeSelf());
    EXPECT_FALSE(world.screens->Live<EvolveOutOfResource>()->_goToTrialsButton->activeSelf());
    EXPECT_EQ(world.texts->requests.at(0).key, "EVOLVE.OUT.OF.COINS.POPUP.TITLE");
    ASSERT_EQ(world.roots->requests.size(), 1u);
    EXPECT_EQ(world.roots->requests[0].rootType, UIRootRequest::RootType::EvolveVisuals);
    ASSERT_EQ(world.reports->requests.size(), 1u);
    EXPECT_EQ(world.reports->requests[0].eventName, "pop_up_evolve_out_of_resource");
    EXPECT_EQ(world.Source(0), "pop_up_evolve_out_of_resource_opened");
    EXPECT_EQ(std::any_cast<std::string>(world.reports->requests[0].properties.at("missing resource")), "coins");

    // Reset before the push, or a value left from an earlier run would let the cover finish at
    // once.
    coverReleased = false;
    auto cover = world.manager->EnqueuePushState<CoverState>(0);
    world.Frames(3);
    // This tap arrives while the cover is on top. The popup is checked again after the cover has
    // gone, which shows the tap was dropped and not saved for later.
    world.Tap("GoToShop");
    world.Frames(3);
    coverReleased = true;
    world.Frames(3);
    ASSERT_TRUE(cover.IsCompleted());
    EXPECT_FALSE(popup.IsCompleted()) << "the tap came while another state was on top";
    EXPECT_FALSE(*context.shouldGoToStore);

    // An unknown button name must leave the popup open, so closing depends on the name and not on
    // any click from this screen.
    world.Tap("SomethingElse");
    world.Frames(3);
    EXPECT_FALSE(popup.IsCompleted());
    world.Tap("GoToShop");
    world.Frames(5);
    ASSERT_TRUE(popup.IsCompleted());
    popup.GetResult();
    // The context was passed in before the tap, yet its flag is now set, because the popup writes
    // through the pointer both sides hold.
    EXPECT_TRUE(*context.shouldGoToStore);
    EXPECT_FALSE(*context.shouldGoToTrials);
    // Closing the popup also releases its screen, exactly once.
    EXPECT_EQ(world.screens->disposed, 1);
}

TEST(GameStateEvolveOutOfResource, TheBackKeyClosesTheRemnantPopupWithNoOutcome) {
    PopupWorld world;
    // With isMissingCoins left at its default the popup is the remnant one, which offers the
    // trials button and uses another title key.
    GameStateEvolveOutOfResource::Context context;
    auto popup = world.manager->EnqueuePushState<GameStateEvolveOutOfResource>(context);
    world.Frames(3);
    ASSERT_NE(world.screens->Live<EvolveOutOfResource>(), nullptr);
    EXPECT_TRUE(world.screens->Live<EvolveOutOfResource>()->_goToTrialsButton->activeSelf());
    EXPECT_EQ(world.texts->requests.at(0).key, "EVOLVE.OUT.OF.REMNANT.POPUP.TITLE");
    // The back key arrives as a click from GLOBAL, not from the popup's screen, and still has to
    // close it.
    world.clicks->Publish(ButtonClickedMessage{"GLOBAL", "BackButton"});
    world.Frames(5);
    ASSERT_TRUE(popup.IsCompleted());
    EXPECT_FALSE(*context.shouldGoToStore);
    EXPECT_FALSE(*context.shouldGoToTrials);
    // One report for opening and one for closing; the closing one is at index 1.
    ASSERT_EQ(world.reports->requests.size(), 2u);
    EXPECT_EQ(world.Source(1), "pop_up_evolve_out_of_resource_closed");
    EXPECT_EQ(world.reports->requests[1].properties.count("missing resource"), 0u) << "only the opening names it";
}

}  // namespace quorvex::tests::GameStateEvolveOutOfResourceTest
