#include "Level/Weapons/WeaponProjectiles.h"

#include <gtest/gtest.h>

#include "WeaponTestScene.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::WeaponProjectilesTest {

namespace {

// 12 units a second at the runtime's 60 frames a second: steps of 0.2, four times the hit distance.
constexpr float kBoltSpeed = 12;

struct BoltFlight : WeaponScene {
    GameObject* enemy;
    LightningController* bolt = Object("Bolt", {0, 0, 0})->AddComponent<LightningController>();
    platform::Task<> flight;

    explicit BoltFlight(Vector3 enemyAt)
        : enemy(Object("Enemy", enemyAt)),
          flight(bolt->StartUpdateLightning(platform::ObjectRef<Transform>(enemy->transform()), kBoltSpeed,
                                            CancellationToken::None())) {}
};

}  // namespace

TEST(LightningBolt, AStillEnemyIsReachedWhereverTheLastStepEnds) {
    // The way left before the last step: 0.1 (the bolt would swing across the enemy to 0.1 beyond it
    // and back), 0.17 (lands within the hit distance), 0.2 (lands on it) and a first step that
    // already reaches the enemy.
    struct Case {
        float enemyX;
        int steps;
    };
    for (const Case c : {Case{1.1f, 6}, Case{1.17f, 6}, Case{1.0f, 5}, Case{0.15f, 1}}) {
        SCOPED_TRACE(c.enemyX);
        BoltFlight scene({c.enemyX, 0, 0});
        scene.Frames(c.steps - 1);
        EXPECT_FALSE(scene.flight.IsCompleted()) << "still on its way";
        scene.Frames(4);
        ASSERT_TRUE(scene.flight.IsCompleted()) << "the bolt never arrived";
        EXPECT_TRUE(scene.bolt->IsAvailableForReuse());
        EXPECT_FALSE(scene.bolt->gameObject()->activeSelf());
        EXPECT_NEAR(scene.bolt->transform()->position().x, c.enemyX, 0.2f);
    }
}

TEST(LightningBolt, ADeactivatedEnemyStillEndsTheFlight) {
    BoltFlight scene({1.1f, 0, 0});
    scene.Frames(2);
    scene.enemy->SetActive(false);  // died and went back to its pool, where it stands still
    scene.Frames(10);
    EXPECT_TRUE(scene.flight.IsCompleted());
}

}  // namespace quorvex::tests::WeaponProjectilesTest
