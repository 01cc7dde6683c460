/*
 * Checks a thrown glue trap in its two forms: the evolved one flies from enemy to enemy and stuns
 * them, the ordinary one lands near the player and slows whoever stands on it. Each test builds a
 * trap by hand, starts its effect and moves simulated time forward, then reads what the fake
 * enemies recorded. The effect runs across frames, so nothing can be asserted until enough time
 * has been advanced.
 */
#include "Level/Powerups/Controllers/PowerupSlowDownController.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/compat/Random.h"
#include "platform/render/ParticleSystem.h"

#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupSlowDownControllerTest {

namespace {

class GlueTest : public ::testing::Test, public PowerupScene {
protected:
    // Wires the trap's references by hand before MakeController gets the object. The unit-square
    // collider decides who counts as standing on a landed trap: centred at x = 1 it spans 0.5 to
    // 1.5.
    PowerupSlowDownController* MakeGlue(PowerupLevel level, PowerupParameters parameters) {
        auto* object = platform::GameObject::Create("Glue");
        auto* glue = object->AddComponent<PowerupSlowDownController>();
        auto* particles = platform::GameObject::Create("GlueParticles");
        particles->transform()->SetParent(object->transform(), false);
        glue->_particleSystem = particles->AddComponent<platform::ParticleSystem>();
        glue->_evoScaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        auto* trap = object->AddComponent<platform::BoxCollider2D>();
        trap->size = {1, 1};
        glue->_collider2D = trap;
        return MakeController<PowerupSlowDownController>(level, std::move(parameters), object);
    }
};

// A fractional bounce count goes to the nearest whole number, ties to the even one: 2.5 gives 2
// stuns and 3.5 gives 4. The third case has fewer enemies than bounces, so the flight ends after 3
// instead of returning to an enemy already hit.
TEST_F(GlueTest, BouncesRoundToEvenAndNoEnemyIsHitTwice) {
    struct Case {
        float bounces;
        int enemies;
        size_t stunned;
    };
    for (const Case& c : {Case{2.5f, 6, 2}, Case{3.5f, 6, 4}, Case{3.5f, 3, 3}}) {
        std::vector<RecordingEnemy*> enemies;
        // Enemies stand at x = 3, 6, 9 and so on, all at y = 20, so each hop after the first
        // covers at least 3 units.
        for (int i = 0; i < c.enemies; ++i) enemies.push_back(MakeEnemy({3.0f * static_cast<float>(i + 1), 20, 0}, 100, 8));
        auto* glue = MakeGlue(PowerupLevel::Evolution, {{PowerupStats::Cooldown, 5}, {PowerupStats::SlowdownBounces, c.bounces},
                                                        {PowerupStats::GlueSpeed, 200}, {PowerupStats::StunDuration, 1}});
        auto effect = glue->DisplayPowerUpEffect({});
        Advance(1.0);
        size_t stunned = 0;
        for (auto* enemy : enemies) {
            EXPECT_LE(enemy->stuns.size(), 1u) << c.bounces;
            stunned += enemy->stuns.size();
        }
        EXPECT_EQ(stunned, c.stunned) << c.bounces << " " << c.enemies;
        EXPECT_EQ(sounds->played.back(), "gluetrap_spawn");
        EXPECT_TRUE(glue->IsThrown());
        // The loop shares one scene, so the trap and its enemies are removed before the next case;
        // leftovers would be extra targets and spoil the counts.
        platform::Object::Destroy(glue->gameObject());
        for (auto* enemy : enemies) Finish(enemy->gameObject());
        runtime.Step();
    }
}

// The level can end while the evolved trap flies between enemies: its effect then ends quietly,
// where a failure would reach the app as an unobserved one and stop the game.
TEST_F(GlueTest, AnEvolvedTrapDestroyedInFlightEndsItsEffectWithoutAFailure) {
    // The nearest enemy is about 20.9 units from the origin, too far to reach at speed 10 in the
    // half second below.
    for (int i = 0; i < 3; ++i) MakeEnemy({6.0f * static_cast<float>(i + 1), 20, 0}, 100, 8);
    auto* glue = MakeGlue(PowerupLevel::Evolution, {{PowerupStats::Cooldown, 5},
                                                    {PowerupStats::SlowdownBounces, 3},
                                                    {PowerupStats::GlueSpeed, 10},
                                                    {PowerupStats::StunDuration, 1}});
    auto effect = glue->DisplayPowerUpEffect({});
    Advance(0.5);
    ASSERT_FALSE(effect.IsCompleted()) << "still flying to its first enemy";
    Finish(glue->gameObject());
    ASSERT_TRUE(effect.IsCompleted());
    EXPECT_NE(effect.Status(), platform::TaskStatus::Faulted);
}

// With both random offsets at zero the landing point is fixed: a player at (2, 1) gives a trap at
// (1, 1). Both enemies start within its square.
TEST_F(GlueTest, TheTrapLandsOneUnitLeftAndEnemiesOnItAreHeavyAndSlowUntilTheyLeaveOrItGoes) {
    auto* glue = MakeGlue(PowerupLevel::Level1, {{PowerupStats::Cooldown, 5}, {PowerupStats::ThrowDuration, 0.2f},
                                                  {PowerupStats::RandomXPosition, 0}, {PowerupStats::RandomYPosition, 0},
                                                  {PowerupStats::SlownessPercentage, 40}});
    player->transform()->SetPosition({2, 1, 0});
    auto* walker = MakeEnemy({1, 1, 0});
    auto* stayer = MakeEnemy({1.2f, 1, 0});
    auto effect = glue->DisplayPowerUpEffect({});
    Advance(0.2);
    // The throw lasts 0.2 seconds, and an enemy already under the landing point is not slowed
    // while the trap is in the air.
    EXPECT_TRUE(walker->slowdowns.empty());
    Advance(0.1);
    ASSERT_TRUE(glue->IsThrown());
    EXPECT_FLOAT_EQ(glue->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(glue->transform()->position().y, 1);
    Advance(0.1);
    EXPECT_EQ(walker->slowdowns, std::vector<float>{40});
    EXPECT_FLOAT_EQ(walker->GetComponent<platform::Body2D>()->mass, 1000);
    EXPECT_FLOAT_EQ(stayer->GetComponent<platform::Body2D>()->mass, 1000);

    // Leaving the square must undo the slowdown and restore the mass from 1000 to 1 while the trap
    // still lies there.
    walker->transform()->SetPosition({10, 10, 0});
    Advance(0.1);
    EXPECT_EQ(walker->undoneSlowdowns.size(), 1u);
    EXPECT_FLOAT_EQ(walker->GetComponent<platform::Body2D>()->mass, 1);

    EXPECT_TRUE(stayer->undoneSlowdowns.empty());
    // Removing the trap has to release the enemy still on it, which would otherwise stay slow and
    // heavy for good.
    Finish(glue->gameObject());
    EXPECT_EQ(stayer->undoneSlowdowns.size(), 1u);
    EXPECT_FLOAT_EQ(stayer->GetComponent<platform::Body2D>()->mass, 1);
    // The count stays at 1: an enemy that had already left is not released a second time.
    EXPECT_EQ(walker->undoneSlowdowns.size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::PowerupSlowDownControllerTest
