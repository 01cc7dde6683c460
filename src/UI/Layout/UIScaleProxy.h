#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace quorvex {

// Measures, every frame, how much the interface must shrink on a display narrower than the
// layout's reference shape, and shares the ratio with the whole program. The last proxy updated in
// a frame sets it for everyone.
class UIScaleProxy : public platform::Component {
public:
    UIScaleProxy() = default;
    UIScaleProxy(const UIScaleProxy& other) = default;

    platform::ObjectRef<platform::Canvas> _canvas;
    platform::ObjectRef<platform::CanvasScaler> _scaler;

    // Both 1 until the first update and on displays of the reference shape or wider.
    static float scaleRatio() { return _scaleRatio; }
    static float inverseScaleRatio() { return _inverseScaleRatio; }

    // The ratios for a display and a reference size: (display aspect ÷ reference aspect, at most
    // 1) and (reference aspect ÷ display aspect, at least 1).
    static void ComputeRatios(platform::Vector2 display, platform::Vector2 reference, float& ratio, float& inverse);

    static void DescribeFields(platform::Fields<UIScaleProxy>& fields);

protected:
    void OnUpdate() override;

private:
    static inline float _scaleRatio = 1.0f;
    static inline float _inverseScaleRatio = 1.0f;
};

}  // namespace quorvex
