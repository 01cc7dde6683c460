#pragma once

namespace platform {

class GameObject;

// Components on a particle system's object that hear when one of its particles enters a collider.
class IParticleHitHandler {
public:
    virtual ~IParticleHitHandler() = default;
    virtual void OnParticleHit(GameObject* other) = 0;
};

}  // namespace platform
