#pragma once

#include <cstdint>

namespace platform {

// The engine's global generator, one per process (xorshift128). Main thread only. Seeded from the
// clock on first use unless InitState came first; tests call InitState.
class Random {
public:
    static void InitState(int32_t seed);

    // [0, 1], both ends possible.
    static float value();
    // [min, max], both ends possible.
    static float Range(float min, float max);
    // [min, max) for min < max; equal bounds give min; for min > max, (max, min].
    static int32_t Range(int32_t min, int32_t max);

    // The next raw 32 bits; the draws above are built on it.
    static uint32_t NextBits();

    // The generator's whole state, so that a run can go on later from where another stood.
    struct State {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool seeded = false;
    };
    static State GetState();
    static void SetState(const State& state);
};

}  // namespace platform
