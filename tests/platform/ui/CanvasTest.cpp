/*
 * Checks how a root canvas is scaled and placed on a 1080 by 2340 screen, and how points convert
 * between that screen and rectangles below the canvas. The fixture builds a root with a scaler and
 * plain children under it, and its runtime lives as long as the test. No test steps a frame:
 * placement is asked for directly and the results are read back at once.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

namespace quorvex::tests::CanvasTest {

namespace {

struct CanvasTest : ::testing::Test {
    Runtime runtime;
    Canvas* Root(ScaleMode mode, Vector2 reference, float match) {
        auto* object = GameObject::Create("Root", TransformKind::Rect);
        auto* scaler = object->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = mode;
        scaler->referenceResolution = reference;
        scaler->matchWidthOrHeight = match;
        auto* canvas = object->AddComponent<Canvas>();
        // The scaler's fields must be set before this call, which derives the factor from them. It
        // is made by hand because these tests never step the runtime.
        canvas->UpdateRootPlacement();
        return canvas;
    }
    RectTransform* Child(Canvas* canvas, const char* name) {
        auto* object = GameObject::Create(name, TransformKind::Rect);
        object->transform()->SetParent(canvas->transform(), false);
        return object->rectTransform();
    }
};

}  // namespace

TEST_F(CanvasTest, ScalerDividesTheScreenIntoTheRootRectangle) {
    struct Case {
        Vector2 reference;
        float match;
        float factor;
    };
    // The width ratio of the second case is 1080/1080 = 1 and its height ratio 2340/1920 =
    // 1.21875; match 1 takes the height's. In the third both are 2, so a blend of them is 2 as
    // well.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},            // width matches
        {{1080, 1920}, 1.0f, 2340.0f / 1920},  // height decides
        {{540, 1170}, 0.5f, 2.0f},             // both ratios 2
    };
    for (const auto& c : cases) {
        auto* canvas = Root(ScaleMode::ScaleWithScreenSize, c.reference, c.match);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
        const Rect rect = canvas->gameObject()->rectTransform()->rect();
        EXPECT_NEAR(rect.width, 1080.0f / c.factor, 1e-3f);
        EXPECT_NEAR(rect.height, 2340.0f / c.factor, 1e-3f);
        // The root sits at the screen's centre in pixels whatever the factor is: scaling shows in
        // the rectangle's size and in the scale, not in the position.
        EXPECT_EQ(canvas->transform()->position(), (Vector3{540, 1170, 0}));
        EXPECT_FLOAT_EQ(canvas->transform()->lossyScale().x, c.factor);
        // The cases share one runtime, so each root is removed before the next is built.
        Object::DestroyNow(canvas->gameObject());
    }
}

TEST_F(CanvasTest, StretchedRectFollowsAScaledCanvasOnScreen) {
    auto* canvas = Root(ScaleMode::ScaleWithScreenSize, {540, 1170}, 0.5f);
    auto* panel = Child(canvas, "Panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-10, -20});
    // At factor 2 the canvas measures 540 by 1170 units; insets of 10 and 20 on both sides leave
    // 520 by 1130.
    EXPECT_EQ(panel->rect().size(), (Vector2{520, 1130}));
    // Corners on screen: the canvas scale 2 doubles the insets.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, panel->TransformPoint(Vector3(panel->rect().min()))),
              (Vector2{20, 40}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {25, 45}, nullptr));
    // Only x differs from the point above: 15 lies left of the panel's edge at 20 pixels, 25 lies
    // right of it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {15, 45}, nullptr));
}

TEST_F(CanvasTest, ScreenToLocalOnOverlayAndCameraCanvases) {
    auto* overlay = Root(ScaleMode::ConstantPixelSize, {}, 0);
    auto* overlayRect = Child(overlay, "A");
    auto* cameraObject = GameObject::Create("UICamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    auto* world = GameObject::Create("CameraCanvas", TransformKind::Rect)->AddComponent<Canvas>();
    world->renderMode = RenderMode::ScreenSpaceCamera;
    world->worldCamera = camera;
    // The camera stands at z = -10, so a plane 10 in front of it lies at z = 0, which the last
    // check reads.
    world->planeDistance = 10;
    world->UpdateRootPlacement();
    EXPECT_EQ(world->eventCamera(), camera);
    auto* cameraRect = Child(world, "B");

    struct Case {
        RectTransform* rect;
        const Camera* camera;
        Vector2 screen;
        Vector2 local;
    };
    // Local points count from the rectangle's pivot at the screen centre: 640 - 540 = 100 and 1070
    // - 1170 = -100. The camera canvas gives pixel-sized local values too, so the screen corner
    // maps to (540, 1170).
    const Case cases[] = {
        {overlayRect, nullptr, {540, 1170}, {0, 0}},
        {overlayRect, nullptr, {640, 1070}, {100, -100}},
        {cameraRect, camera, {540, 1170}, {0, 0}},
        {cameraRect, camera, {1080, 2340}, {540, 1170}},
    };
    for (const auto& c : cases) {
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenToLocal(c.rect, c.screen, c.camera, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-2f);
        EXPECT_NEAR(local.y, c.local.y, 1e-2f);
    }
    EXPECT_FLOAT_EQ(world->transform()->position().z, 0.0f) << "at planeDistance in front of the camera";
}

}  // namespace quorvex::tests::CanvasTest
