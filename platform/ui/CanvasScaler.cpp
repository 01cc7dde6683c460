/*
 * Computes a canvas's scale factor, either a fixed one or one drawn from how the screen compares
 * with a reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/scene/Fields.h"
#include "platform/ui/ContentEnums.h"
#include <cmath>

namespace platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Guards the divisions and logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // A 1600 × 600 screen against 800 × 600 has logs 1 and 0; a match of 0.5 blends them to 0.5, a
    // factor of about 1.41, where averaging the ratios would give 1.5.
    const float blended = logWidth + (logHeight - logWidth) * matchWidthOrHeight;
    return std::pow(2.0f, blended);
}

void CanvasScaler::DescribeFields(Fields<CanvasScaler>& fields) {
    fields
        .Add("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Add("scaleFactor", &CanvasScaler::scaleFactor)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

static_assert(DescribedRecord<CanvasScaler>, "described fields must be public");
PLATFORM_REGISTER_TYPE(CanvasScaler)

}  // namespace platform
