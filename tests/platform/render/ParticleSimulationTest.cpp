/*
 * Tests the particle simulation on its own, without a runtime or game objects: emission, ageing,
 * reading and writing particles, custom data and collision hits. Most tests start from Burst, add
 * particles by Emit and advance time by calling Simulate themselves. Particles are told apart by
 * their random seeds, which lets a test see which ones survived and in what order.
 */
#include "platform/render/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace quorvex::tests::ParticleSimulationTest {

namespace {

// With emission off, particles come only from explicit Emit calls, and with no speed they stay
// where they were placed. They live for one second.
ParticleSimulation Burst() {
    ParticleSimulation system;
    system.emission.enabled = false;
    system.main.startLifetime = 1.0f;
    system.main.startSpeed = 0.0f;
    return system;
}

// Listed in the order of the particles, so comparing two lists checks both identity and order.
std::vector<uint32_t> Seeds(const ParticleSimulation& system) {
    std::vector<uint32_t> seeds;
    for (const auto& p : system.particles()) seeds.push_back(p.randomSeed);
    return seeds;
}

}  // namespace

TEST(ParticleSimulation, NewestIsLastAndEmitPlacementPlacesIt) {
    auto system = Burst();
    system.shape.shapeType = ParticleShapeType::Circle;
    system.shape.radius = 2.0f;
    system.Emit(2);
    // With false the shape is ignored and the particle sits exactly at the position. With true,
    // below, the circle of radius 2 is laid around that position.
    system.Emit(EmitPlacement{{5, 6, 0}, false}, 1);
    ASSERT_EQ(system.particleCount(), 3);
    EXPECT_EQ(system.particles().back().position, (Vector3{5, 6, 0}));
    system.Emit(EmitPlacement{{5, 6, 0}, true}, 1);
    const Vector3 offset = system.particles().back().position - Vector3{5, 6, 0};
    EXPECT_LE(offset.magnitude(), 2.0f) << "the shape spreads around the given position";
    EXPECT_GT(Seeds(system)[3], Seeds(system)[2]);
}

TEST(ParticleSimulation, ShortenedLifetimeRemovesTheParticleAtTheNextStepKeepingOrder) {
    auto system = Burst();
    system.Emit(3);
    std::vector<Particle> buffer(system.main.maxParticles);
    const int n = system.GetParticles(buffer);
    ASSERT_EQ(n, 3);
    const auto before = Seeds(system);
    buffer[1].remainingLifetime = 0.0f;
    // Writing back a lifetime of zero removes nothing by itself; the next Simulate drops the
    // particle and closes the gap, leaving the first and third.
    system.SetParticles(buffer, n);
    EXPECT_EQ(system.particleCount(), 3) << "still there until the next step";
    system.Simulate(1.0f / 60.0f);
    EXPECT_EQ(Seeds(system), (std::vector<uint32_t>{before[0], before[2]}));
}

TEST(ParticleSimulation, CustomDataRoundTripsAndFollowsItsParticle) {
    auto system = Burst();
    system.Emit(3);
    std::vector<Vector4> data;
    ASSERT_EQ(system.GetCustomData(data), 3);
    // Only entries 0 and 2 are filled in. When particle 0 dies, the untouched zeros of particle 1
    // move to index 0 and the values of particle 2 to index 1, so data stays with its particle
    // rather than its index.
    data[0] = {1, 2, 3, 4};
    data[2] = {-9999, -9999, -9999, 0.5f};
    system.SetCustomData(data);
    std::vector<Particle> buffer(3);
    system.GetParticles(buffer);
    buffer[0].remainingLifetime = 0.0f;
    system.SetParticles(buffer);
    system.Simulate(0.1f);
    system.GetCustomData(data);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0], (Vector4{0, 0, 0, 0}));
    EXPECT_EQ(data[1], (Vector4{-9999, -9999, -9999, 0.5f}));
}

TEST(ParticleSimulation, EmitsByRateAndANonLoopingSystemEnds) {
    ParticleSimulation system;
    system.main.loop = false;
    system.main.duration = 1.0f;
    system.main.startLifetime = 0.5f;
    system.emission.rateOverTime = 4.0f;
    system.Play();
    // Four per second is one particle per quarter-second step. After four steps the one-second
    // duration is over and emission ends, but the last two particles need two more steps to live
    // out their 0.5 seconds.
    for (int i = 0; i < 4; ++i) system.Simulate(0.25f);
    EXPECT_EQ(system.particleCount(), 2) << "four emitted, the first two lived out";
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "its particles still live";
    system.Simulate(0.25f);
    system.Simulate(0.25f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
}

TEST(ParticleSimulation, StopPauseAndClear) {
    auto system = Burst();
    system.Play();
    system.Emit(2);
    system.Pause();
    // Five times the particles' lifetime, so they can only survive because the system is paused.
    system.Simulate(5.0f);
    EXPECT_TRUE(system.isPaused());
    EXPECT_EQ(system.particleCount(), 2) << "paused particles do not age";
    system.Play();
    system.Stop();
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(system.particleCount(), 2) << "stop lets particles live out";
    system.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST(ParticleSimulation, CollisionReportsEachEnteringPairOnce) {
    auto system = Burst();
    system.collision.enabled = true;
    system.Emit(EmitPlacement{{0, 0, 0}}, 1);
    system.Emit(EmitPlacement{{10, 0, 0}}, 1);
    std::vector<uintptr_t> nearOrigin{7};
    // Captures nearOrigin by reference, so assigning to it changes what later Collide calls find.
    // The particle at x 10 touches nothing.
    auto query = [&](Vector3 p, float, int32_t) { return p.x < 5 ? nearOrigin : std::vector<uintptr_t>{}; };
    auto hits = system.Collide(query);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, 7u);
    EXPECT_EQ(hits[0].particleSeed, system.particles()[0].randomSeed);
    EXPECT_TRUE(system.Collide(query).empty()) << "still touching: no new hit";
    nearOrigin = {};
    // The result is not needed, but the call is: it lets the system notice that the pair has
    // separated. Without it the next call would still see the same contact and report no hit.
    system.Collide(query);
    nearOrigin = {7};
    EXPECT_EQ(system.Collide(query).size(), 1u) << "leaving and entering again hits again";
}

}  // namespace quorvex::tests::ParticleSimulationTest
