#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class GameObject;

// A particle system in the scene, simulated in the Animation step on game time (or real time with
// useUnscaledTime). With collision enabled, each step tests its live particles through the overlap
// query the physics module installs; each particle entering a collider is reported once, to the
// IParticleHitHandler components of this object.
class ParticleSystem : public Component, public ParticleSimulation {
public:
    struct TextureSheet {
        bool enabled = false;
        std::vector<ObjectRef<Sprite>> sprites;
        void SetSprite(size_t index, Sprite* sprite);
        static void DescribeFields(Fields<TextureSheet>& fields);
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    TextureSheet textureSheetAnimation;

    // With children, also every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    using OverlapQuery = std::function<std::vector<GameObject*>(Vector2 point, float radius, int32_t layerMask)>;
    static void SetOverlapQuery(OverlapQuery query);

    static void DescribeFields(Fields<ParticleSystem>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Vector3 EmitterOrigin() const override;

private:
    template <typename F>
    void ForEach(bool withChildren, F&& f);
    void Step();

    Subscription _step;
};

}  // namespace platform
