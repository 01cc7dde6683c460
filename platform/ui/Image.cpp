/*
 * Derives an image's layout size from its sprite: the preferred sizes report the sprite's
 * rectangle, and SetNativeSize writes the same size into the RectTransform.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/ContentEnums.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    Sprite* s = sprite.Get();
    RectTransform* rect = rectTransform();
    if (!s || !rect) return;
    // Bringing the anchors together makes sizeDelta the whole size; between stretched anchors it
    // would be added to the span they cover.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = s->rect.size();
}

float Image::preferredWidth() const {
    Sprite* s = sprite.Get();
    // Without a sprite this is 0, not negative, so layout still counts it as an opinion.
    return s ? s->rect.width : 0.0f;
}

float Image::preferredHeight() const {
    Sprite* s = sprite.Get();
    return s ? s->rect.height : 0.0f;
}

void Image::DescribeFields(Fields<Image>& fields) {
    fields.Add("color", &Image::color)
        .Add("raycastTarget", &Image::raycastTarget)
        .Add("sprite", &Image::sprite)
        .Add("type", &Image::type)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillAmount", &Image::_fillAmount)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("preserveAspect", &Image::preserveAspect);
}

static_assert(DescribedRecord<Image>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Image)

}  // namespace platform
