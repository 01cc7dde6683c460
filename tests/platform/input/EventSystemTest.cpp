/*
 * Queues taps, clicks and drags on the event system, steps the runtime so that they play out, and
 * compares the recorded events with the expected order. Handlers, frame recorders and some
 * callbacks append to one shared list; Take returns and empties it, so each check sees just what
 * happened since the last one. Gestures need frames: a tap is given two, and a drag three more
 * than its number of moves.
 */
#include "platform/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IInitializePotentialDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerExitHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/UiScene.h"

using namespace platform;
namespace quorvex::tests::EventSystemTest {

using support::MakeCanvas;
using support::MakeElement;

namespace {

// Lives outside the fixture so that components can reach it, which is why SetUp has to clear what
// an earlier test left.
std::vector<std::string> events;

// Records every pointer event it gets as "{object}:{event}".
struct Handler : Component,
                 IPointerDownHandler,
                 IPointerUpHandler,
                 IPointerClickHandler,
                 IPointerExitHandler,
                 IInitializePotentialDragHandler,
                 IBeginDragHandler,
                 IDragHandler,
                 IEndDragHandler {
    bool noThreshold = false;
    // Holds the dragging flag as it stood at the latest click, to show that a click can arrive
    // while a drag is still open.
    bool clickWhileDragging = false;
    void Log(const char* what) { events.push_back(gameObject()->name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData& e) override {
        clickWhileDragging = e.dragging;
        Log("click");
    }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        // The threshold is switched off here because this event comes before the drag begins; by
        // OnBeginDrag the threshold has already been applied.
        if (noThreshold) e.useDragThreshold = false;
        Log("init");
    }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
};

struct FrameRecorder : Component {
    void OnStart() override { events.push_back("start"); }
    void OnUpdate() override { events.push_back("update"); }
};

// The test framework makes a new fixture for each test, so each one gets its own Runtime and no
// scene objects carry over.
struct EventSystemTest : ::testing::Test {
    Runtime runtime;
    void SetUp() override { events.clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step();
    }
    // exchange leaves an empty list behind, so a second call without new events returns nothing.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// Half of the 1080 by 2340 screen that these tests assume, and so the point where elements placed
// at {0, 0} lie.
const Vector2 centre{540, 1170};

}  // namespace

TEST_F(EventSystemTest, ClickReachesItsListenersAfterDueStartsAndBeforeTheFrameUpdates) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeElement("Play", canvas->gameObject())->AddComponent<Button>();
    button->onClick.AddListener([] { events.push_back("click"); });
    ASSERT_TRUE(EventSystem::Click("Play"));
    // This frame only presses; the release, and with it the click, falls in the next one.
    runtime.Step();
    EXPECT_TRUE(Take().empty()) << "a tap clicks on release";

    // Created between press and release, so its start is due in the very frame that delivers the
    // click.
    GameObject::Create("Late")->AddComponent<FrameRecorder>();
    // The lambda is called at once and its closure is gone after this statement. The coroutine
    // goes on later, so it must capture nothing; events is reachable because it is not a local.
    auto wait = [] () -> Task<> {
        co_await WaitUntil([] { return true; }, Phase::Update);
        events.push_back("wait");
    }();
    runtime.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "click", "update", "wait"}));
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
}

TEST_F(EventSystemTest, TopmostCanvasTakesTheTapAndBlockingGroupsDecide) {
    auto* low = MakeCanvas("Low", 0);
    auto* high = MakeCanvas("High", 5);
    MakeElement("Under", low->gameObject())->AddComponent<Handler>();
    auto* cover = MakeElement("Cover", high->gameObject(), {0, 0}, {1080, 2340});
    cover->AddComponent<Handler>();

    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Cover:down", "Cover:init", "Cover:up", "Cover:click", "Cover:exit"}));

    auto* group = cover->AddComponent<CanvasGroup>();
    // Cover still lies on top, but with its group letting raycasts through, the same tap reaches
    // Under on the lower canvas.
    group->blocksRaycasts = false;
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Under:down", "Under:init", "Under:up", "Under:click", "Under:exit"}));

    group->blocksRaycasts = true;
    // Cover blocks again, but -1 ranks its canvas below Low, which has 0, so Under is hit first.
    high->sortingOrder = -1;
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Under:down") << "sorting order ranks the canvases";
}

