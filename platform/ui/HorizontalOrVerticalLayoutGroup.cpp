/*
 * Measures and places children in a line, for rows and columns alike. CalcAlongAxis folds the
 * children's minimum, preferred and flexible sizes into the group's totals, and
 * SetChildrenAlongAxis reads those totals back to share out the real rectangle. The measuring pass
 * for an axis therefore has to run before the placing pass, with the same children and settings.
 * Both take a child's sizes from GetChildSizes, and both tell the line's own axis from the one
 * across it by comparing isVertical with the axis.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/Layout.h"

namespace platform {

// A child whose size is not controlled reports its present sizeDelta as both minimum and
// preferred, so it asks for no change. Force-expand still gives it a weight of at least 1, which
// widens the slot it sits in rather than the child.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    const auto a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    if (!control) {
        min = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = Layout::MinSize(child, a);
        preferred = Layout::PreferredSize(child, a);
        flexible = Layout::FlexibleSize(child, a);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // In a row, axis 0 gives false and sizes are summed; axis 1 gives true and the largest child
    // decides. A column is the reverse.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds one spacing per child, one more than there are gaps. Three children of 50 with
    // spacing 10 and padding 20 come to 200, then 190. An empty group added none, so subtracting
    // would take it below its padding.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect area = rectTransform()->rect();
    const float size = axis == 0 ? area.width : area.height;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    // Across the line the children do not compete for space. With 80 inside the padding, a child
    // of minimum 20 and preferred 50 gets 80 if flexible and 50 if not.
    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, forceExpand, min, preferred, flexible);
            const float required = std::clamp(inner, min, flexible > 0.0f ? size : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a child of 40 centred
                // in a slot of 100 starts 30 further in.
                const float current = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
                SetChildAlongAxis(child, axis, start + (required - current) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the surplus, so the whole block shifts by the alignment. The padding is
            // subtracted because GetStartOffset adds it again.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // Surplus per unit of weight: size 400 against preferred 300 with weights 1 and 3
            // gives 25, so the children grow by 25 and 75.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, and the children then have nothing between minimum and
    // preferred to blend. Otherwise, totals of 100 and 200 in a size of 150 give 0.5, so a child
    // of 20 to 60 gets 40. Below the total minimum the factor stays 0 and the children run past
    // the edge.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float current = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildAlongAxis(child, axis, pos + (childSize - current) * alignment);
        }
        pos += childSize + spacing;
    }
}

}  // namespace platform
