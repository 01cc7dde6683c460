/*
 * Times one frame of the damage text controller under a steady load of hits, and beside it a plain
 * loop that does only the number formatting and distance matching. Scene wires up the controller
 * by hand and plays the warm-up in its constructor, so a benchmark that holds a Scene starts from
 * a busy state. A running hit counter picks both spot and value in each benchmark, which keeps the
 * input repeatable without random numbers.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace quorvex;

constexpr int HitsPerFrame = 150;
constexpr int Spots = 40;
constexpr int Frames = 600;
// 120 frames are 2 s, or 2.5 lifetimes of a 0.8 s text. They also send 18000 hits, a whole
// multiple of 40 and 1500, so the measured frames start at spot 0 and value 1, just as the floor
// does.
constexpr int WarmUpFrames = 120;
constexpr double Frame = 1.0 / 60.0;

// Hits spread over 40 spots, more spots than the cap of 30 live texts allows, so merging and
// recycling both run every frame. The pool is warmed up before the measured frames.
struct Scene {
    platform::Runtime runtime;
    // Held here because the controller gets only a raw pointer to it.
    std::shared_ptr<platform::GameObject> textTemplate = platform::GameObject::CreateDetached("DamageText");
    QuorvexDamageFlyTextController* controller = nullptr;
    std::vector<platform::Vector3> spots;
    int hit = 0;

    Scene() {
        auto* view = textTemplate->AddComponent<DamageFlyTextUIComponent>();
        view->_textLabel = textTemplate->AddComponent<platform::TextLabel>();
        auto* owner = platform::GameObject::Create("DamageTexts");
        auto* canvasObject = platform::GameObject::Create("Canvas");
        canvasObject->transform()->SetParent(owner->transform(), false);
        controller = owner->AddComponent<QuorvexDamageFlyTextController>();
        controller->_canvas = canvasObject->AddComponent<platform::Canvas>();
        controller->_flyTextPrefab = textTemplate.get();
        controller->_alphaCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
        controller->_yPositionCurve = platform::AnimationCurve::Linear(0, 0, 1, 0.5f);
        controller->_scaleCurve = platform::AnimationCurve::Constant(0, 1, 1);
        controller->_duration = 0.8f;
        controller->_poolSize = 30;
        auto performance = std::make_shared<QuorvexDamageFlyTextPerformanceConfiguration>();
        performance->positionMergeDistance = 0.3f;
        performance->maxActiveTexts = 30;
        performance->animationUpdateInterval = 0.05f;
        performance->mergeScaleMultiplier = 1.05f;
        performance->enableMerging = true;
        performance->enableActiveLimit = true;
        controller->_performanceConfiguration = performance;
        auto colors = std::make_shared<QuorvexDamageFlyTextColorsConfiguration>();
        colors->flyTextDamageColors = {{0, {1, 1, 1, 1}}, {100, {1, 1, 0, 1}}, {1000, {1, 0, 0, 1}}};
        controller->_damageFlyTextColorsConfiguration = colors;
        // A grid of 8 columns and 5 rows, e.g. i = 13 gives (5, 1). Neighbours are 1 apart, well
        // beyond the merge distance of 0.3.
        for (int i = 0; i < Spots; ++i) spots.push_back({static_cast<float>(i % 8), static_cast<float>(i / 8), 0});
        runtime.Step(Frame);
        for (int i = 0; i < WarmUpFrames; ++i) OneFrame();
    }

    void OneFrame() {
        for (int i = 0; i < HitsPerFrame; ++i, ++hit) {
            // The counter runs on across frames: 150 hits leave off 30 spots further round, so the
            // next frame starts at spot 30, then 20, then 10. Values 1 to 1500 reach all three
            // colour thresholds.
            controller->GetFlyText(spots[static_cast<size_t>(hit % Spots)], std::to_string(1 + hit % 1500), hit % 10 == 0);
        }
        runtime.Step(Frame);
    }
};

void BM_DamageTextsFrame(benchmark::State& state) {
    Scene scene;
    // Read after the constructor's warm-up, so the counter below reports only instances made
    // during measured frames.
    const int warmInstances = scene.controller->CreatedInstanceCount();
    for (auto _ : state) scene.OneFrame();
    state.counters["hitsPerFrame"] = HitsPerFrame;
    state.counters["liveTexts"] = static_cast<double>(scene.controller->ActiveTexts().size());
    state.counters["instancesCreatedAfterWarmUp"] = scene.controller->CreatedInstanceCount() - warmInstances;
}
BENCHMARK(BM_DamageTextsFrame)->Unit(benchmark::kMicrosecond)->Iterations(Frames);

// The floor: the same hits formatted and matched against 30 live spots in a plain loop.
void BM_PlainMergeLoopFloor(benchmark::State& state) {
    std::vector<platform::Vector3> spots;
    for (int i = 0; i < Spots; ++i) spots.push_back({static_cast<float>(i % 8), static_cast<float>(i / 8), 0});
    // Spots 30 to 39 are left out, so a quarter of the hits scan all 30 entries and match none.
    std::vector<platform::Vector3> live(spots.begin(), spots.begin() + 30);
    std::vector<int> sums(live.size());
    int hit = 0;
    for (auto _ : state) {
        for (int i = 0; i < HitsPerFrame; ++i, ++hit) {
            std::string text = std::to_string(1 + hit % 1500);
            int value = std::stoi(text);
            const auto& at = spots[static_cast<size_t>(hit % Spots)];
            for (size_t k = 0; k < live.size(); ++k) {
                // 0.09 is the merge distance 0.3 squared, which spares a square root.
                if ((live[k] - at).sqrMagnitude() <= 0.09f) {
                    sums[k] += value;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(sums.data());
    }
}
BENCHMARK(BM_PlainMergeLoopFloor)->Unit(benchmark::kMicrosecond)->Iterations(Frames);

}  // namespace
