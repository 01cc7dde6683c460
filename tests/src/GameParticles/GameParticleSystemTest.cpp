/*
 * Plays particle emissions through GameParticleSystem in fixed 0.1 s steps and checks births,
 * flight, deaths and how each emission's task ends. Controllers are cloned from templates: static
 * ones when the system is built, dynamic ones through AddController under a clip and an optional
 * id. SetTarget has to come before EmitParticles, since it also tells the controller which clip's
 * parameters to use. Problems found while emitting arrive as a faulted task, whereas Stop and
 * SetTarget throw directly for an unknown key.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameParticles/GameParticleControllerFlyToUI.h"
#include "GameParticles/GameParticleSystem.h"
#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::GameParticleSystemTest {

using platform::TaskStatus;
using platform::Vector3;

namespace {

// Builds a template whose particles do nothing by themselves: no automatic emission, no shape and
// no start speed. They appear only when the controller emits them, and stay put until it moves
// them.
std::shared_ptr<platform::GameObject> MakeTemplate(const std::string& name, bool dynamic) {
    auto object = platform::GameObject::CreateDetached(name);
    auto* system = object->AddComponent<platform::ParticleSystem>();
    system->main.startLifetime = 1.0f;
    system->main.startSpeed = 0.0f;
    system->main.maxParticles = 100;
    system->main.simulationSpace = platform::ParticleSimulationSpace::World;
    system->emission.enabled = false;
    system->shape.enabled = false;
    auto* controller = object->AddComponent<GameParticleControllerFlyToUI>();
    controller->_particleSystem = system;
    // A dynamic template is skipped at start-up and waits for AddController.
    controller->_isDynamic = dynamic;
    return object;
}

// Coins (made at start-up) and gems (dynamic) whose particles live 1 s, burst for half of it and
// then fly straight to the target; stepped at 0.1 s.
struct GameParticleSystemTest : ::testing::Test {
    platform::Runtime runtime;
    // The configuration holds raw pointers to both templates, so the fixture keeps them alive.
    std::shared_ptr<platform::GameObject> coins = MakeTemplate("Coins", false);
    std::shared_ptr<platform::GameObject> gems = MakeTemplate("Gems", true);
    GameParticleConfiguration config;
    int births = 0, deaths = 0, finished = 0;

    GameParticleSystemTest() {
        config.controllerPrefabs.Set(ParticleClip::ResourceToCoins, coins.get());
        config.controllerPrefabs.Set(ParticleClip::ResourceToGems, gems.get());
        // Shares the coins template with ResourceToCoins, yet each clip gets a controller of its
        // own.
        config.controllerPrefabs.Set(ParticleClip::StartToCoins, coins.get());
        for (auto* params : {&config.resourceToCoins, &config.resourceToGems, &config.startToCoinsParams}) {
            // A straight line from (0, 0) to (1, 1): the share of the path covered equals the
            // share of the flight time used.
            params->translateX = platform::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
            params->translateY = params->translateX;
            // With a lifetime of 1 s this leaves 0.5 s of flight. A particle 0.6 s old has used
            // (0.6 - 0.5) / 0.5 = 20% of it.
            params->explosionSimulationTime = 0.5f;
            params->particlesSpawnDelay = 0.1f;
        }
    }

    ParticleEmissionData Emission(int32_t count) {
        ParticleEmissionData data;
        data.from = {0, 0, 0};
        data.particleNo = count;
        data.particleBirthCallback = [this] { ++births; };
        data.particleDeathCallback = [this] { ++deaths; };
        data.particleFinishedCallback = [this] { ++finished; };
        return data;
    }

    static GameParticleControllerFlyToUI& Controller(GameParticleSystem& system, ParticleClip clip,
                                                     const ParticleClipId& id = std::nullopt) {
        // The cast is to a reference, so a controller of another type throws std::bad_cast instead
        // of yielding null.
        return dynamic_cast<GameParticleControllerFlyToUI&>(system.GetParticleController(clip, id));
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.1);
    }
};

}  // namespace

TEST_F(GameParticleSystemTest, StartUpMakesTheStaticControllersAndAddingMakesTheDynamicOnes) {
    platform::LogCapture log;
    GameParticleSystem system(config);
    EXPECT_EQ(system.controllerCount(), 2u) << "coins under two clips; gems wait for AddController";
    auto& coinController = Controller(system, ParticleClip::ResourceToCoins);
    EXPECT_EQ(coinController.transform()->parent(), system.controllerRoot()->transform());
    EXPECT_EQ(system.controllerRoot()->name, "Game Particle Controllers");
    // Controllers sit at depth 5, which is why a particle emitted from (0, 0, 0) is later expected
    // at (0, 0, 5).
    EXPECT_EQ(coinController.transform()->position().z, 5.0f);

    system.AddController(ParticleClip::ResourceToGems, "a");
    EXPECT_EQ(Controller(system, ParticleClip::ResourceToGems, "a").gameObject()->name, "Gems (a)");
    // Adding the same clip and id again changes nothing. Energy has no template, so it is logged
    // and skipped; the count ends at 2 + 1 = 3.
    system.AddController(ParticleClip::ResourceToGems, "a");
    system.AddController(ParticleClip::ResourceToEnergy, std::nullopt);
    EXPECT_EQ(system.controllerCount(), 3u);
    EXPECT_TRUE(log.Contains("[GameParticleSystemBase] Can't find controller for clip ResourceToEnergy."));
}

TEST_F(GameParticleSystemTest, ARemovedControllerLeavesNoEntryAndCanBeAddedAgain) {
    GameParticleSystem system(config);
    system.AddController(ParticleClip::ResourceToGems, "a");
    platform::ObjectRef<platform::GameObject> removed(Controller(system, ParticleClip::ResourceToGems, "a").gameObject());
    system.RemoveController(ParticleClip::ResourceToGems, "a");
    // The object is destroyed in the step, not in RemoveController itself.
    runtime.Step(0.1);
    EXPECT_TRUE(removed.IsNull());
    EXPECT_EQ(system.controllerCount(), 2u);

    // The call returns normally; the missing controller shows only in the task's status, and
    // GetResult rethrows it.
    auto emission = system.EmitParticles(Emission(1), ParticleClip::ResourceToGems, "a", {});
    ASSERT_EQ(emission.Status(), TaskStatus::Faulted);
    try {
        emission.GetResult();
        FAIL();
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "[GameParticleSystem] No controller available for the given clip type. "
                                   "Clip type given = ResourceToGems - a!");
    }
    system.AddController(ParticleClip::ResourceToGems, "a");
    EXPECT_EQ(system.controllerCount(), 3u);
}

TEST_F(GameParticleSystemTest, ParticlesBurstThenFlyToTheTargetAndReportBirthDeathAndEnd) {
    GameParticleSystem system(config);
    system.SetTarget({10, 20, 0}, ParticleClip::ResourceToCoins, std::nullopt, {1, 1, 0});
    auto& controller = Controller(system, ParticleClip::ResourceToCoins);
    auto emission = system.EmitParticles(Emission(3), ParticleClip::ResourceToCoins, std::nullopt, {});
    // The first particle is born inside EmitParticles, before any step.
    EXPECT_EQ(births, 1) << "one particle, then a pause of 0.1 s before each next";
    Steps(2);
    EXPECT_EQ(births, 3);

    // A reference to the live list, so the checks below see each step's changes without fetching
    // it again.
    auto& particles = controller._particleSystem.Get()->particles();
    ASSERT_EQ(particles.size(), 3u);
    EXPECT_EQ(particles[0].position, (Vector3{0, 0, 5})) << "still in its burst";
    // Frame 7's pass, before that frame's simulation, saw the first particle 0.6 s old: 20% of its
    // flight from where its burst left it to the target plus offset.
    Steps(5);
    // The goal is the target (10, 20) plus the offset (1, 1), so x should be 11 * 0.2 = 2.2 and y
    // 21 * 0.2 = 4.2.
    EXPECT_NEAR(particles[0].position.x, 11 * 0.2f, 1e-3);
    EXPECT_NEAR(particles[0].position.y, 21 * 0.2f, 1e-3);
    EXPECT_EQ(deaths, 0);

    int frames = 0;
    // The cap of 20 frames turns an emission that never ends into a failed check instead of a
    // hang.
    while (!emission.IsCompleted() && frames++ < 20) {
        if (!particles.empty()) {
            EXPECT_LE(particles[0].position.x, 11.0f + 1e-3f) << "never beyond the goal";
        }
        runtime.Step(0.1);
    }
    EXPECT_EQ(emission.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(deaths, 3);
    // Called once for the whole emission, while births and deaths are reported for each particle.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(particles.empty());
}

TEST_F(GameParticleSystemTest, ALiveTargetThatFailsFallsBackToTheFixedOne) {
    GameParticleSystem system(config);
    system.SetTarget({10, 0, 0}, ParticleClip::ResourceToCoins, std::nullopt, {});
    bool fail = false;
    // The live target takes precedence over the fixed one set above. The flag is captured by
    // reference, so the test can make the callback fail in mid-flight.
    system.SetLiveTarget(
        [&]() -> Vector3 {
            if (fail) throw platform::InvalidOperationException();
            return {-10, 0, 0};
        },
        ParticleClip::ResourceToCoins, std::nullopt, {});
    auto emission = system.EmitParticles(Emission(1), ParticleClip::ResourceToCoins, std::nullopt, {});
    auto& particles = Controller(system, ParticleClip::ResourceToCoins)._particleSystem.Get()->particles();
    // After eight steps the burst is over and the particle is under way towards x = -10.
    Steps(8);
    EXPECT_LT(particles[0].position.x, 0.0f);
    fail = true;
    // The exception stays inside the system, and the same step already aims at the fixed (10, 0,
    // 0), which brings x above 0.
    runtime.Step(0.1);
    EXPECT_GT(particles[0].position.x, 0.0f);
    Steps(10);
    EXPECT_EQ(emission.Status(), TaskStatus::Succeeded);
}

TEST_F(GameParticleSystemTest, TheClipDecidesHowManyParticlesAreEmitted) {
    config.startToCoinsParams.particlesAmount = 4;
    config.resourceToGems.useCurveSpawnDelay = true;
    config.resourceToGems.maximumParticlesSpawned = 2;
    config.resourceToGems.customSpawnDelay = platform::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    struct Case {
        ParticleClip clip;
        int32_t asked;
        int births;
        int framesToLastBirth;
    };
    // Coins emit what was asked. StartToCoins takes its own amount, 4 instead of 9, with the last
    // birth after three pauses. Gems are capped at 2 of 5. A request for 0 still succeeds, without
    // a birth.
    const Case cases[] = {
        {ParticleClip::ResourceToCoins, 2, 2, 1},
        {ParticleClip::StartToCoins, 9, 4, 3},
        {ParticleClip::ResourceToGems, 5, 2, 5},  // the curve's pause at 1 - 1/2 is 0.5 s
        {ParticleClip::ResourceToCoins, 0, 0, 0},
    };
    for (const auto& c : cases) {
        GameParticleSystem system(config);
        system.AddController(ParticleClip::ResourceToGems, std::nullopt);
        system.SetTarget({}, c.clip, std::nullopt, {});
        births = 0;
        auto emission = system.EmitParticles(Emission(c.asked), c.clip, std::nullopt, {});
        int frames = 0;
        // Stops at the frame of the last expected birth, or at 20 if it never comes.
        while (births < c.births && frames < 20) {
            runtime.Step(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToLastBirth) << ToString(c.clip);
        // Runs on well past the last birth, so surplus particles would show up in the count.
        Steps(20);
        EXPECT_EQ(births, c.births) << ToString(c.clip);
        EXPECT_EQ(emission.Status(), TaskStatus::Succeeded);
        system.Dispose();
    }
}

TEST_F(GameParticleSystemTest, AClipWithoutParametersFailsTheEmissionBeforeAnyParticle) {
    config.controllerPrefabs.Set(ParticleClip::CollectToCoins, coins.get());
    GameParticleSystem system(config);
    // Gives this controller its clip, so its error names CollectToCoins. The clip has a template
    // but no parameters.
    system.SetTarget({}, ParticleClip::CollectToCoins, std::nullopt, {});
    // Coins never got a target, so its controller has no clip.
    for (auto [clip, message] : {std::pair{ParticleClip::ResourceToCoins,
                                           "[MetagameParticleControllerFlyToUI] Could not find parameter of type 0"},
                                 std::pair{ParticleClip::CollectToCoins,
                                           "[MetagameParticleControllerFlyToUI] Could not find parameter of type "
                                           "CollectToCoins"}}) {
        auto emission = system.EmitParticles(Emission(3), clip, std::nullopt, {});
        ASSERT_EQ(emission.Status(), TaskStatus::Faulted);
        try {
            emission.GetResult();
            FAIL();
        } catch (const platform::ArgumentOutOfRangeException& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // Births start inside EmitParticles, so a count of 0 shows the parameters are looked up before
    // the first particle.
    EXPECT_EQ(births, 0);
}

TEST_F(GameParticleSystemTest, CancellingOrDisposingEndsTheEmissionQuietlyAndDropsPendingDeaths) {
    for (bool dispose : {false, true}) {
        // Both passes share the fixture's counters, so they are reset for each.
        births = deaths = finished = 0;
        GameParticleSystem system(config);
        system.SetTarget({}, ParticleClip::ResourceToCoins, std::nullopt, {});
        platform::CancellationTokenSource source;
        auto emission = system.EmitParticles(Emission(5), ParticleClip::ResourceToCoins, std::nullopt, source.Token());
        // One birth at the call and one in each step make 3; the other two particles are still
        // waiting.
        Steps(2);
        platform::ObjectRef<platform::GameObject> root(system.controllerRoot());
        if (dispose) system.Dispose();
        else source.Cancel();
        // Two more seconds would cover the remaining births and all deaths if either were still
        // pending.
        Steps(20);
        // Cancellation ends the emission as succeeded, not as canceled, and without the finished
        // callback.
        EXPECT_EQ(emission.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(births, 3);
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(finished, 0);
        // Only Dispose destroys the controller root; cancelling one emission leaves it standing.
        EXPECT_EQ(root.IsNull(), dispose);
        // In the dispose pass this is the second call, so Dispose has to tolerate being repeated.
        system.Dispose();
    }
}

TEST_F(GameParticleSystemTest, StoppingClearsTheParticlesAndAnUnknownKeyIsRefused) {
    GameParticleSystem system(config);
    system.SetTarget({}, ParticleClip::ResourceToCoins, std::nullopt, {});
    auto emission = system.EmitParticles(Emission(2), ParticleClip::ResourceToCoins, std::nullopt, {});
    runtime.Step(0.1);
    system.Stop(ParticleClip::ResourceToCoins, std::nullopt);
    // The particles are gone as soon as Stop returns, with no step in between.
    EXPECT_TRUE(Controller(system, ParticleClip::ResourceToCoins)._particleSystem.Get()->particles().empty());
    EXPECT_THROW(system.Stop(ParticleClip::ResourceToGems, "x"), platform::KeyNotFoundException);
    // For the same unknown key SetTarget throws a different type than Stop, so callers cannot
    // catch both as KeyNotFoundException.
    EXPECT_THROW(system.SetTarget({}, ParticleClip::ResourceToGems, "x", {}), platform::NullReferenceException);
    system.Dispose();
}

}  // namespace quorvex::tests::GameParticleSystemTest
