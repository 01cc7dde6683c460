/*
 * A focus overlay is driven from construction to disposal: the system clones a template under the
 * screen-space root, a show request raises the listed canvases above the overlay's own, and the
 * action in the response takes the overlay down again. The fixture wires the template completely
 * before it creates the system, because the system works from a copy. Time moves only when a test
 * steps the runtime, so a show stays pending until enough frames have run.
 */
#include "UI/Focus/FocusOverlaySystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/ui/GraphicRaycaster.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeUIRootService.h"

using namespace quorvex;
namespace quorvex::tests::FocusOverlaySystemTest {

using platform::TaskStatus;

namespace {

// An interface root that is active and has only its screen-space layer.
std::shared_ptr<fakes::UIRootService> ScreenSpaceRoot(platform::GameObject* layer) {
    auto root = std::make_shared<fakes::UIRootService>();
    root->screenSpace = layer->rectTransform();
    root->alwaysActive = true;
    return root;
}

// An overlay whose show timeline lasts 0.3 s, and two panels of the interface to lift.
struct FocusOverlayTest : ::testing::Test {
    platform::Runtime runtime;
    GameLoggerCapture log;
    platform::GameObject* screenSpace =
        platform::GameObject::Create("ScreenSpaceCanvas", platform::TransformKind::Rect);
    std::shared_ptr<fakes::UIRootService> root = ScreenSpaceRoot(screenSpace);
    // SetUp passes this on as a raw pointer, so the fixture holds the owner for the whole test.
    std::shared_ptr<platform::TimelineAsset> fadeIn = std::make_shared<platform::TimelineAsset>("FadeIn", 0.3);
    std::shared_ptr<platform::GameObject> overlayTemplate =
        platform::GameObject::CreateDetached("FocusOverlay", platform::TransformKind::Rect);
    platform::GameObject* flaggedPanel = platform::GameObject::Create("PlayButton", platform::TransformKind::Rect);
    platform::GameObject* keptPanel = platform::GameObject::Create("Hud", platform::TransformKind::Rect);
    platform::Canvas* flagged = flaggedPanel->AddComponent<platform::Canvas>();
    platform::Canvas* kept = keptPanel->AddComponent<platform::Canvas>();
    // Declared last and therefore destroyed first, while the root, the template and the runtime
    // still exist.
    std::unique_ptr<FocusOverlaySystem> system;

    void SetUp() override {
        // Each panel gets a raycaster beside its canvas, so a test can tell whether the two are
        // removed together.
        flaggedPanel->AddComponent<platform::GraphicRaycaster>();
        keptPanel->AddComponent<platform::GraphicRaycaster>();
        auto* view = overlayTemplate->AddComponent<FocusOverlayView>();
        view->_mainCanvas = overlayTemplate->AddComponent<platform::Canvas>();
        auto* animator = overlayTemplate->AddComponent<WindowAnimator>();
        animator->_director = overlayTemplate->AddComponent<platform::PlayableDirector>();
        animator->_showTimeline = fadeIn.get();
        view->_windowAnimator = animator;
        // Whatever the clone should carry has to be set on the template's view above this line.
        system = std::make_unique<FocusOverlaySystem>(view, root);
    }
    // The clone in the scene, reached through the system; the template is a separate, detached
    // object.
    platform::GameObject* overlay() const { return system->view()->gameObject(); }
};

}  // namespace

TEST_F(FocusOverlayTest, IsClonedInactiveUnderTheScreenSpaceRootUnderItsTemplateName) {
    ASSERT_EQ(screenSpace->childCount(), 1);
    EXPECT_EQ(overlay()->parent(), screenSpace);
    EXPECT_EQ(overlay()->name, "FocusOverlay");
    EXPECT_FALSE(overlay()->activeSelf());
}

TEST_F(FocusOverlayTest, LiftsBothCanvasesAndHidingRemovesOnlyTheFlaggedOneWithItsRaycaster) {
    // The bool beside each canvas decides its fate on hiding: true removes the component, false
    // leaves it on its panel.
    auto response = system->Invoke(ShowFocusOverlayRequest{{{flagged, true}, {kept, false}}, {}});
    EXPECT_TRUE(overlay()->activeSelf());
    // Lifted canvases sit one step above the overlay: 32000 + 1 = 32001.
    EXPECT_EQ(system->view()->_mainCanvas->sortingOrder, 32000);
    for (const platform::Canvas* canvas : {flagged, kept}) {
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, 32001);
    }
    EXPECT_FALSE(response.showFocusTask.IsCompleted());
    // A 0.3 s timeline needs about three frames of 0.1 s; the limit of ten keeps a show that does
    // not end from looping forever.
    for (int frame = 0; frame < 10 && !response.showFocusTask.IsCompleted(); ++frame) runtime.Step(0.1);
    EXPECT_EQ(response.showFocusTask.Status(), TaskStatus::Succeeded);

