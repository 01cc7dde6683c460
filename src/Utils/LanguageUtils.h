#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/SystemLanguage.h"

namespace quorvex {

// System languages and their two-letter codes.
class LanguageUtils {
public:
    // The three Chinese languages give "zh" and Unknown "??"; a language without a code (Hindi,
    // numbers outside the list) raises ArgumentOutOfRangeException for "language".
    static std::string EngineLanguageToISO(platform::SystemLanguage language);
    // "zh" gives Chinese Simplified; a code not in the table (upper case included) gives Unknown.
    static platform::SystemLanguage ISOToEngineLanguage(std::string_view code);
    // The device's language with its code; a language without one gets Unknown's code, so that an
    // unusual device setting never stops the app.
    static std::pair<platform::SystemLanguage, std::string> GetDeviceLanguage();
};

}  // namespace quorvex
