#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupLevel.h"
#include "Level/Powerups/IActivePowerupComponent.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/PowerupParameters.h"

namespace quorvex {

class ActivePowerupComponentCore;
class IPlayerCameraSystem;
class PowerupConfiguration;
class PowerupSystemConfiguration;

// Keeps one effect object per held power-up under a root that follows the player, and replaces it
// whenever the power-up gains a level or evolves. Disposed with the level, it destroys every effect
// it made: a thrown one (the glue trap on the ground, its evolution bouncing) has left the player's
// hierarchy, so the level's end would not take it, and it would play on in the hub.
class PowerupInitializerSystem : public IPowerupInitializerSystem {
public:
    PowerupInitializerSystem(PowerupControllerServices services,
                             std::shared_ptr<PowerupSystemConfiguration> powerupSystemConfiguration,
                             std::shared_ptr<PowerupConfiguration> powerupConfiguration,
                             std::shared_ptr<IPlayerCameraSystem> playerCameraSystem,
                             platform::ObjectRef<platform::GameObject> powerupRootPrefab);

    void InitializePowerup(PowerupId powerupId, PowerupLevel powerupLevel) override;
    void Inject(platform::ObjectRef<platform::Transform> playerTransform,
                std::shared_ptr<LevelState> levelState) override;
    platform::ObjectRef<platform::Transform> Initialize() override;

    // The live effect object of the id, or nullptr.
    platform::GameObject* GetPowerupObject(PowerupId powerupId) const;
    PowerupParametersPtr GetPowerupParameters(PowerupId powerupId, PowerupLevel powerupLevel) const;
    void Dispose();

private:
    using ControllerFinder = std::function<ActivePowerupComponentCore*(platform::GameObject*)>;

    static const std::map<PowerupId, PowerupId>& PowerupMapping();
    static const std::map<PowerupId, ControllerFinder>& ControllerTypes();
    void DestroyEffect(PowerupId powerupId);

    PowerupControllerServices _services;
    std::shared_ptr<PowerupSystemConfiguration> _powerupSystemConfiguration;
    std::shared_ptr<PowerupConfiguration> _powerupConfiguration;
    std::shared_ptr<IPlayerCameraSystem> _playerCameraSystem;
    platform::ObjectRef<platform::GameObject> _powerupRootPrefab;

    platform::ObjectRef<platform::Transform> _playerTransform;
    std::shared_ptr<LevelState> _levelState;

    std::map<PowerupId, platform::ObjectRef<platform::GameObject>> _powerupPrefabsDict;
    // The object each effect's controller sits on, which may leave the effect's own hierarchy.
    std::map<PowerupId, platform::ObjectRef<platform::GameObject>> _controllerObjects;
    platform::ObjectRef<platform::GameObject> _powerupsRootNode;
};

}  // namespace quorvex
