/*
 * Holds a span of render queue values; the presets meet without overlap, opaque ending at 2500,
 * transparent starting at 2501.
 */
#pragma once

#include <cstdint>

namespace platform {

struct RenderQueueRange {
    int32_t lowerBound = 0;
    int32_t upperBound = 5000;

    static constexpr RenderQueueRange opaque() { return {0, 2500}; }
    static constexpr RenderQueueRange transparent() { return {2501, 5000}; }
    bool operator==(const RenderQueueRange&) const = default;
};

}  // namespace platform
