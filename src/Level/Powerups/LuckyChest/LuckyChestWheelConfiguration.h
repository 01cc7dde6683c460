#pragma once

#include <cstdint>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The wheel's timing and motion. The screen reads the spin and arrow values; the overlay reads
// the range of spin angles and its two waits.
class LuckyChestWheelConfiguration : public platform::DataAsset {
public:
    // Seconds.
    float luckyChestWheelRotationTime = 0;
    // Degrees either side of a segment boundary that bump the arrows, at the start and at the
    // end of the spin.
    float luckyChestWheelArrowMaxBumpMargin = 0;
    float luckyChestWheelArrowMinBumpMargin = 0;
    int32_t luckyChestWheelArrowMaxRotationDegrees = 0;
    int32_t luckyChestWheelArrowRotationPerFrame = 0;
    // The share of the tilt that the arrows show, 0 to 1.
    float luckyChestWheelInterpolationValue = 0;
    // Spin angles in degrees, lowest included, highest excluded.
    int32_t luckyChestWheelLowestRotationValue = 0;
    int32_t luckyChestWheelHighestRotationValue = 0;
    // Seconds.
    float luckyChestWheelRotationDelay = 0;
    float luckyChestAfterRotationDelay = 0;

    static void DescribeFields(platform::Fields<LuckyChestWheelConfiguration>& fields);
};

}  // namespace quorvex
