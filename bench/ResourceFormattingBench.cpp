#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/Localization/LocalizationService.h"
#include "Constants/ResourceFormatting.h"
#include "Rewards/ResourceFormatting/ResourceFormattingSystem.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace {

// 10,000 amounts from 1 to about ten billion, a few of each order of magnitude in turn, as
// counters, prices and rewards show them.
std::vector<int64_t> Amounts() {
    std::vector<int64_t> amounts;
    uint64_t state = 46;
    for (int i = 0; i < 10'000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        int64_t amount = static_cast<int64_t>((state >> 33) % 1000 + 1);
        for (int power = 0; power < i % 8; ++power) amount *= 10;
        amounts.push_back(amount);
    }
    return amounts;
}

// The real localisation table with the formatting texts of one language.
std::shared_ptr<LocalizationService> Localization() {
    LocalizationService::Dictionary texts;
    auto add = [&](const char* key, const char* text) { texts[key] = Language{text, text, text, text, text, text, text, text}; };
    add(ResourceFormatting::DECIMAL_SEPARATOR_KEY, ".");
    add(ResourceFormatting::THOUSAND_SEPARATOR_KEY, ",");
    add(ResourceFormatting::SHORT_THOUSAND_KEY, "K");
    add(ResourceFormatting::SHORT_MILLION_KEY, "M");
    add(ResourceFormatting::SHORT_BILLION_KEY, "B");
    return std::make_shared<LocalizationService>(std::move(texts),
                                                 std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>(),
                                                 std::make_shared<fakes::Publisher<LanguageChangedMessage>>(), nullptr);
}

void BM_Format(benchmark::State& state, ResourceFormatType style) {
    const auto amounts = Amounts();
    ResourceFormattingSystem system(Localization());
    for (auto _ : state)
        for (int64_t amount : amounts) benchmark::DoNotOptimize(system.Format(ResourceType::Coins, amount, true, style));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}

// The floor: the bare digits of the same amounts.
void BM_ToString(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state)
        for (int64_t amount : amounts) benchmark::DoNotOptimize(std::to_string(amount));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Format, Default, ResourceFormatType::Default)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Format, Shortest, ResourceFormatType::Shortest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToString)->Unit(benchmark::kMicrosecond);
