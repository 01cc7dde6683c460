/*
 * Tests the particle component inside a running scene, where the runtime's steps drive it. One
 * test covers the choice between game time and real time and how stopping and playing reach child
 * systems. The other follows a hit from the overlap query, through the system, to the handler on
 * the same object.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/render/IParticleHitHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace quorvex::tests::ParticleSystemTest {

namespace {

struct HitCounter : Component, IParticleHitHandler {
    std::vector<std::string> hits;
    void OnParticleHit(GameObject* other) override { hits.push_back(other->name); }
};

// Automatic emission is off and the particles stand still for one second, so counts and positions
// depend only on the tests' own Emit calls.
ParticleSystem* MakeSystem(GameObject* object) {
    auto* system = object->AddComponent<ParticleSystem>();
    system->emission.enabled = false;
    system->main.startSpeed = 0.0f;
    system->main.startLifetime = 1.0f;
    return system;
}

}  // namespace

TEST(ParticleSystem, SimulatesOnItsClockAndStopsWithItsChildren) {
    Runtime runtime;
    auto* parent = GameObject::Create("Burst");
    auto* system = MakeSystem(parent);
    auto* child = GameObject::Create("Sparks");
    child->transform()->SetParent(parent->transform());
    auto* sparks = MakeSystem(child);
    sparks->main.useUnscaledTime = true;
    EXPECT_TRUE(system->isPlaying()) << "plays on creation";

    system->Emit(1);
    sparks->Emit(1);
    runtime.SetTimeScale(0.0f);
    // Two steps of 0.5 make up the one-second lifetime, so the unscaled child loses its particle
    // while the parent, at scale 0, does not age.
    runtime.Step(0.5);
    runtime.Step(0.5);
    EXPECT_EQ(system->particleCount(), 1) << "game time stands still";
    EXPECT_EQ(sparks->particleCount(), 0) << "real time goes on";

    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(sparks->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    // False leaves the children out, so the sparks stay stopped, whereas the Stop above passed
    // true and reached them.
    system->Play(false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST(ParticleSystem, HitsReachTheHandlersOfItsObjectOncePerEnteringPair) {
    Runtime runtime;
    auto* wall = GameObject::Create("Wall");
    // The wall is found only beyond x 4. The particles sit at local 0 under an object at x 5, so a
    // query with local positions would miss it.
    ParticleSystem::SetOverlapQuery([wall](Vector2 point, float, int32_t) {
        return point.x > 4.0f ? std::vector<GameObject*>{wall} : std::vector<GameObject*>{};
    });
    auto* object = GameObject::Create("Flames");
    object->transform()->SetPosition({5, 0, 0});
    auto* system = MakeSystem(object);
    system->collision.enabled = true;
    auto* counter = object->AddComponent<HitCounter>();
    system->Emit(2);
    runtime.Step();
    runtime.Step();
    // Two particles entering one wall make two hits; the second step finds the same pairs and adds
    // none.
    EXPECT_EQ(counter->hits, (std::vector<std::string>{"Wall", "Wall"})) << "local particles are tested at world positions";
    // The query is static and holds a pointer to this test's wall, so it must not outlast the
    // test.
    ParticleSystem::SetOverlapQuery(nullptr);
}

}  // namespace quorvex::tests::ParticleSystemTest
