/*
 * Resolves text, button, purchase button and timer components one at a time and reads back their
 * labels, values and clicks. Make puts a component on a new object and injects the shared bag,
 * whose keys start with that object's name, as in "Title.Text". Each test then wires labels or
 * buttons by hand, chooses between bag values and fixed ones, and resolves. The timer tests use
 * two clocks: world.time gives the time that is left, while runtime steps decide when the label is
 * refreshed.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Components/TextComponent.h"
#include "Shared/Templates/Components/TimerComponent.h"
#include "src/Shared/Templates/TemplateTestSupport.h"

namespace quorvex::tests::SmallComponentsTest {

namespace {

using testing::ComponentAt;

// One component on its own object with one label, resolved alone against a private bag.
struct SmallComponentsTest : ::testing::Test {
    testing::TemplateWorld world;
    TemplateDataBag bag;

    // A label is created only when the caller passes somewhere to store it, and the caller must
    // still assign it to the component. Injection passes the bag's address, so assigning new
    // contents to bag later is enough to change the input.
    template <typename T>
    T* Make(const std::string& name, platform::TextLabel** label = nullptr) {
        auto* object = platform::GameObject::Create(name, platform::TransformKind::Rect);
        auto* made = object->AddComponent<T>();
        if (label) *label = object->AddComponent<platform::TextLabel>();
        made->Inject(world.Providers(), &bag, &world.stateBag);
        return made;
    }
};

TEST_F(SmallComponentsTest, TextsShowRawLocalisedOrFormattedContent) {
    platform::TextLabel* label = nullptr;
    auto* text = Make<TextComponent>("Title", &label);
    text->_textLabels = {label};
    // Dynamic mode takes the text from the bag. Tests that leave the mode alone set _value
    // directly instead.
    text->_text._mode = ComponentPropertyMode::Dynamic;
    world.localization.texts = {{"GENERIC.OK", "OK!"}, {"QUEST.TITLE", "Kill {0} slimes"}};

    bag = {{"Title.Text", "plain"}};
    text->Resolve();
    EXPECT_EQ(label->text(), "plain");

    // The flag is read without regard to case: "True" here and "true" further down both switch
    // localisation on.
    bag = {{"Title.Text", "GENERIC.OK"}, {"Title.Localized", "True"}};
    text->_localize._mode = ComponentPropertyMode::Dynamic;
    text->Resolve();
    EXPECT_EQ(label->text(), "OK!");

    // The label is cleared first, because otherwise the "OK!" from the step above would hide
    // whether the resolve wrote anything.
    label->SetText("");
    bag = {{"Title.Text", "QUEST.TITLE"}, {"Title.Localized", "true"}};
    text->_format._value = true;
    text->Resolve();
    EXPECT_EQ(label->text(), "") << "a format shows nothing until its values come";
    // The localised format was found by the resolve; the value 25 now fills {0} and the text
    // appears.
    text->ApplyWithFormat({25});
    EXPECT_EQ(label->text(), "Kill 25 slimes");
}

// Formats come from remote localisation: a bad one must not take the popup down.
TEST_F(SmallComponentsTest, ABadRemoteFormatIsReportedAndShownUnformatted) {
    platform::LogCapture log;
    platform::TextLabel* label = nullptr;
    auto* text = Make<TextComponent>("Body", &label);
    text->_textLabels = {label};
    text->_localize._value = true;
    text->_format._value = true;
    text->_text._value = "BODY";
    // Three ways to be malformed: a placeholder that is never closed, an index of 1 when only one
    // value is given, and a number format that runs into a doubled closing brace.
    for (const char* format : {"Win {0 coins", "Win {1} coins", "Win {0:N0 coins}}"}) {
        SCOPED_TRACE(format);
        world.localization.texts = {{"BODY", format}};
        // Each round resolves again so that the component picks up the new localised text.
        text->Resolve();
        EXPECT_NO_THROW(text->ApplyWithFormat({500}));
        EXPECT_EQ(label->text(), format);
    }
    // The report names the component, here Body, so that a bad text can be traced to its place.
    EXPECT_TRUE(log.Contains("The format of Text Body"));
}

TEST_F(SmallComponentsTest, ADisabledTextIsHiddenAndSetsNothing) {
    platform::TextLabel* label = nullptr;
    auto* text = Make<TextComponent>("Hint", &label);
    text->_textLabels = {label};
    text->_text._value = "hello";
    // Disabling switches off the component's whole object, and "hello" never reaches the label.
    text->_isEnabled._value = false;
    text->Resolve();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "");
}

TEST_F(SmallComponentsTest, ButtonsExposeActionAndDataAndTheirInteractableState) {
    auto* component = Make<ButtonComponent>("Close");
    auto* first = platform::GameObject::Create("A")->AddComponent<platform::Button>();
    auto* second = platform::GameObject::Create("B")->AddComponent<platform::Button>();
    // The empty entry in the middle must be passed over when the component asks its buttons for
    // their state or listens to their clicks.
    component->_buttons = {first, nullptr, second};
    component->_action._mode = ComponentPropertyMode::Dynamic;
    // The part before the bar is the action and the part after it the data. Names match without
    // regard to case and blanks around the bar are dropped, so "opengamestore | crates" gives
    // OpenGameStore and "crates". Without a bar the data is empty.
    const std::pair<const char*, std::pair<ButtonAction, const char*>> cases[] = {
        {"OpenURL|promo", {ButtonAction::OpenURL, "promo"}},
        {"ClosePopup", {ButtonAction::ClosePopup, ""}},
        {"opengamestore | crates", {ButtonAction::OpenGameStore, "crates"}},
    };
    for (const auto& [raw, expected] : cases) {
        bag = {{"Close.Action", raw}, {"Close.Resource", "gems:5"}};
        component->_resource._mode = ComponentPropertyMode::Dynamic;
        component->Resolve();
        EXPECT_EQ(component->action(), expected.first) << raw;
        EXPECT_EQ(component->actionData(), expected.second) << raw;
        EXPECT_EQ(component->resource(), "gems:5");
    }
    first->interactable = false;
    second->interactable = false;
    EXPECT_FALSE(component->Interactable());
    // One interactable button is enough for the component to count as interactable.
    second->interactable = true;
    EXPECT_TRUE(component->Interactable());

    int clicks = 0;
    auto subscription = component->onClick.Subscribe([&](DynamicComponent*) { ++clicks; });
    first->interactable = true;
    second->Press();
    first->Press();
    // The component was resolved three times above, so two clicks also show that repeated resolves
    // do not add further listeners.
    EXPECT_EQ(clicks, 2) << "every listed button reports, once each";
}

TEST_F(SmallComponentsTest, AButtonThatNeverResolvedReportsNoClicks) {
    auto* component = Make<ButtonComponent>("Broken");
    auto* button = platform::GameObject::Create("A")->AddComponent<platform::Button>();
    component->_buttons = {button};
    // The text matches no action, so the resolve throws, and the press below shows that the button
    // was not connected by then.
    component->_action._value = "Nope";
    EXPECT_THROW(component->Resolve(), platform::InvalidEnumArgumentException);
    int clicks = 0;
    auto subscription = component->onClick.Subscribe([&](DynamicComponent*) { ++clicks; });
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SmallComponentsTest, APurchaseButtonKeepsItsOverrideThroughLaterResolutions) {
    auto* buy = Make<PurchaseButtonComponent>("Buy");
    buy->_sku._mode = ComponentPropertyMode::Dynamic;
    buy->_resource._mode = ComponentPropertyMode::Dynamic;
    bag = {{"Buy.SKU", "pack_1"}, {"Buy.Resource", "coins:5"}};
    buy->Resolve();
    EXPECT_EQ(buy->resource(), "coins:5");
    buy->OverrideResourceString("gems:50");
    EXPECT_EQ(buy->resource(), "gems:50");
    bag = {{"Buy.SKU", "pack_2"}, {"Buy.Resource", "coins:9"}};
    // The new bag would give "coins:9", but the override outlives the resolve. Only the resource
    // is pinned: the SKU still follows the bag to pack_2.
    buy->Resolve();
    EXPECT_EQ(buy->resource(), "gems:50");
    EXPECT_EQ(buy->sku(), "pack_2");
}

TEST_F(SmallComponentsTest, RedPipsNeedTheirDirector) {
    auto* button = Make<ButtonComponent>("Tab");
    EXPECT_THROW(button->EnableRedPip(), platform::NullReferenceException);
    auto* pipObject = platform::GameObject::Create("Pip");
    // The pip starts hidden, so that enabling it makes a visible difference.
    pipObject->SetActive(false);
    button->_redPipDirector = pipObject->AddComponent<platform::PlayableDirector>();
    button->EnableRedPip();
    EXPECT_TRUE(pipObject->activeSelf());
    button->DisableRedPip();
    EXPECT_FALSE(pipObject->activeSelf());
}

TEST_F(SmallComponentsTest, TimersCountDownOncePerSecondOfGameTimeAndStopAtTheEnd) {
    platform::TextLabel* label = nullptr;
    auto* timer = Make<TimerComponent>("EndsIn", &label);
    timer->_timeLabel = label;
    timer->_endTime._mode = ComponentPropertyMode::Dynamic;
    const platform::DateTime end = world.time.utcNow.AddMinutes(90);
    // The end time travels as text in Unix milliseconds. 90 minutes ahead gives "01:30:00".
    bag = {{"EndsIn.EndTime", std::to_string(end.ToUnixMilliseconds())}};
    timer->Resolve();
    EXPECT_EQ(label->text(), "01:30:00");

    // Frames of 0.3 seconds never land exactly on a second: three make 0.9, just short of it, and
    // the fourth makes 1.2 and triggers the refresh.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) world.runtime.Step(0.3);
    };
    world.time.utcNow = world.time.utcNow.AddSeconds(1);
    run(3);
    EXPECT_EQ(label->text(), "01:30:00") << "the label waits for the next whole second of game time";
    run(1);
    EXPECT_EQ(label->text(), "01:29:59");

    // The clock is now five seconds past the end; the label stops at zero and does not go
    // negative.
    world.time.utcNow = end.AddSeconds(5);
    run(4);
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_TRUE(timer->expired());
    // A marker text would be overwritten by any refresh, so it shows whether the timer is still
    // running.
    label->SetText("stopped");
    run(4);
    EXPECT_EQ(label->text(), "stopped") << "an expired timer stops refreshing";

    timer->_hideHoursWhenZero = true;
    timer->_hideMinutesWhenZero = true;
    // Resolving refreshes even an expired timer. With zero hours and minutes hidden only the
    // seconds remain.
    timer->Resolve();
    EXPECT_EQ(label->text(), "00");
}

TEST_F(SmallComponentsTest, ATimerWithABadRemoteUnitFormatShowsItUnfilledAndKeepsRunning) {
    platform::TextLabel* label = nullptr;
    auto* timer = Make<TimerComponent>("EndsIn", &label);
    timer->_timeLabel = label;
    // The day format is sound and the hour format lacks its closing brace. Each unit is filled on
    // its own, so the result is "3d" followed by the raw "{0h".
    world.localization.texts = {{"SELLX.TIMER.DAY.FORMAT", "{0}d"}, {"SELLX.TIMER.HOUR.FORMAT", "{0h"}};
    timer->_endTime._value = world.time.utcNow.AddDays(3).AddHours(2).ToUnixMilliseconds();
    EXPECT_NO_THROW(timer->Resolve());
    EXPECT_FALSE(timer->expired());
    EXPECT_EQ(label->text(), "3d {0h");
    world.localization.texts["SELLX.TIMER.HOUR.FORMAT"] = "{0}h";
    // The refresh looks the format up again, so a corrected text shows without another resolve.
    timer->UpdateTimeLabel();
    EXPECT_EQ(label->text(), "3d 2h");
}

}  // namespace

}  // namespace quorvex::tests::SmallComponentsTest
