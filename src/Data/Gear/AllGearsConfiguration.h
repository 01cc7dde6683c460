#pragma once

#include <string>
#include <vector>

namespace quorvex {

struct AllGearsConfiguration {
    // Every gear asset id that weighted gear rewards may pick from.
    std::vector<std::string> gearAssetIds;
};

}  // namespace quorvex
