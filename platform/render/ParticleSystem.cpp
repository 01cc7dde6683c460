/*
 * Joins a particle simulation to the scene. While enabled, a system is stepped in the Particles
 * stage of the animation step: Step advances the simulation, tests its particles through the
 * shared overlap query and passes the hits to the handlers on its own object. The public controls
 * wrap those of the simulation base, adding the walk over child systems. Disabling ends the
 * subscription and clears the particles, so re-enabling alone does not resume play.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/Fields.h"
#include "platform/render/ContentEnums.h"
#include "platform/log/Log.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/render/IParticleHitHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// One query serves all systems. As a function-local static it is built on first use, so installing
// it does not depend on static initialisation order.
ParticleSystem::OverlapQuery& Query() {
    static ParticleSystem::OverlapQuery query;
    return query;
}

}  // namespace

// Grows the list to reach the index but never shrinks it: index 3 on an empty list gives four
// entries, the first three being default references.
void ParticleSystem::TextureSheet::SetSprite(size_t index, Sprite* sprite) {
    if (sprites.size() <= index) sprites.resize(index + 1);
    sprites[index] = sprite;
}

// Copies settings, not the running state: the simulation base is default-built, and the step
// subscription stays empty until the copy's own OnEnable.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Component(other), textureSheetAnimation(other.textureSheetAnimation) {
    main = other.main;
    emission = other.emission;
    shape = other.shape;
    collision = other.collision;
    randomSeed = other.randomSeed;
}

// Replaces the query for all systems at once; an empty function turns hit reporting off.
void ParticleSystem::SetOverlapQuery(OverlapQuery query) { Query() = std::move(query); }

// With children, the systems come from the search alone; f is not called separately on this one.
template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->FindAllInChildren<ParticleSystem>(true)) f(*system);
}

// As in the engine, a system whose object is not active in the scene does not start: it would
// never be stepped, and would report itself playing for good.
void ParticleSystem::Play(bool withChildren) {
    // The qualified call picks the base's Play. A plain s.Play() would enter this wrapper again
    // and repeat the child walk from every system.
    ForEach(withChildren, [](ParticleSystem& s) {
        // Tested per system, so an inactive child is passed over while the others start.
        if (s.gameObject()->activeInHierarchy()) s.ParticleSimulation::Play();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.ParticleSimulation::Stop(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.ParticleSimulation::Pause(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.ParticleSimulation::Clear(); });
}

// In World space particles start from the object's position; otherwise they start around zero and
// Step applies the transform. For an object at (5, 0, 0) the origin is (5, 0, 0) or (0, 0, 0).
Vector3 ParticleSystem::EmitterOrigin() const {
    return main.simulationSpace == ParticleSimulationSpace::World ? transform()->position() : Vector3::zero();
}

void ParticleSystem::OnCreate() {
    if (main.playOnCreate) ParticleSimulation::Play();
}

void ParticleSystem::OnEnable() {
    // The callback holds a bare this, so the subscription must end before the object does.
    _step = AnimationStep::Current().Add(AnimationStage::Particles, [this] { Step(); });
}

// A system switched off with its object stops and loses its particles, as in the engine.
void ParticleSystem::OnDisable() {
    _step.Dispose();
    ParticleSimulation::Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Step() {
    const auto& runtime = Runtime::Current();
    Simulate(main.useUnscaledTime ? runtime.unscaledDeltaTime() : runtime.deltaTime());
    // An uninstalled query tests false; the particles have then already moved, just without hits.
    if (!collision.enabled || !Query()) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    auto hits = Collide([&](Vector3 position, float radius, int32_t mask) {
        // The query expects world coordinates, and takes x and y only.
        const Vector3 at = world ? position : transform()->TransformPoint(position);
        std::vector<uintptr_t> ids;
        // Pointers pass through the simulation as plain integers and are cast back from
        // hit.collider below.
        for (GameObject* other : Query()(Vector2(at.x, at.y), radius, mask)) ids.push_back(reinterpret_cast<uintptr_t>(other));
        return ids;
    });
    // Handlers run after Collide has returned, so they are not called in the middle of its pass
    // over the particles.
    for (const auto& hit : hits) {
        auto* other = reinterpret_cast<GameObject*>(hit.collider);
        for (auto* handler : gameObject()->GetComponents<IParticleHitHandler>()) {
            // A throwing handler is logged, and the remaining handlers and hits are still served.
            try {
                handler->OnParticleHit(other);
            } catch (...) {
                Log::LogException(std::current_exception());
            }
        }
    }
}

void ParticleMainSettings::DescribeFields(Fields<ParticleMainSettings>& fields) {
    fields.Add("duration", &ParticleMainSettings::duration).Add("loop", &ParticleMainSettings::loop).Add("startLifetime", &ParticleMainSettings::startLifetime).Add("startSpeed", &ParticleMainSettings::startSpeed).Add("startSize", &ParticleMainSettings::startSize).Add("startColor", &ParticleMainSettings::startColor).Add("maxParticles", &ParticleMainSettings::maxParticles).Add("playOnCreate", &ParticleMainSettings::playOnCreate).Add("useUnscaledTime", &ParticleMainSettings::useUnscaledTime).Add("gravityModifier", &ParticleMainSettings::gravityModifier).Add("simulationSpace", &ParticleMainSettings::simulationSpace);
}

void ParticleEmissionSettings::DescribeFields(Fields<ParticleEmissionSettings>& fields) {
    fields.Add("enabled", &ParticleEmissionSettings::enabled).Add("rateOverTime", &ParticleEmissionSettings::rateOverTime);
}

void ParticleShapeSettings::DescribeFields(Fields<ParticleShapeSettings>& fields) {
    fields.Add("enabled", &ParticleShapeSettings::enabled).Add("shapeType", &ParticleShapeSettings::shapeType).Add("radius", &ParticleShapeSettings::radius).Add("boxSize", &ParticleShapeSettings::boxSize);
}

void ParticleCollisionSettings::DescribeFields(Fields<ParticleCollisionSettings>& fields) {
    fields.Add("enabled", &ParticleCollisionSettings::enabled).Add("collidesWith", &ParticleCollisionSettings::collidesWith).Add("radiusScale", &ParticleCollisionSettings::radiusScale);
}

void ParticleSystem::TextureSheet::DescribeFields(Fields<TextureSheet>& fields) {
    fields.Add("enabled", &TextureSheet::enabled).Add("sprites", &TextureSheet::sprites);
}

// The first five fields are inherited, but are described here as members of this class.
void ParticleSystem::DescribeFields(Fields<ParticleSystem>& fields) {
    fields.Add("main", &ParticleSystem::main)
        .Add("emission", &ParticleSystem::emission)
        .Add("shape", &ParticleSystem::shape)
        .Add("collision", &ParticleSystem::collision)
        .Add("randomSeed", &ParticleSystem::randomSeed)
        .Add("textureSheetAnimation", &ParticleSystem::textureSheetAnimation);
}

static_assert(DescribedRecord<ParticleSystem>, "described fields must be public");
PLATFORM_REGISTER_TYPE(ParticleSystem)

}  // namespace platform
