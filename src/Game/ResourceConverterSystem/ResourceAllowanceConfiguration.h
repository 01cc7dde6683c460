#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"

#include "Data/ResourceAllowanceData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The base value of each allowance name and resource type from a chapter on.
class ResourceAllowanceConfiguration : public platform::DataAsset {
public:
    std::vector<ResourceAllowanceData> _data;

    static void DescribeFields(platform::Fields<ResourceAllowanceConfiguration>& fields);
};

}  // namespace quorvex
