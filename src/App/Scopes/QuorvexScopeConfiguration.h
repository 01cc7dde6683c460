/*
 * Gathers the settings of one level in a single data asset, so that the level scope needs only one
 * reference, its _config, to reach them. Members come in two forms: ObjectRef links to separate
 * objects, which can be null, and records held by value, which exist as soon as the asset does.
 * DescribeFields ties text keys to members, and a member it leaves out keeps its default until
 * code assigns it.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Data/PlayerRecords/PlayerStatsConfiguration.h"
#include "FlyText/FlyTextConfiguration.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/EnemyIntroConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Level/Run/Camera/CameraConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/PickupItemsConfiguration.h"
#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "App/Scopes/QuorvexConfiguration.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "Level/Screens/QuorvexScreenConfiguration.h"
#include "Level/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"
#include "Level/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Game/Tutorial/TutorialConfiguration.h"
#include "Level/Weapons/GearPresentationConfiguration.h"

namespace quorvex {

// What the level scope hands to the level's systems. The plain records (scene, fly texts, player
// stats) have no content form and are set in code; the rest load from content.
class QuorvexScopeConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<QuorvexScreenConfiguration> screenConfig;
    // Held by value and without a key in DescribeFields, so whoever builds the configuration has
    // to fill it before the scope reads it.
    FlyTextFeatureConfiguration quorvexFlyTextFeatureConfiguration;
    platform::ObjectRef<QuorvexConfiguration> quorvexConfiguration;
    // Also without a key: a configuration described only by its content leaves this record at its
    // defaults.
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
    // Links to a game object, where the other links lead to configuration types.
    platform::ObjectRef<platform::GameObject> powerupRootPrefab;
    platform::ObjectRef<RangedEnemyConfiguration> rangedEnemyConfiguration;
    platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration;
    platform::ObjectRef<EnemyIntroConfiguration> enemyIntroConfiguration;
    platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration;
    platform::ObjectRef<EnemyConfiguration> enemyConfiguration;

    // Has to be kept in step with the members above, since nothing checks at compile time that a
    // new member was given a key.
    static void DescribeFields(platform::Fields<QuorvexScopeConfiguration>& fields);
};

}  // namespace quorvex
