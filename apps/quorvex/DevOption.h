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
// option. Release builds have no panel and refuse both.
class DevOptionCommand {
public:
    // Takes the argument (and its value) when it is one of ours; false otherwise.
    static bool Consume(int& index, int argc, char** argv);
    // Refuses, before the game starts, a request without a name and any request in a build
    // without the panel. Returns the process status to exit with on failure, 0 to go on.
    static int Check();
    // Applies the requests in order, once the app has added its options. Returns the process
    // status to exit with on failure, 0 to go on.
    static int Apply(platform::Runtime& runtime);

    static std::vector<std::string>& requests();
    static bool& listRequested();
};

}  // namespace quorvex
