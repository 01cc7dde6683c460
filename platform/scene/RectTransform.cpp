/*
 * Derives an interface element's position and size from its anchors, pivot and offsets. Nothing is
 * cached: each query asks the parent for its rect, which in turn asks its own parent, so a change
 * higher up shows at the next call. Setters work backwards and change anchoredPosition and
 * sizeDelta, leaving the anchors alone.
 */
#include "platform/scene/RectTransform.h"

namespace platform {

Rect RectTransform::parentRect() const {
    const Transform* up = parent();
    if (up && up->isRectTransform()) return static_cast<const RectTransform*>(up)->rect();
    return {};
}

// The pivot picks the point between the two anchors. With a parent from x = -100 and 200 wide,
// anchors 0.25 and 0.75 give -50 and 50, and a pivot of 0.25 gives -25.
Vector2 RectTransform::AnchorReference() const {
    Rect area = parentRect();
    Vector2 lo{area.x + area.width * anchorMin.x, area.y + area.height * anchorMin.y};
    Vector2 hi{area.x + area.width * anchorMax.x, area.y + area.height * anchorMax.y};
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 reference = AnchorReference();
    return {reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, storedLocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    Vector2 reference = AnchorReference();
    anchoredPosition = {value.x - reference.x, value.y - reference.y};
    // Only z is read back from the stored position, since x and y are worked out from the anchors.
    StoreLocalPosition({0.0f, 0.0f, value.z});
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    // When the source is a plain transform, the anchors, pivot and size here stay as they are.
    if (auto* rectOther = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = rectOther->anchorMin;
        anchorMax = rectOther->anchorMax;
        pivot = rectOther->pivot;
        anchoredPosition = rectOther->anchoredPosition;
        sizeDelta = rectOther->sizeDelta;
    }
}

Rect RectTransform::rect() const {
    Rect area = parentRect();
    // With equal anchors the parent's share is zero and sizeDelta is the size itself; with anchors
    // 0 and 1 it is added to the parent's full size.
    Vector2 size{area.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 area.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

// With pivot 0.5, size 100 and position 0, the left offset is -50. Setting -70 gives an offset of
// -20, size 120 and position -10, so the right edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect area = parentRect();
    if (axis == Axis::Horizontal) sizeDelta.x = size - area.width * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - area.height * (anchorMax.y - anchorMin.y);
}

}  // namespace platform
