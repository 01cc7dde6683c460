/*
 * Turns a recorded session from text into calls on an InputScript. Play cuts the text into lines,
 * Words splits each line, and ReadStep reads the arguments through a LineReader into a closure.
 * The closures run only after the last line has been read, so a bad line throws before the script
 * is touched.
 */
#include "platform/input/InputPlaybackModule.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Parse.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace platform {
namespace {

using Step = std::function<void(InputScript&)>;

// The words are views into the given text and live no longer than it does. A carriage return
// counts as a blank, so lines ending in CR LF read like the others.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        const size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
        // Blanks at the end of the line leave an empty stretch, which is not a word.
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// One line's words, read in order; every problem names the line.
class LineReader {
public:
    // Needs at least one word, since command() reads the first without a check; Play skips lines
    // that have none.
    LineReader(size_t number, std::vector<std::string_view> words) : _number(number), _words(std::move(words)) {}

    // Being noreturn, it lets Key and ReadStep end in a failure without a return value.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatException("Input script line " + std::to_string(_number) + ": " + problem);
    }

    std::string_view command() const { return _words[0]; }

    // Infinities and NaN are refused as well, so they never reach a position.
    float Coordinate(const char* what) {
        const std::string_view word = Next(what);
        float value = 0.0f;
        if (!Parse::TryFloat(word, value) || !std::isfinite(value))
            Fail(std::string(what) + " \"" + std::string(word) + "\" is not a number");
        return value;
    }
    Vector2 Point(const char* x, const char* y) {
        const float px = Coordinate(x);
        return {px, Coordinate(y)};
    }
    int32_t Count(const char* what, int32_t minimum) {
        const std::string_view word = Next(what);
        int32_t value = 0;
        if (!Parse::TryInt32(word, value) || value < minimum)
            Fail(std::string(what) + " \"" + std::string(word) + "\" is not a whole number from " + std::to_string(minimum));
        return value;
    }
    // The fallback stands in only for a word that is absent; one that is there but malformed or
    // too small still fails.
    int32_t OptionalCount(const char* what, int32_t minimum, int32_t fallback) {
        return _next < _words.size() ? Count(what, minimum) : fallback;
    }
    // Tries each code from 1 up and compares its name exactly, so "A" matches and "a" does not.
    // Starting at 1 keeps "None" from being accepted, and the "Unknown" test keeps that word from
    // matching the first code without a name.
    KeyCode Key() {
        const std::string_view word = Next("key name");
        for (uint16_t code = 1; code < KeyCodeLimit; ++code) {
            const auto key = static_cast<KeyCode>(code);
            const std::string_view name = KeyCodeName(key);
            if (name != "Unknown" && word == name) return key;
        }
        Fail("unknown key \"" + std::string(word) + "\"");
    }
    // Call it after the arguments are read: "tap 1 2 0 5" fails here with unexpected "5" after
    // tap.
    void End() const {
        if (_next < _words.size()) Fail("unexpected \"" + std::string(_words[_next]) + "\" after " + std::string(command()));
    }

private:
    std::string_view Next(const char* what) {
        if (_next >= _words.size()) Fail(std::string(command()) + " needs a " + what);
        return _words[_next++];
    }

    size_t _number;
    std::vector<std::string_view> _words;
    // Word 0 is the command, so arguments start at 1.
    size_t _next = 1;
};

// Reads the arguments at once, in the order they are written, so errors surface while parsing. The
// closures capture plain values, not views of the text.
Step ReadStep(LineReader& line) {
    const std::string_view command = line.command();
    if (command == "tap") {
        const Vector2 at = line.Point("x", "y");
        const int32_t finger = line.OptionalCount("finger id", 0, 0);
        return [at, finger](InputScript& s) { s.Tap(at, finger); };
    }
    if (command == "drag") {
        const Vector2 from = line.Point("start x", "start y");
        const Vector2 to = line.Point("end x", "end y");
        const int32_t frames = line.Count("frame count", 1);
        const int32_t finger = line.OptionalCount("finger id", 0, 0);
        return [from, to, frames, finger](InputScript& s) { s.Drag(from, to, frames, finger); };
    }
    if (command == "key" || command == "press" || command == "release") {
        const KeyCode key = line.Key();
        if (command == "key") return [key](InputScript& s) { s.TapKey(key); };
        if (command == "press") return [key](InputScript& s) { s.Press(key); };
        return [key](InputScript& s) { s.Release(key); };
    }
    if (command == "touch-begin" || command == "touch-move") {
        const Vector2 at = line.Point("x", "y");
        const int32_t finger = line.OptionalCount("finger id", 0, 0);
        if (command == "touch-begin") return [at, finger](InputScript& s) { s.TouchBegin(at, finger); };
        return [at, finger](InputScript& s) { s.TouchMove(at, finger); };
    }
    if (command == "touch-end" || command == "touch-cancel") {
        const int32_t finger = line.OptionalCount("finger id", 0, 0);
        if (command == "touch-end") return [finger](InputScript& s) { s.TouchEnd(finger); };
        return [finger](InputScript& s) { s.TouchCancel(finger); };
    }
    if (command == "mouse-move" || command == "mouse-down") {
        const Vector2 at = line.Point("x", "y");
        if (command == "mouse-move") return [at](InputScript& s) { s.MouseMove(at); };
        return [at](InputScript& s) { s.MouseDown(at); };
    }
    if (command == "mouse-up") return [](InputScript& s) { s.MouseUp(); };
    if (command == "wait") {
        // The minimum is 1, so "wait 0" is an error rather than no wait.
        const int32_t frames = line.OptionalCount("frame count", 1, 1);
        return [frames](InputScript& s) { s.Wait(frames); };
    }
    line.Fail("unknown action \"" + std::string(command) + "\"");
}

}  // namespace

void InputPlaybackModule::Play(std::string_view text) { Play(text, Input::Script()); }

// Parses everything before queuing anything; an exception from ReadStep or End leaves the script
// as it was.
void InputPlaybackModule::Play(std::string_view text, InputScript& script) {
    std::vector<Step> steps;
    size_t number = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text, starting from 1.
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Cut before the words are split, so a comment may follow an argument directly: "tap 1
        // 2#go" reads as "tap 1 2".
        if (const size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
        auto words = Words(line);
        if (words.empty()) continue;
        LineReader reader(number, std::move(words));
        steps.push_back(ReadStep(reader));
        reader.End();
    }
    for (const auto& step : steps) step(script);
}

// Adds no described fields to those of the stand-alone module.
void InputPlaybackModule::DescribeFields(Fields<InputPlaybackModule>& fields) { fields.Inherit<StandaloneInputModule>(); }

static_assert(DescribedRecord<InputPlaybackModule>, "described fields must be public");
PLATFORM_REGISTER_TYPE(InputPlaybackModule)

}  // namespace platform
