// The quit popup pushed by name over a waiting root state, on the shipped quit screen.
#include "Hub/Quit/GameStateQuit.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "Constants/GameStateNames.h"
#include "Game/GameManager/NamedGameState.h"
#include "Hub/Quit/QuitScreen.h"
#include "support/PopupStateWorld.h"

using namespace quorvex;

namespace quorvex::tests::GameStateQuitTest {

namespace {

using Reports = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

// Runs the quit state with a recording analytics handler, while the base world supplies the
// screens, clicks, haptics and state manager.
struct QuitWorld : support::PopupStateWorld {
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    platform::Task<> popup;

    // The base is constructed before the reports member, so the inner factory must not run during
    // registration. It reads the members when a state is resolved, by which time they exist.
    QuitWorld()
        : PopupStateWorld([this](platform::ContainerBuilder& builder) {
              builder.Register<GameStateQuit>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                         return std::make_shared<GameStateQuit>(screenSystem, clicks, reports, haptics);
                     })
                  .AsSelf();
              RegisterNamedGameState<GameStateQuit, GameStateQuit::Context>(builder);
          }) {}

    // As the hub opens it.
    void Open() {
        // The task is kept because it stays incomplete while the popup is open, which is how the
        // tests tell open from closed.
        popup = manager->EnqueuePushStateByName(GameStateNames::QUIT);
        Frames(2);
    }
    // Collects the sources in reporting order and checks the event name and the immediate flag of
    // each report on the way, so every test that calls it covers those too. A source missing or
    // not stored as std::string throws.
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        for (const auto& report : reports->requests) {
            EXPECT_EQ(report.eventName, "pop_up_quit");
            EXPECT_FALSE(report.immediate);
            sources.push_back(std::any_cast<std::string>(report.properties.at("source")));
        }
        return sources;
    }
};

TEST(GameStateQuit, OpensSilentlyWithOnePulseAndOneReport) {
    QuitWorld world;
    world.Open();
    EXPECT_TRUE(world.Shown("QuitScreen"));
    ASSERT_EQ(world.haptics->requests.size(), 1u);
    EXPECT_EQ(world.haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ActionDenied);
    EXPECT_EQ(world.haptics->requests[0].delay, 0);
    EXPECT_EQ(world.Sources(), std::vector<std::string>{"pop_up_quit_opened"});
    EXPECT_TRUE(world.SoundIds().empty());

    // A button the popup does not know keeps it open.
    world.clicks->Publish(ButtonClickedMessage{"QuitScreen", "OtherButton"});
    // Frames pass first, so that a wrongly accepted click would have time to close the popup.
    world.Frames(3);
    EXPECT_FALSE(world.popup.IsCompleted());
    EXPECT_EQ(world.Sources().size(), 1u);
}

TEST(GameStateQuit, TheCloseButtonOrTheBackKeyReturnsToTheHub) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        QuitWorld world;
        world.Open();
        if (backKey) world.BackKey();
        else ASSERT_TRUE(world.Tap("CloseButton"));
        world.Frames(2);
        EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
        EXPECT_EQ(world.Sources(), (std::vector<std::string>{"pop_up_quit_opened", "pop_up_quit_closed"}));
        EXPECT_FALSE(world.Shown("QuitScreen"));
        // Hidden is not enough: the screen system must no longer hold the screen, and the popup
        // must have dropped its click subscription.
        EXPECT_EQ(world.screenSystem->GetScreen<QuitScreen>(), nullptr);
        EXPECT_FALSE(world.runtime.IsQuitRequested());
        EXPECT_EQ(world.clicks->SubscriberCount(), 0u);
    }
}

TEST(GameStateQuit, TheQuitButtonEndsTheApplicationWithThePopupStillShown) {
    QuitWorld world;
    world.Open();
    std::vector<std::string> atQuit;
    // The state is captured inside the quitting callback, since it may differ once the application
    // has ended. The captured order shows that "game_closed" is reported before quitting is
    // raised.
    auto quitting = world.runtime.quitting.Subscribe([&] {
        atQuit = world.Sources();
        atQuit.push_back(world.Shown("QuitScreen") ? "still shown" : "hidden");
    });
    ASSERT_TRUE(platform::EventSystem::Click("QuitButton"));
    // Stops as soon as the application has quit. The limit keeps a missing quit from hanging the
    // test, and the next check then fails.
    world.runtime.RunUntil([&] { return world.runtime.HasQuit(); }, 10);
    EXPECT_TRUE(world.runtime.HasQuit());
    EXPECT_EQ(atQuit, (std::vector<std::string>{"pop_up_quit_opened", "game_closed", "still shown"}));
}

}  // namespace

}  // namespace quorvex::tests::GameStateQuitTest
