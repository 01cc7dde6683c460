/*
 * Runs the abduction powerup against enemies in a simulated scene and watches its rays strike over
 * time. A strike takes one of two paths: an enemy it would kill is lifted and shrunk with its
 * collider off, and others are hit by the ray's beam collider. Strikes are counted by their sound,
 * and time moves only through Advance and runtime steps.
 */
#include "Level/Powerups/Controllers/PowerupAbductionController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/ParticleSystem.h"

#include "Level/Powerups/PowerupCollisionDetector.h"
#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupAbductionControllerTest {

namespace {

class AbductionTest : public ::testing::Test, public PowerupScene {
protected:
    // Rays, colliders and particle systems are parallel lists, so entry i of each belongs to the
    // same ray. Beams start disabled; the controller switches them on for a strike.
    PowerupAbductionController* MakeRays(int count, float cooldown = 2) {
        auto* object = platform::GameObject::Create("Abduction");
        auto* rays = object->AddComponent<PowerupAbductionController>();
        for (int i = 0; i < count; ++i) {
            auto* ray = platform::GameObject::Create("Ray");
            ray->transform()->SetParent(object->transform(), false);
            auto* beam = ray->AddComponent<platform::BoxCollider2D>();
            beam->size = {1, 3};
            beam->SetEnabled(false);
            ray->AddComponent<PowerupCollisionDetector>()->SetPowerupComponent(rays);
            rays->_rays.push_back(ray);
            rays->_colliders.push_back(beam);
            rays->_particleSystems.push_back(ray->AddComponent<platform::ParticleSystem>());
        }
        rays->_abductionDuration = 1;
        // Over the one-second abduction the width factor falls from 1 to 0.2, which is the
        // shrinking the cancellation test looks for.
        rays->_abductionScaleXCurve = platform::AnimationCurve::Linear(0, 1, 1, 0.2f);
        rays->_abductionPositionYCurve = platform::AnimationCurve::Constant(0, 1, 0.01f);
        return MakeController<PowerupAbductionController>(
            PowerupLevel::Level1,
            {{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}, {PowerupStats::Cooldown, cooldown},
             {PowerupStats::AbductionStrikeRange, 10}, {PowerupStats::ExplosionDelay, 0.2f},
             {PowerupStats::ExplosionDuration, 0.3f}},
            object);
    }
    size_t Strikes() const {
        return static_cast<size_t>(std::count(sounds->played.begin(), sounds->played.end(), "abduction_levels1-5"));
    }
};

TEST_F(AbductionTest, FourRaysWithATwoSecondCooldownStartHalfASecondApart) {
    MakeEnemy({20, 0, 0});
    // Within the range of 10, unlike the enemy at 20, so there is a target to strike.
    MakeEnemy({3, 0, 0}, 1000, 8);
    auto* rays = MakeRays(4);
    auto effect = rays->DisplayPowerUpEffect({});
    // Four rays share a cooldown of 2 seconds, so strikes fall at 0, 0.5, 1.0 and 1.5. The checks
    // sit just before or after those moments: 1 at 0.45, 2 at 0.55 and 4 at 1.55.
    EXPECT_EQ(Strikes(), 1u);
    Advance(0.45);
    EXPECT_EQ(Strikes(), 1u);
    Advance(0.1);
    EXPECT_EQ(Strikes(), 2u);
    Advance(1.0);
    EXPECT_EQ(Strikes(), 4u);
    EXPECT_EQ(overrider->detached, 0);
    Advance(0.5);
    // At 2.05 the first ray has begun its second round, which makes five strikes and the first
    // detach.
    EXPECT_EQ(overrider->detached, 1);
    EXPECT_EQ(Strikes(), 5u);
    Finish(rays->gameObject());
}

TEST_F(AbductionTest, AnEnemyTheStrikeWouldKillIsAbductedOthersAndBossesGetTheBeam) {
    struct Case {
        float health;
        EnemyType type;
        bool abducted;
    };
    // A strike deals 10 here, so 10 health is just enough for an abduction and 11 is not. A boss
    // gets the beam even with 1 health left.
    for (const Case& c : {Case{10, EnemyType::Basic, true}, Case{11, EnemyType::Basic, false},
                          Case{1, EnemyType::Boss, false}}) {
        enemyList->enemies->Clear();
        auto* enemy = MakeEnemy({2, 0, 0}, c.health, 7, c.type);
        // The cooldown of 10 outlasts the 1.3 seconds observed, so there is one strike per case.
        auto* rays = MakeRays(1, 10);
        auto effect = rays->DisplayPowerUpEffect({});
        auto* ownCollider = enemy->GetComponent<platform::Collider2D>();
        EXPECT_EQ(ownCollider->enabled(), !c.abducted) << c.health;
        Advance(0.3);
        // The beam is on from 0.2 to 0.5 seconds, the delay plus the duration, and 0.3 falls
        // inside.
        EXPECT_EQ(rays->_colliders[0]->enabled(), !c.abducted) << c.health;
        Advance(1.0);
        EXPECT_EQ(enemy->hits.size(), 1u) << c.health;
        EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1) << c.health;
        platform::Object::Destroy(rays->gameObject());
        Finish(enemy->gameObject());
        runtime.Step();
    }
}

TEST_F(AbductionTest, ACancelledAbductionLeavesTheEnemyHittableAtItsOldScale) {
    auto* enemy = MakeEnemy({2, 0, 0}, 5);
    // The negative x stands for a mirrored enemy. Restoring must bring back the sign and the
    // uneven y, not reset the scale to 1.
    enemy->transform()->SetLocalScale({-2, 3, 1});
    auto* rays = MakeRays(1, 10);
    auto effect = rays->DisplayPowerUpEffect({});
    Advance(0.5);
    EXPECT_LT(std::abs(enemy->transform()->localScale().x), 2);
    EXPECT_FALSE(enemy->GetComponent<platform::Collider2D>()->enabled());
    Finish(rays->gameObject());
    runtime.Step();
    EXPECT_TRUE(enemy->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, -2);
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().y, 3);
    // The abduction's damage comes at its end, so stopping it halfway leaves the enemy unhurt.
    EXPECT_TRUE(enemy->hits.empty());
}

}  // namespace

}  // namespace quorvex::tests::PowerupAbductionControllerTest
