#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// Lays mines at the player's feet on a cooldown: one at a time, or bursts of three at the middle
// levels. The mines stay on the map, under the level-scene node, and outlive this controller.
class PowerupMineController : public ActivePowerupComponent {
public:
    static constexpr int kNumberOfMineSpawnBurst = 3;

    platform::ObjectRef<platform::GameObject> _powerupMine;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    platform::Task<> SpawnMinesBurst(platform::CancellationToken cancellationToken);
    void SpawnMine();

    static void DescribeFields(platform::Fields<PowerupMineController>& fields);

private:
    platform::ObjectRef<platform::Transform> _quorvexScene;
};

}  // namespace quorvex
