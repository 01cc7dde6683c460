#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace quorvex {

// Centres a short message in its scroll view and lets a long one scroll.
class ScrollComponent : public platform::Component {
public:
    ScrollComponent() = default;
    ScrollComponent(const ScrollComponent& other) = default;

    platform::ObjectRef<platform::ScrollRect> _scrollRect;
    platform::ObjectRef<platform::RectTransform> _messageContainer;

    // Short content sits centred (when asked) or at the top and clamps; long content starts at the
    // top and scrolls elastically.
    void SetScrollMode(bool isCentered);
    void EnableScroll();
    void DisableScroll();
    // 0 to 1, passed to the scroll view.
    void SetVerticalNormalizedPosition(float value);
    void SetHorizontalNormalizedPosition(float value);

    static void DescribeFields(platform::Fields<ScrollComponent>& fields);
};

}  // namespace quorvex
