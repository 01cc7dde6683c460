#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Transform.h"

namespace platform {

// The placement of an interface element: a rectangle anchored to its parent's rectangle. The
// anchors are fractions of the parent's rectangle, the pivot a fraction of the own one, and
// anchoredPosition places the pivot relative to the anchor point; under a parent without a rect,
// the parent's rectangle is a point at its origin. localPosition follows from these (its z is
// kept), so a parent's resize moves and stretches its children.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { _isRect = true; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 value) override;
    void CopyPlacementFrom(const Transform& other) override;

    // In the own local space: the pivot sits at the origin.
    Rect rect() const;
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor; setting one keeps the other corner in place.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sizes the rectangle along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's rectangle in the parent's local space (a point when it has none).
    Rect parentRect() const;

protected:
    bool KeepsWorldMatrix() const override { return false; }

private:
    Vector2 AnchorReference() const;
};

}  // namespace platform
