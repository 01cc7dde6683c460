#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Language.h"

namespace quorvex {

// Answered and published by LocalizationService.

struct LocalizedStringRequest {
    LocalizedStringRequest() = default;
    explicit LocalizedStringRequest(std::string key) : key(std::move(key)) {}

    std::string key;
    std::optional<std::string> fallbackKey;
};

struct LocalizedStringResponse {
    std::string localizedText;
};

struct LocalizedBatchRequest {
    std::vector<std::string> keys;
};

struct LocalizedBatchResponse {
    std::map<std::string, std::string> results;
};

struct LocalizationGetActiveLanguageRequest {};

struct LocalizationGetActiveLanguageResponse {
    int32_t activeLanguage = 0;
    int32_t deviceLanguage = 0;
};

struct LocalizationSetActiveLanguageRequest {
    int32_t activeLanguage = 0;
};

struct LocalizationSetActiveLanguageResponse {};

struct PatchLocalizationDictionaryRequest {
    std::map<std::string, Language> locXData;
};

struct PatchLocalizationDictionaryResponse {};

struct LanguageChangedMessage {};

}  // namespace quorvex
