#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "support/RepoContent.h"

#include "BossWorld.h"

using namespace boss_test;

namespace quorvex::tests::BossContentTest {

namespace {

// The shipped tuning reads whole, and a shot under it grows from nothing to its template's size
// and shrinks back to nothing before it returns to the pool.
TEST(BossContent, TheShippedTuningGrowsAndShrinksShots) {
    BossWorld w;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<EnemyBossConfiguration>("Level/Boss/EnemyBossConfiguration");
    ASSERT_TRUE(configuration);
    EXPECT_GT(configuration->introDuration, 0.0f);
    w.configuration = configuration.Lock();

    RangeAttackData data;
    data.projectileBehaviour = ProjectileBehaviour::BurstToPlayer;
    data.projectileSpeedCurve = Constant(1);
    data.projectileLifeTime = 1;
    auto* shot = w.Make<BaseBossProjectile>({0.5f, 0.5f, 1});
    BossWorld::Relaunch(shot, data, {0, 0});
    float smallestLate = 1;
    bool reachedFull = false;
    for (int i = 0; i < 120 && !shot->IsInactive(); ++i) {
        w.Frames(1);
        const Vector3 scale = shot->transform()->localScale();
        EXPECT_LE(scale.x, 0.5f + 1e-4f);
        reachedFull |= scale == Vector3(0.5f, 0.5f, 1);
        if (i > 60) smallestLate = std::min(smallestLate, scale.x);
    }
    EXPECT_TRUE(reachedFull);
    EXPECT_TRUE(shot->IsInactive());
    EXPECT_LT(smallestLate, 0.1f) << "it shrank before going back";
}

}  // namespace

}  // namespace quorvex::tests::BossContentTest
