#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

class Body2D;
namespace detail {
struct ColliderLink;
class PhysicsWorld;
}  // namespace detail

// A collider's shape in its own object's space, offset applied: a circle, or the points of a
// polygon (whose convex hull is taken).
struct ColliderOutline {
    bool circle = false;
    Vector2 center;
    float radius = 0.0f;
    std::vector<Vector2> points;
};

// The base of the 2D colliders. An enabled collider on an object active in the hierarchy is in the
// physics world: it joins the nearest Body2D on its object or an ancestor, or else gets a static
// body of its own that follows its transform. Its object's layer is its category, and the content's
// collision matrix says which layers meet (Physics2D). What is written between steps acts at the
// next fixed step:
//   isTrigger  a new value ends every contact of the collider, with exits of the old kind, and the
//              pairs that still overlap begin again as the new kind; the same value does nothing;
//   offset and the shape fields (size, radius, points)  the shape is resized in place and the
//              contacts it has are kept;
//   the object's layer  pairs the matrix no longer allows end, newly allowed pairs that overlap
//              begin; queries use the current layer at once;
//   the object's placement or parent  the body is moved there, and the collider re-attaches to the
//              nearest body above its new place.
// Disabling the collider ends its contacts; enabling it again makes whatever stands inside enter at
// the next step. Contacts reach ITriggerHandler and ICollisionHandler components.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;

    // The body the collider is part of: the nearest Body2D on its object or an ancestor, or nullptr
    // when it has a static body of its own.
    Body2D* attachedRigidbody() const;

    // Queries list colliders in the order they were made.
    uint64_t creationOrder() const { return _creationOrder; }

    static void DescribeFields(Fields<Collider2D>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Outline(ColliderOutline& outline) const = 0;
    // Whether the subclass's shape fields differ from those it last remembered.
    virtual bool ShapeFieldsChanged() const = 0;
    virtual void RememberShapeFields() = 0;

private:
    friend class detail::PhysicsWorld;

    bool ShapeChanged() const;
    void RememberShape();

    uint64_t _creationOrder;
    Vector2 _builtOffset;
    detail::ColliderLink* _link = nullptr;
};

}  // namespace platform
