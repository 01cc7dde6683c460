/*
 * Compares the canvas's display shape with the scaler's reference shape on each update and stores
 * the result in static ratios that other components read.
 */
#include "UI/Layout/UIScaleProxy.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace quorvex {

void UIScaleProxy::ComputeRatios(platform::Vector2 display, platform::Vector2 reference, float& ratio, float& inverse) {
    const float displayAspect = display.x / display.y;
    const float referenceAspect = reference.x / reference.y;
    // A 1080 by 1920 display against a 1080 by 1440 reference gives 0.5625 / 0.75 = 0.75, and an
    // inverse of about 1.33.
    ratio = std::clamp(displayAspect / referenceAspect, 0.0f, 1.0f);
    inverse = std::max(referenceAspect / displayAspect, 1.0f);
}

void UIScaleProxy::OnUpdate() {
    const platform::Canvas* canvas = _canvas.Get();
    const platform::CanvasScaler* scaler = _scaler.Get();
    // With either reference missing, the shared ratios keep their last values.
    if (!canvas || !scaler) return;
    ComputeRatios(canvas->renderingDisplaySize(), scaler->referenceResolution, _scaleRatio, _inverseScaleRatio);
}

void UIScaleProxy::DescribeFields(platform::Fields<UIScaleProxy>& fields) {
    fields.Add("_canvas", &UIScaleProxy::_canvas).Add("_scaler", &UIScaleProxy::_scaler);
}

PLATFORM_REGISTER_TYPE(UIScaleProxy)

}  // namespace quorvex
