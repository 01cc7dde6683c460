/*
 * Gives the player state tests a real profile store in a temporary folder, with fixed clocks,
 * brokers and a recorder for uploads. Make() wires these into a PlayerStateSystem, and a test
 * steers it by editing the shared members: moving the clock in services, refusing writes in
 * storage or changing the upload answer. Effects show up in the counters and in the recorded
 * uploads.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemLanguage.h"
#include "platform/tasks/Tasks.h"

#include "DataSource/Player/DefaultPlayerState.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "support/FakeDataSource.h"
#include "support/TempFolder.h"
#include "support/TestProfile.h"

namespace quorvex::test_support {

// The clocks differ by 360'000 ms, so a time taken from the wrong one fails an exact comparison.
constexpr int64_t LOCAL_NOW_MS = 1'700'000'000'000;
constexpr int64_t UTC_NOW_MS = 1'700'000'360'000;

// The real profile store, counting writes and failing them on demand.
class CountingStorage final : public IStateStorage<PlayerState> {
public:
    explicit CountingStorage(const std::filesystem::path& folder) : inner(folder, true) {}
    bool Has() override { return inner.Has(); }
    // A refused write throws before it is counted or reaches the inner store, so the count and the
    // saved profile both stay as they were.
    void Store(const PlayerState& record) override {
        if (failWrites) throw SaveProfileException("write refused");
        ++writes;
        inner.Store(record);
    }
    void Clear() override { inner.Clear(); }
    PlayerState Fetch() override { return inner.Fetch(); }

    PlayerStateStorage inner;
    int writes = 0;
    bool failWrites = false;
};

using Services = ::support::ProfileServices;

// Local time six minutes behind UTC, German, and the player id "abcd1234".
inline std::shared_ptr<Services> HarnessServices() {
    auto services = std::make_shared<Services>();
    services->localNowMs = LOCAL_NOW_MS;
    services->utcNowMs = UTC_NOW_MS;
    services->activeLanguage = static_cast<int32_t>(platform::SystemLanguage::German);
    services->playerId = "abcd1234";
    return services;
}

struct Upload {
    std::string socialId;
    std::vector<uint8_t> bytes;
};

// The system over the real profile store in a fresh folder, with fixed clocks and id.
struct PlayerStateHarness {
    // Declared first because the runtime, the storage and Make() use its path; it is therefore
    // also destroyed last.
    TempFolder folder;
    // In lockstep the upload's read of the saved profile, on a worker, is back the next frame.
    platform::Runtime runtime{platform::RuntimeOptions{folder.Path(), folder.Path(), {}, {}, {}, true}};
    std::shared_ptr<CountingStorage> storage = std::make_shared<CountingStorage>(folder.Path());
    std::shared_ptr<Services> services = HarnessServices();
    std::shared_ptr<platform::Broker<PlayerStateChangedMessage>> changed =
        std::make_shared<platform::Broker<PlayerStateChangedMessage>>();
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime =
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    int changes = 0;
    platform::Subscription changeCount = changed->Subscribe([this](const PlayerStateChangedMessage&) { ++changes; });
    std::vector<Upload> uploads;
    bool uploadAnswer = true;

    // One services object fills four of the dependencies, so a change to its clock or language
    // reaches all of them. Systems made by the same harness share its storage and brokers.
    std::unique_ptr<PlayerStateSystem> Make(int32_t chapterCount = 9) {
        return std::make_unique<PlayerStateSystem>(PlayerStateSystemDependencies{
            storage, services, services, services, changed, lifetime, services,
            fakes::RecordTable<ChapterData>::Blank(chapterCount), folder.Path(), nullptr});
    }

    // The answer is read when the upload happens, so a test may change it after handing out the
    // recorder. The lambda holds the harness by pointer and must not outlive it.
    RemoteFlushMethod Recorder() {
        return [this](std::string socialId, std::vector<uint8_t> bytes, platform::CancellationToken) {
            uploads.push_back({std::move(socialId), std::move(bytes)});
            return platform::Task<bool>::FromResult(uploadAnswer);
        };
    }

    // Seeds a profile through the inner store, so it is neither counted nor stopped by failWrites.
    void StoreProfile(const PlayerState& state) {
        storage->inner.Store(state);
    }

    // Time moves in half-second steps and rounds up: 1.2 seconds takes three steps, 1.5 seconds in
    // all, and zero takes none.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) runtime.Step(0.5);
    }
};


}  // namespace quorvex::test_support
