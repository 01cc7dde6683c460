/*
 * Times single conversions to text: grouped integers, one-decimal floats, doubles, timer digits, a
 * date stamp and a JSON parse and write. Each case sets up its input outside the timed loop and
 * passes the result to DoNotOptimize, so the work cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Format.h"
#include "platform/json/Json.h"

using namespace platform;

// Counters and timers format every frame; these are the hot texts.
static void GroupedInteger(benchmark::State& state) {
    int value = 1234567;
    // The value grows with each iteration, so the same number is not formatted over and over.
    for (auto _ : state) benchmark::DoNotOptimize(Format(Culture::Invariant(), "{0:N0}/{1:N0}", value++, 2000000));
}
BENCHMARK(GroupedInteger);

static void OneDecimalOfAFloat(benchmark::State& state) {
    float value = 1.25f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(Culture::Invariant(), "{0:N1}K", value));
        value += 0.001f;
    }
}
BENCHMARK(OneDecimalOfAFloat);

static void ShortestDouble(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToInvariantString(value));
        value += 0.37;
    }
}
BENCHMARK(ShortestDouble);

static void TimerDigits(benchmark::State& state) {
    int seconds = 0;
    for (auto _ : state) {
        // Minutes wrap at the hour: 3,661 seconds is 61 minutes, which gives 1 and 1.
        benchmark::DoNotOptimize(Format(Culture::Invariant(), "{0:00}:{1:00}", seconds / 60 % 60, seconds % 60));
        ++seconds;
    }
}
BENCHMARK(TimerDigits);

static void DateStamp(benchmark::State& state) {
    DateTime when(2024, 12, 18, 9, 16, 32);
    for (auto _ : state) benchmark::DoNotOptimize(DateTimeFormat::Format(when, DateTimeFormat::Stamp));
}
BENCHMARK(DateStamp);

static void JsonRoundTrip(benchmark::State& state) {
    const std::string text = R"({"Globals":[{"Parameter":"a","Value":"1"},{"Parameter":"b","Value":"2.5"}],"SKU":[{"Sku":"x","UsdPrice":4.99}]})";
    for (auto _ : state) benchmark::DoNotOptimize(Json::Write(Json::Parse(text)));
}
BENCHMARK(JsonRoundTrip);
