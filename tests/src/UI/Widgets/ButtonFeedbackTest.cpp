/*
 * Tests the click sound and the haptic tap that sit beside a button. Simulated taps and drags pass
 * through the event system while frames are stepped, and fake handlers record the requests that
 * the two components send. The button's own click counter runs alongside, which separates "the
 * click never arrived" from "the component chose to stay silent". The last test calls the click
 * handlers directly to cover objects without a button or without a handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/PointerEventData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

#include "UI/Widgets/ButtonClickAudioPlayer.h"
#include "UI/Widgets/HapticFeedbackComponent.h"
#include "support/FakeSoundHandlers.h"
#include "support/UiScene.h"

using namespace quorvex;
namespace quorvex::tests::ButtonFeedbackTest {

using platform::GameObject;
using platform::Vector2;

namespace {

// Lets a drag start on the button itself, so that its release still reaches the click handlers.
struct DragSurface : platform::Component, platform::IDragHandler {
    // Empty on purpose: it is enough that the object has a drag handler.
    void OnDrag(platform::PointerEventData&) override {}
};

// A 200 × 100 button in the middle of the screen, with its click sound and haptic tap.
struct ButtonFeedback : ::testing::Test {
    // The fields below create scene objects in their initialisers, so the runtime has to come
    // first.
    platform::Runtime runtime;
    platform::Canvas* canvas = support::MakeCanvas("Canvas");
    GameObject* object = support::MakeElement("PlayButton", canvas->gameObject());
    platform::Button* button = object->AddComponent<platform::Button>();
    ButtonClickAudioPlayer* sound = object->AddComponent<ButtonClickAudioPlayer>();
    HapticFeedbackComponent* haptic = object->AddComponent<HapticFeedbackComponent>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    std::shared_ptr<fakes::Haptics> haptics = std::make_shared<fakes::Haptics>();
    int clicks = 0;
    // The button reaches 100 units to each side of this point and 50 up and down, so x runs from
    // 440 to 640.
    const Vector2 centre{540, 1170};

    // Both components get their handler here, and the listener counts clicks independently of
    // them.
    ButtonFeedback() {
        sound->Initialize(sounds);
        haptic->Initialize(haptics);
        button->onClick.AddListener([this] { ++clicks; });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

}  // namespace

TEST_F(ButtonFeedback, ATapPlaysTheTapSoundAndGivesAButtonTap) {
    platform::EventSystem::Tap(centre);
    // Gives the simulated press and release frames in which to be handled before anything is
    // counted.
    Frames(2);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(sounds->requests.size(), 1u);
    EXPECT_EQ(sounds->requests[0].id, "ui_button_tap");
    EXPECT_EQ(sounds->requests[0].delay, 0.0f);
    EXPECT_EQ(sounds->requests[0].randomPitchVariation, 0.0f);
    // The request carries a token that can never be cancelled, so a started tap sound is not tied
    // to the life of the button.
    EXPECT_FALSE(sounds->requests[0].cancellationToken.CanBeCanceled());
    ASSERT_EQ(haptics->requests.size(), 1u);
    EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ButtonTap);
    EXPECT_EQ(haptics->requests[0].delay, 0.0f);

    // A changed id applies from the next tap; the earlier request stays in the list, so the new
    // one is at index 1.
    sound->SetSoundId("ui_popup_open");
    platform::EventSystem::Tap(centre);
    Frames(2);
    ASSERT_EQ(sounds->requests.size(), 2u);
    EXPECT_EQ(sounds->requests[1].id, "ui_popup_open");
}

TEST_F(ButtonFeedback, ANonInteractableButtonStaysSilent) {
    button->interactable = false;
    platform::EventSystem::Tap(centre);
    Frames(2);
    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_TRUE(haptics->requests.empty());
}

TEST_F(ButtonFeedback, ADragReleasedOverTheButtonStaysSilent) {
    object->AddComponent<DragSurface>();
    // Both ends, x 480 and x 600, lie within the button, so the release happens over it and only
    // the drag sets this apart from a tap.
    platform::EventSystem::Drag({480, 1170}, {600, 1170}, 4);
    Frames(8);
    EXPECT_EQ(clicks, 1) << "the button's own listeners still hear the release";
    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_TRUE(haptics->requests.empty());
}

TEST_F(ButtonFeedback, WithoutAHandlerOrAButtonNothingIsSent) {
    // Has handlers but no button, so each component must find out for itself that there is nothing
    // to give feedback for.
    auto* bare = support::MakeElement("Label", canvas->gameObject(), {0, 400});
    auto* bareSound = bare->AddComponent<ButtonClickAudioPlayer>();
    auto* bareHaptic = bare->AddComponent<HapticFeedbackComponent>();
    bareSound->Initialize(sounds);
    bareHaptic->Initialize(haptics);
    platform::PointerEventData click;
    bareSound->OnPointerClick(click);
    bareHaptic->OnPointerClick(click);

    // The opposite case: a button is there but Initialize was not called, so the calls must simply
    // return without using a handler.
    auto* unset = support::MakeElement("Unset", canvas->gameObject(), {0, -400});
    unset->AddComponent<platform::Button>();
    unset->AddComponent<ButtonClickAudioPlayer>()->OnPointerClick(click);
    unset->AddComponent<HapticFeedbackComponent>()->OnPointerClick(click);

    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_TRUE(haptics->requests.empty());
}

}  // namespace quorvex::tests::ButtonFeedbackTest
