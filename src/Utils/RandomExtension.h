#pragma once

#include <cstdint>
#include <iterator>

#include "platform/Exceptions.h"

namespace quorvex {

// Weighted random choice. The range function draws a float in [min, max]; callers pass a random
// source's ranged draw, so a seeded source makes choices reproducible.
class RandomExtension {
public:
    // The first index at which the running sum of weights reaches the draw from [0, total].
    template <class Container, class RangeFunction, class WeightFunction>
    static int32_t GetRandomIndexByWeight(const Container& list, RangeFunction&& range, WeightFunction&& weight) {
        const auto count = std::size(list);
        if (count == 0) ThrowEmpty();
        double sum = 0;
        for (const auto& item : list) sum += static_cast<double>(weight(item));
        const float total = static_cast<float>(sum);
        const float drawn = range(0.0f, total);
        float running = 0;
        for (size_t i = 0; i < count; ++i) {
            running += static_cast<float>(weight(list[i]));
            if (running >= drawn) return static_cast<int32_t>(i);
        }
        // Fractional weights can round the running sum just below the draw.
        return static_cast<int32_t>(count - 1);
    }

    template <class Container, class RangeFunction, class WeightFunction>
    static const auto& GetRandomElementByWeight(const Container& array, RangeFunction&& range, WeightFunction&& weight) {
        return array[static_cast<size_t>(GetRandomIndexByWeight(array, range, weight))];
    }

private:
    [[noreturn]] static void ThrowEmpty() {
        throw platform::InvalidOperationException("Cannot get random by weight from collection since collection is empty");
    }
};

}  // namespace quorvex
