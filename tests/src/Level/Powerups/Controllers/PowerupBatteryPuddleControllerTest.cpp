/*
 * Throws batteries from the player and checks where and when their puddles start to shock enemies.
 * Each battery is paired with a puddle that has its own trigger collider, and damage has to wait
 * until the throw is over. At the evolution the colliders follow a blinking pattern, which is
 * sampled frame by frame.
 */
#include "Level/Powerups/Controllers/PowerupBatteryPuddleController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ParticleSystem.h"

#include "Level/Powerups/PowerupCollisionDetector.h"
#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupBatteryPuddleControllerTest {

namespace {

class PuddleTest : public ::testing::Test, public PowerupScene {
protected:
    PowerupBatteryPuddleController* MakePuddles(PowerupLevel level, int count) {
        auto* object = platform::GameObject::Create("Puddles");
        auto* puddles = object->AddComponent<PowerupBatteryPuddleController>();
        puddles->_particleSystem = object->AddComponent<platform::ParticleSystem>();
        // Entry i of the batteries, particle systems and colliders forms one battery with its
        // puddle, so all three lists must grow together.
        for (int i = 0; i < count; ++i) {
            auto* battery = platform::GameObject::Create("Battery");
            battery->transform()->SetParent(object->transform(), false);
            auto* puddle = platform::GameObject::Create("Puddle");
            puddle->transform()->SetParent(object->transform(), false);
            auto* collider = puddle->AddComponent<platform::BoxCollider2D>();
            collider->isTrigger = true;
            puddle->AddComponent<PowerupCollisionDetector>()->SetPowerupComponent(puddles);
            puddles->_batteries.push_back(battery);
            puddles->_particleSystems.push_back(puddle->AddComponent<platform::ParticleSystem>());
            puddles->_colliders2D.push_back(collider);
        }
        return MakeController<PowerupBatteryPuddleController>(
            level,
            {{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}, {PowerupStats::Cooldown, 10},
             {PowerupStats::ThrowDuration, 0.5f}, {PowerupStats::RandomXPosition, 0}, {PowerupStats::RandomYPosition, 0},
             {PowerupStats::ColliderDelay, 0}, {PowerupStats::ColliderDuration, 1.0f}, {PowerupStats::DamageOverTime, 20},
             {PowerupStats::DamageOverTimeDelay, 0.5f}, {PowerupStats::DamageOverTimeDuration, 2}},
            object);
    }
};

TEST_F(PuddleTest, BatteriesLandOneUnitLeftAndOnlyALandedPuddleShocks) {
    player->transform()->SetPosition({3, 2, 0});
    auto* puddles = MakePuddles(PowerupLevel::Level1, 2);
    // Both enemies stand close to the landing point at (2, 2). The one on layer 8 is there to show
    // that flying enemies are passed over.
    auto* enemy = MakeEnemy({2.5f, 2, 0});
    auto* flying = MakeEnemy({2, 2, 0}, 100, 8);
    auto effect = puddles->DisplayPowerUpEffect({});
    // Steps of 0.125 add up without rounding, so four of them make exactly the throw duration of
    // 0.5. At that point the batteries still count as flying; the landing shows in the frames that
    // follow.
    for (int frame = 0; frame < 4; ++frame) runtime.Step(0.125);
    EXPECT_FALSE(puddles->IsThrown());
    EXPECT_TRUE(enemy->hits.empty());
    runtime.Step(0.125);
    runtime.Step(0.125);
    ASSERT_TRUE(puddles->IsThrown());
    for (const auto& puddle : puddles->_particleSystems) {
        // The player stands at x 3, so one unit to the left is 2. With no scatter, both puddles
        // land on the same spot.
        EXPECT_FLOAT_EQ(puddle->transform()->position().x, 2);
        EXPECT_FLOAT_EQ(puddle->transform()->position().y, 2);
    }
    EXPECT_FALSE(puddles->_batteries[0]->activeSelf());
    runtime.Step(0.125);
    // Two puddles overlap the enemy, and each brings its own hit and its own damage over time. The
    // throw plays a single sound for both batteries.
    ASSERT_EQ(enemy->hits.size(), 2u);
    EXPECT_TRUE(enemy->hits[0].electrical);
    EXPECT_EQ(enemy->dotDamage.size(), 2u);
    EXPECT_TRUE(flying->hits.empty());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"batterypuddle_levels-1-4_spawn"});
    Finish(puddles->gameObject());
}

TEST_F(PuddleTest, TheEvolutionBlinksItsCollidersFourTimesThenLeavesThemOff) {
    auto* puddles = MakePuddles(PowerupLevel::Evolution, 1);
    platform::Collider2D* collider = puddles->_colliders2D[0].Get();
    // Starting from off makes the first recorded switch an on.
    collider->SetEnabled(false);
    auto effect = puddles->DisplayPowerUpEffect({});
    // Angles read back in the range 0 to 360, so a tilt of -25 degrees appears as 335.
    EXPECT_FLOAT_EQ(puddles->transform()->localEulerAngles().z, 335);
    std::vector<std::pair<double, bool>> switches;
    bool last = collider->enabled();
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step(0.1);
        // Records changes only, with their time, so 30 frames shrink to the switch moments.
        if (collider->enabled() != last) {
            last = collider->enabled();
            switches.push_back({runtime.time(), last});
        }
    }
    ASSERT_EQ(switches.size(), 4u);
    for (size_t i = 0; i < switches.size(); ++i) {
        // The order is on, off, on, off. The switches come 0.3 seconds apart, not after the 1.0 of
        // ColliderDuration.
        EXPECT_EQ(switches[i].second, i % 2 == 0) << i;
        if (i > 0) {
            EXPECT_NEAR(switches[i].first - switches[i - 1].first, 0.3, 1e-4) << i;
        }
    }
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"batterypuddle_evo_spawn"});
    Finish(puddles->gameObject());
}

}  // namespace

}  // namespace quorvex::tests::PowerupBatteryPuddleControllerTest
