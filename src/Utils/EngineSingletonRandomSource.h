#pragma once

#include <cstdint>
#include <memory>

#include "Utils/IRandomSource.h"

namespace quorvex {

// The one source over the engine's global generator: the source the game draws rewards from.
// It keeps no seed or counter of its own and cannot be cloned.
class EngineSingletonRandomSource final : public IRandomSource {
public:
    static const std::shared_ptr<EngineSingletonRandomSource>& instance();

    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return 0; }
    // [0, 1], both ends possible.
    float NextFloat() override;
    // [min, max], both ends possible.
    float NextFloat(float min, float max) override;
    // A draw of 1 saturates to 2147483647.
    int32_t NextInt() override;
    int32_t NextInt(int32_t min, int32_t max) override;
    // Throws NotSupportedException.
    std::shared_ptr<IRandomSource> Clone() const override;
};

}  // namespace quorvex
