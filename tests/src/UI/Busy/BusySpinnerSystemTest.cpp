/*
 * Checks that BusySpinnerSystem keeps at most one clone of its template, under the camera root,
 * and that the clone turns on real time. The fixture builds a template with a wheel child, and
 * each test creates its own system from it. Show makes the clone, Hide or Dispose removes it, and
 * the tests count the children of both canvases after a frame to see the outcome.
 */
#include "UI/Busy/BusySpinnerSystem.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::BusySpinnerSystemTest {

namespace {

// Two separate roots, so the child counts reveal which root type the system asked for.
struct FakeRoots : BusySpinnerSystem::UIRootHandler {
    platform::GameObject* camera = platform::GameObject::Create("MainCanvas");
    platform::GameObject* overlay = platform::GameObject::Create("OverlayCanvas");
    UIRootResponse Invoke(const UIRootRequest& request) override {
        return {request.rootType == UIRootRequest::RootType::Camera ? camera->transform() : overlay->transform()};
    }
};

struct BusySpinnerTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<FakeRoots> roots = std::make_shared<FakeRoots>();
    std::shared_ptr<BusySpinnerConfiguration> config = std::make_shared<BusySpinnerConfiguration>();
    std::shared_ptr<platform::GameObject> spinnerTemplate = platform::GameObject::CreateDetached("BusySpinner");
    std::shared_ptr<platform::GameObject> wheelObject = platform::GameObject::CreateDetached("Wheel");
    platform::GameObject* wheel = wheelObject.get();

    BusySpinnerTest() {
        // The wheel has to be a child of the template, so that cloning copies it and the view's
        // reference can point at the copy.
        wheel->transform()->SetParent(spinnerTemplate->transform());
        auto* view = spinnerTemplate->AddComponent<BusySpinnerView>();
        view->_rotateSpeed = 90;
        view->_spinner = wheel->transform();
        // The configuration is given a raw pointer to the view, so the fixture's shared pointers
        // must keep the template alive while a system uses it.
        config->spinnerTemplate = view;
    }
};

}  // namespace

TEST_F(BusySpinnerTest, ShowsAreNotCountedOneHideRemovesTheSpinner) {
    BusySpinnerSystem system(roots, config.get());
    system.Show();
    BusySpinnerView* first = system.viewInstance();
    ASSERT_NE(first, nullptr);
    system.Show();
    // The second Show returns to the same view, so the single Hide below is enough to remove it.
    EXPECT_EQ(system.viewInstance(), first);
    runtime.Step();
    EXPECT_EQ(roots->camera->childCount(), 1);
    EXPECT_EQ(roots->overlay->childCount(), 0);

    system.Hide();
    EXPECT_EQ(system.viewInstance(), nullptr);
    // The view is forgotten at once, but the child count is read only after a frame, when the
    // destruction has taken effect.
    runtime.Step();
    EXPECT_EQ(roots->camera->childCount(), 0);

    system.Show();
    runtime.Step();
    EXPECT_EQ(roots->camera->childCount(), 1);
    system.Dispose();
    runtime.Step();
    EXPECT_EQ(roots->camera->childCount(), 0);
}

TEST_F(BusySpinnerTest, AViewDestroyedElsewhereIsClonedAgain) {
    BusySpinnerSystem system(roots, config.get());
    system.Show();
    // Destroys the clone without telling the system, which must notice the dead view on the next
    // Show and not treat it as still showing.
    platform::Object::DestroyNow(system.viewInstance()->gameObject());
    system.Show();
    ASSERT_NE(system.viewInstance(), nullptr);
    runtime.Step();
    EXPECT_EQ(roots->camera->childCount(), 1);
}

TEST_F(BusySpinnerTest, TheWheelTurnsOnUnscaledTimeWhileTheGameIsPaused) {
    BusySpinnerSystem system(roots, config.get());
    system.Show();
    runtime.SetTimeScale(0);
    platform::Transform* copy = system.viewInstance()->_spinner.Get();
    ASSERT_NE(copy, nullptr);
    // The view must refer to the clone's own wheel; otherwise the shared template would turn.
    ASSERT_NE(copy, wheel->transform());
    // Five frames of 0.1 s at 90 degrees per second make 45 degrees, although scaled time stands
    // still.
    for (int frame = 0; frame < 5; ++frame) runtime.Step(0.1);
    EXPECT_NEAR(copy->eulerAngles().z, 45, 0.01);
    EXPECT_NEAR(copy->eulerAngles().x, 0, 0.01);
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 0, 0.01);
}

}  // namespace quorvex::tests::BusySpinnerSystemTest
