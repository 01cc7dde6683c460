#pragma once

#include <cstdint>

namespace platform {

// How draws are ordered; the common sets combine the single criteria.
enum class SortingCriteria : uint8_t {
    None,
    BackToFront,
    // Sorting layer, render queue, quantised front-to-back, fewest state changes, canvas order.
    CommonOpaque,
    // Sorting layer, render queue, back-to-front, fewest state changes.
    CommonTransparent,
};

enum class DistanceMetric : uint8_t { Perspective, Orthographic };

}  // namespace platform
