/*
 * Lays mines and follows each one from placement to its single explosion. PowerupMineController
 * copies a template into the level, and from then on the MineController on each copy runs alone,
 * so tests can remove the powerup and keep its mines. A mine goes off through contact with an
 * enemy or when its fuse runs out. Explosions are counted by sound, while hits and loot are read
 * from the fakes.
 */
#include "Level/Powerups/Controllers/PowerupMineController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/physics/BoxCollider2D.h"

#include "Level/Powerups/Controllers/MineController.h"
#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupMineControllerTest {

namespace {

class MinesTest : public ::testing::Test, public PowerupScene {
protected:
    MinesTest() {
        // The mine: a root, and below it the controller with its set-off trigger and its blast.
        auto body = platform::GameObject::CreateDetached("MineBody");
        body->transform()->SetParent(mineTemplate->transform(), false);
        auto* setOff = body->AddComponent<platform::BoxCollider2D>();
        setOff->isTrigger = true;
        // The set-off trigger reaches 0.25 from the mine's centre and the blast reaches 2, so
        // enemies can be hit without having touched the mine. The blast collider stays off until
        // the explosion.
        setOff->size = {0.5f, 0.5f};
        auto* blast = body->AddComponent<platform::BoxCollider2D>();
        blast->size = {4, 4};
        blast->SetEnabled(false);
        auto* mine = body->AddComponent<MineController>();
        mine->_collider2D = {blast};
        // Holds a shared pointer to the detached body for as long as the fixture lives, as the
        // local one ends with the constructor.
        parts.push_back(body);
    }

    PowerupMineController* MakeMines(PowerupLevel level) {
        auto* controller = MakeController<PowerupMineController>(
            level, {{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}, {PowerupStats::Cooldown, 2},
                    {PowerupStats::TimeBetweenMines, 1}, {PowerupStats::ExplosionDelay, 0.1f},
                    {PowerupStats::ExplosionDuration, 0.2f}});
        // A borrowed pointer to the fixture's template. It must be set before
        // DisplayPowerUpEffect, which lays the first mine at once.
        controller->_powerupMine = mineTemplate.get();
        return controller;
    }
    // The detached template does not turn up here, as the counts starting from 1 show.
    std::vector<MineController*> Mines() const { return platform::GameObject::FindAllActive<MineController>(); }
    size_t Explosions() const {
        // Adds the normal and the evolution sound, so the same count serves tests at either kind
        // of level.
        return static_cast<size_t>(std::count(sounds->played.begin(), sounds->played.end(), "timerbomb_levels1-5_explosion") +
                                   std::count(sounds->played.begin(), sounds->played.end(), "timerbomb_evo_explosion"));
    }

