/*
 * Drives the fly text systems with a runtime stepped by hand, following a text from emission to
 * the end of its task. Emitting returns a task; stepping the runtime then moves it through the
 * optional delay, the choice of a view from the controller's pool and the animation, after which
 * the view is free again. The tests read the pool directly to see which view was taken, and the
 * task status to see how the emission ended. Cancelling and disposing both count as normal ends,
 * while an emission that cannot be shown faults its task.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FlyText/FlyTextSystem.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::FlyTextSystemTest {

using platform::TaskStatus;

namespace {

// A text view whose one-shot animation lasts 0.5 s, in a hub system stepped at 0.1 s.
struct FlyTextSystemTest : ::testing::Test {
    // Declared first, so it is constructed before the scene objects below and destroyed after
    // them.
    platform::Runtime runtime;
    std::shared_ptr<platform::GameObject> viewTemplate = platform::GameObject::CreateDetached("FlyText");
    // Held by the fixture because the animator is given only a raw pointer to it.
    std::shared_ptr<platform::AnimatorController> animation = std::make_shared<platform::AnimatorController>();
    FlyTextTextControllerConfiguration text;
    FlyTextControllerConfigurationBase point;
    FlyTextFeatureConfiguration feature;

    FlyTextSystemTest() {
        auto* view = viewTemplate->AddComponent<FlyTextView>();
        view->_textLabel = viewTemplate->AddComponent<platform::TextLabel>();
        // The alpha of 0 is deliberate: a shown text must come out with alpha 1 while keeping this
        // colour, which the first test checks through green at 0.4.
        view->_textLabel.Get()->color = {0.2f, 0.4f, 0.6f, 0.0f};
        auto* animator = viewTemplate->AddComponent<platform::Animator>();
        platform::AnimatorLayerData layer;
        layer.states = {{"Fly", 0.5f, false}};
        animation->layers = {layer};
        animator->SetController(animation.get());
        view->_animator = animator;
        text.viewTemplate = viewTemplate.get();
        text.offsets = {1.0f, 2.0f};
        text.scale = 0.5f;
        // The entries point at the fixture's own members, so a test can adjust text or point
        // before it builds a system.
        feature.configurations = {{FlyTextControllerType::Text, &text}, {FlyTextControllerType::Point, &point}};
    }

    // The z of 30 differs from the layer of 7 so that a test can tell which of them ends up as the
    // view's depth.
    static FlyTextEmissionData Emission(std::string message = "Hi") {
        FlyTextEmissionData data;
        data.position = {10, 20, 30};
        data.text = std::move(message);
        data.layer = 7;
        return data;
    }

    // Counts the steps taken before the task was seen complete: 0 if it already was, -1 if 40
    // steps (4 s) pass without it. The check comes before each step, so the count excludes any
    // step the test made itself.
    int FramesUntilDone(const platform::Task<>& task) {
        for (int frames = 0; frames < 40; ++frames) {
            if (task.IsCompleted()) return frames;
            runtime.Step(0.1);
        }
        return -1;
    }
};

}  // namespace

TEST_F(FlyTextSystemTest, TextIsPlacedFilledAndReturnedAfterItsAnimation) {
    MetagameFlyTextSystem system(feature);
    ASSERT_EQ(system.controllerRoot()->name, "MetagameFlyTextSystem_FlyTextControllers");
    auto data = Emission("Gained <amount> x<multiplier>, <amount>!");
    data.amount = 50;
    data.multiplier = 2;
    auto task = system.EmitFlyText(data, {});
    // The view is taken from the pool and filled while the runtime steps, so the pool is read only
    // after one step.
    runtime.Step(0.1);
    // This refers to the controller's own list, so later growth shows through it; the shared
    // pointer made by the cast is gone after this statement, and the system must outlive the
    // reference.
    auto& views = std::static_pointer_cast<FlyTextControllerBase>(system.controller(FlyTextControllerType::Text))->views();
    ASSERT_EQ(views.size(), 1u);
    FlyTextView* view = views[0].Get();
    EXPECT_EQ(view->_textLabel.Get()->text(), "Gained 50 x2, 50!");
    // The offsets are added to x and y, 10 + 1 and 20 + 2, while z is the layer, 7, and not the
    // emitted 30.
    EXPECT_EQ(view->transform()->position(), (platform::Vector3{11, 22, 7}));
    EXPECT_EQ(view->transform()->localScale(), (platform::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(view->GetTextColor().a, 1.0f);
    EXPECT_EQ(view->GetTextColor().g, 0.4f);
    EXPECT_FALSE(view->IsAvailable());
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // The 0.5 s animation takes five more steps of 0.1 s after the one that showed the text.
    EXPECT_EQ(FramesUntilDone(task), 5);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(view->IsAvailable());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(FlyTextSystemTest, ThePoolGrowsOnlyForTextsShownAtOnceAndReusesTheFirstFreeView) {
    MetagameFlyTextSystem system(feature);
    auto first = system.EmitFlyText(Emission(), {});
    // Emitted before the first text has finished, so no view is free and a second one has to be
    // made.
    auto second = system.EmitFlyText(Emission(), {});
    runtime.Step(0.1);
    auto& views = std::static_pointer_cast<FlyTextControllerBase>(system.controller(FlyTextControllerType::Text))->views();
    ASSERT_EQ(views.size(), 2u);
    FramesUntilDone(first);
    FramesUntilDone(second);
    auto third = system.EmitFlyText(Emission("again"), {});
    runtime.Step(0.1);
    EXPECT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0].Get()->IsAvailable()) << "the first view made is taken again";
    EXPECT_TRUE(views[1].Get()->IsAvailable());
    FramesUntilDone(third);
}

TEST_F(FlyTextSystemTest, ACancelledTextEndsNormallyAndItsViewGoesBackToThePool) {
    MetagameFlyTextSystem system(feature);
    platform::CancellationTokenSource source;
    auto task = system.EmitFlyText(Emission(), source.Token());
    runtime.Step(0.1);
    source.Cancel();
    // The cancellation is noticed at the next step, well before the five the animation would need,
    // and the task ends as succeeded rather than cancelled.
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    auto& views = std::static_pointer_cast<FlyTextControllerBase>(system.controller(FlyTextControllerType::Text))->views();
    EXPECT_TRUE(views[0].Get()->IsAvailable());
    auto next = system.EmitFlyText(Emission(), {});
    runtime.Step(0.1);
    EXPECT_EQ(views.size(), 1u) << "the cancelled text's view is reused";
    FramesUntilDone(next);
}

TEST_F(FlyTextSystemTest, EmissionsThatCannotShowFailTheirTask) {
    QuorvexFlyTextSystem system(feature);
    auto point = Emission();
    point.type = FlyTextControllerType::Point;
    auto noText = Emission();
    noText.text.reset();
    // The emitting call itself does not throw; the failure is stored in the task and comes out of
    // GetResult.
    for (const auto& data : {point, noText}) {
        auto task = system.EmitFlyText(data, {});
        FramesUntilDone(task);
        EXPECT_EQ(task.Status(), TaskStatus::Faulted);
        EXPECT_THROW(task.GetResult(), platform::NullReferenceException);
    }
}

TEST_F(FlyTextSystemTest, ABadFeatureConfigurationFailsTheConstruction) {
    // A second entry for the same controller type is refused.
    feature.configurations.push_back({FlyTextControllerType::Text, &text});
    EXPECT_THROW(MetagameFlyTextSystem{feature}, platform::ArgumentException);
    // Here the type is unique, but a Text entry is paired with a plain base configuration instead
    // of a text one.
    feature.configurations = {{FlyTextControllerType::Text, &point}};
    EXPECT_THROW(MetagameFlyTextSystem{feature}, platform::NullReferenceException);
}

TEST_F(FlyTextSystemTest, ADelayedTextWaitsOnGameTime) {
    text.animationDelaySeconds = 0.5f;
    MetagameFlyTextSystem system(feature);
    runtime.SetTimeScale(0.0f);
    auto task = system.EmitFlyText(Emission(), {});
    // Two seconds of steps, four times the delay, pass without any game time.
    for (int i = 0; i < 20; ++i) runtime.Step(0.1);
    auto& views = std::static_pointer_cast<FlyTextControllerBase>(system.controller(FlyTextControllerType::Text))->views();
    EXPECT_TRUE(views.empty()) << "no text while the game time stands still";
    runtime.SetTimeScale(1.0f);
    // Four steps make 0.4 s, still short of the 0.5 s delay; the fifth reaches it. No view is made
    // until then, so the pool stays empty while waiting.
    for (int i = 0; i < 4; ++i) runtime.Step(0.1);
    EXPECT_TRUE(views.empty()) << "shows half a second after the time runs again";
    runtime.Step(0.1);
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(FlyTextSystemTest, DisposingEndsEveryTextNormallyAndDestroysItsObjects) {
    MetagameFlyTextSystem system(feature);
    auto first = system.EmitFlyText(Emission(), {});
    auto second = system.EmitFlyText(Emission(), {});
    runtime.Step(0.1);
    auto& views = std::static_pointer_cast<FlyTextControllerBase>(system.controller(FlyTextControllerType::Text))->views();
    ASSERT_EQ(views.size(), 2u);
    // Taken before disposing, so that the root's destruction can be observed afterwards.
    platform::ObjectRef<platform::GameObject> root(system.controllerRoot());
    system.Dispose();
    runtime.Step(0.1);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(root.IsNull());
    EXPECT_TRUE(views[0].IsNull());
    EXPECT_TRUE(views[1].IsNull());
}

}  // namespace quorvex::tests::FlyTextSystemTest
