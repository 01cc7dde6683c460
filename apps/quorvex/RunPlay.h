#pragma once

#include <vector>

#include "Runner.h"

namespace quorvex::runner {

struct Options;
class LevelFloor;

// What a caller in the same process adds to a run: where the levels played are noted, the levels
// to play with no hub between them (one start each floor), and what was played.
struct RunExtras {
    std::vector<quorvex::runner::PlayedLevel>* levels = nullptr;
    std::vector<LevelFloor>* floors = nullptr;
    quorvex::runner::PlayResult* played = nullptr;
};

// What the options ask for: a scene printed, or the developer options tried and then the
// autoplay's days or a single start. The exit status.
int Run(Options& options, const RunExtras& extras);

}  // namespace quorvex::runner
