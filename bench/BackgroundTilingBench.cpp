/*
 * Measures the frame cost of the background controller while a camera runs across an endless map,
 * next to a floor of plain frames with a nearest-tile scan. The set-up builds a background with
 * two tile variants and hands the controller a fixed chapter of the endless type. Both benchmarks
 * then move x by the same amount per frame, step the runtime and report the time per frame.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Level/Interfaces/IChapterConfiguration.h"
#include "Level/Run/Background/QuorvexBackgroundController.h"
#include "Shared/Templates/ObjectReferencesProvider.h"

namespace {

using quorvex::LevelType;

constexpr float kTile = 2;
constexpr int kTilesCrossed = 100;
// The camera crosses one tile per 0.3 s pass: 18 frames at 60 fps.
constexpr int kFramesPerTile = 18;
// 100 tiles at 18 frames each are 1800 frames, 30 s of play at 60 fps.
constexpr int kFrames = kTilesCrossed * kFramesPerTile;
constexpr double kFrame = 1.0 / 60.0;

class EndlessChapters final : public quorvex::IChapterConfiguration {
public:
    std::string GetChapterIdFromZeroBasedIndex(int32_t) const override { return "1-1"; }
    platform::ObjectRef<platform::PostProcessProfile> GetPostProcessProfile(const std::string&) const override { return {}; }
    LevelType GetLevelType(const std::string&) const override { return LevelType::Infinite; }
};

class FirstChapter final : public quorvex::IQuorvexBackgroundController::CurrentChapterHandler {
public:
    quorvex::GetCurrentChapterIndexResponse Invoke(const quorvex::GetCurrentChapterIndexRequest&) override { return {0}; }
};

// Every frame of a level whose camera runs across 100 tiles of an endless map: the tiling passes
// every 0.3 s and the frames between them.
void BM_BackgroundCameraCrossing100Tiles(benchmark::State& state) {
    platform::Runtime runtime;
    auto* node = platform::GameObject::Create("QuorvexBackground");
    auto* background = platform::GameObject::Create("Background");
    background->transform()->SetParent(node->transform(), false);
    auto* list = background->AddComponent<quorvex::ObjectReferencesProvider>();
    // Two variants lie side by side: the second starts at x = 2, one tile width from the first.
    for (float x : {0.0f, kTile}) {
        auto* variant = platform::GameObject::Create("Tile", platform::TransformKind::Rect);
        variant->transform()->SetParent(background->transform(), false);
        static_cast<platform::RectTransform*>(variant->transform())->sizeDelta = {kTile, kTile};
        variant->transform()->SetLocalPosition({x, 0, 0});
        list->_objectReferences.emplace_back(variant);
    }
    auto* camera = platform::GameObject::Create("Camera");
    auto* controller = node->AddComponent<quorvex::QuorvexBackgroundController>();
    controller->SetReferences(std::make_shared<FirstChapter>(), std::make_shared<EndlessChapters>());
    auto loop = platform::SuppressCancellationThrow(controller->InitializeBackgroundController(node, {}));
    controller->SetCameraTransform(camera->transform());
    // Half a second of frames, longer than one 0.3 s pass, keeps the start-up and the first tiling
    // out of the timing.
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);

    // x lives outside the timed loop, so each iteration goes on where the last one ended: the
    // second starts near x = 200.
    float x = 0;
    size_t largest = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            x += kTile / kFramesPerTile;
            camera->transform()->SetPosition({x, 0.3f, 0});
            runtime.Step(kFrame);
            largest = std::max(largest, controller->backgroundTiles().size());
        }
    }
    // kIsRate divides the frame count by the time and kInvert turns that into seconds per frame:
    // 1800 frames in 18 ms show as 10 us.
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["largest_tile_count"] = static_cast<double>(largest);
    controller->StopMapUpdate();
    // One more frame after the stop gives the update loop the chance to end before its objects are
    // destroyed. The camera is no child of the node, so it is destroyed on its own.
    runtime.Step(kFrame);
    platform::Object::DestroyNow(node);
    platform::Object::DestroyNow(camera);
}
BENCHMARK(BM_BackgroundCameraCrossing100Tiles)->Unit(benchmark::kMillisecond);

// Floor: the same frames of a bare frame loop, with the nearest-of-16 scan in plain positions
// that a tiling pass starts with, every frame.
void BM_BareFramesWithAPlainNearestScanFloor(benchmark::State& state) {
    platform::Runtime runtime;
    std::vector<platform::Vector3> tiles;
    // A 4 by 4 grid two units apart: i = 6 lands at (4, 2).
    for (int i = 0; i < 16; ++i) tiles.emplace_back(kTile * static_cast<float>(i % 4), kTile * static_cast<float>(i / 4), 0);
    float x = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            x += kTile / kFramesPerTile;
            size_t nearest = 0;
            float best = INFINITY;
            for (size_t i = 0; i < tiles.size(); ++i) {
                // The remainder keeps the point within the grid's width of 8 as x grows: x = 9 is
                // scanned as 1.
                const float d = std::hypot(tiles[i].x - std::fmod(x, 8.0f), tiles[i].y - 0.3f);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            benchmark::DoNotOptimize(nearest);
            runtime.Step(kFrame);
        }
    }
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareFramesWithAPlainNearestScanFloor)->Unit(benchmark::kMillisecond);

}  // namespace
