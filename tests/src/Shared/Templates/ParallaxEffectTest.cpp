/*
 * Drives three scrolling layers frame by frame and checks that the texture offset grows by game
 * time, slider and layer speed, and only while the effect is enabled.
 */
#include "Shared/Templates/ParallaxEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

TEST(ParallaxEffect, EnabledLayersScrollByTheirSpeedsInGameTime) {
    platform::Runtime runtime;
    // Gives every layer its own material, so that one layer's offset cannot show up in another.
    const auto layer = [](const char* name) {
        auto* renderer = platform::GameObject::Create(name)->AddComponent<platform::Renderer>();
        renderer->SetMaterial(std::make_shared<platform::Material>("background"));
        return renderer;
    };
    auto* slow = layer("slow");
    auto* fast = layer("fast");
    auto* gone = layer("gone");
    auto* parallax = platform::GameObject::Create("Background")->AddComponent<ParallaxEffect>();
    parallax->layers = {{slow, 1.0f}, {fast, 2.0f}, {gone, 4.0f}};
    parallax->mainSlider = 0.5f;
    const auto offset = [](platform::Renderer* renderer) { return renderer->material()->GetVector(ParallaxEffect::MainTexture()).x; };

    runtime.Step(0.25);
    EXPECT_EQ(offset(slow), 0.0f) << "disabled at first";
    parallax->EnableParallax();
    // A layer whose renderer is destroyed stays in the list and must not stop the others.
    platform::Object::DestroyNow(gone->gameObject());
    runtime.Step(0.25);
    // 0.25 s times slider 0.5 times speed 1 is 0.125; the fast layer gets twice that.
    EXPECT_EQ(offset(slow), 0.125f);
    EXPECT_EQ(offset(fast), 0.25f);
    runtime.SetTimeScale(0);
    runtime.Step(0.25);
    EXPECT_EQ(offset(fast), 0.25f);
    runtime.SetTimeScale(1);
    parallax->DisableParallax();
    runtime.Step(0.25);
    EXPECT_EQ(offset(fast), 0.25f);
}
