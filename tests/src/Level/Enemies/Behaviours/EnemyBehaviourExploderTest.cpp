/*
 * Runs an exploding enemy through simulated frames and seconds to check its two ways of dying: by
 * its own attack and by a weapon. The player's distance starts the attack, and the director's
 * current timeline shows whether the attack or the explosion is playing. Loot, damage texts and
 * removals are read from the calls the world records.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourExploder.h"

#include <gtest/gtest.h>

#include "../EnemyWorld.h"

using namespace enemy_test;
namespace quorvex::tests::EnemyBehaviourExploderTest {

using RegularState = EnemyBehaviourRegular::State;

namespace {

class EnemyBehaviourExploderTest : public ::testing::Test {
protected:
    // Speed is zeroed before the enemy is made so that it stays at the origin and the distance
    // depends on the player alone. Four elements share one explosion timeline, so the checks need
    // not care which of them the enemy has. Index 3 is what a removal reports.
    EnemyBehaviourExploder* Exploder() {
        world.configuration->exploderSpeed = 0;
        auto* enemy = world.Regular<EnemyBehaviourExploder>({0, 0, 0}, 30);
        for (ElementType element : {ElementType::Plant, ElementType::Electricity, ElementType::Acid, ElementType::Fire})
            enemy->_explosionTimelineAsset.Set(element, explosion);
        enemy->SetEnemyIndex(3);
        return enemy;
    }

    EnemyWorld world;
    std::shared_ptr<platform::TimelineAsset> explosion = std::make_shared<platform::TimelineAsset>("explosion", 0.4);
};

TEST_F(EnemyBehaviourExploderTest, KillsItselfAfterItsAttackEvenWhenThePlayerLeft) {
    world.player->transform()->SetPosition({0.3f, 0, 0});
    auto* enemy = Exploder();
    world.Frames(2);
    // The flag is already set while the attack timeline plays, before the explosion itself.
    ASSERT_TRUE(enemy->HasExploded());
    auto* director = enemy->_playableDirector.Get();
    ASSERT_EQ(director->playableAsset(), world.attack.get());
    // Moving the player away in mid-attack must not call off the self-kill.
    world.player->transform()->SetPosition({8, 0, 0});
    world.Seconds(0.3);
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Attacking);
    EXPECT_EQ(world.calls.loots, 0);

    world.Seconds(0.35);
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Dying);
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"1"})) << "the self-kill shows a 1";
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 0.0f);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(director->playableAsset(), explosion.get());
    EXPECT_TRUE(world.calls.removals.empty()) << "the explosion plays first";
    // Half a second outlasts the 0.4 second explosion, after which the enemy is removed.
    world.Seconds(0.5);
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{3}));
}

TEST_F(EnemyBehaviourExploderTest, AttacksAgainAfterReuseAndAWeaponKillExplodesAtOnce) {
    world.player->transform()->SetPosition({0.3f, 0, 0});
    auto* enemy = Exploder();
    // Two seconds cover attack, explosion and removal, so the enemy is finished before it is
    // reused.
    world.Seconds(2);
    ASSERT_EQ(world.calls.removals.size(), 1u);

    // Reuse happens while the object is inactive: reset, new data and initialization come before
    // it is switched on again.
    enemy->gameObject()->SetActive(false);
    enemy->ResetForReuse(ElementType::Plant);
    enemy->SetEnemyData(10, 30);
    world.Initialize(enemy);
    enemy->gameObject()->SetActive(true);
    EXPECT_FALSE(enemy->HasExploded());
    world.Frames(2);
    EXPECT_TRUE(enemy->HasExploded());
    EXPECT_EQ(enemy->_playableDirector.Get()->playableAsset(), world.attack.get());

    // With the player out of reach, the next enemy cannot start its own attack before the weapon
    // hits it.
    world.player->transform()->SetPosition({8, 0, 0});
    world.Seconds(2);
    auto* walker = Exploder();
    world.Frames(2);
    // 50 damage exceeds the 30 health, so one hit kills.
    walker->DealEnemyDamage(50, false, false, {});
    world.Frames(2);
    // HasExploded marks the self-kill, not the explosion: it stays false here although the
    // explosion timeline plays.
    EXPECT_FALSE(walker->HasExploded()) << "no self-kill";
    EXPECT_EQ(walker->_playableDirector.Get()->playableAsset(), explosion.get());
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourExploderTest
