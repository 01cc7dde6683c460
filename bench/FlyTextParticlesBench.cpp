/*
 * Times one frame of a scene that keeps 500 fly texts and 2,000 particles in flight, and beside it
 * a bare loop that moves as many points. The scene fills its templates and configurations, builds
 * the two systems from them, emits everything and steps the runtime through a warm-up, all before
 * timing starts. Both cases report the same number of points, so their times can be set side by
 * side.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FlyText/FlyTextSystem.h"
#include "GameParticles/GameParticleControllerFlyToUI.h"
#include "GameParticles/GameParticleSystem.h"
#include "platform/math/Vector3.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace quorvex;

constexpr int FlyTexts = 500;
constexpr int Particles = 2000;
constexpr double Frame = 1.0 / 60.0;

// 500 texts in flight and 2,000 particles flying to a counter, all alive for the whole run.
struct Scene {
    // Declared first, so it is built before and destroyed after the other members, the two systems
    // and the task handles included.
    platform::Runtime runtime;
    std::shared_ptr<platform::GameObject> textTemplate = platform::GameObject::CreateDetached("FlyText");
    std::shared_ptr<platform::AnimatorController> animation = std::make_shared<platform::AnimatorController>();
    std::shared_ptr<platform::GameObject> coinsTemplate = platform::GameObject::CreateDetached("Coins");
    FlyTextTextControllerConfiguration text;
    FlyTextFeatureConfiguration feature;
    GameParticleConfiguration particles;
    std::unique_ptr<MetagameFlyTextSystem> flyTexts;
    std::unique_ptr<GameParticleSystem> particleSystem;
    std::vector<platform::Task<>> running;

    Scene() {
        auto* view = textTemplate->AddComponent<FlyTextView>();
        view->_textLabel = textTemplate->AddComponent<platform::TextLabel>();
        auto* animator = textTemplate->AddComponent<platform::Animator>();
        platform::AnimatorLayerData layer;
        layer.states = {{"Fly", 1e6f, false}};
        animation->layers = {layer};
        animator->SetController(animation.get());
        view->_animator = animator;
        text.viewTemplate = textTemplate.get();
        // The feature is given the address of the sibling member text, which is declared above
        // flyTexts and so outlives it.
        feature.configurations = {{FlyTextControllerType::Text, &text}};
        flyTexts = std::make_unique<MetagameFlyTextSystem>(feature);

        auto* system = coinsTemplate->AddComponent<platform::ParticleSystem>();
        // The warm-up at the end of the constructor steps 2,001 frames of 1/60, about 33 seconds,
        // so the lifetime must be far longer or the first particles would expire while later ones
        // are still being emitted.
        system->main.startLifetime = 1e6f;
        system->main.startSpeed = 0.0f;
        // The cap equals the size of the burst emitted below, so the whole burst fits.
        system->main.maxParticles = Particles;
        system->main.simulationSpace = platform::ParticleSimulationSpace::World;
        system->emission.enabled = false;
        system->shape.enabled = false;
        coinsTemplate->AddComponent<GameParticleControllerFlyToUI>()->_particleSystem = system;
        particles.controllerPrefabs.Set(ParticleClip::ResourceToCoins, coinsTemplate.get());
        particles.resourceToCoins.translateX = platform::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
        particles.resourceToCoins.translateY = particles.resourceToCoins.translateX;
        particleSystem = std::make_unique<GameParticleSystem>(particles);
        particleSystem->SetTarget({100, 200, 0}, ParticleClip::ResourceToCoins, std::nullopt, {});

        for (int i = 0; i < FlyTexts; ++i) {
            FlyTextEmissionData data;
            data.position = {static_cast<float>(i), 0, 0};
            data.text = "+<amount>";
            data.amount = i;
            running.push_back(flyTexts->EmitFlyText(data, {}));
        }
        ParticleEmissionData burst;
        burst.particleNo = Particles;
        running.push_back(particleSystem->EmitParticles(burst, ParticleClip::ResourceToCoins, std::nullopt, {}));
        // Each particle is followed by a pause of at least a frame.
        for (int i = 0; i <= Particles; ++i) runtime.Step(Frame);
    }

    ~Scene() {
        // Both systems are disposed and one more frame is stepped while the templates,
        // configurations and runtime still exist; the members are destroyed only after this body.
        particleSystem->Dispose();
        flyTexts->Dispose();
        runtime.Step(Frame);
    }
};

void BM_FlyTextsAndParticlesFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.runtime.Step(Frame);
    state.counters["points"] = FlyTexts + Particles;
}
BENCHMARK(BM_FlyTextsAndParticlesFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same number of points moved towards a goal in a plain loop.
void BM_PlainPointLoopFloor(benchmark::State& state) {
    std::vector<platform::Vector3> points(FlyTexts + Particles);
    std::vector<platform::Vector3> starts(points.size());
    for (size_t i = 0; i < points.size(); ++i) starts[i] = {static_cast<float>(i), 0, 0};
    const platform::Vector3 goal{100, 200, 0};
    float t = 0;
    for (auto _ : state) {
        // Progress climbs by 0.001 an iteration and restarts at 0 once it reaches 1, so a sweep
        // takes about a thousand iterations.
        t = t >= 1 ? 0 : t + 0.001f;
        for (size_t i = 0; i < points.size(); ++i) {
            // Interpolates from the start, not from the last position: point 0 at t = 0.5 lands on
            // x = 50, y = 100. Its z is carried over unchanged.
            points[i] = {starts[i].x + (goal.x - starts[i].x) * t, starts[i].y + (goal.y - starts[i].y) * t, points[i].z};
        }
        // Exposing the buffer and then clobbering memory forces the compiler to perform the
        // writes, which nothing else reads.
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_PlainPointLoopFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
