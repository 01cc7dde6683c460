#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/log/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

#include "EnemySystemWorld.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossBorder.h"
#include "Level/Run/Drops/BakedDropDataConfiguration.h"
#include "Level/Scene/PlayerController.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Shared/Templates/WallReferencesProvider.h"
#include "ShippedEnemyParts.h"

namespace enemysys_test {
namespace {

struct ShippedEnemiesTest : ::testing::Test, EnemySystemWorld {};

// The regular enemies of the shipped map come from their bundles ready to fight: each attacks
// through its own timeline in every element, the witch fires and is shielded by a witch man.
TEST_F(ShippedEnemiesTest, EveryRegularEnemyOfTheMapFightsNextToThePlayerWithoutAFault) {
    for (const char* id : {"pigman", "pigman_elite"}) {
        baseValues->baseEnemyHealthValues.Set(id, 10);
        baseValues->baseEnemyAttackValues.Set(id, 4);
    }
    ranged->enemyRangedData.Set("witch", RangedEnemyData{platform::AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 2.0f, 1.0f, {3, 3, 3, 3}});
    ErrorLines errors;
    std::vector<EnemyBehaviourBase*> enemies;
    for (const char* id : {"zombiebasic", "dog", "pigman", "pigman_elite", "witch", "witchman"}) {
        SCOPED_TRACE(id);
        auto* enemy = Await(system->AddSingleEnemy(Request(id)));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->gameObject()->layer(), platform::LayerMask::NameToLayer("Enemies")) << "the player's hits find it";
        enemy->transform()->SetPosition({0.8f, 0.8f, 0.0f});
        enemies.push_back(enemy);
    }
    bool fired = false;
    for (int frame = 0; frame < 360; ++frame) {
        runtime.Step(Dt);
        fired = fired || platform::GameObject::FindByName("bullet_0") != nullptr;
    }
    EXPECT_EQ(LiveCount(), 6);
    EXPECT_TRUE(fired) << "the witch fired";
    auto* witch = dynamic_cast<EnemyBehaviourWitch*>(enemies[4]);
    ASSERT_NE(witch, nullptr);
    const float health = witch->GetEnemyHealth();
    witch->DealEnemyDamage(1, false, false, {});
    EXPECT_EQ(witch->GetEnemyHealth(), health) << "shielded while the witch man lives";
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
}

float Distance(const platform::Vector3& a, const platform::Vector3& b) { return (a - b).magnitude(); }

float WalkingSpeed(const EnemyBehaviourBase& enemy) {
    return enemy.GetBaseSpeed() * (1.0f + enemy._additionalMovementSpeed / 100.0f);
}

// Each shipped melee walker put 3 units from the player closes in, strikes the player once per attack
// while the player stands in its attack rectangle, and dies of its health in damage.
TEST_F(ShippedEnemiesTest, AShippedWalkerClosesInStrikesThePlayerAndDiesOfItsHealth) {
    for (const char* id : {"pigman", "pigman_elite"}) {
        baseValues->baseEnemyHealthValues.Set(id, 10);
        baseValues->baseEnemyAttackValues.Set(id, 4);
    }
    ContactPlayer player(scene->playerView->gameObject());
    const platform::Vector3 origin = scene->playerView->transform()->position();
    ErrorLines errors;
    for (const char* id : {"zombiebasic", "dog", "pigman", "witchman", "pigman_elite"}) {
        SCOPED_TRACE(id);
        auto* enemy = dynamic_cast<EnemyBehaviourRegular*>(Await(system->AddSingleEnemy(Request(id))));
        ASSERT_NE(enemy, nullptr);
        enemy->transform()->SetPosition({origin.x + 3.0f, origin.y + 1.0f, 0.0f});
        const float speed = WalkingSpeed(*enemy);
        EXPECT_GT(speed, 0.7f) << "the slowest draw of the slowest walker, 0.3 units a second raised by 150 %";
        EXPECT_LT(speed, 2.88f) << "slower than the player";

        const float start = Distance(enemy->GetPosition(), origin);
        Seconds(1.0);
        const float afterOne = Distance(enemy->GetPosition(), origin);
        EXPECT_LT(afterOne, start - 0.5f * speed) << "walked for most of the second";
        EXPECT_EQ(enemy->GetCurrentState(), EnemyBehaviourRegular::State::Walking);

        int frames = 0;
        while (enemy->GetCurrentState() != EnemyBehaviourRegular::State::Attacking && frames++ < 6 * 60) runtime.Step(Dt);
        ASSERT_EQ(enemy->GetCurrentState(), EnemyBehaviourRegular::State::Attacking) << "reached its attack range";
        EXPECT_EQ(player.hitters, std::vector<std::string>{}) << "the walk itself stops short of the player";

        Seconds(2.0);
        const auto hits = static_cast<int>(player.hitters.size());
        // Each strike knocks the player back a little, so some attacks follow a short walk.
        EXPECT_GE(hits, 2) << "an attack of half a second hits anew each time";
        EXPECT_LE(hits, 5);
        EXPECT_FLOAT_EQ(player.damage, static_cast<float>(hits) * enemy->GetEnemyAtk());
        EXPECT_EQ(std::count(player.hitters.begin(), player.hitters.end(), std::string(id)), hits);

        const int live = LiveCount();
        enemy->DealEnemyDamage(static_cast<int32_t>(enemy->GetEnemyHealth()), false, false, {});
        EXPECT_EQ(enemy->GetCurrentState(), EnemyBehaviourRegular::State::Dying);
        Seconds(1.0);
        EXPECT_EQ(LiveCount(), live - 1) << "removed once its death has played";
        EXPECT_FALSE(enemy->gameObject()->activeSelf());
        player.hitters.clear();
        player.damage = 0.0f;
        scene->playerView->transform()->SetPosition(origin);
    }
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
}

// The chapters' walkers get their speed from their template's percentage; a reused walker (a
// boss's minion, a spawn outside the wave timeline) keeps it instead of walking at a third.
TEST_F(ShippedEnemiesTest, AReusedWalkerKeepsItsTemplatesSpeed) {
    auto* first = Await(system->AddSingleEnemy(Request("zombiebasic")));
    ASSERT_NE(first, nullptr);
    const float percentage = first->_additionalMovementSpeed;
    EXPECT_GT(percentage, 0.0f);
    first->_additionalMovementSpeed = 0.0f;
    system->RemoveEnemy(first->GetEnemyIndex());
    ASSERT_FALSE(first->gameObject()->activeSelf());
    auto* again = Await(system->AddSingleEnemy(Request("zombiebasic")));
    ASSERT_EQ(again, first) << "the pooled object is reused";
    EXPECT_EQ(again->_additionalMovementSpeed, percentage);
}

// Every enemy that the shipped first-map chapters spawn outside the boss fights loads from its
// bundle with what walking needs: a walk animation for each element, a body, a collider on the
// layer the player's bullets hit, and a speed below the player's.
TEST_F(ShippedEnemiesTest, EveryWalkerOfTheFirstChaptersLoadsReadyToWalk) {
    for (const char* id : {"pigman", "pigman_elite", "witchman", "bat_swarm"}) {
        baseValues->baseEnemyHealthValues.Set(id, 10);
        baseValues->baseEnemyAttackValues.Set(id, 4);
    }
    const int bullets = platform::LayerMask::NameToLayer("PlayerBullets");
    for (const char* id : {"zombiebasic", "dog", "pigman", "pigman_elite", "witch", "witchman", "bat_swarm"}) {
        SCOPED_TRACE(id);
        auto* enemy = Await(system->AddSingleEnemy(Request(id)));
        ASSERT_NE(enemy, nullptr);
        SpriteAnimation* walk = nullptr;
        if (auto* regular = dynamic_cast<EnemyBehaviourRegular*>(enemy)) walk = regular->_spriteAnimationComponent.Get();
        if (auto* swarm = dynamic_cast<EnemyBehaviourSwarm*>(enemy)) walk = swarm->_spriteAnimationComponent.Get();
        ASSERT_NE(walk, nullptr);
        for (const char* element : {"Plant", "Electricity", "Acid", "Fire"}) {
            auto animation = walk->GetAnimationByString(element);
            ASSERT_TRUE(animation.has_value()) << element;
            EXPECT_TRUE(animation->IsInfinite()) << element << " loops while the enemy walks";
            EXPECT_NE(walk->GetSprite(animation->EndFrame()), nullptr) << element;
        }
        EXPECT_NE(enemy->GetComponent<platform::Body2D>(), nullptr);
        ASSERT_NE(enemy->_boxCollider2D.Get(), nullptr);
        EXPECT_NE(platform::Physics2D::GetLayerCollisionMask(enemy->gameObject()->layer()) & (1 << bullets), 0);
        const float speed = WalkingSpeed(*enemy);
        EXPECT_GE(speed, 0.6f);
        EXPECT_LT(speed, 2.88f);
    }
}

// Every regular basic enemy and swarm member of the chapters carries a loot table: some share of
// its deaths drops a pickup other than a glomite, the shares stay within one draw, and every kind
// it can drop has a shipped drop template to spawn.
TEST_F(ShippedEnemiesTest, EveryRegularAndSwarmEnemyDropsLootThatHasATemplate) {
    auto drops = platform::BuiltinAssets::Load<BakedDropDataConfiguration>("Level/BakedDropDataConfiguration");
    ASSERT_FALSE(drops.IsNull());
    for (const char* id : {"zombiebasic", "dog", "pigman", "witch", "witchman", "slime", "tetanos", "onehead", "twohead",
                           "antrax", "bat_swarm"}) {
        SCOPED_TRACE(id);
        baseValues->baseEnemyHealthValues.Set(id, 10);
        baseValues->baseEnemyAttackValues.Set(id, 4);
        auto* enemy = Await(system->AddSingleEnemy(Request(id)));
        ASSERT_NE(enemy, nullptr);
        const platform::SerializableDictionary<BakedDropType, float>* table = nullptr;
        if (auto* regular = dynamic_cast<EnemyBehaviourRegular*>(enemy)) table = &regular->GetEnemyGlomiteDropChances();
        if (auto* member = dynamic_cast<EnemyBehaviourSwarm*>(enemy)) table = &member->GetEnemyGlomiteDropChances();
        ASSERT_NE(table, nullptr);
        float total = 0.0f, loot = 0.0f;
        for (size_t i = 0; i < table->Keys().size(); ++i) {
            const BakedDropType kind = table->Keys()[i];
            const float chance = table->Values()[i];
            EXPECT_GE(chance, 0.0f);
            total += chance;
            const bool glomite = kind <= BakedDropType::ExtraLargeGlomite;
            if (glomite) continue;
            loot += chance;
            EXPECT_FALSE(drops->GetTemplate(kind).IsNull()) << static_cast<int>(kind);
        }
        EXPECT_GT(loot, 0.0f);
        EXPECT_LE(total, 1.0f);
    }
}

// A bouncing bullet that meets a boss arena's side asks the side which way it faces: every shipped
// arena's upright sides are vertical walls and its top and bottom horizontal ones.
TEST_F(ShippedEnemiesTest, EveryBossArenaSideTellsABouncingBulletItsOrientation) {
    for (const char* id : {"bossrat", "bossgoo", "bossgladiatorboar", "golem_boss"}) {
        SCOPED_TRACE(id);
        baseValues->baseEnemyHealthValues.Set(id, 10);
        baseValues->baseEnemyAttackValues.Set(id, 4);
        auto* boss = dynamic_cast<EnemyBehaviourBoss*>(Await(system->AddSingleEnemy(Request(id))));
        ASSERT_NE(boss, nullptr);
        auto* border = boss->GetEnemyBossBorder().Get();
        ASSERT_NE(border, nullptr);
        const std::pair<const char*, WallType> sides[] = {
            {"Left", WallType::Vertical}, {"Right", WallType::Vertical}, {"Top", WallType::Horizontal}, {"Bottom", WallType::Horizontal}};
        for (const auto& [name, type] : sides) {
            platform::Transform* side = border->transform()->Find(name);
            ASSERT_NE(side, nullptr) << name;
            auto* wall = side->gameObject()->GetComponent<WallReferencesProvider>();
            ASSERT_NE(wall, nullptr) << name;
            EXPECT_EQ(wall->WallReferences(), type) << name;
        }
    }
}

// The bat hits whatever its sweep area reports. That area is a kinematic trigger on the player, and
// a kinematic body touches only dynamic ones: an enemy whose collider has no body of its own would
// never enter it, and a boss would stand untouched in the middle of every swing.
TEST_F(ShippedEnemiesTest, EveryShippedBossAndWalkerEntersThePlayersMeleeSweep) {
    baseValues->baseEnemyHealthValues.Set("golem_boss", 10);
    baseValues->baseEnemyAttackValues.Set("golem_boss", 4);
    auto shipped = platform::BuiltinAssets::Load<platform::GameObject>("Level/Player/Player");
    ASSERT_FALSE(shipped.IsNull());
    platform::GameObject* player = platform::Instantiate(shipped.Get());
    player->transform()->SetPosition({-6.0f, -6.0f, 0.0f});
    auto* sweep = player->FindInChildren<PlayerSweepComponent>(true);
    ASSERT_NE(sweep, nullptr);
    std::vector<platform::Transform*> entered;
    auto subscription = sweep->OnEnemyEnterMeleeRange.Subscribe([&entered](platform::Transform* node) { entered.push_back(node); });
    ErrorLines errors;
    for (const char* id : {"zombiebasic", "bossrat", "bossgoo", "bossgladiatorboar", "golem_boss"}) {
        SCOPED_TRACE(id);
        auto* enemy = Await(system->AddSingleEnemy(Request(id)));
        ASSERT_NE(enemy, nullptr);
        entered.clear();
        // Beside the player, its box overlapping the sweep's circle.
        const platform::Vector3 at = sweep->transform()->position();
        enemy->transform()->SetPosition({at.x + 1.0f, at.y, 0.0f});
        for (int frame = 0; frame < 3; ++frame) runtime.Step(Dt);
        EXPECT_TRUE(std::find(entered.begin(), entered.end(), enemy->transform()) != entered.end()) << "in melee range";
        enemy->transform()->SetPosition({at.x + 20.0f, at.y + 20.0f, 0.0f});
        runtime.Step(Dt);
    }
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace enemysys_test
