#pragma once

#include <string>
#include <vector>

namespace quorvex {

// The hub's roads that the steady play does not need: each page and popup button a player may
// press once to see what it does. Taken ones are remembered for the whole run, with the start
// they were first taken in.
struct AutoplayRoads {
    struct Taken {
        std::string road;
        std::string when;
    };
    // The roads taken so far in this run, in the order they were first taken; each run starts
    // with none.
    static std::vector<Taken>& FirstTaken();
    static bool WasTaken(const std::string& road);
};

}  // namespace quorvex
