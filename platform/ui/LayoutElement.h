/*
 * Feeds fixed, per-object sizes into layout by returning its fields unchanged from the
 * ILayoutElement getters.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

// Overrides the sizes layout sees for its object, or takes the object out of layout.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    // Has effect only while the component is enabled; Layout::IsIgnored checks both.
    bool ignoreLayout = false;
    // Negative means no opinion, so a new element overrides nothing and each size can be set on
    // its own. Zero is a real value and does override.
    float minWidthValue = -1.0f;
    float minHeightValue = -1.0f;
    float preferredWidthValue = -1.0f;
    float preferredHeightValue = -1.0f;
    float flexibleWidthValue = -1.0f;
    float flexibleHeightValue = -1.0f;
    // One above the interface's default of 0, so a size set here beats that of an image or group
    // on the same object, even a larger one.
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    static void DescribeFields(Fields<LayoutElement>& fields);
};

}  // namespace platform
