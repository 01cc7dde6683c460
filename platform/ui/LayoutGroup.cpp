/*
 * Holds what the layout groups share: the list of participating children, the measured totals and
 * the arithmetic that places a child. Enabling a group lists it for the per-frame rebuild and
 * disabling it takes it off. In a rebuild the horizontal input pass collects the children first,
 * subclasses then store totals through SetLayoutInputForAxis, and the placing passes write
 * rectangles through SetChildAlongAxis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"

namespace platform {

// Copies the settings only. Children, totals, driven records and the registry membership belong to
// the source group, so the copy starts without them.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), padding(other.padding), childAlignment(other.childAlignment) {}

RectTransform* LayoutGroup::rectTransform() const { return gameObject()->rectTransform(); }

void LayoutGroup::OnEnable() {
    if (!gameObject()->rectTransform()) gameObject()->UseRectTransform();
    SceneRegistry<LayoutGroup>::Join(this, _listed);
    Layout::EnsureFrameRebuild();
}

void LayoutGroup::OnDisable() { _listed.Leave(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The horizontal pass opens a rebuild, so both lists are reset here and then serve the
    // vertical passes as well. Clearing them there would lose the children and the records of the
    // first axis.
    _rectChildren.clear();
    _driven.clear();
    GameObject* self = gameObject();
    for (int i = 0; i < self->childCount(); ++i) {
        RectTransform* child = self->GetChild(i)->rectTransform();
        if (child && !Layout::IsIgnored(child)) _rectChildren.push_back(child);
    }
}

DrivenProperties LayoutGroup::DrivenOn(const RectTransform* child) const {
    int properties = 0;
    for (const auto& d : _driven) {
        if (d.child == child) properties |= static_cast<int>(d.properties);
    }
    return static_cast<DrivenProperties>(properties);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // Relies on TextAnchor running left to right, then top to bottom, three to a row: value 5
    // gives 1 horizontally and 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With width 200, padding 10 on both sides and a block of 100, the surplus is 80, so a centred
// block starts at 10 + 40 = 50. If the block is too large the surplus is negative, and centre or
// end alignment moves the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const Rect area = rectTransform()->rect();
    const float available = axis == 0 ? area.width : area.height;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    const auto a = static_cast<size_t>(axis);
    _totalMin[a] = totalMin;
    _totalPreferred[a] = totalPreferred;
    _totalFlexible[a] = totalFlexible;
}

void LayoutGroup::RegisterDriven(RectTransform* child, DrivenProperties properties) {
    _driven.push_back(Driven{child, properties});
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child->sizeDelta.x : child->sizeDelta.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    RegisterDriven(child, DrivenProperties::All);
    if (axis == 0) {
        child->anchorMin.x = 0.0f;
        child->anchorMax.x = 0.0f;
        child->sizeDelta.x = size;
        // The anchored position locates the pivot, not the left edge, hence the share of the size
        // added to pos.
        child->anchoredPosition.x = pos + size * child->pivot.x;
    } else {
        child->anchorMin.y = 1.0f;
        child->anchorMax.y = 1.0f;
        child->sizeDelta.y = size;
        // The y axis points up and the pivot is measured from the bottom, so the distance from the
        // top is negated and uses 1 - pivot.y. With pos 10, size 40 and pivot 0.25 the result is
        // -40.
        child->anchoredPosition.y = -(pos + size * (1.0f - child->pivot.y));
    }
}

void RectOffset::DescribeFields(Fields<RectOffset>& fields) {
    fields.Add("left", &RectOffset::left).Add("right", &RectOffset::right).Add("top", &RectOffset::top).Add("bottom", &RectOffset::bottom);
}

}  // namespace platform
