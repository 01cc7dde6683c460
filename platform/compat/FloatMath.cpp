#include "platform/compat/FloatMath.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/Math.h"

namespace platform {

bool FloatMath::Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

int32_t FloatMath::RoundToInt(float value) { return Math::TruncateTo<int32_t>(std::nearbyint(static_cast<double>(value))); }

}  // namespace platform
