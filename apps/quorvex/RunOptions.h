#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvex::runner {

// Without autoplay the runner shows the start-up and a little after it.
constexpr int DefaultFrames = 600;
// A start of the autoplay ends at the hub once the player is done with the phone; past this,
// two and a half hours of game time, a level that never ends is stopped.
constexpr int DefaultAutoplayFrames = 150 * 60 * 60;
// The autoplay's seed when none is given.
constexpr int32_t DefaultSeed = 1;

// What the command line asks for.
struct Options {
    std::optional<int> frames;
    std::optional<int> days;
    bool autoplay = true;
    int32_t seed = DefaultSeed;
    bool paced = false;
    bool offline = false;
    std::optional<std::string> printScene;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> contentFolder;
};

// Fills the options from the arguments; the status to end with when they are wrong or ask only
// for the usage. Every option is checked before the game starts or writes anything.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace quorvex::runner
