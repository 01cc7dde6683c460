#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Utils/IRandomSource.h"

namespace fakes {

// A random source that answers the draws a test queues, in order, and keeps the integer ranges it
// is asked. What it answers once a queue runs dry, and how it answers a ranged float, are options:
// - NextFloat(): `unitDraws`, then `unitFallback`.
// - NextFloat(min, max): by `rangedFloats` the queued `rangeDraws` as they stand (then min), the
//   next unit draw scaled into the range, or always max.
// - NextInt(min, max): `rangeIntDraws[{min, max}]` when queued for that range, else `intDraws`,
//   then min or, with `intsFallToTop`, max - 1 (which leaves a shuffle's order unchanged).
//   A range-queued answer outside [min, max) is noted in `outOfRange` for the test to check.
// - NextInt(): `intDraws`, then 0.
// callCounter() counts every draw; Clone() copies the queues.
class RandomSource final : public quorvex::IRandomSource {
public:
    using Range = std::pair<int32_t, int32_t>;
    enum class RangedFloats { Scripted, Scaled, Top };

    std::deque<float> unitDraws;
    float unitFallback = 0.0f;
    RangedFloats rangedFloats = RangedFloats::Scripted;
    std::deque<float> rangeDraws;
    std::deque<int32_t> intDraws;
    std::map<Range, std::deque<int32_t>> rangeIntDraws;
    bool intsFallToTop = false;

    std::vector<Range> asked;
    std::vector<std::pair<Range, int32_t>> outOfRange;

    RandomSource() = default;
    explicit RandomSource(RangedFloats floats, float unitFallbackDraw = 0.0f, bool intsToTop = false)
        : unitFallback(unitFallbackDraw), rangedFloats(floats), intsFallToTop(intsToTop) {}

    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return _calls; }
    float NextFloat() override { return Take(unitDraws, unitFallback); }
    float NextFloat(float min, float max) override {
        switch (rangedFloats) {
            case RangedFloats::Scaled: return min + (max - min) * NextFloat();
            case RangedFloats::Top: ++_calls; return max;
            case RangedFloats::Scripted: break;
        }
        return Take(rangeDraws, min);
    }
    int32_t NextInt() override { return Take(intDraws, 0); }
    int32_t NextInt(int32_t min, int32_t max) override {
        asked.push_back({min, max});
        const int32_t fallback = intsFallToTop ? max - 1 : min;
        auto keyed = rangeIntDraws.find({min, max});
        if (keyed == rangeIntDraws.end()) return Take(intDraws, fallback);
        const int32_t next = Take(keyed->second, fallback);
        if (next < min || next >= max) outOfRange.push_back({{min, max}, next});
        return next;
    }
    std::shared_ptr<quorvex::IRandomSource> Clone() const override { return std::make_shared<RandomSource>(*this); }

private:
    template <class T>
    T Take(std::deque<T>& draws, T fallback) {
        ++_calls;
        if (draws.empty()) return fallback;
        T value = draws.front();
        draws.pop_front();
        return value;
    }
    uint32_t _calls = 0;
};

// Unit draws from the queue, then 0.5; a ranged float scales the next unit draw into its range.
inline std::shared_ptr<RandomSource> QueuedUnitDraws() {
    return std::make_shared<RandomSource>(RandomSource::RangedFloats::Scaled, 0.5f);
}

}  // namespace fakes
