#include "Utils/LocXFormatter.h"

#include <string>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

TEST(LocXFormatter, AFormatThatFitsItsArgumentsIsFilledWithoutAWarning) {
    GameLoggerCapture capture;
    EXPECT_EQ(LocXFormatter::Format("TIMER.SECONDS", "{0:D2}", 7), "07");
    EXPECT_EQ(LocXFormatter::Format("CHAPTER.OF", "{0} of {1}", 2, 10), "2 of 10");
    EXPECT_TRUE(capture.Messages(LogLevel::Warning).empty());
}

TEST(LocXFormatter, ABrokenFormatIsShownUnfilledWithOneWarningNamingItsKey) {
    struct Case {
        const char* key;
        const char* format;
    };
    // A placeholder past the one argument given, and one that is no placeholder at all.
    const Case cases[] = {{"CHAPTER.OF", "{0} of {1}"}, {"BROKEN.NAME", "{x}"}};
    for (const Case& c : cases) {
        GameLoggerCapture capture;
        std::string text;
        EXPECT_NO_THROW(text = LocXFormatter::Format(c.key, c.format, 3)) << c.format;
        EXPECT_EQ(text, c.format);
        const auto warnings = capture.Messages(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.format;
        EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
    }
}
