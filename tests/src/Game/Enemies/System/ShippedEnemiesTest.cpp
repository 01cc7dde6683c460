#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include "EnemySystemWorld.h"

namespace enemysys_test {
namespace {

// Lines of error, assertion and exception level written while it lives.
struct ErrorLines {
    std::vector<std::string> lines;
    int sink = platform::Log::AddSink([this](const std::string& condition, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error || type == platform::LogType::Assert || type == platform::LogType::Exception)
            lines.push_back(condition);
    });
    ~ErrorLines() { platform::Log::RemoveSink(sink); }
};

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

}  // namespace
}  // namespace enemysys_test
