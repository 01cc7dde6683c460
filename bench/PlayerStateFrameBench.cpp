// 1,000 profile changes spread over 100 frames through the player-state system, counting the
// writes they cost; beside it the floor: the same edits on a plain record and one direct store per
// frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/PlayerState/PlayerStateSystem.h"

using namespace quorvex;

namespace {

// Together these make the 1,000 changes of one iteration, which the counter name
// writes_per_1000_changes relies on.
constexpr int FRAMES = 100;
constexpr int CHANGES_PER_FRAME = 10;

// Passes each call on to the real storage and counts the calls to Store, that is, how often the
// system hands over a record.
class CountingStorage final : public IStateStorage<PlayerState> {
public:
    explicit CountingStorage(const std::filesystem::path& folder) : inner(folder, true) {}
    bool Has() override { return inner.Has(); }
    void Store(const PlayerState& record) override {
        ++writes;
        inner.Store(record);
    }
    void Clear() override { inner.Clear(); }
    PlayerState Fetch() override { return inner.Fetch(); }

    // Open to the benchmark, which has to flush it before deleting the folder.
    PlayerStateStorage inner;
    int64_t writes = 0;
};

// One object answers for language, time and id generation, with constant replies, so that each run
// does the same work and none of it waits on a clock or the network.
struct Services final
    : platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
      platform::IRequestHandler<GetTimeRequest, GetTimeResponse>,
      platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>,
      ITimeSystem {
    LocalizationGetActiveLanguageResponse Invoke(const LocalizationGetActiveLanguageRequest&) override { return {10, 10}; }
    GetTimeResponse Invoke(const GetTimeRequest&) override {
        return {platform::DateTime::FromUnixMilliseconds(1'700'000'000'000, platform::DateTimeKind::Unspecified)};
    }
    GenerateIdStringResponse Invoke(const GenerateIdStringRequest&) override { return {"bench-user"}; }
    platform::DateTime GetUtTimeNow() override { return platform::DateTime::FromUnixMilliseconds(1'700'000'000'000); }
    platform::DateTime GetTimeNow() override { return GetUtTimeNow(); }
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken) override {
        // An already finished task, so awaiting it costs no frame.
        return platform::Task<platform::DateTime>::FromResult(GetUtTimeNow());
    }
    void SetDebugTimeOffset(int32_t, int32_t, int32_t, int32_t) override {}
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override { return {}; }
    void SetDebugTimeOffsetActive(bool) override {}
    bool GetIsDebugTimeOffsetActive() override { return false; }
};

// Deletes what an earlier run left under this name, so the benchmark starts without a stored
// profile. The caller removes the folder at the end.
std::filesystem::path BenchFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Each iteration runs 100 frames of ten changes followed by one runtime step, in which the system
// gets its chance to save. One write per change would show as 1,000 in the counter, one per frame
// as 100.
void ChangesThroughTheSystem(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    const auto folder = BenchFolder("quorvex-bench-playerstate");
    platform::Runtime runtime{platform::RuntimeOptions{folder, folder, {}, {}, {}}};
    auto storage = std::make_shared<CountingStorage>(folder);
    auto services = std::make_shared<Services>();
    PlayerStateSystem system(PlayerStateSystemDependencies{
        storage, services, services, services, std::make_shared<platform::Broker<PlayerStateChangedMessage>>(),
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>(), services, nullptr, folder, nullptr});
    int64_t writes = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto before = storage->writes;
        for (int frame = 0; frame < FRAMES; ++frame) {
            // The values run from "0" to "9" and start over, so each change differs from the value
            // before it, also across a frame border, and none can be dropped as a repeat.
            for (int change = 0; change < CHANGES_PER_FRAME; ++change) system.StoreSellX(std::to_string(change));
            runtime.Step();
        }
        writes += storage->writes - before;
        frames += FRAMES;
    }
    // An iteration is exactly 1,000 changes, so writes divided by iterations is already the wanted
    // ratio.
    state.counters["writes_per_1000_changes"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
    // Rate and invert together turn the frame count into elapsed time divided by frames, that is,
    // seconds per frame.
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The order matters: the system is disposed while its storage still works, then pending writes
    // are flushed, and only then does the folder go.
    system.Dispose();
    storage->inner.Flush();
    std::filesystem::remove_all(folder);
}
BENCHMARK(ChangesThroughTheSystem)->Unit(benchmark::kMillisecond);

// Does the same string edits on a plain record and stores it once after each ten, 100 stores per
// iteration, with no runtime or system involved.
void FloorEditsAndOneStorePerFrame(benchmark::State& state) {
    const auto folder = BenchFolder("quorvex-bench-playerstate-floor");
    PlayerStateStorage storage(folder, true);
    PlayerState record;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (int change = 0; change < CHANGES_PER_FRAME; ++change) record.sellXState = std::to_string(change);
            storage.Store(record);
        }
        frames += FRAMES;
    }
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Waits out the pending writes before their folder is deleted.
    storage.Flush();
    std::filesystem::remove_all(folder);
}
BENCHMARK(FloorEditsAndOneStorePerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
