#pragma once

#include <map>
#include <string>

#include "src/Data/Language.h"

namespace quorvex {

// Answered by LocalizationService.
struct PatchLocalizationDictionaryRequest {
    std::map<std::string, Language> locXData;
};

}  // namespace quorvex
