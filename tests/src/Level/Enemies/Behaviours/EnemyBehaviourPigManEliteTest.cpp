/*
 * Checks an elite enemy whose attack thrusts out a child spike object. The fixture assembles the
 * spike by hand and hides it, so its active state shows when the thrust begins and ends. One test
 * follows the attack value from the enemy to the spike; the other follows the timing, through a
 * freeze, and the aim.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourPigManElite.h"

#include <gtest/gtest.h>

#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourPigManEliteTest {

namespace {

class EnemyBehaviourPigManEliteTest : public ::testing::Test {
protected:
    // Creates the enemy and its spike, and fills the spike field as well. That field is null until
    // this has been called.
    EnemyBehaviourPigManElite* PigMan() {
        auto* enemy = world.Regular<EnemyBehaviourPigManElite>({0, 0, 0}, 100, 0);
        auto* spikeObject = platform::GameObject::Create("Spike");
        spikeObject->transform()->SetParent(enemy->transform(), false);
        auto* collider = spikeObject->AddComponent<platform::BoxCollider2D>();
        spike = spikeObject->AddComponent<PigManSpike>();
        spike->_collider2D = collider;
        spike->_playableDirector = spikeObject->AddComponent<platform::PlayableDirector>();
        spike->_attackAnimation = thrust;
        spikeObject->SetActive(false);
        enemy->_pigManSpike = spike;
        // The enemy system sets the spawn's scaled attack after the object exists.
        enemy->SetEnemyData(37, 100);
        return enemy;
    }

    EnemyWorld world;
    std::shared_ptr<platform::TimelineAsset> thrust = std::make_shared<platform::TimelineAsset>("thrust", 0.4);
    PigManSpike* spike = nullptr;
};

TEST_F(EnemyBehaviourPigManEliteTest, SpikeCarriesTheSpawnsAttack) {
    auto* enemy = PigMan();
    EXPECT_FLOAT_EQ(spike->GetDmgValue(), 37.0f);
    // A second call has to change the damage, so the value may not be fixed at the first spawn.
    enemy->SetEnemyData(52, 100);
    EXPECT_FLOAT_EQ(spike->GetDmgValue(), 52.0f) << "and the attack of every later spawn";
}

TEST_F(EnemyBehaviourPigManEliteTest, ThrustFollowsAfterGameplaySecondsAndWaitsOutAFreeze) {
    // Equal x and y offsets of 0.3 put the player at atan2(0.3, 0.3) = 45 degrees, the angle
    // expected of the spike below.
    world.player->transform()->SetPosition({0.3f, 0.3f, 0});
    auto* enemy = PigMan();
    world.Frames(2);
    ASSERT_EQ(enemy->GetCurrentState(), EnemyBehaviourRegular::State::Attacking);
    world.freeze.Freeze();
    // A full second is well past the normal delay, so a spike still hidden shows that frozen time
    // does not count.
    world.Seconds(1);
    EXPECT_FALSE(spike->gameObject()->activeSelf()) << "held by the freeze";

    world.freeze.Unfreeze();
    // Still hidden after 0.25 seconds and out after 0.35, which brackets the delay in unfrozen
    // time.
    world.Seconds(0.25);
    EXPECT_FALSE(spike->gameObject()->activeSelf());
    world.Seconds(0.1);
    EXPECT_TRUE(spike->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->IsSpikeAnimationPlaying());
    // The collider is a trigger during the thrust and stops being one when the spike is hidden.
    EXPECT_TRUE(spike->_collider2D.Get()->isTrigger);
    EXPECT_NEAR(spike->transform()->rotation().eulerAngles().z, 45.0f, 1e-3f) << "aimed at the player";

    // Half a second outlasts the 0.4 second thrust timeline.
    world.Seconds(0.5);
    EXPECT_FALSE(spike->gameObject()->activeSelf()) << "hidden after the thrust";
    EXPECT_FALSE(spike->_collider2D.Get()->isTrigger);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourPigManEliteTest
