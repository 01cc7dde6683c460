/*
 * Gathers the settings a level needs into one data asset, so that one object can be handed around
 * in place of many separate ones. It holds two kinds of member: references to other assets, which
 * can be empty, and records stored by value, which are part of this object. The class has no logic
 * of its own and does not check that its parts are present or agree with each other.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Player/PlayerStatsConfiguration.h"
#include "FlyText/FlyTextConfiguration.h"
#include "Game/Enemies/Boss/EnemyBossConfiguration.h"
#include "Game/Enemies/EnemyConfiguration.h"
#include "Game/Enemies/EnemyIntroConfiguration.h"
#include "Game/Enemies/SlowDownConfiguration.h"
#include "Game/Enemies/System/RangedEnemyConfiguration.h"
#include "Game/Level/Camera/CameraConfiguration.h"
#include "Game/Chapter/ChapterConfiguration.h"
#include "Game/Chapter/PickupItemsConfiguration.h"
#include "Game/LevelScene/QuorvexDamageFlyTextController.h"
#include "Game/Scopes/QuorvexConfiguration.h"
#include "Game/Level/SceneRoots/QuorvexSceneSystem.h"
#include "Game/LevelScreens/QuorvexScreenConfiguration.h"
#include "Game/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"
#include "Game/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"
#include "Game/Powerups/PowerupSystemConfiguration.h"
#include "Game/Tutorial/TutorialConfiguration.h"
#include "Game/Weapons/GearPresentationConfiguration.h"

namespace quorvex {

// What the level scope hands to the level's systems. The plain records (scene, fly texts, player
// stats) have no content form and are set in code; the rest load from content.
class QuorvexScopeConfiguration : public platform::DataAsset {
public:
    // An ObjectRef can be empty: LoadConfiguration tests IsNull() and TemplateOf tests the pointer
    // from Get() before using it. Code that reads the references here needs the same care, since
    // nothing in this class guarantees that they are set.
    platform::ObjectRef<QuorvexScreenConfiguration> screenConfig;
    FlyTextFeatureConfiguration quorvexFlyTextFeatureConfiguration;
    platform::ObjectRef<QuorvexConfiguration> quorvexConfiguration;
    // Held by value, so it exists as soon as the asset does and has no empty state to test for.
    // The compiler needs the full type here; a forward declaration would not be enough.
    QuorvexSceneConfiguration quorvexSceneConfiguration;
    platform::ObjectRef<TutorialConfiguration> tutorialConfiguration;
    platform::ObjectRef<LuckyChestDropChancesConfiguration> luckyChestDropChancesConfiguration;
    platform::ObjectRef<LuckyChestWheelConfiguration> luckyChestWheelConfiguration;
    platform::ObjectRef<ChapterConfiguration> chapterConfiguration;
    platform::ObjectRef<GearPresentationConfiguration> gearPresentationConfiguration;
    PlayerStatsConfiguration playerStatsConfiguration;
    platform::ObjectRef<CameraConfiguration> cameraConfiguration;
    // Not passed on by the scope.
    QuorvexDamageFlyTextColorsConfiguration quorvexDamageFlyTextColorsConfiguration;
    platform::ObjectRef<PickupItemsConfiguration> pickupItemsConfiguration;
    // Only for the player stats; the power-up side takes the one inside quorvexConfiguration.
    platform::ObjectRef<PowerupSystemConfiguration> powerupSystemConfiguration;
    platform::ObjectRef<platform::GameObject> powerupRootPrefab;
    platform::ObjectRef<RangedEnemyConfiguration> rangedEnemyConfiguration;
    platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration;
    platform::ObjectRef<EnemyIntroConfiguration> enemyIntroConfiguration;
    platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration;
    platform::ObjectRef<EnemyConfiguration> enemyConfiguration;

    // Static because it describes the class, not one instance. Declaring a member above does not
    // by itself give it a content name; that takes an entry in the definition of this function.
    static void DescribeFields(platform::Fields<QuorvexScopeConfiguration>& fields);
};

}  // namespace quorvex
