/*
 * Pairs a resource type with its localization string; the type starts as Coins, the zero value.
 */
#pragma once

#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

struct ResourceLocalizationData {
    ResourceType resourceType{};
    std::string localizationString;
};

}  // namespace quorvex
