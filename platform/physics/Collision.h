#pragma once

#include <span>

#include "platform/math/Vector2.h"

namespace platform {

class Body2D;
class Collider2D;
class GameObject;

// A solid contact as one side receives it. `collider`, `gameObject` and `rigidbody` describe the
// other side (`gameObject` is its body's object when it has a body, else its collider's);
// `otherCollider` is the receiver's own collider. On an exit the other side may already be
// destroyed: its handles then read as destroyed, and `points` is empty.
struct Collision {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Body2D* rigidbody = nullptr;
    Collider2D* otherCollider = nullptr;
    // World positions where the two touch as the contact begins, valid during the callback.
    std::span<const Vector2> points;
};

}  // namespace platform
