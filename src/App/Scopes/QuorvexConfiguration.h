#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Run/Collecting/CollectingAnimationConfiguration.h"
#include "Level/Run/Collecting/GlomitesTiersConfiguration.h"
#include "Level/Run/Drops/BakedDropDataConfiguration.h"
#include "Level/Scene/Joystick.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"

namespace quorvex {

// The level's player, collecting and power-up assets; the level scope hands its parts to the
// systems and the whole asset to the lucky chest.
class QuorvexConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<platform::GameObject> player;
    platform::ObjectRef<FloatingJoystick> floatingJoystickPrefab;
    platform::ObjectRef<GlomitesTiersConfiguration> glomitesTiersConfiguration;
    platform::ObjectRef<BakedDropDataConfiguration> bakedDropDataConfiguration;
    platform::ObjectRef<CollectingAnimationConfiguration> collectingAnimationConfiguration;
    platform::ObjectRef<PowerupConfiguration> powerupConfiguration;
    // Not the scope configuration's own one: this one goes to the power-up initialiser, the
    // power-up components and the registered instance.
    platform::ObjectRef<PowerupSystemConfiguration> powerupSystemConfiguration;
    platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration;

    static void DescribeFields(platform::Fields<QuorvexConfiguration>& fields);
};

}  // namespace quorvex
