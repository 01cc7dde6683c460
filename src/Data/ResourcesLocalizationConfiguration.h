#pragma once

#include <vector>

#include "src/Data/ResourceLocalizationData.h"

namespace quorvex {

struct ResourcesLocalizationConfiguration {
    std::vector<ResourceLocalizationData> resourceLocalizations;
};

}  // namespace quorvex
