/*
 * Checks the spikes and the field-like power-ups by running their effects in a fake scene and
 * reading the hits, damage over time and sounds recorded there. Controllers with a timeline get
 * their references from a shared helper, while the others need just a collider. Most effects loop
 * on a cooldown, so the tests step just past a cycle boundary before asserting. Contact damage
 * depends on colliders being triggers, which several tests switch on themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/PlayableDirector.h"

#include "Level/Powerups/Controllers/PowerupFieldControllers.h"
#include "Level/Powerups/Controllers/PowerupSpikesController.h"
#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupSpikesAndFieldsTest {

namespace {

// Critical chance is zero so that damage is exact. In this scene the damage values come out as a
// tenth: 100 gives a hit of 10, and 50 gives 5 over time.
PowerupParameters SpikeParameters() {
    return {{PowerupStats::Damage, 100},        {PowerupStats::CriticalChance, 0},
            {PowerupStats::Cooldown, 2},        {PowerupStats::DamageOverTime, 50},
            {PowerupStats::DamageOverTimeDelay, 0.5f}, {PowerupStats::DamageOverTimeDuration, 2}};
}

// The particle system and director sit on the controller's own object and are assigned before
// MakeController receives it. The scene is a parameter because this is a free function, not a
// fixture member.
template <typename Controller>
Controller* WithTimeline(PowerupScene& scene, PowerupLevel level, PowerupParameters parameters) {
    auto* object = platform::GameObject::Create("Effect");
    auto* controller = object->AddComponent<Controller>();
    controller->_particleSystem = object->AddComponent<platform::ParticleSystem>();
    controller->_playableDirector = object->AddComponent<platform::PlayableDirector>();
    return scene.MakeController<Controller>(level, std::move(parameters), object);
}

class SpikesTest : public ::testing::Test, public PowerupScene {};

// Two enemies share one spot and differ in the last MakeEnemy argument; the one made with 8 must
// take neither the hit nor the damage over time.
TEST_F(SpikesTest, GroundEnemiesTakeAHitAndDamageOverTimeThatEndsWithTheObject) {
    auto* spikes = WithTimeline<PowerupSpikesController>(*this, PowerupLevel::Level2, SpikeParameters());
    spikes->gameObject()->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    auto* ground = MakeEnemy({0, 0, 0});
    auto* flying = MakeEnemy({0, 0, 0}, 100, 8);
    auto effect = spikes->DisplayPowerUpEffect({});
    runtime.Step();

    ASSERT_EQ(ground->hits.size(), 1u);
    EXPECT_EQ(ground->hits[0].damage, 10);
    EXPECT_FALSE(ground->hits[0].electrical);
    ASSERT_EQ(ground->dotDamage.size(), 1u);
    EXPECT_EQ(ground->dotDamage[0], 5);
    EXPECT_TRUE(flying->hits.empty());
    EXPECT_TRUE(flying->dotDamage.empty());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"spikes_levels1-5_spawn"});
    EXPECT_EQ(overrider->detached, 1);

    // The damage over time carries a token tied to the spikes object. It is live while the spikes
    // exist and cancelled when they finish, so no damage keeps ticking from a removed source.
    EXPECT_FALSE(ground->dotTokens[0].IsCancellationRequested());
    Finish(spikes->gameObject());
    EXPECT_TRUE(ground->dotTokens[0].IsCancellationRequested());
    // The effect itself needs one more frame to notice the end and complete.
    runtime.Step();
    EXPECT_TRUE(effect.IsCompleted());
}

TEST_F(SpikesTest, EvolutionPlaysItsSoundAndEveryStrikeRejoinsThePlayerAfterTheCooldown) {
    auto* spikes = WithTimeline<PowerupSpikesController>(*this, PowerupLevel::Evolution, SpikeParameters());
    auto effect = spikes->DisplayPowerUpEffect({});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"spikes_evo"});
    // Moving the player mid-cycle shows that a strike stays where it began: x is still 0 after 1
    // second and becomes 5 only once the 2-second cooldown has passed, at 2.05.
    player->transform()->SetPosition({5, 0, 0});
    Advance(1.0);
    EXPECT_FLOAT_EQ(spikes->transform()->position().x, 0);
    Advance(1.05);
    EXPECT_EQ(overrider->reattached, 1);
    EXPECT_EQ(sounds->played.size(), 2u);
    EXPECT_FLOAT_EQ(spikes->transform()->position().x, 5);
    Finish(spikes->gameObject());
}

// A reduction of -100 percent brings the cooldown to zero. The loop must still give up a frame per
// cycle, or the first call would never return. One strike at the start plus one for each of 5
// frames makes 6 sounds.
TEST_F(SpikesTest, AFullCooldownReductionWaitsOneFramePerCycleAndNeverHangs) {
    stats->cdrPercentage = -100;
    auto* spikes = WithTimeline<PowerupSpikesController>(*this, PowerupLevel::Level1, SpikeParameters());
    auto effect = spikes->DisplayPowerUpEffect({});
    EXPECT_EQ(sounds->played.size(), 1u);
    for (int frame = 0; frame < 5; ++frame) runtime.Step();
    EXPECT_EQ(sounds->played.size(), 6u);
    Finish(spikes->gameObject());
}

class FieldsTest : public ::testing::Test, public PowerupScene {};

TEST_F(FieldsTest, ElectroFieldBecomesATriggerAtItsFirstCycleAfterABossFightStarts) {
    auto* field = WithTimeline<PowerupElectroFieldController>(
        *this, PowerupLevel::Level1, {{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}, {PowerupStats::Cooldown, 1}});
    field->_collider2D = field->gameObject()->AddComponent<platform::BoxCollider2D>();
    auto effect = field->DisplayPowerUpEffect({});
    EXPECT_FALSE(field->_collider2D->isTrigger);
    // The boss fight begins after the first cycle has started, so the change is picked up at the
    // next boundary: not at 0.5 seconds, but by 1.05 with a cooldown of 1.
    timer->bossFight = true;
    Advance(0.5);
    EXPECT_FALSE(field->_collider2D->isTrigger);
    Advance(0.55);
    EXPECT_TRUE(field->_collider2D->isTrigger);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"electrofield_levels1-3", "electrofield_levels1-3"}));

    // The enemy is created after the switch, so its single hit comes from the collider acting as a
    // trigger.
    auto* enemy = MakeEnemy({0, 0, 0});
    runtime.Step();
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(enemy->hits[0].electrical);
    Finish(field->gameObject());
}

// Attack and heal take turns, one per 3-second cooldown: attack at once, heal at 3, attack again
// at 6. The extra 0.05 carries the clock past the last boundary.
TEST_F(FieldsTest, MotherDroneAttacksHealsAndAttacksOnePerCooldown) {
    auto* drone = WithTimeline<PowerupMamaDroneController>(*this, PowerupLevel::Level1, {{PowerupStats::Cooldown, 3}});
    auto effect = drone->DisplayPowerUpEffect({});
    Advance(3.0);
    Advance(3.05);
    EXPECT_EQ(sounds->played,
              (std::vector<std::string>{"motherdrone_levels1-2", "motherdrone_levels_1-5_Heal", "motherdrone_levels1-2"}));
    Finish(drone->gameObject());
}

TEST_F(FieldsTest, AnEnemyInsideThePoisonGasIsHitEverySixTenthsOfASecond) {
    auto* object = platform::GameObject::Create("Gas");
    object->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    auto* gas = MakeController<PowerupPoisonGasController>(PowerupLevel::Level1, SpikeParameters(), object);
    auto* enemy = MakeEnemy({0, 0, 0});
    auto effect = gas->DisplayPowerUpEffect({});
    Advance(0.05);
    // Taken as a baseline, so the later count holds whether or not the first hit lands in this
    // short opening step.
    const size_t first = enemy->hits.size();
    Advance(3.0);
    // At least two hits are needed, or the loop below would compare no gaps and pass without
    // testing anything.
    ASSERT_GE(enemy->hits.size(), 2u);
    for (size_t i = 1; i < enemy->hits.size(); ++i) {
        EXPECT_NEAR(enemy->hits[i].at - enemy->hits[i - 1].at, 0.6, 0.051) << i;
    }
    // Three seconds at one hit per 0.6 seconds adds exactly 5 hits, and each one also starts
    // damage over time.
    EXPECT_EQ(enemy->hits.size(), first + 5);
    EXPECT_EQ(enemy->dotDamage.size(), enemy->hits.size());
    Finish(gas->gameObject());
}

TEST_F(FieldsTest, MiniDronesHurtOnlyThroughTriggers) {
    auto* object = platform::GameObject::Create("Drones");
    object->AddComponent<platform::BoxCollider2D>();
    auto* drones = MakeController<PowerupMiniDronesController>(
        PowerupLevel::Evolution, {{PowerupStats::Damage, 200}, {PowerupStats::CriticalChance, 0}}, object);
    auto effect = drones->DisplayPowerUpEffect({});
    // Unlike the looping effects this one completes at once; contact damage goes on working
    // afterwards, as the hit below shows.
    EXPECT_TRUE(effect.IsCompleted());
    auto* solid = MakeEnemy({0, 0, 0});
    runtime.Step();
    EXPECT_TRUE(solid->hits.empty());
    // Only the trigger flag changes between the two steps, so the hit can be put down to it alone.
    object->GetComponent<platform::BoxCollider2D>()->isTrigger = true;
    runtime.Step();
    ASSERT_EQ(solid->hits.size(), 1u);
    EXPECT_EQ(solid->hits[0].damage, 20);
}

}  // namespace

}  // namespace quorvex::tests::PowerupSpikesAndFieldsTest
