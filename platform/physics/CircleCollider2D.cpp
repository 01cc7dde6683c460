/*
 * Describes a circle to the physics world by centre and radius instead of points, both unscaled:
 * the world applies the scale and raises a negative radius to 0.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/scene/Fields.h"

namespace platform {

void CircleCollider2D::Outline(ColliderOutline& outline) const {
    outline.circle = true;
    outline.center = offset;
    outline.radius = radius;
}

void CircleCollider2D::DescribeFields(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>().Add("radius", &CircleCollider2D::radius);
}

static_assert(DescribedRecord<CircleCollider2D>, "described fields must be public");
PLATFORM_REGISTER_TYPE(CircleCollider2D)

}  // namespace platform
