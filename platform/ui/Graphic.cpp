/*
 * Looks up a graphic's canvas, rectangle and effective opacity on each call instead of storing
 * them, so moving the object or changing a group above needs no notification.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

Canvas* Graphic::canvas() const { return gameObject()->FindInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

float Graphic::visibleAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

void Graphic::OnCreate() {
    if (!gameObject()->rectTransform()) gameObject()->UseRectTransform();
}

}  // namespace platform
