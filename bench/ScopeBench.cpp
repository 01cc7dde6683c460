#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Container.h"

namespace {

struct Service {
    int value = 0;
};

// N live child scopes under one root, each resolving one singleton, then the root disposed: the
// per-child cost must not grow with N.
void BM_LiveChildScopes(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        auto root = platform::Container::Build(nullptr);
        std::vector<std::shared_ptr<platform::Container>> children;
        children.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            children.push_back(root->CreateChild([](platform::ContainerBuilder& b) {
                b.Register<Service>(platform::Lifetime::Singleton, [](platform::IObjectResolver&) {
                     return std::make_shared<Service>();
                 }).AsSelf();
            }));
            benchmark::DoNotOptimize(children.back()->Resolve<Service>()->value);
        }
        root->Dispose();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LiveChildScopes)->RangeMultiplier(8)->Range(1250, 80000)->Unit(benchmark::kMillisecond);

// Create and dispose one child at a time under a root that keeps a thousand live ones.
void BM_ChildScopeCycle(benchmark::State& state) {
    auto root = platform::Container::Build(nullptr);
    std::vector<std::shared_ptr<platform::Container>> kept;
    for (int i = 0; i < 1000; ++i) kept.push_back(root->CreateChild(nullptr));
    for (auto _ : state) root->CreateChild(nullptr)->Dispose();
    benchmark::DoNotOptimize(root->childCount());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChildScopeCycle);

// The floor: the same number of bare shared objects, each holding a callback as a registration
// does, made and released.
void BM_PlainSharedObjects(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    struct Holder {
        std::function<std::shared_ptr<Service>()> factory;
        std::shared_ptr<Service> instance;
    };
    for (auto _ : state) {
        std::vector<std::shared_ptr<Holder>> holders;
        holders.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            auto holder = std::make_shared<Holder>();
            holder->factory = [] { return std::make_shared<Service>(); };
            holder->instance = holder->factory();
            benchmark::DoNotOptimize(holder->instance->value);
            holders.push_back(std::move(holder));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainSharedObjects)->RangeMultiplier(8)->Range(1250, 80000)->Unit(benchmark::kMillisecond);

}  // namespace
