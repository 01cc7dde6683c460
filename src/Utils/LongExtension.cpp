/*
 * Converts raw 64-bit numbers into time units, size texts and reward amounts. The numeric
 * conversions work in floating point, round, and then truncate back to an integer. Reward draws
 * take their randomness from a passed range function, except for the unweighted case, which uses
 * the engine's generator.
 */
#include "Utils/LongExtension.h"

#include <algorithm>

#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/compat/Random.h"

#include "Utils/RandomExtension.h"

namespace quorvex {

namespace {

int64_t RoundedUnits(int64_t milliseconds, double millisecondsPerUnit) {
    return platform::Math::TruncateTo<int64_t>(platform::Math::Round(static_cast<double>(milliseconds) / millisecondsPerUnit));
}

}  // namespace

int64_t LongExtension::ToDays(int64_t milliseconds) { return RoundedUnits(milliseconds, 86'400'000.0); }
int64_t LongExtension::ToHours(int64_t milliseconds) { return RoundedUnits(milliseconds, 3'600'000.0); }
int64_t LongExtension::ToMinutes(int64_t milliseconds) { return RoundedUnits(milliseconds, 60'000.0); }
int64_t LongExtension::ToSeconds(int64_t milliseconds) { return RoundedUnits(milliseconds, 1'000.0); }

std::string LongExtension::ToPrettyPrintBytes(int64_t bytes) {
    // Negative counts also end here and print as plain bytes.
    if (bytes < 1024) return platform::Format("{0} B", bytes);
    static constexpr const char* formats[] = {"{0:0.##} KB", "{0:0.##} MB", "{0:0.##} GB",
                                              "{0:0.##} TB", "{0:0.##} PB", "{0:0.##} EB"};
    int unit = 0;
    double divisor = 1024.0;
    // Moves up a unit while the number fills the next one: 1,572,864 reaches 1024 * 1024 but not
    // 1024 cubed, so it prints as 1.5 with "MB". The bound of 5 keeps the index on the last
    // format. The choice precedes rounding, so 1,048,575 still prints as 1024 with "KB".
    while (unit < 5 && static_cast<double>(bytes) >= divisor * 1024.0) {
        divisor *= 1024.0;
        ++unit;
    }
    return platform::Format(formats[unit], static_cast<double>(bytes) / divisor);  // built-in format
}

std::string LongExtension::ToPrettyPrintBytesInMegaBytes(int64_t bytes) {
    return platform::Format("{0:0.0}", static_cast<double>(bytes) / 1048576.0);
}

int64_t LongExtension::RoundToNearest(const RoundingData& roundingData, int64_t amount) {
    if (amount < 1) return 0;
    const double step = static_cast<double>(roundingData.roundToNearest);
    // With a step of 50, 120 is 2.4 steps and gives 100, while 175 is 3.5 steps and gives 200. An
    // amount under half a step, such as 20, gives 0.
    return platform::Math::TruncateTo<int64_t>(platform::Math::Round(static_cast<double>(amount) / step) * step);
}

int64_t LongExtension::DrawUniformAmount(int64_t min, int64_t max, const RangeFunction& range) {
    const float draw = range(static_cast<float>(min), static_cast<float>(max));
    const int64_t amount = platform::Math::TruncateTo<int64_t>(platform::Math::Round(static_cast<double>(draw)));
    // Above 2^24 the float ends may round outside the range.
    return min <= max ? std::clamp(amount, min, max) : amount;
}

int64_t LongExtension::ConvertRandomRangesToAmount(int64_t min, int64_t max, std::string_view weightKey,
                                                   const RangeFunction& range,
                                                   const RandomRewardDistributionData& distribution) {
    // The caller's range function is not used on this path, so a seeded source neither advances
    // nor determines the result.
    if (weightKey.empty()) return DrawUniformAmount(min, max, [](float low, float high) { return platform::Random::Range(low, high); });
    const int32_t index = RandomExtension::GetRandomIndexByWeight(
        distribution.values, range, [](uint16_t weight) { return static_cast<float>(weight); });
    // The bucket's index times the step is a percentage of max: step 10, index 3 and max 500 give
    // 30 percent, or 150. With min 200 the result is raised to 200; index 0 gives a share of 0, so
    // min decides.
    const auto percent = static_cast<int32_t>(static_cast<int64_t>(distribution.step) * index);
    const float share = static_cast<float>(percent) / 100.0f * static_cast<float>(max);
    const int64_t amount = platform::Math::TruncateTo<int64_t>(platform::Math::Round(static_cast<double>(share)));
    return std::max(min, amount);
}

}  // namespace quorvex
