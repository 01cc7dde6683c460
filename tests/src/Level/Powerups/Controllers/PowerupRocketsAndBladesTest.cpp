/*
 * Covers two powerups that share the scene helpers: rockets fired in timed salvos, and echo blades
 * that bounce between the camera's edges. For the rockets, the controller's colliders are placed
 * far apart so that each enemy meets one of them, and salvos are counted by sound. The blades need
 * a camera before they move, and their paths are read from local positions after each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/PlayableDirector.h"

#include "Level/Powerups/Controllers/PowerupEchoBladesController.h"
#include "Level/Powerups/Controllers/PowerupRocketsController.h"
#include "Level/Powerups/PowerupCollisionDetector.h"
#include "../PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupRocketsAndBladesTest {

namespace {

class RocketsTest : public ::testing::Test, public PowerupScene {
protected:
    PowerupRocketsController* MakeRockets(PowerupLevel level) {
        auto* object = platform::GameObject::Create("Rockets");
        auto* rockets = object->AddComponent<PowerupRocketsController>();
        rockets->_particleSystem = object->AddComponent<platform::ParticleSystem>();
        rockets->_playableDirector = object->AddComponent<platform::PlayableDirector>();
        // The order fixes the collider indices: 0 is the rocket at x 5 and 1 is the flame at x -5.
        // The ten units between them keep an enemy at one from touching the other.
        for (const char* name : {"Rocket", "Flame"}) {
            auto* child = platform::GameObject::Create(name);
            child->transform()->SetParent(object->transform(), false);
            child->transform()->SetLocalPosition({name[0] == 'R' ? 5.0f : -5.0f, 0, 0});
            auto* collider = child->AddComponent<platform::BoxCollider2D>();
            child->AddComponent<PowerupCollisionDetector>()->SetPowerupComponent(rockets);
            rockets->_colliders.push_back(collider);
        }
        return MakeController<PowerupRocketsController>(
            level, {{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}, {PowerupStats::Cooldown, 2},
                    {PowerupStats::DamageOverTime, 30}, {PowerupStats::DamageOverTimeDelay, 0.5f},
                    {PowerupStats::DamageOverTimeDuration, 2}},
            object);
    }
};

TEST_F(RocketsTest, EvolutionFlamesBurnOnlyAndRocketsHitInBossFightsAsTriggers) {
    timer->bossFight = true;
    auto* rockets = MakeRockets(PowerupLevel::Evolution);
    auto* hitByRocket = MakeEnemy({5, 0, 0});
    auto* burnt = MakeEnemy({-5, 0, 0});
    auto effect = rockets->DisplayPowerUpEffect({});
    // In a boss fight the rocket's collider works as a trigger, and the hit below shows that
    // damage still arrives that way.
    EXPECT_TRUE(rockets->_colliders[0]->isTrigger);
    runtime.Step();
    ASSERT_EQ(hitByRocket->hits.size(), 1u);
    // Damage and damage over time are percentages of attack. With an attack of 10, the rocket's
    // 100 gives 10 and the flame's 30 gives 3 per tick entry. The rocket leaves no burn, and the
    // flame deals no direct hit.
    EXPECT_EQ(hitByRocket->hits[0].damage, 10);
    EXPECT_TRUE(hitByRocket->dotDamage.empty());
    EXPECT_TRUE(burnt->hits.empty());
    EXPECT_EQ(burnt->dotDamage, std::vector<int32_t>{3});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"rockets_evo"});
    Finish(rockets->gameObject());
}

TEST_F(RocketsTest, HalfTheCooldownReductionHalvesTheSalvoInterval) {
    // Minus 50 percent cuts the cooldown from 2 seconds to 1. Salvos then come at 0, 1 and 2, so
    // two have sounded at 1.05 and three at 2.05.
    stats->cdrPercentage = -50;
    auto* rockets = MakeRockets(PowerupLevel::Level1);
    auto effect = rockets->DisplayPowerUpEffect({});
    Advance(1.05);
    EXPECT_EQ(sounds->played.size(), 2u);
    EXPECT_EQ(overrider->reattached, 1);
    Advance(1.0);
    EXPECT_EQ(sounds->played, (std::vector<std::string>(3, "rockets_levels_1-2")));
    Finish(rockets->gameObject());
}

class BladesTest : public ::testing::Test, public PowerupScene {
protected:
    BladesTest() {
        auto* cameraObject = platform::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<platform::Camera>();
        // An orthographic size is half the visible height, so the view spans y from -2 to 2 and,
        // with an aspect of 2, x from -4 to 4.
        camera->orthographicSize = 2;
        camera->SetAspect(2);
    }
    // The camera is left out on purpose: each test passes it through SetCamera when it wants the
    // blades to move.
    PowerupEchoBladesController* MakeBlades(PowerupLevel level, float xSpeed, float ySpeed) {
        auto* object = platform::GameObject::Create("Blades");
        auto* blades = object->AddComponent<PowerupEchoBladesController>();
        auto* blade = platform::GameObject::Create("Blade");
        blade->transform()->SetParent(object->transform(), false);
        blades->_echoBlades = {blade};
        evoBlade->AddComponent<PowerupCollisionDetector>();
        // Borrowed from the fixture, which keeps the detached evolution blade alive for the
        // controller.
        blades->_evoBlade = evoBlade.get();
        return MakeController<PowerupEchoBladesController>(
            level, {{PowerupStats::EchoGlaiveXSpeed, xSpeed}, {PowerupStats::EchoGlaiveYSpeed, ySpeed},
                    {PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, 0}},
            object);
    }

    platform::Camera* camera = nullptr;
    std::shared_ptr<platform::GameObject> evoBlade = platform::GameObject::CreateDetached("EvoBlade");
};

TEST_F(BladesTest, WithoutXSpeedABladeBouncesVerticallyAndAZoomMovesTheBoundsNextFrame) {
    auto* blades = MakeBlades(PowerupLevel::Level1, 0, 10);
    auto effect = blades->DisplayPowerUpEffect({});
    // Without a camera there are no bounds, and the blade stays where it is.
    runtime.Step();
    EXPECT_TRUE(blades->_echoBlades[0]->transform()->localPosition().y == 0);
    blades->SetCamera(camera);
    platform::Transform* blade = blades->_echoBlades[0]->transform();
    float highest = 0;
    float lowest = 0;
    // Five seconds of small steps give the blade time for several bounces, so both extremes are
    // reached.
    for (int frame = 0; frame < 100; ++frame) {
        runtime.Step(0.05);
        highest = std::max(highest, blade->localPosition().y);
        lowest = std::min(lowest, blade->localPosition().y);
        EXPECT_FLOAT_EQ(blade->localPosition().x, 0);
    }
    // The bounds lie 0.1 inside the view: 2 - 0.1 = 1.9. An exact match means that a blade
    // overshooting within a step is set back onto the bound.
    EXPECT_FLOAT_EQ(highest, 1.9f);
    EXPECT_FLOAT_EQ(lowest, -1.9f);
    EXPECT_GT(std::count(sounds->played.begin(), sounds->played.end(), "echoglaive_screenedge_hit"), 3);

    camera->orthographicSize = 1;
    runtime.Step(0.05);
    // Zooming in halves the view, so the bound becomes 1 - 0.1 = 0.9. One step must bring the
    // blade inside it, wherever it was; the small extra allows for float rounding.
    EXPECT_LE(std::abs(blade->localPosition().y), 0.9f + 1e-5f);
    Finish(blades->gameObject());
}

TEST_F(BladesTest, AtTheEvolutionThreeBladesSplitOffAfterTwoSeconds) {
    // Pushes the edges far away, so no bounce can change a direction before the split or while it
    // is measured.
    camera->orthographicSize = 100;
    auto* blades = MakeBlades(PowerupLevel::Evolution, 1, 1);
    blades->SetCamera(camera);
    // Fetched before the effect runs, because _echoBlades is empty once the blades have split.
    platform::Transform* first = blades->_echoBlades[0]->transform();
    auto effect = blades->DisplayPowerUpEffect({});
    Advance(1.95);
    EXPECT_EQ(blades->transform()->childCount(), 1);
    Advance(0.1);
    // The split falls between 1.95 and 2.05 seconds and adds three blades to the one already
    // there.
    ASSERT_EQ(blades->transform()->childCount(), 4);
    EXPECT_TRUE(blades->_echoBlades.empty());
    std::vector<platform::Vector3> before;
    // Positions before and after one 0.1 second step give each blade's velocity as difference /
    // 0.1.
    for (int i = 0; i < 4; ++i) before.push_back(blades->transform()->GetChild(i)->localPosition());
    runtime.Step(0.1);
    // Listed in child order, the original blade first. Normalizing gives every blade the same
    // speed of 1, whatever the length of its raw direction: (-1, 1.1) moves as fast as (1, 1).
    const platform::Vector2 expected[] = {platform::Vector2{1, -1}.normalized(), platform::Vector2{1, 1}.normalized(),
                                          platform::Vector2{-1, 1.1f}.normalized(), platform::Vector2{1, -0.9f}.normalized()};
    for (int i = 0; i < 4; ++i) {
        const platform::Vector3 now = blades->transform()->GetChild(i)->localPosition();
        EXPECT_NEAR((now.x - before[i].x) / 0.1f, expected[i].x, 1e-4) << i;
        EXPECT_NEAR((now.y - before[i].y) / 0.1f, expected[i].y, 1e-4) << i;
    }
    // The original blade keeps its place as first child, which is what ties expected[0] to it.
    EXPECT_EQ(blades->transform()->GetChild(0), first);
    Finish(blades->gameObject());
}

}  // namespace

}  // namespace quorvex::tests::PowerupRocketsAndBladesTest
