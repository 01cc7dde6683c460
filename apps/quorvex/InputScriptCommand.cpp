/*
 * Carries a recorded input session from the command line into the running game. Consume notes the
 * file name, Check reads the file and tries to parse it, and Apply plays the text Check kept, all
 * three through one shared request. Apply reads no file itself, so Check has to run and return 0
 * before it. From then on a frame hook prints pointer and key events.
 */
#include "InputScriptCommand.h"

#include <cstdio>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/core/Subscription.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputPlaybackModule.h"
#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace quorvex {
namespace {

// Appended piece by piece: g++ 12 at -O3 warns falsely of an overlap in the chained operator+.
std::string Point(platform::Vector2 at) {
    std::string text = "(";
    text += platform::ToInvariantString(at.x);
    text += ", ";
    text += platform::ToInvariantString(at.y);
    text += ')';
    return text;
}

// Runs after the event system has dispatched the frame's input, so the press target is known.
void Report(const platform::ObjectRef<platform::InputPlaybackModule>& module) {
    const int frame = platform::Runtime::Current().frameCount();
    if (platform::Input::PointerDown()) {
        std::string line = "frame " + std::to_string(frame) + ": pointer down at " + Point(platform::Input::pointerPosition());
        // Without a live module or a pressed object the line still prints, ending after the
        // position.
        if (!module.IsNull()) {
            if (platform::GameObject* pressed = module->pointer().pointerPress.Get()) line += " on " + pressed->name;
        }
        std::printf("%s\n", line.c_str());
    }
    if (platform::Input::PointerUp())
        std::printf("frame %d: pointer up at %s\n", frame, Point(platform::Input::pointerPosition()).c_str());
    // Starts at 1, so code 0 is never asked about. Two keys going down in one frame give two
    // lines, in code order.
    for (uint16_t code = 1; code < platform::KeyCodeLimit; ++code) {
        const auto key = static_cast<platform::KeyCode>(code);
        if (platform::Input::KeyDown(key)) std::printf("frame %d: key down %s\n", frame, platform::KeyCodeName(key));
    }
}

struct Request {
    bool given = false;
    std::string file;
    std::string text;
};

Request& request() {
    static Request r;
    return r;
}

}  // namespace

bool InputScriptCommand::Consume(int& index, int argc, char** argv) {
    if (std::string(argv[index]) != "--input-script") return false;
    request().given = true;
    // Steps the caller's index onto the value: with the option at 1 and a file at 2, index leaves
    // as 2. As the last argument it leaves the file empty, which Check refuses. Given twice, the
    // later file wins.
    request().file = index + 1 < argc ? argv[++index] : "";
    return true;
}

int InputScriptCommand::Check() {
    Request& asked = request();
    if (!asked.given) return 0;
    if (asked.file.empty()) {
        std::fprintf(stderr, "quorvex: --input-script takes a file\n");
        return 2;
    }
    try {
        // Kept in the request, so what plays later is the very text that was parsed here, even if
        // the file changes in between.
        asked.text = platform::File::ReadAllText(asked.file);
        // Parsed onto a script of its own: the shared one is queued only once the game runs.
        platform::InputScript parsed;
        platform::InputPlaybackModule::Play(asked.text, parsed);
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s: %s\n", asked.file.c_str(), e.Message().c_str());
        return 2;
    }
    return 0;
}

void InputScriptCommand::Apply(platform::Runtime& runtime) {
    const Request& asked = request();
    if (!asked.given) return;
    platform::InputPlaybackModule::Play(asked.text);
    platform::GameObject* object = platform::GameObject::Create("EventSystem");
    object->AddComponent<platform::EventSystem>();
    platform::ObjectRef<platform::InputPlaybackModule> module = object->AddComponent<platform::InputPlaybackModule>();
    platform::SceneManager::Current().MarkPersistent(object);
    // Static, so the subscription outlives this call; another Apply replaces it. The hook holds
    // its own copy of the module reference, which Report tests for null each time.
    static platform::Subscription report;
    report = runtime.AddFrameHook(platform::FrameHook::Tick, [module] { Report(module); });
}

}  // namespace quorvex
