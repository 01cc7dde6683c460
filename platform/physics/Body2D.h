#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

namespace detail {
struct BodyLink;
class PhysicsWorld;
}  // namespace detail

// Dynamic bodies move by their velocity and are pushed by the solver; kinematic ones move only by
// their velocity and their transform, and touch only dynamic bodies; static ones stay put unless
// their transform moves. A contact needs a dynamic body on at least one side.
// So projectiles that must touch enemies moved the same way (bullets, slashes, lightnings, peels)
// are dynamic bodies with gravityScale 0 placed by transform writes, never kinematic ones.
enum class BodyType2D : uint8_t { Dynamic, Kinematic, Static };

// A 2D rigid body for the colliders on its object and below it (down to the next Body2D). Before
// each fixed step a body whose world placement changed since the last step (its own write, an
// ancestor's, or a new parent) is moved there; after it, a moved body writes its placement back
// to its transform. The fields act at the next step; `mass` weighs in the solver's contact
// response, so a heavy body is not shoved by a light one. An inactive object disables its body,
// which ends its contacts.
class Body2D : public Component {
public:
    Body2D() = default;
    Body2D(const Body2D& other);
    ~Body2D() override;

    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 0.0f;
    bool freezeRotation = false;

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);

    static void DescribeFields(Fields<Body2D>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld;

    Vector2 _velocity;
    detail::BodyLink* _link = nullptr;
};

}  // namespace platform
