#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "Data/RoundingData.h"

namespace quorvex {

// Numbers of milliseconds, bytes and reward amounts.
class LongExtension {
public:
    using RangeFunction = std::function<float(float, float)>;

    // Whole units, halves to the even neighbour: 1,500 ms and 2,500 ms are both 2 seconds.
    static int64_t ToDays(int64_t milliseconds);
    static int64_t ToHours(int64_t milliseconds);
    static int64_t ToMinutes(int64_t milliseconds);
    static int64_t ToSeconds(int64_t milliseconds);

    // "1023 B", "1.5 KB", "1 MB" ... "EB", in the device culture.
    static std::string ToPrettyPrintBytes(int64_t bytes);
    // Megabytes with exactly one decimal, without a unit.
    static std::string ToPrettyPrintBytesInMegaBytes(int64_t bytes);

    // A multiple of the rounding step, halves to even; amounts below 1 give 0.
    static int64_t RoundToNearest(const RoundingData& roundingData, int64_t amount);

    // A uniform draw of `range` between min and max, halves to even, kept inside the range.
    static int64_t DrawUniformAmount(int64_t min, int64_t max, const RangeFunction& range);

    // Without a weight key a uniform draw of the engine's generator; with one, a weighted bucket
    // of the distribution as a share of max, raised to at least min.
    static int64_t ConvertRandomRangesToAmount(int64_t min, int64_t max, std::string_view weightKey,
                                               const RangeFunction& range,
                                               const RandomRewardDistributionData& distribution);
};

}  // namespace quorvex
