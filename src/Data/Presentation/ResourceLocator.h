#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace quorvex {

// Where one presented resource flies to, and its rank among its siblings.
struct ResourceLocator {
    platform::Vector3 position;
    uint16_t order = 0;
};

}  // namespace quorvex
