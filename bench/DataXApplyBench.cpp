#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Remote/Parsing/DataXParser.h"
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "support/ContentFolder.h"

namespace {

using platform::Json;
using platform::JsonValue;

// The embedded remote answer to the DataX filter: every sheet of the built-in tables, as the
// service hands it to the app.
struct Fixture {
    platform::Runtime runtime;
    std::string answerText;
    std::string documentText;
    std::shared_ptr<quorvex::DataXConfigSystem> system;

    Fixture() {
        const auto content = bench_support::ContentFolder();
        platform::ContentAssets::Current().SetRoot(content);
        const JsonValue defaults = Json::Parse(platform::File::ReadAllText(content / "remoteconfig" / "default.json"));
        JsonValue answer = JsonValue::object();
        for (const auto& entry : defaults["entries"]) {
            if (entry["schemaId"] == "datax_sheet") answer[entry["key"].get<std::string>()] = entry["value"];
        }
        answerText = Json::Write(answer);
        documentText = *quorvex::DataXParser::ParseClientAPIJsonToGameJson(answer).first;
        system = quorvex::DataXBuiltInSources::Load().CreateConfigSystem(nullptr, nullptr);
    }
    static Fixture& Get() {
        static Fixture fixture;
        return fixture;
    }
};

// The floor: the bare JSON parse of the answer text.
void BM_JsonParseAnswer(benchmark::State& state) {
    const auto& text = Fixture::Get().answerText;
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// A second floor: the bare JSON parse of the document text the config system reads.
void BM_JsonParseDocument(benchmark::State& state) {
    const auto& text = Fixture::Get().documentText;
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Answer text to DataX document, as the live step does on its worker.
void BM_ParseAnswerToDocument(benchmark::State& state) {
    const auto& text = Fixture::Get().answerText;
    for (auto _ : state) {
        const JsonValue answer = Json::Parse(text);
        benchmark::DoNotOptimize(quorvex::DataXParser::ParseRemoteConfigJson(quorvex::RemoteJsonType::ClientAPI, answer));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Document text read and pushed to the eleven adaptors.
void BM_ApplyDocument(benchmark::State& state) {
    auto& fixture = Fixture::Get();
    const quorvex::ConfigData config{quorvex::ConfigSource::Live, fixture.documentText, "bench"};
    for (auto _ : state) {
        const auto result = fixture.system->UseLiveConfiguration(config);
        if (!result.first) state.SkipWithError("the document was refused");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture.documentText.size()));
}

// The whole live DataX path short of the network: parse the answer and apply the document.
void BM_ParseAndApply(benchmark::State& state) {
    auto& fixture = Fixture::Get();
    for (auto _ : state) {
        const JsonValue answer = Json::Parse(fixture.answerText);
        auto [text, document] = quorvex::DataXParser::ParseRemoteConfigJson(quorvex::RemoteJsonType::ClientAPI, answer);
        const auto result = fixture.system->UseLiveConfiguration({quorvex::ConfigSource::Live, std::move(*text), "bench"});
        if (!result.first) state.SkipWithError("the document was refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture.answerText.size()));
}

}  // namespace

BENCHMARK(BM_JsonParseAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonParseDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAnswerToDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndApply)->Unit(benchmark::kMicrosecond);
