#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Texts by key in the active language; languages are engine system-language numbers.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    virtual std::string GetLocalized(const std::string& key, int32_t language) = 0;
    virtual void SetActiveLanguage(int32_t language) = 0;
    virtual int32_t GetDeviceLanguageIfValidOrDefault() = 0;
    virtual int32_t GetActiveLanguage() = 0;
};

}  // namespace quorvex
