#pragma once

#include <map>
#include <string>

#include "Data/Language.h"

namespace quorvex {

// Answered by LocalizationService.
struct PatchLocalizationDictionaryRequest {
    std::map<std::string, Language> locXData;
};

}  // namespace quorvex
