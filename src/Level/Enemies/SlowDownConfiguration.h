#pragma once

#include "platform/assets/DataAsset.h"

#include "Data/Enemies/SlowdownData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The slow-down presets; callers pick the one to pass, the enemy falls back on the power-up's.
class SlowDownConfiguration : public platform::DataAsset {
public:
    SlowdownData slowdownPowerupData;
    SlowdownData webGlueSlowdownData;
    SlowdownData bananaPeelSlowdownData;

    static void DescribeFields(platform::Fields<SlowDownConfiguration>& fields);
};

}  // namespace quorvex
