/*
 * Drives a developer panel through text requests. Option containers hold buttons, values and
 * background actions whose lambdas read and write a Settings object, and the panel looks options
 * up by name or by Category/Name. Invoke presses a button, reads a value, or writes one when the
 * request contains an equals sign, and it returns the value as text. Bad requests must throw
 * ArgumentException and leave the settings unchanged.
 */
#include "platform/devpanel/DeveloperPanel.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/tasks/Tasks.h"

using namespace platform;

namespace quorvex::tests::DeveloperPanelTest {

namespace {

// The options capture this object by reference, so it has to outlive any use of the pages built on
// it.
struct Settings {
    int32_t coins = 10;
    float timeScale = 1.0f;
    bool invincible = false;
    std::string rarity = "Common";
    std::string socialId;
    int presses = 0;
};

std::shared_ptr<OptionContainer> AppPage(Settings& s) {
    auto page = std::make_shared<OptionContainer>("AppScopeOptions");
    // The lambda captures a raw pointer because a shared one, stored inside the page's own option,
    // would keep the page alive forever.
    page->Add(DevOption::Button("Time", "SuperFast", [&s, page = page.get()] {
        s.timeScale = 5;
        page->OnPropertyChanged("TimeScaleValue");
    }));
    // The sort order of -1 lists this option before SuperFast, although it is added later.
    page->Add(DevOption::Float("Time", "TimeScaleValue", [&s] { return s.timeScale; }, [&s](float v) { s.timeScale = v; }))
        .WithSortOrder(-1);
    page->Add(DevOption::Button("App", "Restart", [&s] { ++s.presses; }));
    // Without a setter the option is read-only, so "Build=46" is refused.
    page->Add(DevOption::Int("Version", "Build", [] { return 45; }));
    return page;
}

std::shared_ptr<OptionContainer> GamePage(Settings& s) {
    auto page = std::make_shared<OptionContainer>("GameScopeOptions");
    page->Add(DevOption::Int("Player Resources", "Coins", [&s] { return s.coins; }, [&s](int32_t v) { s.coins = v; }));
    page->Add(DevOption::Bool("Player", "ToggleInvincibility", [&s] { return s.invincible; }, [&s](bool v) { s.invincible = v; }));
    page->Add(DevOption::Enum("Gear", "SetGearRarity", {"Common", "Rare", "Mythical"}, [&s] { return s.rarity; },
                              [&s](std::string v) { s.rarity = v; }));
    page->Add(DevOption::Text("Social", "CustomSocialId", [&s] { return s.socialId; }, [&s](std::string v) { s.socialId = v; }));
    page->Add(DevOption::Button("Navigation", "GoToMeta", [] {}).WithDisplayName("Go To Meta"));
    // Same category and name as the button on the app page, which makes "Restart" ambiguous while
    // both pages are present.
    page->Add(DevOption::Button("App", "Restart", [] {}));
    return page;
}

}  // namespace

TEST(DeveloperPanel, ListsOptionsInOrderAndPressesButtonsByName) {
    Settings s;
    DeveloperPanel panel;
    panel.Init();
    auto app = AppPage(s);
    auto game = GamePage(s);
    panel.AddOptionContainer(app);
    panel.AddOptionContainer(game);
    // Adding the same container again changes nothing: its options are listed once, and one
    // container is left after game is removed.
    panel.AddOptionContainer(app);

    std::vector<std::string> listed;
    for (const auto& entry : panel.List()) listed.push_back(entry.Path());
    EXPECT_EQ(listed, (std::vector<std::string>{"Time/TimeScaleValue", "Time/SuperFast", "App/Restart", "Version/Build",
                                                "Player Resources/Coins", "Player/ToggleInvincibility", "Gear/SetGearRarity",
                                                "Social/CustomSocialId", "Navigation/GoToMeta", "App/Restart"}));
    EXPECT_EQ(panel.Find("GoToMeta").displayName(), "Go To Meta");

    EXPECT_EQ(panel.Invoke("SuperFast"), "");
    EXPECT_EQ(s.timeScale, 5.0f);
    // A request without an equals sign reads the option. Pressing the button set the scale to 5,
    // and its OnPropertyChanged call put the name into refreshed().
    EXPECT_EQ(panel.Invoke("TimeScaleValue"), "5");
    EXPECT_EQ(panel.refreshed(), std::vector<std::string>{"TimeScaleValue"});

    panel.RemoveOptionContainer(game);
    // With the game page gone the name is unique again, and the button that counts presses is the
    // one that runs.
    panel.Invoke("Restart");
    EXPECT_EQ(s.presses, 1);
    EXPECT_EQ(panel.ContainerCount(), 1u);
}

TEST(DeveloperPanel, ValuesAreWrittenAsTextAndBadTextLosesNothing) {
    Settings s;
    DeveloperPanel panel;
    panel.AddOptionContainer(AppPage(s));
    panel.AddOptionContainer(GamePage(s));
    struct Case {
        const char* request;
        std::string result;  // the value after, or the error text
        bool fails;
    };
    // The cases share one Settings object and run in order, so "Gear/SetGearRarity" reads the
    // Mythical written two cases earlier. A request is split at its first equals sign only, which
    // leaves "g-42=x" whole. 99999999999 is all digits but too large for an int32_t.
    const Case cases[] = {
        {"Coins=250", "250", false},
        {"Coins=-3", "-3", false},
        {"TimeScaleValue=0.1", "0.1", false},
        {"ToggleInvincibility=True", "true", false},
        {"SetGearRarity=Mythical", "Mythical", false},
        {"CustomSocialId=g-42=x", "g-42=x", false},
        {"Gear/SetGearRarity", "Mythical", false},
        {"Coins=12abc", "'12abc' is not a whole number for option 'Coins'. (Parameter 'text')", true},
        {"Coins=99999999999", "'99999999999' is not a whole number for option 'Coins'. (Parameter 'text')", true},
        {"TimeScaleValue=fast", "'fast' is not a number for option 'TimeScaleValue'. (Parameter 'text')", true},
        {"ToggleInvincibility=1", "'1' is not true or false for option 'ToggleInvincibility'. (Parameter 'text')", true},
        {"SetGearRarity=mythical", "'mythical' is not one of Common, Rare, Mythical for option 'SetGearRarity'. (Parameter 'text')", true},
        {"Build=46", "Option 'Build' cannot be changed. (Parameter 'text')", true},
        {"GoToMeta=1", "Option 'GoToMeta' is a button and takes no value. (Parameter 'text')", true},
        {"Restart", "Developer option 'Restart' is ambiguous; name it as Category/Name. (Parameter 'name')", true},
        {"Nope=1", "Unknown developer option 'Nope'. (Parameter 'name')", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        try {
            EXPECT_EQ(panel.Invoke(c.request), c.result);
            EXPECT_FALSE(c.fails);
        } catch (const ArgumentException& e) {
            EXPECT_TRUE(c.fails);
            EXPECT_EQ(e.Message(), c.result);
        }
    }
    // The last good value is still there: the later requests "12abc" and "99999999999" failed
    // without touching it.
    EXPECT_EQ(s.coins, -3);
    EXPECT_EQ(s.rarity, "Mythical");
    EXPECT_FLOAT_EQ(s.timeScale, 0.1f);
}

TEST(DeveloperPanel, AnActionRunsInTheBackgroundAndItsFailureIsLogged) {
    Runtime runtime;
    LogCapture log;
    DeveloperPanel panel;
    auto page = std::make_shared<OptionContainer>("Social");
    bool finished = false;
    // After it is suspended, the coroutine still reaches its captures through the lambda object,
    // so that object must exist until the step below has resumed it.
    page->Add(DevOption::Action("Social", "LoginWithCustomId", [&]() -> Task<> {
        co_await NextFrame();
        finished = true;
        throw InvalidOperationException("no provider");
    }));
    panel.AddOptionContainer(page);
    panel.Invoke("LoginWithCustomId");
    // Invoke returned while the action was still waiting for the next frame.
    EXPECT_FALSE(finished);
    // This step resumes the action, which then throws. No caller is waiting for it, so the error
    // shows up in the log instead of here.
    runtime.Step();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.Contains("InvalidOperationException: no provider"));
}

}  // namespace quorvex::tests::DeveloperPanelTest
