/*
 * Fires a ranged enemy's projectiles in a simulated world and checks their count, flight and
 * reuse. The fixture builds a standing enemy from an inactive projectile template, then steps
 * frames and infers shots from the cooldown, since each shot starts one. The tests place the
 * player inside or outside the shooting distance and follow the pool that the enemy fills as it
 * fires.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"

#include <gtest/gtest.h>

#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourRangeTest {

namespace {

class EnemyBehaviourRangeTest : public ::testing::Test {
protected:
    EnemyBehaviourRange* Ranged(float lifetime) {
        projectileTemplate = platform::GameObject::CreateDetached("Projectile");
        projectileTemplate->SetActive(false);
        projectileTemplate->AddComponent<EnemyProjectile>();
        auto* root = platform::GameObject::Create("Projectiles");
        auto* enemy = world.Regular<EnemyBehaviourRange>({0, 0, 0}, 100, 0);
        enemy->_enemyProjectile = projectileTemplate->GetComponent<EnemyProjectile>();
        RangedEnemyData data;
        // Both keys hold 1, so the speed stays flat over the flight and distances can be worked
        // out from elapsed time.
        data.projectileSpeed = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
        data.projectileLifetime = lifetime;
        data.projectileCooldown = 1;
        data.minimumDistanceToPlayer = {2, 2, 2, 2};
        enemy->Inject(root->transform(), data);
        return enemy;
    }
    // Shots fired in the time: each shot starts a cooldown.
    int Shots(EnemyBehaviourRange* enemy, double seconds) {
        int shots = 0;
        // Starting from the present cooldown keeps a shot fired before this call from being
        // counted again. A shot shows as a change from not cooling to cooling between two frames.
        bool cooling = enemy->HasCooldown();
        for (int i = 0; i < static_cast<int>(seconds / EnemyWorld::Dt + 0.5); ++i) {
            world.Frames(1);
            if (enemy->HasCooldown() && !cooling) ++shots;
            cooling = enemy->HasCooldown();
        }
        return shots;
    }

    EnemyWorld world;
    std::shared_ptr<platform::GameObject> projectileTemplate;
};

TEST_F(EnemyBehaviourRangeTest, OneShotPerCooldownFromAPoolThatGrowsOnlyWhenAllFly) {
    world.player->transform()->SetPosition({1.5f, 0, 0});
    auto* enemy = Ranged(1.5f);
    EXPECT_EQ(Shots(enemy, 0.1), 1);
    const auto& pool = enemy->GetProjectiles();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].first.Get()->gameObject()->name, "bullet_0");
    EXPECT_EQ(Shots(enemy, 0.9), 0);
    EXPECT_EQ(Shots(enemy, 0.2), 1);
    ASSERT_EQ(pool.size(), 2u) << "the first is still in flight";
    EXPECT_EQ(pool[1].first.Get()->gameObject()->name, "bullet_1");
    // With shots about 1 s apart and 1.5 s of flight, the shot near 2 s takes bullet_0 (free since
    // 1.5 s), the one near 3 s takes bullet_1, and the one near 4 s takes bullet_0 again.
    EXPECT_EQ(Shots(enemy, 3.0), 3);
    EXPECT_EQ(pool.size(), 2u) << "later shots reuse the free ones";
}

TEST_F(EnemyBehaviourRangeTest, ProjectilesFlyTowardsThePlayerAndStandStillWhileFrozen) {
    world.player->transform()->SetPosition({1.5f, 0, 0});
    auto* enemy = Ranged(3);
    world.Frames(2);
    auto* projectile = enemy->GetProjectiles().at(0).first.Get();
    // Out of range: no further shot takes this projectile again.
    world.player->transform()->SetPosition({6, 0, 0});
    world.Seconds(0.5);
    const Vector3 flown = projectile->transform()->position();
    EXPECT_GT(flown.x, 0.4f);
    EXPECT_NEAR(flown.y, 0.0f, 1e-4f);

    world.freeze.Freeze();
    world.Seconds(2);
    EXPECT_EQ(projectile->transform()->position(), flown);
    EXPECT_FALSE(projectile->IsInactive()) << "its lifetime does not run";
    world.freeze.Unfreeze();
    world.Seconds(3);
    EXPECT_TRUE(projectile->IsInactive());
    EXPECT_FALSE(projectile->gameObject()->activeSelf());
}

TEST_F(EnemyBehaviourRangeTest, ReusedMidCooldownItFiresAgain) {
    world.player->transform()->SetPosition({1.5f, 0, 0});
    auto* enemy = Ranged(0.5f);
    EXPECT_EQ(Shots(enemy, 0.2), 1);
    enemy->gameObject()->SetActive(false);
    enemy->ResetForReuse(ElementType::Plant);
    world.Initialize(enemy);
    enemy->gameObject()->SetActive(true);
    // Only about 0.4 s have passed since the first shot, less than the 1 s cooldown, so a second
    // shot needs the reset to have cleared it.
    EXPECT_EQ(Shots(enemy, 0.2), 1) << "the cut cooldown of the last life does not hold it";
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourRangeTest
