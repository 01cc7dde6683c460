/*
 * Keeps one process-wide xorshift state and derives float and integer draws from it. Every draw
 * that needs bits advances the state through NextBits, so the order and number of calls decide the
 * sequence after a given seed.
 */
#include "platform/compat/Random.h"

#include <chrono>

namespace platform {

namespace {

using State = Random::State;

State& Global() {
    static State state{};
    return state;
}

void Seed(State& s, uint32_t seed) {
    // Each word follows from the one before by a multiplicative step, so near seeds part at once.
    s.x = seed;
    // The + 1 also keeps the state from being all zero, where xorshift would stay stuck: seed 0
    // gives y = 1.
    s.y = s.x * 1812433253u + 1;
    s.z = s.y * 1812433253u + 1;
    s.w = s.z * 1812433253u + 1;
    s.seeded = true;
}

}  // namespace

void Random::InitState(int32_t seed) { Seed(Global(), static_cast<uint32_t>(seed)); }

Random::State Random::GetState() { return Global(); }

// The seeded flag is copied too, so restoring a state taken before any seeding makes the next draw
// seed from the clock.
void Random::SetState(const State& state) { Global() = state; }

uint32_t Random::NextBits() {
    State& s = Global();
    if (!s.seeded) {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        Seed(s, static_cast<uint32_t>(now ^ (now >> 32)));
    }
    // Must be read before the words shift down, which overwrites x.
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

// Keeps 23 bits, which a float holds exactly; the divisor is the largest such value, so 1 is
// reachable.
float Random::value() { return static_cast<float>(NextBits() & 0x7FFFFF) / 8388607.0f; }

float Random::Range(float min, float max) {
    const float t = value();
    // This blend hits both bounds exactly at t = 0 and t = 1.
    return min * (1.0f - t) + max * t;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // Returns without drawing, so the sequence doesn't advance, and avoids a modulo by zero.
    if (min == max) return min;
    const uint32_t bits = NextBits();
    if (min < max) {
        // The subtraction is done in 64 bits because the full int32_t range spans 4294967295.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(min + static_cast<int64_t>(bits % span));
    }
    // Counts down from min: Range(5, 2) with bits 7 gives 5 - 7 % 3 = 4, and 2 is never returned.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    return static_cast<int32_t>(min - static_cast<int64_t>(bits % span));
}

}  // namespace platform
