/*
 * Scales the brightness of a list of graphics by one factor and can put their colours back. Apply
 * remembers a graphic's colour when it first meets it, converts that to HSV, multiplies v and
 * writes the result; it starts from the remembered colour each time, so repeated calls do not
 * compound. OnUpdate catches direct changes to _value, and RestoreListed undoes the effect on
 * destroy and, if _resetOnDisable is set, on disable.
 */
#include "Shared/Templates/GraphicColorMultiplier.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

struct Hsv {
    float h, s, v;
};

// Hue is scaled to 0..1. For (1, 0, 0.5) red is the maximum and delta is 1, so h starts at -0.5,
// becomes about -0.083 after the division, and adding 1 gives 0.917.
Hsv RgbToHsv(platform::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv hsv{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue, and going on would divide by zero.
    if (delta <= 0.0f) return hsv;
    float h;
    if (max == c.r) h = (c.g - c.b) / delta;
    else if (max == c.g) h = 2.0f + (c.b - c.r) / delta;
    else h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
    hsv.h = h;
    return hsv;
}

// Values above 1 are kept, so a multiplier above 1 can brighten past white.
platform::Color HsvToRgb(Hsv hsv) {
    if (hsv.s == 0.0f) return {hsv.v, hsv.v, hsv.v, 1.0f};
    const float sector = hsv.h * 6.0f;
    const float whole = std::floor(sector);
    const float f = sector - whole;
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    // The modulo folds a hue of exactly 1 back to sector 0, red. A hue of 0.917 with s and v at 1
    // gives sector 5 and f about 0.5, so (1, 0, 0.5) comes back.
    switch (platform::Math::TruncateTo<int>(whole) % 6) {
        case 0: return {hsv.v, t, p, 1.0f};
        case 1: return {q, hsv.v, p, 1.0f};
        case 2: return {p, hsv.v, t, 1.0f};
        case 3: return {p, q, hsv.v, 1.0f};
        case 4: return {t, p, hsv.v, 1.0f};
        default: return {hsv.v, p, q, 1.0f};
    }
}

}  // namespace

void GraphicColorMultiplier::DescribeFields(platform::Fields<GraphicColorMultiplier>& fields) {
    fields.Add("_value", &GraphicColorMultiplier::_value)
        .Add("_images", &GraphicColorMultiplier::_images)
        .Add("_resetOnDisable", &GraphicColorMultiplier::_resetOnDisable);
}

void GraphicColorMultiplier::SetGraphicColorMultiplier(float value) {
    _value = value;
    Apply();
}

void GraphicColorMultiplier::OnUpdate() {
    if (!platform::FloatMath::Approximately(_value, _cachedValue)) Apply();
}

void GraphicColorMultiplier::OnDisable() {
    if (_resetOnDisable) RestoreListed();
}

void GraphicColorMultiplier::OnDestroy() { RestoreListed(); }

platform::Color& GraphicColorMultiplier::Remembered(const platform::ObjectRef<platform::Graphic>& graphic) {
    for (auto& [known, color] : _imageOriginalColors) {
        if (known == graphic) return color;
    }
    _imageOriginalColors.emplace_back(graphic, graphic->color);
    return _imageOriginalColors.back().second;
}

void GraphicColorMultiplier::Apply() {
    // Returning before _cachedValue is set leaves a changed _value pending, so OnUpdate applies it
    // once images are listed.
    if (_images.empty()) return;
    for (const auto& image : _images) {
        platform::Graphic* graphic = image.Get();
        if (!graphic) continue;
        Hsv hsv = RgbToHsv(Remembered(image));
        hsv.v *= _value;
        graphic->color = HsvToRgb(hsv);
    }
    // Graphics no longer in _images get their remembered colour back before their entry goes.
    std::erase_if(_imageOriginalColors, [&](const auto& entry) {
        if (std::find(_images.begin(), _images.end(), entry.first) != _images.end()) return false;
        if (platform::Graphic* graphic = entry.first.Get()) graphic->color = entry.second;
        return true;
    });
    _cachedValue = _value;
}

void GraphicColorMultiplier::RestoreListed() {
    for (const auto& [image, color] : _imageOriginalColors) {
        platform::Graphic* graphic = image.Get();
        if (graphic && std::find(_images.begin(), _images.end(), image) != _images.end()) graphic->color = color;
    }
    // Forgetting the colours makes the next Apply remember whatever colours the graphics have by
    // then.
    _imageOriginalColors.clear();
}

PLATFORM_REGISTER_TYPE(GraphicColorMultiplier)

}  // namespace quorvex
