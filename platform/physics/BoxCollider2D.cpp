/*
 * Gives the physics world a rectangle as four corner points in the object's own space, and tells
 * it when `size` differs from the one last built.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/scene/Fields.h"

namespace platform {

void BoxCollider2D::Outline(ColliderOutline& outline) const {
    const float hx = 0.5f * size.x, hy = 0.5f * size.y;
    // Counter-clockwise from the lower right: size (2, 1) at offset (1, 0) gives (2, -0.5), (2,
    // 0.5), (0, 0.5), (0, -0.5).
    outline.points.assign({{offset.x + hx, offset.y - hy},
                           {offset.x + hx, offset.y + hy},
                           {offset.x - hx, offset.y + hy},
                           {offset.x - hx, offset.y - hy}});
}

bool BoxCollider2D::ShapeFieldsChanged() const { return size.x != _builtSize.x || size.y != _builtSize.y; }

void BoxCollider2D::DescribeFields(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>().Add("size", &BoxCollider2D::size);
}

static_assert(DescribedRecord<BoxCollider2D>, "described fields must be public");
PLATFORM_REGISTER_TYPE(BoxCollider2D)

}  // namespace platform
