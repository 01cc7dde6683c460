/*
 * Checks the mapping between system languages and two-letter codes. The direct conversion throws
 * for a number without a code, whereas the device lookup must still return something usable, so
 * both routes are tried with the same number. The device language is set on the runtime before
 * each lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "Utils/LanguageUtils.h"

using namespace quorvex;
using platform::SystemLanguage;

TEST(LanguageUtils, CodesBothWays) {
    struct Case {
        SystemLanguage language;
        const char* code;
        SystemLanguage back;
    };
    // The way back is not exact: Chinese and traditional Chinese share zh, which returns as
    // simplified Chinese.
    const Case cases[] = {
        {SystemLanguage::Afrikaans, "af", SystemLanguage::Afrikaans},
        {SystemLanguage::English, "en", SystemLanguage::English},
        {SystemLanguage::Indonesian, "id", SystemLanguage::Indonesian},
        {SystemLanguage::SerboCroatian, "sr", SystemLanguage::SerboCroatian},
        {SystemLanguage::Vietnamese, "vi", SystemLanguage::Vietnamese},
        {SystemLanguage::Chinese, "zh", SystemLanguage::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, "zh", SystemLanguage::ChineseSimplified},
        {SystemLanguage::Unknown, "??", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageUtils::EngineLanguageToISO(c.language), c.code);
        EXPECT_EQ(LanguageUtils::ISOToEngineLanguage(c.code), c.back);
    }
    // Codes are matched in lower case only, and an unmatched one gives Unknown instead of an
    // exception.
    EXPECT_EQ(LanguageUtils::ISOToEngineLanguage("EN"), SystemLanguage::Unknown);
    EXPECT_EQ(LanguageUtils::ISOToEngineLanguage(""), SystemLanguage::Unknown);
}

TEST(LanguageUtils, LanguagesWithoutCodeFailForDirectCallers) {
    // Covers two numbers inside the range of languages and one below it.
    for (int32_t number : {42, 44, -1}) {
        SCOPED_TRACE(number);
        try {
            LanguageUtils::EngineLanguageToISO(static_cast<SystemLanguage>(number));
            ADD_FAILURE() << "converted";
        } catch (const platform::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "language");
        }
    }
}

TEST(LanguageUtils, DeviceLanguageWithoutCodeGetsTheUnknownCode) {
    platform::Runtime runtime;
    using Device = std::pair<SystemLanguage, std::string>;
    EXPECT_EQ(LanguageUtils::GetDeviceLanguage(), Device(SystemLanguage::English, "en"));
    runtime.device().systemLanguage = 42;
    // Number 42 throws in the direct conversion above. Here the language is kept and only its code
    // is replaced.
    EXPECT_EQ(LanguageUtils::GetDeviceLanguage(), Device(SystemLanguage::Hindi, "??"));
    runtime.device().systemLanguage = 57;
    EXPECT_EQ(LanguageUtils::GetDeviceLanguage().second, "??");
    runtime.device().systemLanguage = 41;
    // Traditional Chinese keeps its own language value next to the shared code, so the pair says
    // more than the code alone.
    EXPECT_EQ(LanguageUtils::GetDeviceLanguage(), Device(SystemLanguage::ChineseTraditional, "zh"));
}
