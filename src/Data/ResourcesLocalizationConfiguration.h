/*
 * Lists the localization entries of resource types; being a vector, it does not stop one type from
 * appearing twice.
 */
#pragma once

#include <vector>

#include "Data/ResourceLocalizationData.h"

namespace quorvex {

struct ResourcesLocalizationConfiguration {
    std::vector<ResourceLocalizationData> resourceLocalizations;
};

}  // namespace quorvex
