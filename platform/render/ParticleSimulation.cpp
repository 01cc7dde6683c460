/*
 * Runs a particle system without drawing: each step ages and moves the particles, drops the dead,
 * then emits new ones by rate. Particles and their custom data sit in two parallel lists that must
 * keep the same length and order. Play, Pause and Stop only set flags that Simulate reads. Collide
 * is a separate pass that compares current contacts with those of its previous run.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"

namespace platform {

uint32_t ParticleSimulation::NextRandom() {
    // Seeded at the first draw, so changing randomSeed later has no effect. The state must not be
    // zero, because the shifts below would then return zero forever.
    if (_random == 0) _random = randomSeed != 0 ? randomSeed : 0x9E3779B9u;
    uint32_t x = _random;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    _random = x;
    return x;
}

// The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
float ParticleSimulation::Random01() { return static_cast<float>(NextRandom() >> 8) / 16777216.0f; }

void ParticleSimulation::Play() {
    // Resuming from a pause, or calling Play while playing, keeps the clock and the emission
    // remainder.
    if (isStopped()) {
        _time = 0.0f;
        _emitDebt = 0.0f;
    }
    _playing = true;
    _paused = false;
    _emitting = true;
}

void ParticleSimulation::Stop(ParticleStopBehavior behavior) {
    _playing = false;
    _paused = false;
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSimulation::Pause() {
    // Particles left over after a Stop can be paused too.
    if (_playing || !_particles.empty()) _paused = true;
}

void ParticleSimulation::Clear() {
    _particles.clear();
    _customData.clear();
    _touching.clear();
}

Particle ParticleSimulation::Make(Vector3 position, bool applyShape) {
    // The angle is drawn for every shape, before any offset. Adding or reordering draws changes
    // what a given seed produces.
    const float angle = Random01() * 6.28318531f;
    Vector3 direction{FloatMath::Cos(angle), FloatMath::Sin(angle), 0.0f};
    Vector3 offset;
    if (shape.enabled && shape.shapeType == ParticleShapeType::Circle) {
        // The square root spreads particles evenly over the area: with radius 2, a draw of 0.25
        // gives 1, and a quarter of the particles fall within half the radius.
        const float r = shape.radius * std::sqrt(Random01());
        offset = direction * r;
    } else if (shape.enabled && shape.shapeType == ParticleShapeType::Box) {
        offset = Vector3{(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y,
                         (Random01() - 0.5f) * shape.boxSize.z};
    }
    Particle p;
    p.position = applyShape ? position + offset : position;
    p.velocity = direction * main.startSpeed;
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    p.startSize = main.startSize;
    p.startColor = main.startColor;
    // A running number, not a random one; Collide uses it to recognise the particle.
    p.randomSeed = _nextSeed++;
    return p;
}

void ParticleSimulation::Add(const Particle& particle) {
    // At the limit the new particle is dropped and the living ones stay.
    if (static_cast<int32_t>(_particles.size()) >= main.maxParticles) return;
    _particles.push_back(particle);
    _customData.push_back(Vector4{});
}

void ParticleSimulation::Emit(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Add(Make(EmitterOrigin(), true));
}

void ParticleSimulation::Emit(const EmitPlacement& emission, int32_t count) {
    for (int32_t i = 0; i < count; ++i) Add(Make(emission.position, emission.applyShapeToPosition));
}

int32_t ParticleSimulation::GetParticles(std::span<Particle> buffer) const {
    const size_t n = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), n, buffer.begin());
    return static_cast<int32_t>(n);
}

void ParticleSimulation::SetParticles(std::span<const Particle> buffer, int32_t count) {
    // The count is held to the buffer's length, with negatives read as 0, and then to
    // maxParticles.
    size_t n = static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(buffer.size())));
    n = std::min(n, static_cast<size_t>(std::max(main.maxParticles, 0)));
    _particles.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    _customData.resize(n);
}

int32_t ParticleSimulation::GetCustomData(std::vector<Vector4>& data) const {
    data = _customData;
    return static_cast<int32_t>(data.size());
}

void ParticleSimulation::SetCustomData(const std::vector<Vector4>& data) {
    const size_t n = std::min(data.size(), _customData.size());
    std::copy_n(data.begin(), n, _customData.begin());
}

void ParticleSimulation::Simulate(float dt) {
    if (_paused) return;
    const Vector3 gravity{0.0f, -9.81f * main.gravityModifier, 0.0f};
    for (auto& p : _particles) {
        p.remainingLifetime -= dt;
        // Position moves with the velocity from before this step's gravity; swapping the two lines
        // would change every trajectory.
        p.position = p.position + p.velocity * dt;
        p.velocity = p.velocity + gravity * dt;
    }
    // Moves survivors forward in place, keeping their order, and moves each one's custom data to
    // the same index.
    size_t kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        if (_particles[i].remainingLifetime <= 0.0f) continue;
        _particles[kept] = _particles[i];
        _customData[kept] = _customData[i];
        ++kept;
    }
    _particles.resize(kept);
    _customData.resize(kept);

    // After a Stop the remaining particles still age and move above, but nothing new is emitted.
    if (!_playing) return;
    if (_emitting && emission.enabled && emission.rateOverTime > 0.0f) {
        // A run that does not loop emits only for the time left: with duration 5 and time 4.75, a
        // step of 0.5 counts as 0.25.
        const float window = main.loop ? dt : std::max(0.0f, std::min(dt, main.duration - _time));
        _emitDebt += emission.rateOverTime * window;
        // The fraction is carried over so that low rates are kept: rate 10 and a step of 0.25 make
        // 2.5, so 2 are emitted now and 0.5 waits. These particles come after the ageing above and
        // start with their full lifetime.
        const auto whole = Math::TruncateTo<int32_t>(std::floor(_emitDebt));
        _emitDebt -= static_cast<float>(whole);
        Emit(whole);
    }
    _time += dt;
    if (_time >= main.duration) {
        if (main.loop && main.duration > 0.0f) {
            // Keeps the overshoot: 5.5 with duration 5 becomes 0.5.
            _time = std::fmod(_time, main.duration);
        } else {
            _time = main.duration;
            _emitting = false;
            // A finished run counts as playing until its last particle has died.
            if (_particles.empty()) _playing = false;
        }
    }
}

std::vector<ParticleSimulation::Hit> ParticleSimulation::Collide(const OverlapQuery& query) {
    std::vector<Hit> hits;
    if (!collision.enabled || !query) return hits;
    std::vector<Touch> now;
    for (const auto& p : _particles) {
        for (uintptr_t collider : query(p.position, 0.5f * p.startSize * collision.radiusScale, collision.collidesWith)) {
            now.push_back(Touch{p.randomSeed, collider});
            const bool wasTouching = std::any_of(_touching.begin(), _touching.end(), [&](const Touch& t) {
                return t.particleSeed == p.randomSeed && t.collider == collider;
            });
            if (!wasTouching) hits.push_back(Hit{p.randomSeed, collider});
        }
    }
    // Replacing the whole list forgets pairs that separated, so touching again reports a new hit.
    _touching = std::move(now);
    return hits;
}

}  // namespace platform
