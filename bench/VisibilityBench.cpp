#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VisibilityPass.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace {

// A level's view: a gameplay camera and a UI camera over a field of sprites, a steady share of
// them in view, with as many plain objects again (spawners, triggers) that draw nothing.
struct SpriteField {
    platform::Runtime runtime;
    std::shared_ptr<platform::Sprite> sprite = std::make_shared<platform::Sprite>("enemy", platform::Rect{0, 0, 64, 64});
    std::vector<platform::SpriteRenderer*> renderers;

    explicit SpriteField(int count) {
        auto* gameplay = platform::GameObject::Create("Gameplay")->AddComponent<platform::Camera>();
        gameplay->transform()->SetPosition({0, 0, -10});
        gameplay->orthographicSize = 8.0f;
        gameplay->gameObject()->tag = "MainCamera";
        auto* ui = platform::GameObject::Create("UI")->AddComponent<platform::Camera>();
        ui->transform()->SetPosition({1000, 0, -10});
        ui->cullingMask = 1 << 5;
        ui->depth = 1;
        for (int i = 0; i < count; ++i) {
            platform::GameObject::Create("Prop" + std::to_string(i));
            auto* object = platform::GameObject::Create("Sprite" + std::to_string(i));
            object->transform()->SetPosition(Place(i));
            auto* renderer = object->AddComponent<platform::SpriteRenderer>();
            renderer->sprite = sprite.get();
            renderers.push_back(renderer);
        }
        runtime.Step();
    }

    // A spiral out from the view's centre, so the share in view holds at every count.
    static platform::Vector3 Place(int i) {
        const float turn = static_cast<float>(i) * 2.39996f;
        const float radius = 14.0f * static_cast<float>((i * 7919) % 1000) / 1000.0f;
        return {radius * std::cos(turn), radius * std::sin(turn), 0.0f};
    }
};

void PerRenderer(benchmark::State& state, int64_t count) {
    state.counters["per_renderer"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The frame's visibility check: every renderer against both cameras' views.
void Visibility(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SpriteField field(count);
    auto& pass = platform::VisibilityPass::Current();
    for (auto _ : state) pass.Run();
    int visible = 0;
    for (auto* renderer : field.renderers) visible += renderer->isVisible() ? 1 : 0;
    state.counters["in_view"] = static_cast<double>(visible) / count;
    PerRenderer(state, count);
}
BENCHMARK(Visibility)->Arg(150)->Arg(300)->Arg(600)->Arg(1200);

// Floor: a plain loop over as many boxes, kept in an array, against the same two views.
void PlainLoopFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SpriteField field(count);
    std::vector<platform::Bounds> boxes;
    for (auto* renderer : field.renderers) boxes.push_back(renderer->bounds());
    std::vector<platform::Camera::View> views;
    for (platform::Camera* camera : platform::Camera::allCameras()) views.push_back(camera->view());
    std::vector<char> seen(boxes.size());
    for (auto _ : state) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            bool any = false;
            for (const auto& view : views) {
                if ((view.cullingMask & 1) != 0 && view.Sees(boxes[i])) {
                    any = true;
                    break;
                }
            }
            seen[i] = any;
        }
        benchmark::DoNotOptimize(seen.data());
    }
    PerRenderer(state, count);
}
BENCHMARK(PlainLoopFloor)->Arg(150)->Arg(300)->Arg(600)->Arg(1200);

// The whole frame with the same scene, for scale: the visibility check is one part of it.
void FrameWithSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SpriteField field(count);
    for (auto _ : state) field.runtime.Step();
    PerRenderer(state, count);
}
BENCHMARK(FrameWithSprites)->Arg(150)->Arg(300)->Arg(600)->Arg(1200);

}  // namespace
