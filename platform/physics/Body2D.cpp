/*
 * Ties a Body2D component to its Box2D body through `_link`, which the physics world sets when it
 * makes the body and clears when it removes it. While linked, velocity is read from Box2D;
 * otherwise `_velocity` holds it, and the world copies it into a new body and back out on removal.
 */
#include "platform/physics/Body2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/EnumText.h"
#include "platform/scene/Fields.h"

namespace platform {

PLATFORM_ENUM_TEXT(BodyType2D, "Dynamic", "Kinematic", "Static");

// `_link` stays null, so the copy gets a body of its own; velocity() is read because the source's
// `_velocity` may lag behind the solver.
Body2D::Body2D(const Body2D& other)
    : Component(other),
      bodyType(other.bodyType),
      mass(other.mass),
      gravityScale(other.gravityScale),
      freezeRotation(other.freezeRotation),
      _velocity(other.velocity()) {}

Body2D::~Body2D() {
    if (_link) _link->world->RemoveBody(*this);
}

Vector2 Body2D::velocity() const {
    if (!_link) return _velocity;
    const b2Vec2 v = _link->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::SetVelocity(Vector2 value) {
    _velocity = value;
    if (_link) _link->body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

void Body2D::OnEnable() { detail::PhysicsWorld::Current().SetBodyEnabled(*this, true); }

void Body2D::OnDisable() {
    // SetBodyEnabled would make a missing body, so a component without one is left alone.
    if (_link) _link->world->SetBodyEnabled(*this, false);
}

void Body2D::OnDestroy() {
    if (_link) _link->world->RemoveBody(*this);
}

void Body2D::DescribeFields(Fields<Body2D>& fields) {
    fields.Add("bodyType", &Body2D::bodyType)
        .Add("mass", &Body2D::mass)
        .Add("gravityScale", &Body2D::gravityScale)
        .Add("freezeRotation", &Body2D::freezeRotation);
}

static_assert(DescribedRecord<Body2D>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Body2D)

}  // namespace platform
