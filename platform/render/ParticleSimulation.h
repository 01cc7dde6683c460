#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/Particle.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

template <typename Owner>
class Fields;

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };
enum class ParticleShapeType : uint8_t { Point, Circle, Box };
enum class ParticleSimulationSpace : uint8_t { Local, World };

struct ParticleMainSettings {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    int32_t maxParticles = 1000;
    bool playOnCreate = true;
    bool useUnscaledTime = false;
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    static void DescribeFields(Fields<ParticleMainSettings>& fields);
};

struct ParticleEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10.0f;
    static void DescribeFields(Fields<ParticleEmissionSettings>& fields);
};

struct ParticleShapeSettings {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Point;
    float radius = 1.0f;
    Vector3 boxSize{1.0f, 1.0f, 1.0f};
    static void DescribeFields(Fields<ParticleShapeSettings>& fields);
};

struct ParticleCollisionSettings {
    bool enabled = false;
    int32_t collidesWith = -1;  // layer mask
    float radiusScale = 1.0f;   // a particle's collision radius is half its size times this
    static void DescribeFields(Fields<ParticleCollisionSettings>& fields);
};

// Where one Emit call places its particles: at the position, spread by the shape when asked.
struct EmitPlacement {
    Vector3 position;
    bool applyShapeToPosition = false;
};

// The headless particle engine of one system, in its local space. Particles are kept in emission
// order; the newest is last. Dead particles leave at the end of the step in which they die, and
// the others keep their order. Randomness comes from the system's own seed.
class ParticleSimulation {
public:
    virtual ~ParticleSimulation() = default;

    ParticleMainSettings main;
    ParticleEmissionSettings emission;
    ParticleShapeSettings shape;
    ParticleCollisionSettings collision;
    uint32_t randomSeed = 1;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause();
    void Clear();

    bool isPlaying() const { return _playing && !_paused; }
    bool isEmitting() const { return isPlaying() && _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    float time() const { return _time; }
    int32_t particleCount() const { return static_cast<int32_t>(_particles.size()); }

    void Emit(int32_t count);
    void Emit(const EmitPlacement& emission, int32_t count);

    // Copies up to buffer.size() live particles; returns how many.
    int32_t GetParticles(std::span<Particle> buffer) const;
    // The live particles become the first `count` of the buffer.
    void SetParticles(std::span<const Particle> buffer, int32_t count);
    void SetParticles(std::span<const Particle> buffer) { SetParticles(buffer, static_cast<int32_t>(buffer.size())); }
    const std::vector<Particle>& particles() const { return _particles; }

    // Four floats per live particle; a particle's data goes with it when others die.
    int32_t GetCustomData(std::vector<Vector4>& data) const;
    void SetCustomData(const std::vector<Vector4>& data);

    // Ages and moves the particles, removes the dead ones and emits by rate.
    void Simulate(float dt);

    // Which colliders a particle touches: ids of colliders overlapping the circle.
    using OverlapQuery = std::function<std::vector<uintptr_t>(Vector3 position, float radius, int32_t layerMask)>;
    struct Hit {
        uint32_t particleSeed;
        uintptr_t collider;
    };
    // Tests the live particles; returns each (particle, collider) pair that began to touch.
    std::vector<Hit> Collide(const OverlapQuery& query);

protected:
    // Where Emit(count) starts particles, in simulation space.
    virtual Vector3 EmitterOrigin() const { return {}; }

private:
    uint32_t NextRandom();
    float Random01();
    Particle Make(Vector3 position, bool applyShape);
    void Add(const Particle& particle);

    std::vector<Particle> _particles;
    std::vector<Vector4> _customData;
    struct Touch {
        uint32_t particleSeed;
        uintptr_t collider;
    };
    std::vector<Touch> _touching;
    uint32_t _random = 0;
    uint32_t _nextSeed = 1;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
};

}  // namespace platform
