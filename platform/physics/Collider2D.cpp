/*
 * Keeps a collider in the physics world while it is enabled: enabling adds it, disabling or
 * destroying removes it, and `_link` is set only in between. Before a step the world asks
 * ShapeChanged, and it calls RememberShape whenever it builds the shape, so one edit causes one
 * rebuild.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

uint64_t NextCreationOrder() {
    static uint64_t made = 0;
    return ++made;
}

}  // namespace

Collider2D::Collider2D() : _creationOrder(NextCreationOrder()) {}

// The copy takes a new order, since queries tell colliders apart by it.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset), _creationOrder(NextCreationOrder()) {}

Collider2D::~Collider2D() {
    if (_link) _link->world->RemoveCollider(*this);
}

Body2D* Collider2D::attachedRigidbody() const {
    // A linked collider answers with the body it was last attached to, even if its parents changed
    // since; an unlinked one searches them now.
    if (_link) return _link->body ? _link->body->component : nullptr;
    for (GameObject* at = gameObject(); at; at = at->parent()) {
        if (auto* body = at->GetComponent<Body2D>()) return body;
    }
    return nullptr;
}

void Collider2D::OnEnable() { detail::PhysicsWorld::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (_link) _link->world->RemoveCollider(*this);
}

bool Collider2D::ShapeChanged() const {
    return offset.x != _builtOffset.x || offset.y != _builtOffset.y || ShapeFieldsChanged();
}

void Collider2D::RememberShape() {
    _builtOffset = offset;
    RememberShapeFields();
}

void Collider2D::DescribeFields(Fields<Collider2D>& fields) {
    fields.Add("isTrigger", &Collider2D::isTrigger).Add("offset", &Collider2D::offset);
}

}  // namespace platform
