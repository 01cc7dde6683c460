// Enemy kills counted towards their quests: 10,000 kill messages through the tracking store on
// the file-backed preference store (three read-and-write pairs each), beside the same pairs made
// on the bare preference store, the floor any counting pays.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "App/PreferencesDeviceStateService.h"
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"
#include "platform/files/PreferenceStore.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace {

constexpr int kKills = 10'000;
const char* const kKillQuests[] = {"kill_1000_enemies", "defeat_200k_enemies", "ach_defeat_monsters"};

// A runtime whose persistent-data folder, and so the preference store's file, is a fresh folder.
struct BenchDevice {
    TempFolder folder;
    platform::Runtime runtime{[this] {
        platform::RuntimeOptions options;
        options.persistentDataFolder = folder.Path();
        return options;
    }()};
};

void BarePreferenceStore(benchmark::State& state) {
    BenchDevice device;
    auto& store = platform::PreferenceStore::Current();
    for (auto _ : state) {
        for (int kill = 0; kill < kKills; ++kill) {
            for (const char* quest : kKillQuests) {
                int32_t current = 0;
                if (store.HasKey(quest)) current = std::stoi(store.GetString(quest));
                store.SetString(quest, std::to_string(current + 1));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kKills);
}

void TrackedKills(benchmark::State& state) {
    BenchDevice device;
    platform::Broker<QuestTrackingMessage> broker;
    auto configuration = std::make_shared<QuestEventConfiguration>();
    QuestTrackingPersistenceService tracking(broker, std::make_shared<PreferencesDeviceStateService>(), configuration);
    const QuestTrackingMessage kill{QuestTrackingMessage::QuestEventType::EnemyKilled, 1, 0};
    for (auto _ : state) {
        for (int i = 0; i < kKills; ++i) broker.Publish(kill);
    }
    state.SetItemsProcessed(state.iterations() * kKills);
    state.counters["kills_counted"] = static_cast<double>(std::stoll(platform::PreferenceStore::Current().GetString(kKillQuests[0])));
}

}  // namespace

BENCHMARK(BarePreferenceStore)->Unit(benchmark::kMillisecond);
BENCHMARK(TrackedKills)->Unit(benchmark::kMillisecond);
