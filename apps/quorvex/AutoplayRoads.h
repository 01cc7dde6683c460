#pragma once

#include <cstdint>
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
    // A run begins with no road taken; its seed picks what a run can take only one way.
    static void BeginRun(int32_t runSeed);
    // A rating puts the game's next ask off for longer than a week, so a run gives one review:
    // the good one on odd seeds, the bad one on even ones.
    static bool GivesGoodReview();
    static const char* ReviewRoad();
    // Every road of this run, in the order the hub offers them.
    static std::vector<std::string> OfRun();
    // The run's closing table: a count, then each road with when it was first taken, or never.
    static std::vector<std::string> Table();
};

}  // namespace quorvex
