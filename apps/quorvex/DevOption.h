#pragma once

#include <string>
#include <vector>

namespace platform {
class DeveloperPanel;
class Runtime;
}  // namespace platform

namespace quorvex {

// The runner's headless use of the developer panel: "--dev-option NAME[=VALUE]" (repeatable)
// presses a button or reads or writes a value before the frames run; "--dev-options" lists every
// option. Release builds have no panel and refuse both. Both are tried on a throwaway start before
// the run: the list ends the run there, and a request that does not take is refused there.
class DevOptionCommand {
public:
    // Takes the argument (and its value) when it is one of ours; false otherwise.
    static bool Consume(int& index, int argc, char** argv);
    // Refuses, before the game starts, a request without a name and any request in a build
    // without the panel. Returns the process status to exit with on failure, 0 to go on.
    static int Check();
    // Whether the command line asked for the panel at all.
    static bool Requested();
    // On a throwaway start of the app, once it has added its options: lists them when asked
    // (the run then ends), else looks every request up and sets every value to see that it
    // takes (buttons are not pressed). Returns 2, having said why, when one does not, 0 otherwise.
    static int Probe(platform::Runtime& runtime);
    // Applies the requests in order, once the app has added its options. Returns the process
    // status to exit with on failure, 0 to go on.
    static int Apply(platform::Runtime& runtime);

    static std::vector<std::string>& requests();
    static bool& listRequested();
};

}  // namespace quorvex
