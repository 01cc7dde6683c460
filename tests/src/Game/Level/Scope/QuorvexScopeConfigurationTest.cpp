/*
 * Checks that the shipped level scope asset loads from the repository content and that its
 * references lead to the very objects a direct load by path returns. The fixture sets the content
 * root, then each test loads the scope asset and compares bare pointers, so an equal but separate
 * copy would not pass. One test follows references down into the nested level configuration; the
 * other takes one asset that is reached by two routes.
 */
#include "Game/Level/Scope/QuorvexScopeConfiguration.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace {

struct QuorvexScopeConfigurationTest : ::testing::Test {
    platform::Runtime runtime;
    // Runs before each test body, so the loads there already look in the repository content.
    void SetUp() override { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }

    template <typename T>
    static T* Builtin(const char* name) {
        return platform::BuiltinAssets::Load<T>(name).Get();
    }
};

TEST_F(QuorvexScopeConfigurationTest, TheShippedScopeAssetPointsAtTheShippedLevelAssets) {
    auto scope = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    ASSERT_FALSE(scope.IsNull());
    EXPECT_EQ(scope->screenConfig.Get(), Builtin<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration"));
    EXPECT_EQ(scope->chapterConfiguration.Get(), Builtin<ChapterConfiguration>("Level/ChapterConfiguration"));
    EXPECT_EQ(scope->enemyBossConfiguration.Get(), Builtin<EnemyBossConfiguration>("Level/Boss/EnemyBossConfiguration"));
    EXPECT_EQ(scope->enemyIntroConfiguration.Get(), Builtin<EnemyIntroConfiguration>("Level/EnemyIntroConfiguration"));
    EXPECT_EQ(scope->tutorialConfiguration.Get(), Builtin<TutorialConfiguration>("Tutorial/TutorialConfiguration"));
    EXPECT_EQ(scope->cameraConfiguration.Get(), Builtin<CameraConfiguration>("Level/Camera/CameraConfiguration"));
    EXPECT_FALSE(scope->powerupRootPrefab.IsNull());
    // Assets that are not shipped yet stay empty instead of failing the load.
    EXPECT_TRUE(scope->enemyConfiguration.IsNull());
    EXPECT_TRUE(scope->gearPresentationConfiguration.IsNull());

    // An ASSERT is used because the lines below dereference this reference; a null one has to end
    // the test here.
    ASSERT_FALSE(scope->quorvexConfiguration.IsNull());
    EXPECT_EQ(scope->quorvexConfiguration.Get(), Builtin<QuorvexConfiguration>("Level/QuorvexConfiguration"));
    const QuorvexConfiguration& level = *scope->quorvexConfiguration.Get();
    EXPECT_EQ(level.powerupConfiguration.Get(), Builtin<PowerupConfiguration>("Powerups/PowerupConfiguration"));
    EXPECT_EQ(level.weaponSystemConfiguration.Get(), Builtin<WeaponSystemConfiguration>("Weapons/WeaponSystemConfiguration"));
    EXPECT_TRUE(level.player.IsNull());
}

TEST_F(QuorvexScopeConfigurationTest, BothPowerupSystemReferencesAreKeptApart) {
    auto scope = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    ASSERT_FALSE(scope.IsNull());
    // The scope and the level configuration nested in it each hold a field for this asset. Both
    // are compared, so losing either reference fails the test even when the other is intact.
    auto* shipped = Builtin<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    EXPECT_EQ(scope->powerupSystemConfiguration.Get(), shipped);
    EXPECT_EQ(scope->quorvexConfiguration->powerupSystemConfiguration.Get(), shipped);
}

}  // namespace
