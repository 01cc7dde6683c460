// The merge-all plan of 300 owned headwear of one design, spread over every rarity and tier a
// merge knows (Common to Rare at tier 0, Epic and Legendary at tiers 0-2, Mythical at 0-4), plus
// the equipped one. Beside it the floor: the same records filtered by slot and equipped id into a
// new list, the pass every plan makes before it merges anything.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

#include "Game/GearMerge/GearMergeRules.h"

using namespace quorvex;

namespace {

std::vector<PlayerStateGearData> Inventory() {
    std::vector<std::pair<std::string, int32_t>> kinds = {{"common", 0}, {"uncommon", 0}, {"rare", 0}};
    for (int tier = 0; tier <= 2; ++tier) kinds.emplace_back("epic", tier);
    for (int tier = 0; tier <= 2; ++tier) kinds.emplace_back("legendary", tier);
    for (int tier = 0; tier <= 4; ++tier) kinds.emplace_back("mythical", tier);
    std::vector<PlayerStateGearData> gear;
    for (int i = 0; i < 300; ++i) {
        const auto& [rarity, tier] = kinds[static_cast<size_t>(i) % kinds.size()];
        gear.push_back({"cap-" + std::to_string(i), "cap", rarity, "Headwear", "plant", 1 + i % 10, false, tier});
    }
    gear.push_back({"equipped", "cap", "common", "Headwear", "plant", 1, false, 0});
    return gear;
}

void MergeAllPlan(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    const auto inventory = Inventory();
    size_t created = 0;
    for (auto _ : state) {
        const GearMergePlan plan = GearMergeRules::CalculateMergeAllRecursive(inventory, GearType::Headwear, "equipped");
        created += plan.gearsToCreateMergeAll.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["created"] = static_cast<double>(created) / static_cast<double>(state.iterations());
}
BENCHMARK(MergeAllPlan)->Unit(benchmark::kMicrosecond);

void FloorFilterTheSlot(benchmark::State& state) {
    const auto inventory = Inventory();
    for (auto _ : state) {
        std::vector<PlayerStateGearData> kept;
        for (const auto& gear : inventory) {
            if (gear.gearType == "Headwear" && gear.id != "equipped") kept.push_back(gear);
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(FloorFilterTheSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
