/*
 * Chooses the pivot and movement of a scroll view by comparing the content's height with the
 * visible height, and forwards switching and positioning to the scroll rect. A missing scroll rect
 * turns these calls into no-ops.
 */
#include "UI/ScrollComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"

namespace quorvex {

void ScrollComponent::SetScrollMode(bool isCentered) {
    auto container = _messageContainer.Lock();
    auto scroll = _scrollRect.Lock();
    if (!container || !scroll) return;
    // The layout is rebuilt first, since the height read below could otherwise predate the latest
    // content.
    platform::Layout::RebuildNow(container.get());
    platform::RectTransform* view = scroll->viewport.Get();
    if (!view) view = scroll->gameObject()->rectTransform();
    // Equal heights count as fitting: 300 in a view of 300 clamps, 301 scrolls elastically from
    // the top pivot.
    bool fits = view && container->rect().height <= view->rect().height;
    container->pivot = platform::Vector2(0.5f, fits && isCentered ? 0.5f : 1.0f);
    scroll->movementType = fits ? platform::ScrollRect::MovementType::Clamped : platform::ScrollRect::MovementType::Elastic;
}

void ScrollComponent::EnableScroll() {
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(true);
}

void ScrollComponent::DisableScroll() {
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
}

void ScrollComponent::SetVerticalNormalizedPosition(float value) {
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(value);
}

void ScrollComponent::SetHorizontalNormalizedPosition(float value) {
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(value);
}

void ScrollComponent::DescribeFields(platform::Fields<ScrollComponent>& fields) {
    fields.Add("_scrollRect", &ScrollComponent::_scrollRect).Add("_messageContainer", &ScrollComponent::_messageContainer);
}

PLATFORM_REGISTER_TYPE(ScrollComponent)

}  // namespace quorvex
