#pragma once

namespace platform {

class Collider2D;
struct Collision;

// Components that hear the trigger contacts of their object's colliders, and of the colliders
// attached to a body on their object. `other` is the other side's collider; on an exit it may
// already be destroyed (it reads as destroyed).
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider2D* /*other*/) {}
    virtual void OnTriggerExit(Collider2D* /*other*/) {}
};

// Components that hear the solid contacts, delivered like the trigger contacts.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace platform
