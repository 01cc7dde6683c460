/*
 * Gives the physics code the polygon's points, each shifted by the collider's offset, and detects
 * edits by comparing the points with the copy taken by RememberShapeFields.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/scene/Fields.h"

namespace platform {

void PolygonCollider2D::Outline(ColliderOutline& outline) const {
    outline.points.clear();
    for (Vector2 point : points) outline.points.emplace_back(point.x + offset.x, point.y + offset.y);
}

bool PolygonCollider2D::ShapeFieldsChanged() const {
    // Unequal sizes must return first, since the loop indexes both lists by one counter. The
    // comparison is exact and in order, so the same points rearranged count as a change.
    if (points.size() != _builtPoints.size()) return true;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].x != _builtPoints[i].x || points[i].y != _builtPoints[i].y) return true;
    }
    return false;
}

void PolygonCollider2D::DescribeFields(Fields<PolygonCollider2D>& fields) {
    fields.Inherit<Collider2D>().Add("points", &PolygonCollider2D::points);
}

static_assert(DescribedRecord<PolygonCollider2D>, "described fields must be public");
PLATFORM_REGISTER_TYPE(PolygonCollider2D)

}  // namespace platform
