// 10,000 GetCharacterStatRequest cycling through the seven stats the level asks for, with seven
// equipped gear, six found secrets and fifteen owned small skills: nothing is cached, so each
// answer walks the slots, the gear tables, the skills and the secrets again. Beside it the floor:
// the seven equipped records read in place from the profile once per request, the walk no answer
// can skip.
// Both count heap allocations: a level asks for the speed every frame, so an answer should
// allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/DataSourceSelector.h"
#include "DataSource/Remote/DataX/ConfigKindSource.h"
#include "DataSource/Remote/DataX/GearDataScriptableSource.h"
#include "Game/Character/CharacterStatsSystem.h"
#include "support/AllocationCounter.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace {

constexpr int REQUESTS = 10'000;
constexpr PowerupId LEVEL_STATS[] = {PowerupId::Attack, PowerupId::CooldownReduction, PowerupId::MaxHealth, PowerupId::Critical,
                                     PowerupId::Speed,  PowerupId::Armor,             PowerupId::HpRestore};
constexpr const char* SLOT_NAMES[] = {"Headwear", "Eyewear", "Chestwear", "Handwear", "Legwear", "Footwear", "Weapon"};

// Tables shaped like the shipped ones: every model has six rarities with three growth intervals
// and five abilities; a few other models fill the dictionaries.
void FillTables(support::CharacterTables& tables) {
    tables.playerStats.basePlayerAtk = 10;
    tables.playerStats.basePlayerHealth = 100;
    for (int model = 0; model < 30; ++model) {
        GearLevelsData levels;
        levels.isAttack = model % 7 == 6;
        for (int rarity = 0; rarity < 6; ++rarity) {
            BaseGearLevelsData table;
            table.baseValue = 10.0f + 6.0f * static_cast<float>(rarity);
            table.baseValueAdditionIntervals = {{{1, 10}, 2}, {{10, 30}, 3}, {{30, 110}, 4}};
            levels.gearLevels.Set(static_cast<GearRarityType>(rarity), table);
        }
        tables.gearLevels->gearLevelDatas.Set("model" + std::to_string(model), levels);
        GearRarities abilities;
        for (int rarity = 1; rarity < 6; ++rarity)
            abilities.options.Set(static_cast<GearRarityType>(rarity),
                                  GearAbilityData{static_cast<GearAbilitiesOption>((model + rarity) % 8), 5.0f});
        tables.gearAbilities->gearAbilities.Set("model" + std::to_string(model), abilities);
    }
    for (int skill = 0; skill < 30; ++skill) {
        SmallSkillsData data;
        data.powerupId = LEVEL_STATS[skill % 7];
        data.addedValue = 3;
        tables.evolve->evolveEntries.Set(skill, data);
    }
    for (int secret = 1; secret <= 6; ++secret) {
        SecretData data;
        data.ability = LEVEL_STATS[secret % 7];
        data.abilityValue = 4;
        tables.secrets->_secretsData.Set(secret, data);
    }
}

// The gear table as the game reads it: the config kind over its selector over the built-in rows,
// six localisation keys to a model.
std::shared_ptr<IDataCollectionSource<std::string, GearData>> GearTable() {
    auto builtIn = std::make_shared<GearDataScriptableSource>();
    GearDataDictionary rows;
    for (int model = 0; model < 30; ++model) {
        const std::string name = "model" + std::to_string(model);
        rows.Set(
            name,
            GearData{
                name, SLOT_NAMES[model % 7], {"t0", "t1", "t2", "t3", "t4", "t5"}, {"m0", "m1", "m2", "m3", "m4"}});
    }
    builtIn->SetGearData(rows);
    return std::make_shared<ConfigKindSource<std::string, GearData>>(
        std::make_shared<DataSourceSelector<std::string, GearData>>(builtIn));
}

void EquipSevenGear(support::TestProfile& profile) {
    for (int slot = 0; slot < 7; ++slot) {
        // Ids as the game makes them: a guid's 36 characters.
        const std::string id = "3f2b8c1e-5d4a-4e6f-9a7b-0c1d2e3f40" + std::to_string(10 + slot);
        profile.Equip({id, "model" + std::to_string(slot), "epic", SLOT_NAMES[slot], "fire", 12, false, 1});
        // Owned spares, so lookups by id search a list of a real profile's length.
        for (int spare = 0; spare < 5; ++spare)
            profile.system->AddGearData({id + "-spare" + std::to_string(spare), "model" + std::to_string(slot), "common", SLOT_NAMES[slot],
                                         "plant", 3, false, 0});
    }
    profile.SetOwnedSmallSkills(15);
    for (int secret = 1; secret <= 6; ++secret) profile.FindSecret(secret);
}

// A profile wearing seven gear, and the counters every case reports: `request` answers one
// round of REQUESTS and returns what keeps it from being optimised away.
template <typename Request>
void TimeRequests(benchmark::State& state, Request request) {
    platform::Log::SetStandardErrorEnabled(false);
    platform::Runtime runtime;
    support::TestProfile profile(GearTable());
    FillTables(profile.tables);
    EquipSevenGear(profile);
    auto stats = profile.MakeCharacterStats();
    (void)stats->Invoke(GetCharacterStatRequest{PowerupId::Speed});
    int64_t requests = 0;
    const int64_t allocationsBefore = bench_support::allocations.load();
    bench_support::AllocationStacks stacks;
    for (auto _ : state) {
        benchmark::DoNotOptimize(request(profile, *stats));
        requests += REQUESTS;
    }
    stacks.Per(requests, "request");
    stacks.Stop();
    state.counters["allocs/request"] =
        static_cast<double>(bench_support::allocations.load() - allocationsBefore) / static_cast<double>(requests);
    state.counters["time_per_request"] =
        benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StatRequests(benchmark::State& state) {
    TimeRequests(state, [](support::TestProfile&, CharacterStatsSystem& stats) {
        float sum = 0;
        for (int i = 0; i < REQUESTS; ++i) sum += stats.Invoke(GetCharacterStatRequest{LEVEL_STATS[i % 7]}).statValue;
        return sum;
    });
}
BENCHMARK(StatRequests)->Unit(benchmark::kMillisecond);

// The speed alone, as the player's movement asks for it once a frame.
void SpeedRequests(benchmark::State& state) {
    TimeRequests(state, [](support::TestProfile&, CharacterStatsSystem& stats) {
        float sum = 0;
        for (int i = 0; i < REQUESTS; ++i) sum += stats.Invoke(GetCharacterStatRequest{PowerupId::Speed}).statValue;
        return sum;
    });
}
BENCHMARK(SpeedRequests)->Unit(benchmark::kMillisecond);

// The floor: the seven worn records read straight from the profile.
void FloorSevenEquippedRecordsPerRequest(benchmark::State& state) {
    TimeRequests(state, [](support::TestProfile& profile, CharacterStatsSystem&) {
        int64_t levels = 0;
        for (int i = 0; i < REQUESTS; ++i) {
            for (int slot = 0; slot < 7; ++slot)
                levels += profile.system->GetEquippedGear(static_cast<GearType>(slot))->gearLevel;
        }
        return levels;
    });
}
BENCHMARK(FloorSevenEquippedRecordsPerRequest)->Unit(benchmark::kMillisecond);

}  // namespace
