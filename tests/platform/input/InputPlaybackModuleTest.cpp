/*
 * Plays a recorded input session, written as plain text, through a live Runtime and checks which
 * interface events come out and on which frame. The handlers and the button listener append to one
 * shared list, each entry stamped with the frame it happened in, so a single comparison covers
 * order and timing. Playing text queues it; nothing is dispatched until the runtime is stepped.
 * The second half feeds malformed lines to a separate script and checks that the error names the
 * line and that the script stays untouched.
 */
#include "platform/input/InputPlaybackModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/compat/Format.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/UiScene.h"

using namespace platform;
namespace quorvex::tests::InputPlaybackModuleTest {

using support::MakeCanvas;
using support::MakeElement;

namespace {

// Lives at namespace scope so that components and the click lambda can reach it; a test must clear
// it before it starts.
std::vector<std::string> playbackEvents;

// Prefixes the current frame number, so an event arriving one frame early or late fails the
// comparison even when the order is right.
void Record(const std::string& what) { playbackEvents.push_back(std::to_string(Runtime::Current().frameCount()) + " " + what); }

struct DragPad : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { Record("begin drag"); }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& e) override { Record("end drag at " + ToInvariantString(e.position.y)); }
};

struct BackKey : Component {
    void OnUpdate() override {
        if (Input::KeyDown(KeyCode::Escape)) Record("back");
    }
};

// Gives the element's screen position as "x y", the argument form the script actions take, so it
// can be spliced straight into a line.
std::string Centre(GameObject* element) {
    Vector2 screen;
    EXPECT_TRUE(RectTransformUtility::ScreenCenter(element, screen));
    return ToInvariantString(screen.x) + " " + ToInvariantString(screen.y);
}

}  // namespace

TEST(InputPlaybackModule, RecordedSessionDrivesTheInterfaceFrameByFrame) {
    Runtime runtime;
    playbackEvents.clear();
    GameObject* systemObject = GameObject::Create("EventSystem");
    systemObject->AddComponent<EventSystem>();
    auto* module = systemObject->AddComponent<InputPlaybackModule>();
    systemObject->AddComponent<BackKey>();
    auto* canvas = MakeCanvas("Canvas");
    auto* play = MakeElement("Play", canvas->gameObject())->AddComponent<Button>();
    play->onClick.AddListener([] { Record("click"); });
    GameObject* pad = MakeElement("Pad", canvas->gameObject(), {0, -600}, {400, 400});
    pad->AddComponent<DragPad>();

    // Mixes the forms the parser has to accept: comment lines, trailing comments, a blank line, a
    // CRLF ending, a wait without a count, and touches with an explicit finger id.
    const std::string session = "# the first session\n"
                                "tap " + Centre(play->gameObject()) + "\n"
                                "wait 2\r\n"
                                "key Escape   # back\n"
                                "\n"
                                "touch-begin " + Centre(pad) + " 3\n"
                                "wait\n"
                                "touch-move 540 400 3\n"
                                "wait\n"
                                "touch-end 3\n";
    InputPlaybackModule::Play(session);
    for (int i = 0; i < 10; ++i) runtime.Step();
    // The tap takes frames 1 and 2 and clicks on release, "wait 2" covers 3 and 4, and the key
    // goes down on 5 and up on 6. The touch then begins on 7, moves on 8, which starts the drag,
    // and ends on 9.
    EXPECT_EQ(playbackEvents, (std::vector<std::string>{"2 click", "5 back", "8 begin drag", "9 end drag at 400"}));
    // touch-end carries no position, so the pointer stays where the last touch-move put it.
    EXPECT_EQ(module->pointer().position, (Vector2{540, 400})) << "the event system dispatched through the module";
    EXPECT_TRUE(Input::Script().IsEmpty());
}

TEST(InputPlaybackModule, BadLineIsNamedAndNothingIsQueued) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"tap 10", "Input script line 1: tap needs a y"},
        {"tap 1 2\n\nhop 3", "Input script line 3: unknown action \"hop\""},
        {"key Esc", "Input script line 1: unknown key \"Esc\""},
        {"key Unknown", "Input script line 1: unknown key \"Unknown\""},
        {"tap left 2", "Input script line 1: x \"left\" is not a number"},
        {"mouse-move 1 NaN", "Input script line 1: y \"NaN\" is not a number"},
        {"drag 0 0 5 5 0", "Input script line 1: frame count \"0\" is not a whole number from 1"},
        {"tap 1 2 -1", "Input script line 1: finger id \"-1\" is not a whole number from 0"},
        {"wait 2 3", "Input script line 1: unexpected \"3\" after wait"},
        {"Tap 1 2", "Input script line 1: unknown action \"Tap\""},
    };
    for (const auto& c : cases) {
        InputScript script;
        try {
            InputPlaybackModule::Play(c.text, script);
            // Unlike FAIL, ADD_FAILURE does not return from the test, so the remaining cases still
            // run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_TRUE(script.IsEmpty()) << c.text;
        // An advanced cursor would delay whatever is queued next, so it has to stay at 0 as well.
        EXPECT_EQ(script.cursor(), 0u) << c.text;
    }
}

}  // namespace quorvex::tests::InputPlaybackModuleTest
