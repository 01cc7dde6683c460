#include <benchmark/benchmark.h>

#include <string_view>

#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/Parsing/ResourceStringTokenizer.h"

namespace {

// The crate rewards and a store price, as the store and crate tables write them.
constexpr std::string_view kCrateGear = "gear:common(handgun, plant)";
constexpr std::string_view kCrateWeight = "gearweight:epic_guarantee";
constexpr std::string_view kStoreCoins = "coins:1500";

void BM_Parse(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        // A new parser per text, as the resource parser system makes one.
        quorvex::ResourceStringParser parser;
        benchmark::DoNotOptimize(parser.Parse(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The floor: tokenizing alone.
void BM_Tokenize(benchmark::State& state, std::string_view text) {
    const quorvex::ResourceStringTokenizer tokenizer;
    for (auto _ : state) benchmark::DoNotOptimize(tokenizer.GetTokens(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Parse, crate_gear, kCrateGear);
BENCHMARK_CAPTURE(BM_Tokenize, crate_gear, kCrateGear);
BENCHMARK_CAPTURE(BM_Parse, crate_weight, kCrateWeight);
BENCHMARK_CAPTURE(BM_Tokenize, crate_weight, kCrateWeight);
BENCHMARK_CAPTURE(BM_Parse, store_coins, kStoreCoins);
BENCHMARK_CAPTURE(BM_Tokenize, store_coins, kStoreCoins);
