#pragma once

#include <string>

#include "src/Data/ResourceType.h"

namespace quorvex {

struct ResourceLocalizationData {
    ResourceType resourceType{};
    std::string localizationString;
};

}  // namespace quorvex
