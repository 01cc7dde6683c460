#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// Blades that fly around the player and bounce off the edges of the visible area; at the
// evolution three more split off the first one after a while.
class PowerupEchoBladesController : public ActivePowerupComponent {
public:
    static constexpr float kEvoDuration = 2.0f;
    static constexpr float kScreenColliderError = 0.1f;

    std::vector<platform::ObjectRef<platform::GameObject>> _echoBlades;
    platform::ObjectRef<platform::GameObject> _evoBlade;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    platform::Task<> MoveBladeAsync(platform::ObjectRef<platform::Transform> blade, platform::Vector2 direction,
                                    platform::CancellationToken cancellationToken);
    platform::Task<> TransformBladeIntoEvoBlades(platform::CancellationToken cancellationToken);
    static platform::Vector2 GetInitialDirection(int index);
    void SetCamera(platform::ObjectRef<platform::Camera> camera) { _camera = std::move(camera); }
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override;

    static void DescribeFields(platform::Fields<PowerupEchoBladesController>& fields);

private:
    platform::ObjectRef<platform::Camera> _camera;
};

}  // namespace quorvex