TEST_F(EventSystemTest, NestedCanvasNeedsItsOwnRaycasterAndSortsWithOverride) {
    auto* root = MakeCanvas("Root", 0);
    MakeElement("Base", root->gameObject(), {0, 0}, {600, 600})->AddComponent<Handler>();
    auto* lifted = MakeElement("Lifted", root->gameObject(), {0, 0}, {100, 100});
    // As first sibling, Lifted lies beneath Base, so when it wins later that is due to its
    // canvas's sorting and not to its place among the siblings.
    lifted->transform()->SetAsFirstSibling();
    lifted->AddComponent<Handler>();
    // From here on Lifted belongs to its own canvas, and the raycaster of the root no longer
    // covers it.
    auto* nested = lifted->AddComponent<Canvas>();

    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Base:down") << "without a raycaster the nested canvas is not hit";

    lifted->AddComponent<GraphicRaycaster>();
    nested->overrideSorting = true;
    // 32001 ranks above the root's 0, and it counts only because overrideSorting is on.
    nested->sortingOrder = 32001;
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Lifted:down");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeElement("Panel", canvas->gameObject(), {0, 0}, {500, 500});
    panel->AddComponent<Handler>();
    // Icon has no handler yet, so the tap that lands on it passes up to Panel.
    auto* icon = MakeElement("Icon", panel);
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Panel:down", "Panel:init", "Panel:up", "Panel:click", "Panel:exit"}));

    icon->AddComponent<Handler>()->SetEnabled(false);
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Panel:down") << "a disabled handler does not stop the bubbling";
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdUnlessSwitchedOff) {
    auto* canvas = MakeCanvas("Canvas");
    auto* handler = MakeElement("Stick", canvas->gameObject(), {0, 0}, {600, 600})->AddComponent<Handler>();

    // Two moves of 3 px end at 6 px, short of the 10 px threshold, so the gesture remains a plain
    // click.
    EventSystem::Drag(centre, centre + Vector2{6, 0}, 2);
    Frames(5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Stick:down", "Stick:init", "Stick:up", "Stick:click", "Stick:exit"}));

    // The moves reach 5, 10 and 15 px: the first is too short, the second gives begin and drag,
    // the third another drag. Press and release hit the same object, so the click still comes,
    // before the drag ends.
    EventSystem::Drag(centre, centre + Vector2{15, 0}, 3);
    Frames(6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Stick:down", "Stick:init", "Stick:begin", "Stick:drag", "Stick:drag",
                                                "Stick:up", "Stick:click", "Stick:end", "Stick:exit"}))
        << "10 px is reached on the second of three 5 px moves";
    EXPECT_TRUE(handler->clickWhileDragging);

    handler->noThreshold = true;
    // A single 3 px move now begins a drag, although it is far below the threshold.
    EventSystem::Drag(centre, centre + Vector2{3, 0}, 1);
    Frames(4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Stick:down", "Stick:init", "Stick:begin", "Stick:drag", "Stick:up",
                                                "Stick:click", "Stick:end", "Stick:exit"}));
}

TEST_F(EventSystemTest, DraggingAwayFromAPressedChildCancelsItsClick) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeElement("List", canvas->gameObject(), {0, 0}, {600, 600});
    list->AddComponent<Handler>();
    // The button on Item takes the press while List takes the drag. Since these are different
    // objects, beginning the drag cancels the press, and List gets no down, up or click.
    auto* item = MakeElement("Item", list);
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Two moves of 20 px: the first is already past the threshold, so both give List a drag event.
    EventSystem::Drag(centre, centre + Vector2{0, 40}, 2);
    Frames(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"List:init", "List:begin", "List:drag", "List:drag", "List:end", "List:exit"}));
}

TEST_F(EventSystemTest, InactiveOrNonInteractableButtonsDoNothing) {
    auto* canvas = MakeCanvas("Canvas");
    auto* object = MakeElement("Buy", canvas->gameObject());
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* name;
        bool interactable, groupInteractable, active;
        int expected;
    };
    const Case cases[] = {
        {"plain", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"group not interactable", true, false, true, 0},
        {"inactive", true, true, false, 0},
    };
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        clicks = 0;
        button->interactable = c.interactable;
        group->interactable = c.groupInteractable;
        object->SetActive(true);
        // The click is queued while the object is still active and the object is switched off
        // afterwards, so the inactive case tests the dispatch and not the lookup.
        EventSystem::Click(object);
        object->SetActive(c.active);
        Frames(2);
        EXPECT_EQ(clicks, c.expected) << c.name;
        button->Press();
        // Press acts without a pointer but obeys the same conditions: a working button counts one
        // click from the tap and one from Press, making 2, and the others stay at 0.
        EXPECT_EQ(clicks, 2 * c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, ClickLocatesElementsOnCameraCanvases) {
    auto* cameraObject = GameObject::Create("UICamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 11.7f;
    auto* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    auto* object = MakeElement("Corner", canvas->gameObject(), {-340, 1070}, {100, 100});
    object->AddComponent<Handler>();
    Vector2 screen;
    // The element sits at {-340, 1070} from the screen centre {540, 1170}, which gives {200, 2240}
    // when one canvas unit covers one pixel.
    ASSERT_TRUE(RectTransformUtility::ScreenCenter(object, screen));
    EXPECT_NEAR(screen.x, 200.0f, 0.01f);
    EXPECT_NEAR(screen.y, 2240.0f, 0.01f);
    EventSystem::Click(object);
    Frames(2);
    EXPECT_EQ(Take().front(), "Corner:down");
    EXPECT_FALSE(EventSystem::Click("Nowhere"));
}

TEST_F(EventSystemTest, TheFirstEnabledSystemInCreationOrderDispatchesToEnabledRaycasters) {
    auto* canvas = MakeCanvas("Canvas");
    MakeElement("Target", canvas->gameObject())->AddComponent<Handler>();
    // This system is already current before the test adds its own, so it comes first in creation
    // order.
    EventSystem* first = EventSystem::current();
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Target:down") << "the second system dispatches";
    first->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), first) << "creation order, not the order enabled";

    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(false);
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_TRUE(Take().empty()) << "a disabled raycaster finds nothing";
    raycaster->SetEnabled(true);
    // Switching the object off and on makes the raycaster leave and rejoin the set that is asked
    // for hits.
    canvas->gameObject()->SetActive(false);
    canvas->gameObject()->SetActive(true);
    EventSystem::Tap(centre);
    Frames(2);
    EXPECT_EQ(Take().front(), "Target:down") << "reactivated, it is listed again";

    // Destroy waits for the end of the frame, so the second system takes over only after the step.
    Object::Destroy(first->gameObject());
    EXPECT_EQ(EventSystem::current(), first) << "live until the end of the frame";
    runtime.Step();
    EXPECT_EQ(EventSystem::current(), second);
}

}  // namespace quorvex::tests::EventSystemTest
