#pragma once

#include <cstdint>
#include <span>

#include "platform/math/Vector2.h"
#include "platform/physics/ContactFilter.h"

namespace platform {

class CollisionMatrix;
class Collider2D;

// The 2D physics world of the current runtime. It advances in the frame's Physics step, in fixed
// steps of 1/60 s of scaled time (at most eight a frame, none at time scale 0). Each step moves
// the bodies whose transforms moved, simulates, writes the moved bodies back and then delivers
// the step's contacts in the order they began (each first to the side whose collider was made
// first), together with the exits that happened since the
// last step outside one (a disable, a deactivation, a destruction, a trigger switch). A change
// made in a callback acts from the next step. A receiver that is gone is skipped; the other side
// still gets its exit.
class Physics2D {
public:
    static constexpr float fixedDeltaTime = 1.0f / 60.0f;
    static constexpr int maxStepsPerFrame = 8;

    // The colliders overlapping the circle that pass the filter, in the order they were made, at
    // most as many as the buffer holds; returns how many were written. Placements are those of the
    // last step (a collider enabled since stands where it was enabled); layers and trigger flags
    // are the current ones.
    static int OverlapCircle(Vector2 point, float radius, const ContactFilter& filter, std::span<Collider2D*> results);

    // The layers that meet `layer`.
    static int32_t GetLayerCollisionMask(int layer);
    // Replaces the content's matrix; pairs are re-filtered at the next step.
    static void SetCollisionMatrix(const CollisionMatrix& matrix);

    // Fixed steps run so far by the current runtime.
    static int64_t stepCount();
};

}  // namespace platform
