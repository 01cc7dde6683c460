/*
 * Describes the wheel's timing and motion settings to the platform's field system and registers
 * the asset type.
 */
#include "Level/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void LuckyChestWheelConfiguration::DescribeFields(platform::Fields<LuckyChestWheelConfiguration>& fields) {
    using C = LuckyChestWheelConfiguration;
    // Each string is paired by hand with a member pointer. The compiler checks the pointer but not
    // the string, so names swapped between two members still build. A member added to the class
    // needs its own entry here to be described along with the others.
    fields.Add("luckyChestWheelRotationTime", &C::luckyChestWheelRotationTime)
        .Add("luckyChestWheelArrowMaxBumpMargin", &C::luckyChestWheelArrowMaxBumpMargin)
        .Add("luckyChestWheelArrowMinBumpMargin", &C::luckyChestWheelArrowMinBumpMargin)
        .Add("luckyChestWheelArrowMaxRotationDegrees", &C::luckyChestWheelArrowMaxRotationDegrees)
        .Add("luckyChestWheelArrowRotationPerFrame", &C::luckyChestWheelArrowRotationPerFrame)
        .Add("luckyChestWheelInterpolationValue", &C::luckyChestWheelInterpolationValue)
        .Add("luckyChestWheelLowestRotationValue", &C::luckyChestWheelLowestRotationValue)
        .Add("luckyChestWheelHighestRotationValue", &C::luckyChestWheelHighestRotationValue)
        .Add("luckyChestWheelRotationDelay", &C::luckyChestWheelRotationDelay)
        .Add("luckyChestAfterRotationDelay", &C::luckyChestAfterRotationDelay);
}

PLATFORM_REGISTER_TYPE(LuckyChestWheelConfiguration)

}  // namespace quorvex
