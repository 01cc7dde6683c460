#pragma once

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"

#include "Data/Level/LevelState.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class PlayerController;
class PlayerSweepComponent;
class PlayerView;

// What the player system and its parts share for one level: the system fills it when the level
// hands over its state and when it instantiates the player; the parts read it.
struct PlayerRun {
    // Ends the parts' own work (the attack loop, the timed effects, the death) when the system is
    // disposed.
    std::shared_ptr<platform::CancellationTokenSource> cancellation =
        std::make_shared<platform::CancellationTokenSource>();
    std::shared_ptr<IJoystick> joystick;
    std::shared_ptr<LevelState> levelState;
    std::shared_ptr<IQuorvexHudScreen> hudScreen;
    std::string weaponName;
    platform::ObjectRef<platform::GameObject> player;
    platform::ObjectRef<PlayerController> playerController;
    platform::ObjectRef<PlayerView> playerView;
    platform::ObjectRef<PlayerSweepComponent> playerSweepComponent;
    platform::ObjectRef<platform::Transform> powerupRoot;
};

}  // namespace quorvex
