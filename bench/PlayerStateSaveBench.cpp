// Writing and reading a long-played profile, beside a plain copy of the same number of bytes (the
// floor any encoder pays), and the full store and fetch through the profile file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "platform/log/Log.h"

using namespace quorvex;

namespace {

// Builds the profile from constants and loop counters alone, so its encoded size is the same in
// each run and timings can be compared.
PlayerState FullProfile() {
    PlayerState s;
    s.userId = "9b2f0c4e-5d1a-4c3b-8e7f-112233445566";
    s.coins = 1'234'567;
    s.gems = 4'321;
    s.currentSelectedLanguage = "English";
    s.playerName = "Player9b2f";
    // Whole 48-character entries are appended until the text reaches 16,384 characters. That takes
    // 342 entries, so it ends at 16,416.
    s.sellXState.reserve(16 * 1024);
    while (s.sellXState.size() < 16 * 1024) s.sellXState += R"({"id":1042,"state":"Started","claimed":[1,2,3]},)";
    // The ids are all different, while asset names repeat after 40 items.
    for (int i = 0; i < 300; ++i) {
        s.gearData.push_back({"gear-" + std::to_string(i), "asset_" + std::to_string(i % 40), "legendary", "Chestwear",
                              "electricity", i % 60, i % 7 == 0, i % 5});
    }
    // All seven slots name the same id, one that exists in the gear list built above.
    for (auto* slot : {&s.equippedWeaponId, &s.equippedHeadwearId, &s.equippedChestwearId, &s.equippedLegwearId,
                       &s.equippedHandwearId, &s.equippedFootwearId, &s.equippedEyewearId}) {
        *slot = "gear-17";
    }
    for (int i = 0; i < 40; ++i) s.secretsCompleted.push_back(i);
    for (int i = 0; i < 6; ++i) {
        s.dailyCaseRewards.push_back("coins:" + std::to_string(100 * i));
        s.dailyCaseOpenStates.push_back(i % 2);
        s.dailyCasesAquired.push_back(i % 3);
        s.dailyCaseShuffledIndices.push_back(5 - i);
    }
    for (int i = 0; i < 30; ++i) s.savedDailyCaseRewards.push_back({"Gear", 1, "epic", "asset_3", "fire", "Weapon"});
    s.trialsCompletionStatus.assign(188, 0x5A);
    s.trialRewardsClaimed.assign(188, 0x0F);
    for (int i = 0; i < 60; ++i) s.chapterHighscores.push_back(1000 + i);
    for (int i = 0; i < 80; ++i) {
        s.introducedEnemyIds.push_back("enemy_" + std::to_string(i));
        s.introducedEnemyElementsMask.push_back(i % 16);
    }
    s.reservedStrings1 = {"reserved-a", "reserved-b"};
    return s;
}

// Has to stay above kImage: globals in one source file are initialised in the order of their
// definition, and the image is encoded from this profile.
const PlayerState kProfile = FullProfile();
const std::vector<uint8_t> kImage = PlayerStateSerializer::Serialize(kProfile);

// The timing includes allocating and freeing the result, since each pass produces a new buffer.
void WriteProfile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerStateSerializer::Serialize(kProfile));
    // All three in-memory benchmarks report iterations times image size, so their bytes per second
    // can be set side by side.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImage.size()));
    state.counters["image_bytes"] = static_cast<double>(kImage.size());
}

void ReadProfile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerStateSerializer::Deserialize(kImage));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImage.size()));
}

// Allocates and fills a new vector each pass, as the encoder has to do for its result.
void CopyProfileBytes(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> copy(kImage);
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so the copy is not optimised away.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImage.size()));
}

// Store is what the caller waits for: the encoding and the hand-over to the writer thread, which
// writes the swap file, flushes it to the device and renames it meanwhile. Fetch waits for that.
void StoreAndFetchProfile(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    // mkdtemp replaces the six X characters in place, so the string has to be writable and
    // afterwards holds the real folder path.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    // On failure there is no folder to clean up, so the benchmark ends before the storage is
    // created.
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    PlayerStateStorage storage(pattern, true);
    const bool fetch = state.range(0) == 1;
    // Fetching needs a stored profile, so one is written before the timing starts.
    if (fetch) storage.Store(kProfile);
    for (auto _ : state) {
        if (fetch) {
            benchmark::DoNotOptimize(storage.Fetch());
        } else {
            storage.Store(kProfile);
        }
    }
    state.SetLabel(fetch ? "fetch" : "store");
    // The writer thread may still be busy with the last store, so it has to finish before its
    // folder is removed.
    storage.Flush();
    std::filesystem::remove_all(pattern);
}

}  // namespace

BENCHMARK(WriteProfile);
BENCHMARK(ReadProfile);
BENCHMARK(CopyProfileBytes);
// Argument 0 measures the store and 1 the fetch.
BENCHMARK(StoreAndFetchProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