    response.hideFocusOverlayMethod();
    // Components are looked up only after a frame, which leaves room for a deferred removal.
    runtime.Step();
    EXPECT_FALSE(overlay()->activeSelf());
    EXPECT_EQ(flaggedPanel->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_EQ(flaggedPanel->GetComponent<platform::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(keptPanel->GetComponent<platform::Canvas>(), kept);
    EXPECT_NE(keptPanel->GetComponent<platform::GraphicRaycaster>(), nullptr);
    // A kept canvas is not put back to its earlier sorting; it stays raised after the hide.
    EXPECT_TRUE(kept->overrideSorting);
    EXPECT_EQ(kept->sortingOrder, 32001);
}

TEST_F(FocusOverlayTest, TheHideRequestLeavesAShownOverlayVisible) {
    system->Invoke(ShowFocusOverlayRequest{{{kept, false}}, {}});
    // This request completes at once and changes nothing visible; the action returned by the show
    // is what takes the overlay down.
    auto hidden = system->Invoke(HideFocusOverlayRequest{});
    EXPECT_TRUE(hidden.hideFocusTask.IsCompleted());
    EXPECT_TRUE(overlay()->activeSelf());
}

TEST_F(FocusOverlayTest, CancellingEndsTheShowAsCanceledAndTheOverlayStaysUntilHidden) {
    platform::CancellationTokenSource source;
    // An empty canvas list is a valid request, so the overlay can be shown with nothing lifted.
    auto response = system->Invoke(ShowFocusOverlayRequest{{}, source.Token()});
    source.Cancel();
    runtime.Step(0.1);
    EXPECT_EQ(response.showFocusTask.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(overlay()->activeSelf());
}

TEST_F(FocusOverlayTest, AFlaggedCanvasDestroyedBeforeTheHideIsSkippedAndRepeatsWork) {
    auto first = system->Invoke(ShowFocusOverlayRequest{{{flagged, true}}, {}});
    // The canvas goes with its panel at once, so the hide action below still refers to a destroyed
    // component.
    platform::Object::DestroyNow(flaggedPanel);
    first.hideFocusOverlayMethod();
    EXPECT_FALSE(overlay()->activeSelf());

    // The panel now has two canvases, kept and again. Only again is flagged, so one must remain
    // after the hide.
    auto* again = keptPanel->AddComponent<platform::Canvas>();
    auto second = system->Invoke(ShowFocusOverlayRequest{{{again, true}}, {}});
    EXPECT_TRUE(overlay()->activeSelf());
    second.hideFocusOverlayMethod();
    runtime.Step();
    EXPECT_EQ(keptPanel->GetComponents<platform::Canvas>().size(), 1u);
}

TEST_F(FocusOverlayTest, AMissingListIsLoggedAndNothingIsLifted) {
    // The view is called directly, because a request carries a list by value. A null list is
    // logged, yet the overlay is activated all the same.
    system->view()->PrepareCanvas(nullptr);
    EXPECT_TRUE(log.Contains("[FocusOverlayView] : Objects list is null!"));
    EXPECT_TRUE(overlay()->activeSelf());
    EXPECT_FALSE(kept->overrideSorting);
}

TEST_F(FocusOverlayTest, DisposingWhileShownRemovesTheOverlayAndItsActionDoesNothing) {
    auto response = system->Invoke(ShowFocusOverlayRequest{{{kept, false}}, {}});
    system->Dispose();
    runtime.Step();
    EXPECT_EQ(screenSpace->childCount(), 0);
    // No expectation follows: the test passes if the late call neither throws nor crashes once the
    // overlay is gone.
    response.hideFocusOverlayMethod();
}

}  // namespace quorvex::tests::FocusOverlaySystemTest
