/*
 * Forwards static calls to the current runtime's PhysicsWorld and supplies the overlap query that
 * particle systems use. Queries and the step count use TryCurrent and give an empty or zero answer
 * when there is no world; the matrix calls use Current, which also requires the main thread.
 * OverlapCircle makes that thread check itself, since TryCurrent does not.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Particle collisions meet solid colliders only, each object once however many of its colliders
// a particle touches.
std::vector<GameObject*> ParticleOverlap(Vector2 point, float radius, int32_t layerMask) {
    std::vector<GameObject*> objects;
    auto* world = detail::PhysicsWorld::TryCurrent();
    if (!world) return objects;
    for (const auto* collider : world->Overlap(point, radius, ContactFilter{true, LayerMask(layerMask), false})) {
        // Overlap lists a collider once, but an object may own several; the first one found fixes
        // the object's place in the list.
        if (std::find(objects.begin(), objects.end(), collider->object) == objects.end()) objects.push_back(collider->object);
    }
    return objects;
}

// The constant exists for its initializer, which installs the query while statics are set up; the
// comma expression then yields true.
[[maybe_unused]] const bool particleQueryInstalled = (ParticleSystem::SetOverlapQuery(ParticleOverlap), true);

}  // namespace

int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter& filter, std::span<Collider2D*> results) {
    RequireMainThread("Physics");
    auto* world = detail::PhysicsWorld::TryCurrent();
    if (!world) return 0;
    // The buffer's size is the limit, so the copy below stays within it. The world reuses the
    // returned list for its next query.
    const auto found = world->Overlap(point, radius, filter, results.size());
    for (size_t i = 0; i < found.size(); ++i) results[i] = found[i]->component;
    return static_cast<int>(found.size());
}

int32_t Physics2D::GetLayerCollisionMask(int layer) { return detail::PhysicsWorld::Current().matrix().MaskOf(layer); }

void Physics2D::SetCollisionMatrix(const CollisionMatrix& matrix) { detail::PhysicsWorld::Current().SetMatrix(matrix); }

int64_t Physics2D::stepCount() {
    auto* world = detail::PhysicsWorld::TryCurrent();
    return world ? world->stepCount() : 0;
}

}  // namespace platform
