/*
 * Checks that a tap on linked text hands the index of the tapped link to the subscribed handlers.
 * The fixture builds a canvas, a label and the link handler, turns a character index into a screen
 * point and sends a tap there. Handlers append to vectors, so the tests compare both which links
 * fired and in what order. The same path runs with no camera on an overlay canvas and with the
 * canvas camera otherwise.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/UiScene.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransformUtility.h"
#include "UI/Widgets/TextLinkHandler.h"

using namespace quorvex;
namespace quorvex::tests::TextLinkHandlerTest {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// "ab cd" with links on "ab" (0) and "cd" (1), tapped through the event system.
struct TextLinkHandlerTest : ::testing::Test {
    // Members are built in the order they are declared, so the runtime exists before the canvas is
    // created and outlives the other members.
    platform::Runtime runtime;
    platform::Canvas* canvas = support::MakeCanvas("Canvas");
    platform::Camera* camera = nullptr;
    platform::TextLabel* label = nullptr;
    TextLinkHandler* links = nullptr;
    std::vector<int32_t> clicked;

    void MakeText() {
        auto* object = GameObject::Create("Terms", platform::TransformKind::Rect);
        object->transform()->SetParent(canvas->transform(), false);
        object->rectTransform()->sizeDelta = {200, 100};
        label = object->AddComponent<platform::TextLabel>();
        label->fontSize = 10;
        // Tags are not counted as characters, so the indexes are a 0, b 1, blank 2, c 3 and d 4.
        label->SetText("<link=\"terms\">ab</link> <link=\"privacy\">cd</link>");
        links = object->AddComponent<TextLinkHandler>();
    }

    void UseCameraCanvas() {
        auto* cameraObject = GameObject::Create("UICamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 11.7f;
        canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 10;
        canvas->UpdateRootPlacement();
    }

    // Takes the middle between two opposite corners of the character in label space, then goes
    // through world space to the screen. The camera member is null unless UseCameraCanvas ran,
    // which is what the overlay case needs.
    Vector2 ScreenOf(int character) {
        const auto& c = label->textInfo().characters[static_cast<size_t>(character)];
        const Vector3 middle = (c.bottomLeft + c.topRight) * 0.5f;
        return platform::RectTransformUtility::WorldToScreenPoint(camera, label->transform()->TransformPoint(middle));
    }

    void TapCharacter(int character) {
        platform::EventSystem::Tap(ScreenOf(character));
        runtime.Step();
        runtime.Step();
    }
};

}  // namespace

TEST_F(TextLinkHandlerTest, OnAnOverlayCanvasATapOnALinkReportsItsIndex) {
    MakeText();
    EXPECT_EQ(links->textBox(), label);
    EXPECT_EQ(links->canvasToCheck(), canvas);
    EXPECT_EQ(links->cameraToUse(), nullptr);
    auto subscription = links->SubscribeOnClickedOnLink([this](int32_t index) { clicked.push_back(index); });
    TapCharacter(4);
    TapCharacter(0);
    TapCharacter(2);
    EXPECT_EQ(clicked, (std::vector<int32_t>{1, 0})) << "the blank between the links raises nothing";
}

TEST_F(TextLinkHandlerTest, OnACameraCanvasTheHitTestUsesTheCanvasCamera) {
    // Runs before MakeText, so the label and its handler are created on a canvas that already has
    // its camera.
    UseCameraCanvas();
    MakeText();
    EXPECT_EQ(links->cameraToUse(), camera);
    auto subscription = links->SubscribeOnClickedOnLink([this](int32_t index) { clicked.push_back(index); });
    TapCharacter(4);
    EXPECT_EQ(clicked, (std::vector<int32_t>{1}));
}

TEST_F(TextLinkHandlerTest, HandlersComeAndGoFromAnyThread) {
    MakeText();
    // Declared before the subscriptions, so it is destroyed after them and the captured reference
    // stays valid for their whole life.
    std::vector<int32_t> other;
    platform::Subscription first, second;
    std::thread worker([&] {
        first = links->SubscribeOnClickedOnLink([this](int32_t index) { clicked.push_back(index); });
        second = links->SubscribeOnClickedOnLink([&other](int32_t index) { other.push_back(index); });
    });
    // Joining first means both handlers are registered before the tap, so the result does not
    // depend on thread timing.
    worker.join();
    TapCharacter(0);
    // Only the second handler goes, so the next tap adds 1 to clicked and leaves other at its
    // single 0.
    std::thread([&] { second.Dispose(); }).join();
    TapCharacter(4);
    EXPECT_EQ(clicked, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(other, (std::vector<int32_t>{0}));
}

}  // namespace quorvex::tests::TextLinkHandlerTest
