/*
 * Checks a component that scales the brightness of a list of images and can undo it. The first
 * application remembers each image's colour, later ones scale from that memory and not from the
 * current colour, and the result is made opaque. Leaving the list, disabling or destroying the
 * component gives the remembered colour back, alpha included.
 */
#include "Shared/Templates/GraphicColorMultiplier.h"

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using namespace quorvex;
namespace quorvex::tests::GraphicColorMultiplierTest {

using platform::Color;

namespace {

struct GraphicColorMultiplierTest : ::testing::Test {
    // Comes first because the member initialisers below already create scene objects.
    platform::Runtime runtime;
    platform::Image* warm = Make("warm", {0.5f, 0.25f, 0.0f, 0.5f});
    platform::Image* grey = Make("grey", {0.2f, 0.2f, 0.2f, 1.0f});
    GraphicColorMultiplier* multiplier = platform::GameObject::Create("Tint")->AddComponent<GraphicColorMultiplier>();

    GraphicColorMultiplierTest() { multiplier->_images = {warm, grey}; }

    static platform::Image* Make(const char* name, Color color) {
        auto* image = platform::GameObject::Create(name, platform::TransformKind::Rect)->AddComponent<platform::Image>();
        image->color = color;
        return image;
    }
};

}  // namespace

TEST_F(GraphicColorMultiplierTest, ScalesTheFirstBrightnessAndMakesOpaque) {
    multiplier->SetGraphicColorMultiplier(2);
    EXPECT_EQ(warm->color, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(grey->color, Color(0.4f, 0.4f, 0.4f, 1.0f));
    // Scaling the current colour by 1 would keep red at 1.0; going back to 0.5 shows that the
    // remembered brightness is used.
    multiplier->SetGraphicColorMultiplier(1);
    EXPECT_EQ(warm->color, Color(0.5f, 0.25f, 0.0f, 1.0f)) << "first brightness, but opaque";

    // A change of the value applies in the next frame.
    multiplier->_value = 0.5f;
    runtime.Step();
    EXPECT_EQ(warm->color, Color(0.25f, 0.125f, 0.0f, 1.0f));
}

TEST_F(GraphicColorMultiplierTest, GraphicsLeavingTheListOrTheComponentGetTheirColourBack) {
    multiplier->SetGraphicColorMultiplier(2);
    multiplier->_images = {warm};
    EXPECT_EQ(grey->color, Color(0.4f, 0.4f, 0.4f, 1.0f)) << "until the next application";
    // This application restores grey, which is no longer listed, and scales warm from its first
    // 0.5 to 0.25.
    multiplier->SetGraphicColorMultiplier(0.5f);
    EXPECT_EQ(grey->color, Color(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(warm->color, Color(0.25f, 0.125f, 0.0f, 1.0f));

    multiplier->SetEnabled(false);
    EXPECT_EQ(warm->color, Color(0.5f, 0.25f, 0.0f, 0.5f));
    multiplier->SetEnabled(true);
    // Disabling dropped the old memory, so this blue is what the next application remembers and
    // what destruction gives back at the end.
    warm->color = Color(0.0f, 0.0f, 0.5f, 1.0f);
    multiplier->SetGraphicColorMultiplier(2);
    EXPECT_EQ(warm->color, Color(0.0f, 0.0f, 1.0f, 1.0f)) << "remembered anew after the reset";

    // With the flag off, disabling leaves the tint in place but keeps the memory for destruction.
    multiplier->_resetOnDisable = false;
    multiplier->SetEnabled(false);
    EXPECT_EQ(warm->color, Color(0.0f, 0.0f, 1.0f, 1.0f));
    platform::Object::DestroyNow(multiplier->gameObject());
    EXPECT_EQ(warm->color, Color(0.0f, 0.0f, 0.5f, 1.0f)) << "destruction always restores";
}

}  // namespace quorvex::tests::GraphicColorMultiplierTest
