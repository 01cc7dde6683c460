/*
 * Checks how a ToggleComponent keeps its own on/off state, its two sprites and the toolkit toggle
 * beside it in step. The fixture wires the component by hand and runs one step, so each test
 * begins after the component has started. Until SetInteractable(true) the component ignores its
 * setters and the toolkit toggle; afterwards its setters reach the toggle silently, while a change
 * made on the toggle itself notifies and is followed.
 */
#include <gtest/gtest.h>

#include "UI/Toggles/ToggleComponent.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::ToggleComponentTest {

namespace {

// A switch that starts on, with a listener counting the toolkit toggle's notifications.
struct ToggleComponentTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* object = platform::GameObject::Create("MusicToggle", platform::TransformKind::Rect);
    platform::Toggle* toggle = object->AddComponent<platform::Toggle>();
    ToggleComponent* widget = object->AddComponent<ToggleComponent>();
    int notified = 0;

    platform::RectTransform* Look(const std::string& name) {
        auto* look = platform::GameObject::Create(name, platform::TransformKind::Rect);
        look->transform()->SetParent(object->transform(), false);
        return look->rectTransform();
    }
    ToggleComponentTest() {
        // The component is given on and the toolkit toggle off, so the start test can only pass if
        // starting copies the component's state to the toggle. The listener is added before the
        // step so that a notifying copy would be counted.
        widget->_isOn = true;
        widget->_onSprite = Look("On");
        widget->_offSprite = Look("Off");
        widget->_toggle = toggle;
        toggle->SetIsOnSilently(false);
        toggle->onValueChanged.AddListener([this](bool) { ++notified; });
        runtime.Step(0.1);
    }
    bool ShowsOn() const {
        return widget->_onSprite.Get()->gameObject()->activeSelf() && !widget->_offSprite.Get()->gameObject()->activeSelf();
    }
    bool ShowsOff() const {
        return !widget->_onSprite.Get()->gameObject()->activeSelf() && widget->_offSprite.Get()->gameObject()->activeSelf();
    }
};

}  // namespace

TEST_F(ToggleComponentTest, StartShowsTheTemplateStateWithoutNotifying) {
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->toggleTransition, platform::Toggle::ToggleTransition::None);
    EXPECT_TRUE(ShowsOn());
    EXPECT_EQ(notified, 0);
}

TEST_F(ToggleComponentTest, WhileNotInteractableEverySetterAndTapIsIgnored) {
    widget->SetIsOn(false);
    widget->TurnOff();
    toggle->SetIsOn(false);  // the toolkit toggle may flip by itself
    EXPECT_TRUE(widget->isOn());
    EXPECT_TRUE(ShowsOn());
}

TEST_F(ToggleComponentTest, WhenInteractableSettersAreSilentAndTapsFollowTheToolkit) {
    widget->SetInteractable(true);
    widget->SetIsOn(false);
    EXPECT_FALSE(widget->isOn());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(ShowsOff());
    EXPECT_EQ(notified, 0) << "no switched message for a set";

    widget->TurnOn();
    EXPECT_TRUE(ShowsOn());
    EXPECT_EQ(notified, 0);

    // TurnOn left the toolkit toggle on, so this is a real change and raises the single counted
    // notification.
    toggle->SetIsOn(false);
    EXPECT_FALSE(widget->isOn());
    EXPECT_TRUE(ShowsOff());
    EXPECT_EQ(notified, 1);

    widget->SetInteractable(false);
    toggle->SetIsOn(true);
    EXPECT_FALSE(widget->isOn()) << "the listener is gone";
}

}  // namespace quorvex::tests::ToggleComponentTest
