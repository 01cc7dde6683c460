#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// A polygon through `points`, moved by `offset`. The physics world takes the convex hull of the
// points (split into pieces of at most eight corners); fewer than three distinct points, or points
// on one line, make a collider without a shape, which touches nothing.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    std::vector<Vector2> points;

    static void DescribeFields(Fields<PolygonCollider2D>& fields);

protected:
    void Outline(ColliderOutline& outline) const override;
    bool ShapeFieldsChanged() const override;
    void RememberShapeFields() override { _builtPoints = points; }

private:
    std::vector<Vector2> _builtPoints;
};

}  // namespace platform
