/*
 * A proxy on the root compares the display with the reference resolution of its canvas scaler and
 * publishes a shrinking ratio and its inverse; scaled elements copy one of the two into their
 * local scale. Because the ratios are static they outlive a fixture, so a test that needs certain
 * values sets the display and steps a frame first.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "UI/Layout/UIScaleProxy.h"
#include "UI/Layout/UIScaledComponent.h"

using namespace quorvex;
namespace quorvex::tests::UIScaleTest {

using platform::Vector2;
using platform::Vector3;

namespace {

struct UIScale : ::testing::Test {
    platform::Runtime runtime;

    // This changes only the simulated device; the ratios follow when the proxy next runs.
    void SetDisplay(int width, int height) {
        runtime.device().screenWidth = width;
        runtime.device().screenHeight = height;
    }

    UIScaleProxy* MakeProxy(Vector2 reference) {
        auto* root = platform::GameObject::Create("Root", platform::TransformKind::Rect);
        auto* proxy = root->AddComponent<UIScaleProxy>();
        // The proxy's references are filled in by hand and must be in place before the first step.
        proxy->_canvas = root->AddComponent<platform::Canvas>();
        auto* scaler = root->AddComponent<platform::CanvasScaler>();
        scaler->referenceResolution = reference;
        proxy->_scaler = scaler;
        return proxy;
    }
};

}  // namespace

// Kept first: the ratios are shared by the whole program and no proxy has run yet.
TEST_F(UIScale, BothRatiosAreOneBeforeAnyProxyRuns) {
    EXPECT_EQ(UIScaleProxy::scaleRatio(), 1.0f);
    EXPECT_EQ(UIScaleProxy::inverseScaleRatio(), 1.0f);
}

TEST_F(UIScale, NarrowDisplaysShrinkAndWideOnesKeepTheScale) {
    struct Case {
        Vector2 display, reference;
        float ratio, inverse;
    };
    // The aspect ratios are compared: 1080 / 2340 = 0.46 is narrower than 1080 / 1920 = 0.56, and
    // their quotient is 1920 / 2340 = 0.82. The display of 1536 × 2048, at 0.75, is wider than the
    // reference and stays at 1.
    const Case cases[] = {
        {{1080, 2340}, {1080, 1920}, 1920.0f / 2340.0f, 2340.0f / 1920.0f},
        {{1536, 2048}, {1080, 1920}, 1.0f, 1.0f},
        {{1080, 1920}, {1080, 1920}, 1.0f, 1.0f},
        {{2340, 1080}, {1080, 1920}, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Zero is not an expected result, so an output left unwritten fails the comparison.
        float ratio = 0, inverse = 0;
        UIScaleProxy::ComputeRatios(c.display, c.reference, ratio, inverse);
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.display.x << "x" << c.display.y;
        EXPECT_FLOAT_EQ(inverse, c.inverse) << c.display.x << "x" << c.display.y;
    }
}

TEST_F(UIScale, TheProxyPublishesEveryFrameAndScaledElementsFollow) {
    SetDisplay(1080, 2340);
    MakeProxy({1080, 1920});
    auto* shrunk = platform::GameObject::Create("Shrunk")->AddComponent<UIScaledComponent>();
    auto* grown = platform::GameObject::Create("Grown");
    // The object is switched off while the component is added, so _reverse is already set when it
    // first becomes active.
    grown->SetActive(false);
    grown->AddComponent<UIScaledComponent>()->_reverse = true;
    grown->SetActive(true);
    runtime.Step();
    EXPECT_FLOAT_EQ(UIScaleProxy::scaleRatio(), 1920.0f / 2340.0f);
    EXPECT_FLOAT_EQ(UIScaleProxy::inverseScaleRatio(), 2340.0f / 1920.0f);
    // The second frame covers an element that updated before the proxy did in the first.
    runtime.Step();
    const float r = 1920.0f / 2340.0f;
    EXPECT_EQ(shrunk->transform()->localScale(), Vector3(r, r, r));
    EXPECT_EQ(grown->transform()->localScale(), Vector3(1 / r, 1 / r, 1 / r));

    SetDisplay(1536, 2048);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(UIScaleProxy::scaleRatio(), 1.0f);
    // An exact 1 shows that the scale is assigned from the ratio and not multiplied onto the
    // previous scale.
    EXPECT_EQ(shrunk->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(grown->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(UIScale, AScaledElementTakesTheCurrentRatioWhenCreated) {
    SetDisplay(1080, 2340);
    MakeProxy({1080, 1920});
    runtime.Step();
    // No frame follows the creation, so the element has to read the published ratio by itself at
    // that moment.
    auto* element = platform::GameObject::Create("Element")->AddComponent<UIScaledComponent>();
    const float r = 1920.0f / 2340.0f;
    EXPECT_EQ(element->transform()->localScale(), Vector3(r, r, r));
}

}  // namespace quorvex::tests::UIScaleTest
