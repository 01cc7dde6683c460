#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/compat/RandomFactory.h"

#include "Utils/IRandomSource.h"

namespace quorvex {

class ListExtension {
public:
    // Fisher-Yates from the end, with a fresh generator per call: not reproducible, and no draw of
    // the seeded reward sources is used up.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto rng = platform::RandomFactory::NewDefault();
        for (size_t n = list.size(); n > 1;) {
            const auto k = static_cast<size_t>(rng.Next(0, static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // The same walk with the draws taken from the source, so that a seeded source repeats it.
    template <class T>
    static void Shuffle(std::vector<T>& list, IRandomSource& random) {
        for (size_t n = list.size(); n > 1;) {
            const auto k = static_cast<size_t>(random.NextInt(0, static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace quorvex
