/*
 * Binds text names to the level configuration's members and registers the type with the platform.
 */
#include "App/Scopes/QuorvexScopeConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void QuorvexScopeConfiguration::DescribeFields(platform::Fields<QuorvexScopeConfiguration>& fields) {
    using C = QuorvexScopeConfiguration;
    // The key is plain text, so renaming a member in C++ leaves its key as it was; changing the
    // key breaks the match with content written under the old one. Three members have no entry and
    // get nothing through this list: quorvexFlyTextFeatureConfiguration, quorvexSceneConfiguration
    // and quorvexDamageFlyTextColorsConfiguration. A new member needs its own Add call to be
    // described.
    fields.Add("screenConfig", &C::screenConfig)
        .Add("quorvexConfiguration", &C::quorvexConfiguration)
        .Add("tutorialConfiguration", &C::tutorialConfiguration)
        .Add("luckyChestDropChancesConfiguration", &C::luckyChestDropChancesConfiguration)
        .Add("luckyChestWheelConfiguration", &C::luckyChestWheelConfiguration)
        .Add("chapterConfiguration", &C::chapterConfiguration)
        .Add("gearPresentationConfiguration", &C::gearPresentationConfiguration)
        .Add("playerStatsConfiguration", &C::playerStatsConfiguration)
        .Add("cameraConfiguration", &C::cameraConfiguration)
        .Add("pickupItemsConfiguration", &C::pickupItemsConfiguration)
        .Add("powerupSystemConfiguration", &C::powerupSystemConfiguration)
        .Add("powerupRootPrefab", &C::powerupRootPrefab)
        .Add("rangedEnemyConfiguration", &C::rangedEnemyConfiguration)
        .Add("slowDownConfiguration", &C::slowDownConfiguration)
        .Add("enemyIntroConfiguration", &C::enemyIntroConfiguration)
        .Add("enemyBossConfiguration", &C::enemyBossConfiguration)
        .Add("enemyConfiguration", &C::enemyConfiguration);
}

PLATFORM_REGISTER_TYPE(QuorvexScopeConfiguration)

}  // namespace quorvex
