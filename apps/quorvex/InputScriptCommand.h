#pragma once

namespace platform {
class Runtime;
}  // namespace platform

namespace quorvex {

// The runner's scripted input: "--input-script FILE" plays a recorded session (the text form that
// platform::InputPlaybackModule reads) through an event system of its own, and prints a line for
// every frame in which the primary pointer goes down or up or a key goes down.
class InputScriptCommand {
public:
    // Takes the argument (and its value) when it is one of ours; false otherwise.
    static bool Consume(int& index, int argc, char** argv);
    // Reads and parses the session before anything else runs, so a missing file or a bad line
    // stops the runner before the game starts. Returns the process status to exit with on
    // failure, 0 to go on.
    static int Check();
    // Queues the checked session before the frames run.
    static void Apply(platform::Runtime& runtime);
};

}  // namespace quorvex
