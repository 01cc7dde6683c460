#pragma once

#include <string_view>

#include "platform/input/InputScript.h"
#include "platform/input/StandaloneInputModule.h"

namespace platform {

// The event system's module while input is played back: it dispatches the latched input as the
// stand-alone module does, input that the scripted source feeds frame by frame. Recorded sessions
// are text, one action per line, numbers in the invariant culture, "#" starting a comment:
//
//     tap X Y [FINGER]                  down in one frame, up in the next
//     drag X0 Y0 X1 Y1 FRAMES [FINGER]  moves over FRAMES frames, up in the frame after
//     key NAME                          down in one frame, up in the next (KeyCode names)
//     press NAME | release NAME
//     touch-begin X Y [FINGER] | touch-move X Y [FINGER] | touch-end [FINGER] | touch-cancel [FINGER]
//     mouse-move X Y | mouse-down X Y | mouse-up
//     wait [FRAMES]                     1 by default
//
// Actions without a wait between them happen in the same frame; gestures written one after
// another happen one after another.
class InputPlaybackModule : public StandaloneInputModule {
public:
    InputPlaybackModule() = default;
    InputPlaybackModule(const InputPlaybackModule& other) : StandaloneInputModule(other) {}

    // Queues the recorded session on the scripted source (Input::Script() by default) from its
    // cursor, as the gesture helpers do. A bad line raises FormatException
    // "Input script line {n}: {problem}" and queues nothing.
    static void Play(std::string_view text);
    static void Play(std::string_view text, InputScript& script);


    static void DescribeFields(Fields<InputPlaybackModule>& fields);
};

}  // namespace platform
