// Writing one batch of analytics records: 20 event records with 15 properties each (texts,
// numbers and one nested map), as the batched reporter posts them. The floor is the platform JSON
// model's dump of the same tree.
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "platform/json/Json.h"

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"
#include "Data/AnyMap.h"

using namespace quorvex;

namespace {

constexpr int kRecords = 20;

// The index varies the result, wave, coins and time, so the records of a batch differ: i = 3 gives
// "won", wave 3 and 1203 coins. Texts are built as std::string because a bare literal would be a
// character pointer, another type.
AnyMap Properties(int i) {
    AnyMap properties;
    properties["chapter name"] = std::string("chapter_2_3");
    properties["weapon"] = std::string("bananagun");
    properties["source"] = std::string("level_end");
    properties["mode"] = std::string("normal");
    properties["result"] = std::string(i % 2 ? "won" : "lost");
    properties["character"] = std::string("hero_default");
    properties["language"] = std::string("English");
    properties["ab_test_id"] = std::string("none");
    properties["wave"] = int32_t{i};
    properties["coins"] = int64_t{1200 + i};
    properties["duration"] = 183.25;
    properties["damage"] = 0.75f;
    properties["kills"] = int32_t{340};
    properties["time_ms"] = int64_t{1767225600123 + i};
    properties["gear"] = AnyMap{{"slot", std::string("weapon")}, {"level", int32_t{3}}, {"rarity", std::string("epic")}};
    return properties;
}

AnalyticsValue::Ptr Record(int i) {
    auto properties = AnalyticsValue::Object();
    properties->Set("token", AnalyticsValue::Of("e94b1c7a3f6d208e5a9c4b71d03f8e2a"));
    properties->Set("distinct_id", AnalyticsValue::Of("player-1"));
    properties->Set("time", AnalyticsValue::Of(int64_t{1767225600000 + i}));
    properties->Set("mp_lib", AnalyticsValue::Of("client"));
    // The 15 event properties join the four fixed ones in the same object; no key occurs in both
    // sets, so each record ends up with 19 members there.
    for (const auto& [key, value] : Properties(i)) properties->Set(key, AnalyticsValue::FromObject(value));
    auto metadata = AnalyticsValue::Object();
    metadata->Set("$mp_event_id", AnalyticsValue::Of("1a2b3c4d"));
    metadata->Set("$mp_session_id", AnalyticsValue::Of("7f00ee11"));
    metadata->Set("$mp_session_seq_id", AnalyticsValue::Of(int32_t{i}));
    metadata->Set("$mp_session_start_sec", AnalyticsValue::Of(int32_t{1767225600}));
    auto record = AnalyticsValue::Object();
    record->Set("event", AnalyticsValue::Of("level end"));
    record->Set("properties", properties);
    record->Set("$mp_metadata", metadata);
    record->Set("id", AnalyticsValue::Of("Event" + std::to_string(i)));
    return record;
}

AnalyticsValue::Ptr Batch() {
    auto batch = AnalyticsValue::Array();
    for (int i = 0; i < kRecords; ++i) batch->Add(Record(i));
    return batch;
}

// The same tree in the platform JSON model.
platform::JsonValue ModelOf(const AnalyticsValue& value) {
    // Recurses through arrays and objects, keeping each member under its own key, so the floor
    // dumps the same structure as the writer.
    switch (value.valueType()) {
        case AnalyticsValue::ValueTypes::STRING: return value.AsString();
        case AnalyticsValue::ValueTypes::BOOLEAN: return value.AsBool();
        // Whole numbers become doubles as well. The largest, the times near 1.77e12, stay below
        // 2^53 and so keep their exact value.
        case AnalyticsValue::ValueTypes::NUMBER: return value.AsDouble();
        case AnalyticsValue::ValueTypes::ARRAY: {
            auto array = platform::JsonValue::array();
            for (const auto& element : value.elements()) array.push_back(ModelOf(*element));
            return array;
        }
        case AnalyticsValue::ValueTypes::OBJECT: {
            auto object = platform::JsonValue::object();
            for (const auto& [key, member] : value.members()) object[key] = ModelOf(*member);
            return object;
        }
        default: return nullptr;
    }
}

// `before` has to be read after the set-up and just ahead of the timed loop, since every
// allocation from then on is charged to the records. With 10 iterations, 4000 allocations over 200
// records give 20 per record.
void Report(benchmark::State& state, int64_t before) {
    state.counters["allocs/record"] = static_cast<double>(bench_support::allocations.load() - before) /
                                      static_cast<double>(state.iterations() * kRecords);
}

}  // namespace

void BM_AnalyticsWriterBatch(benchmark::State& state) {
    const auto batch = Batch();
    size_t bytes = 0;
    // The batch is built above this reading, so its own allocations stay out of the count.
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        // A new string on each pass keeps the growth of its buffer in both the time and the
        // allocation count.
        std::string text;
        batch->Write(text);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, before);
    // Each pass writes the same batch, so the last size serves for all of them.
    state.counters["bytes/batch"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AnalyticsWriterBatch)->Unit(benchmark::kMicrosecond);

// The reporter's whole cost per batch: the records built from the property maps, then written.
void BM_AnalyticsBuildAndWriteBatch(benchmark::State& state) {
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        std::string text;
        // The batch is a temporary that goes at the end of this statement, so releasing it is
        // timed along with building and writing it.
        Batch()->Write(text);
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, before);
}
BENCHMARK(BM_AnalyticsBuildAndWriteBatch)->Unit(benchmark::kMicrosecond);

// The floor: the platform JSON model dumping the same tree.
void BM_FloorJsonModelDump(benchmark::State& state) {
    // The conversion happens before the counter is read and the loop starts, which leaves the dump
    // alone to be measured.
    const auto model = ModelOf(*Batch());
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        std::string text = platform::Json::Write(model);
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, before);
}
BENCHMARK(BM_FloorJsonModelDump)->Unit(benchmark::kMicrosecond);