    std::shared_ptr<platform::GameObject> mineTemplate = platform::GameObject::CreateDetached("Mine");
    std::vector<std::shared_ptr<platform::GameObject>> parts;
};

TEST_F(MinesTest, MiddleLevelsLayBurstsOfThreeThenWaitTheCooldown) {
    for (PowerupLevel level : {PowerupLevel::Level2, PowerupLevel::Level3}) {
        auto* mines = MakeMines(level);
        auto effect = mines->DisplayPowerUpEffect({});
        EXPECT_EQ(Mines().size(), 1u);
        // The mine sits under its copied root, and that root hangs from the level node and not
        // from the powerup. This is why mines survive when the powerup is destroyed.
        ASSERT_EQ(Mines()[0]->transform()->parent()->parent(), levelNode->transform());
        Advance(1.0);
        EXPECT_EQ(Mines().size(), 2u);
        Advance(1.0);
        EXPECT_EQ(Mines().size(), 3u);
        // Mines fall at 0, 1 and 2 seconds, and the cooldown of 2 runs from the third. The next is
        // due at 4.0: still three at 3.95, four at 4.05.
        Advance(1.95);
        EXPECT_EQ(Mines().size(), 3u);
        Advance(0.1);
        EXPECT_EQ(Mines().size(), 4u);
        platform::Object::Destroy(mines->gameObject());
        // Mines outlive their controller, so they have to be removed by hand or the next level
        // would start with too many.
        for (auto* mine : Mines()) mine->DestroyMine();
        runtime.Step();
    }
}

TEST_F(MinesTest, OneBlastPerMineByContactOrFuseAndSkyEnemiesAreIgnored) {
    auto* mines = MakeMines(PowerupLevel::Level1);
    auto effect = mines->DisplayPowerUpEffect({});
    Finish(mines->gameObject());
    ASSERT_EQ(Mines().size(), 1u);

    // Layer 8 marks a flying enemy. It sits right on the mine for half a second without setting it
    // off, and the later blast passes it by as well.
    auto* flying = MakeEnemy({0, 0, 0}, 100, 8);
    Advance(0.5);
    EXPECT_EQ(Explosions(), 0u);
    auto* first = MakeEnemy({0.1f, 0, 0});
    auto* second = MakeEnemy({-0.1f, 0, 0});
    Advance(0.5);
    // Two enemies touch the mine, yet it explodes once and each of them takes one hit.
    EXPECT_EQ(Explosions(), 1u);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(second->hits.size(), 1u);
    EXPECT_TRUE(flying->hits.empty());
    EXPECT_TRUE(Mines().empty());

    auto* fresh = MakeMines(PowerupLevel::Level1);
    auto again = fresh->DisplayPowerUpEffect({});
    platform::Object::Destroy(fresh->gameObject());
    // The second mine waits for its fuse, which ends between 29.9 and 30.3 seconds.
    Advance(29.9, 0.1);
    EXPECT_EQ(Explosions(), 1u);
    Advance(0.4, 0.1);
    EXPECT_EQ(Explosions(), 2u);
}

TEST_F(MinesTest, GoldRushDropsCoinsAfterTheBlastWithTheOldLevelsParameters) {
    auto* mines = MakeMines(PowerupLevel::Evolution);
    player->transform()->SetPosition({2, 3, 0});
    auto effect = mines->DisplayPowerUpEffect({});
    Finish(mines->gameObject());
    // Raised after the mine was laid but before it blows up. The hit of 20 shows that attack is
    // read at the explosion.
    stats->attack = 20;
    auto* enemy = MakeEnemy({2, 3, 0});
    Advance(0.3);
    EXPECT_EQ(Explosions(), 1u);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(enemy->hits[0].damage, 20);
    Advance(0.2);
    // Coins come later than the blast: none at 0.5 seconds, one drop at 0.7, at the mine's place.
    EXPECT_TRUE(drops->loot.empty());
    Advance(0.2);
    ASSERT_EQ(drops->loot.size(), 1u);
    EXPECT_EQ(drops->loot[0].name, "Coins");
    EXPECT_FLOAT_EQ(drops->loot[0].position.x, 2);
    EXPECT_FLOAT_EQ(drops->loot[0].position.y, 3);
    EXPECT_FALSE(drops->loot[0].isChestReplacement);
}

TEST_F(MinesTest, InABossFightTheTriggerBlastStillDamages) {
    timer->bossFight = true;
    auto* mines = MakeMines(PowerupLevel::Level1);
    auto effect = mines->DisplayPowerUpEffect({});
    platform::Object::Destroy(mines->gameObject());
    auto* trigger = MakeEnemy({0, 0, 0});
    // Its centre is 1.5 away, beyond the trigger's 0.25 but within the blast's 2, so only the
    // explosion can account for its hit.
    auto* bystander = MakeEnemy({1.5f, 0, 0});
    Advance(0.5);
    EXPECT_EQ(Explosions(), 1u);
    EXPECT_EQ(trigger->hits.size(), 1u);
    EXPECT_EQ(bystander->hits.size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::PowerupMineControllerTest
