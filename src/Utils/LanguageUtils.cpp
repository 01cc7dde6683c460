/*
 * One table serves both directions of the mapping: a language's number is its index, so the order
 * of the entries must follow SystemLanguage. Number to code is a guarded index, while code to
 * number is a linear search.
 */
#include "Utils/LanguageUtils.h"

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

namespace {

using platform::SystemLanguage;

// Codes by language number; Hindi (42) has none.
constexpr std::string_view kCodes[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "",   "??",
};

bool HasCode(SystemLanguage language) {
    const auto index = static_cast<int32_t>(language);
    return index >= 0 && index <= 43 && !kCodes[index].empty();
}

}  // namespace

std::string LanguageUtils::EngineLanguageToISO(SystemLanguage language) {
    if (!HasCode(language)) throw platform::ArgumentOutOfRangeException("language");
    return std::string(kCodes[static_cast<int32_t>(language)]);
}

SystemLanguage LanguageUtils::ISOToEngineLanguage(std::string_view code) {
    // The table holds "zh" at 6, 40 and 41, so without this line the search would stop at 6.
    if (code == "zh") return SystemLanguage::ChineseSimplified;
    for (int32_t index = 0; index < 43; ++index) {
        if (!kCodes[index].empty() && kCodes[index] == code) return static_cast<SystemLanguage>(index);
    }
    return SystemLanguage::Unknown;
}

std::pair<SystemLanguage, std::string> LanguageUtils::GetDeviceLanguage() {
    const auto language = static_cast<SystemLanguage>(platform::Runtime::Current().device().systemLanguage);
    // Only the code falls back; the first element keeps the number the device reported.
    return {language, HasCode(language) ? EngineLanguageToISO(language) : EngineLanguageToISO(SystemLanguage::Unknown)};
}

}  // namespace quorvex
