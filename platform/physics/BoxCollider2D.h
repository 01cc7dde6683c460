#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle of `size` centred on `offset`, scaled and turned with its object.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    Vector2 size = Vector2::one();

    static void DescribeFields(Fields<BoxCollider2D>& fields);

protected:
    void Outline(ColliderOutline& outline) const override;
    bool ShapeFieldsChanged() const override;
    void RememberShapeFields() override { _builtSize = size; }

private:
    Vector2 _builtSize;
};

}  // namespace platform
