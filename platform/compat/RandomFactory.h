#pragma once

#include <cstdint>
#include <functional>

#include "platform/compat/SubtractiveRandom.h"

namespace platform {

// Fresh generators for code that makes a new one per use (shuffles, one-off picks). Seeds come
// from the clock in the product and from a source that tests install.
class RandomFactory {
public:
    using SeedSource = std::function<int32_t()>;

    static SubtractiveRandom NewDefault();
    // nullptr restores the clock.
    static void SetSeedSource(SeedSource source);
};

}  // namespace platform
