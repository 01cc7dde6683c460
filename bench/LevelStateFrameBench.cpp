// One level frame with the level state's loop racing its nine waits, over a scene of 300 moving
// enemies and 100 moving bullets; beside it the floor: the same frame of the gameplay run loop
// alone (started straight on the same system, no level state), over the same scene. Both stand on
// the level-state tests' world, so the fakes, the HUD and the game manager are the tests' own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/log/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include "../tests/src/Level/Screens/States/OverlayFixture.cpp"
#include "../tests/src/Level/State/LevelStateFixture.cpp"
#include "support/AllocationCounter.h"

namespace {

using namespace quorvex;

constexpr int FRAMES = 600;
constexpr int ENEMIES = 300;
constexpr int BULLETS = 100;

// Enemies circle the player, bullets fly out and wrap: a position write each update.
class Mover final : public platform::Component {
public:
    int index = 0;
    bool bullet = false;

protected:
    void OnUpdate() override {
        ++_t;
        const float fi = static_cast<float>(index), ft = static_cast<float>(_t);
        float x, y;
        if (bullet) {
            const float angle = fi * 0.0628f;
            const float along = std::fmod(ft * 0.2f + fi * 0.05f, 12.0f);
            x = along * std::cos(angle);
            y = along * std::sin(angle);
        } else {
            const float angle = fi * 0.0209f + ft * 0.01f;
            const float radius = 3.0f + 6.0f * (0.5f + 0.5f * std::sin(ft * 0.02f + fi));
            x = radius * std::cos(angle);
            y = radius * std::sin(angle);
        }
        transform()->SetPosition({x, y, 0.0f});
    }

private:
    int _t = 0;
};

void BuildScene() {
    for (int i = 0; i < ENEMIES; ++i) {
        auto* object = platform::GameObject::Create("Enemy");
        object->AddComponent<platform::Body2D>()->freezeRotation = true;
        object->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* mover = object->AddComponent<Mover>();
        mover->index = i;
    }
    for (int i = 0; i < BULLETS; ++i) {
        auto* object = platform::GameObject::Create("Bullet");
        object->AddComponent<platform::Body2D>();
        auto* circle = object->AddComponent<platform::CircleCollider2D>();
        circle->radius = 0.1f;
        circle->isTrigger = true;
        auto* mover = object->AddComponent<Mover>();
        mover->index = i;
        mover->bullet = true;
    }
}

using LevelWorld = levelstatefixtures::LevelStateWorld;

GameStateQuorvexContext FromList() {
    GameStateQuorvexContext context;
    context.runMode = QuorvexRunMode::FromLevelList;
    context.currentChapter = 2;
    return context;
}

void Measure(benchmark::State& state, LevelWorld& world) {
    int64_t frames = 0;
    int64_t allocated = 0;
    for (auto _ : state) {
        const int64_t before = bench_support::allocations.load();
        world.Run(FRAMES);
        allocated += bench_support::allocations.load() - before;
        frames += FRAMES;
    }
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    // The level state's race shows in the update phase as nine more waits, less the one of the
    // stand-in root state it replaced.
    state.counters["update_waits"] = static_cast<double>(world.runtime.PendingWaitCount(platform::Phase::Update));
}

void LevelStateFrame(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    LevelWorld world;
    world.SetUp();
    BuildScene();
    world.Switch(FromList());
    if (world.Top() != "GameStateQuorvex" || world.enemies->starts != std::vector<int32_t>{1} || !world.Level()) {
        state.SkipWithError("the level did not reach its loop");
    } else {
        Measure(state, world);
        if (world.Top() != "GameStateQuorvex" || world.waves->current != 1) state.SkipWithError("the level left its loop");
    }
    world.TearDown();
}
BENCHMARK(LevelStateFrame)->Unit(benchmark::kMillisecond);

// The floor: the same gameplay system, fakes, HUD and scene, its run loop started directly.
void RunLoopAloneFrame(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    LevelWorld world;
    world.SetUp();
    BuildScene();
    auto level = std::make_shared<LevelRelatedData>();
    level->currentChapter = 2;
    auto result = world.gameplay->PlayNewLevel(std::make_shared<PlayerRelatedData>(), level,
                                               std::make_shared<PowerupRelatedData>(), "bench", world.gear.equipped, {});
    world.Run(45);
    if (!world.Level()) {
        state.SkipWithError("the run loop did not start");
    } else {
        Measure(state, world);
        if (result->result != LevelResult::Undefined) state.SkipWithError("the run ended");
    }
    world.TearDown();
}
BENCHMARK(RunLoopAloneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
