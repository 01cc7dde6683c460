#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"

#include "Data/RoundingData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// From each entry's minimum on, converted amounts of its allowance name round to its step.
class ResourceRoundingConfiguration : public platform::DataAsset {
public:
    std::vector<RoundingData> allowanceRoundingData;

    static void DescribeFields(platform::Fields<ResourceRoundingConfiguration>& fields);
};

}  // namespace quorvex
