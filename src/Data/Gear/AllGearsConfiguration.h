#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class AllGearsConfiguration : public platform::DataAsset {
public:
    // Every gear asset id that weighted gear rewards may pick from.
    std::vector<std::string> gearAssetIds;

    static void DescribeFields(platform::Fields<AllGearsConfiguration>& fields);
};

}  // namespace quorvex
