#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Which properties of a child rectangle a layout sets (recorded only).
enum class DrivenProperties : uint8_t { None = 0, Anchors = 1, AnchoredPosition = 2, SizeDelta = 4, All = 7 };

// The base of layout groups: it arranges its active children that take part in layout, in
// sibling order, inside its padding, and reports the size it needs.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    using Axis = RectTransform::Axis;

    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    // What this group drives on a child (recorded by the layout passes).
    DrivenProperties DrivenOn(const RectTransform* child) const;

protected:
    // A subclass that overrides these calls them: they list the group for the frame's rebuild.
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    float GetTotalMinSize(int axis) const { return _totalMin[static_cast<size_t>(axis)]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[static_cast<size_t>(axis)]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[static_cast<size_t>(axis)]; }
    // 0, 0.5 or 1 along the axis, from childAlignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where a block of the given size starts along the axis: the leading padding plus the free
    // space times the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Anchors the child to the group's left (horizontal) or top (vertical) edge, at `pos` from it,
    // with the given size or its current one.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    void RegisterDriven(RectTransform* child, DrivenProperties properties);

private:
    std::vector<RectTransform*> _rectChildren;
    std::array<float, 2> _totalMin{0.0f, 0.0f};
    std::array<float, 2> _totalPreferred{0.0f, 0.0f};
    std::array<float, 2> _totalFlexible{0.0f, 0.0f};
    struct Driven {
        ObjectRef<RectTransform> child;
        DrivenProperties properties;
    };
    std::vector<Driven> _driven;
    SceneRegistry<LayoutGroup>::Membership _listed;
};

}  // namespace platform
