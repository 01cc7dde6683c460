#pragma once

#include <memory>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Data/Level/LevelState.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupLevel.h"

namespace quorvex {

class IPowerupInitializerSystem {
public:
    virtual ~IPowerupInitializerSystem() = default;
    // Creates the power-up's effect at that level, replacing one it already has.
    virtual void InitializePowerup(PowerupId powerupId, PowerupLevel powerupLevel) = 0;
    virtual void Inject(platform::ObjectRef<platform::Transform> playerTransform,
                        std::shared_ptr<LevelState> levelState) = 0;
    // Creates the power-up root under the player, re-creates the saved power-ups and returns the root.
    virtual platform::ObjectRef<platform::Transform> Initialize() = 0;
};

}  // namespace quorvex
