#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `radius` around `offset`; the radius grows with the larger of the object's x and y
// scales.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    float radius = 0.5f;

    static void DescribeFields(Fields<CircleCollider2D>& fields);

protected:
    void Outline(ColliderOutline& outline) const override;
    bool ShapeFieldsChanged() const override { return radius != _builtRadius; }
    void RememberShapeFields() override { _builtRadius = radius; }

private:
    float _builtRadius = 0.0f;
};

}  // namespace platform
