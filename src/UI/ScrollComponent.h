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

    void SetScrollMode(bool isCentered);

    static void DescribeFields(platform::Fields<ScrollComponent>& fields);
};

}  // namespace quorvex
