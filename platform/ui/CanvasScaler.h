#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

// Scales a root canvas. With the screen-size mode the factor blends, on a log scale, the width
// ratio and the height ratio to the reference resolution by matchWidthOrHeight (0 width, 1 height).
class CanvasScaler : public Component {
public:
    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(Vector2 screen) const;

    static void DescribeFields(Fields<CanvasScaler>& fields);
};

}  // namespace platform
