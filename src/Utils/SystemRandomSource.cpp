/*
 * Draws numbers from a seeded generator and counts each draw, so that a copy can be rebuilt by
 * replaying them.
 */
#include "Utils/SystemRandomSource.h"

#include <cmath>

#include "platform/compat/DateTime.h"

namespace quorvex {

SystemRandomSource::SystemRandomSource()
    : SystemRandomSource(static_cast<int32_t>(static_cast<uint32_t>(platform::DateTime::Now().Ticks()))) {}

SystemRandomSource::SystemRandomSource(int32_t seedValue) : _seed(seedValue), _rng(seedValue) {}

float SystemRandomSource::NextFloat() {
    ++_callCounter;
    // A double within 2^-25 of 1 rounds up to 1 when narrowed.
    const float value = static_cast<float>(_rng.NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

// Counted once, inside the call to NextFloat().
float SystemRandomSource::NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }

int32_t SystemRandomSource::NextInt() {
    ++_callCounter;
    return _rng.Next();
}

int32_t SystemRandomSource::NextInt(int32_t min, int32_t max) {
    // Drawn before counting, so a throwing call leaves the counter as it was.
    const int32_t value = _rng.Next(min, max);
    ++_callCounter;
    return value;
}

std::shared_ptr<IRandomSource> SystemRandomSource::Clone() const {
    auto clone = std::make_shared<SystemRandomSource>(_seed);
    // After three draws the clone makes three too, which also brings its counter to 3; the cost
    // grows with the count.
    for (uint32_t i = 0; i < _callCounter; ++i) clone->NextInt();
    return clone;
}

}  // namespace quorvex
