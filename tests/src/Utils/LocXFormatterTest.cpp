#include "Utils/LocXFormatter.h"

#include <string>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

TEST(LocXFormatter, AFormatThatFitsItsArgumentsIsFilledWithoutALogLine) {
    GameLoggerCapture capture;
    EXPECT_EQ(LocXFormatter::Format("TIMER.SECONDS", "{0:D2}", 7), "07");
    EXPECT_EQ(LocXFormatter::Format("CHAPTER.OF", "{0} of {1}", 2, 10), "2 of 10");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LocXFormatter, ABrokenFormatIsShownUnfilledAndLoggedOnceNamingItsKey) {
    struct Case {
        const char* key;
        const char* format;
    };
    // A placeholder past the one argument given, one that is no placeholder, one left unclosed,
    // an index too large for any list, and a stray closing brace.
    const Case cases[] = {{"CHAPTER.OF", "{0} of {1}"},
                          {"BROKEN.NAME", "{x}"},
                          {"UNCLOSED", "Open {0"},
                          {"HUGE.INDEX", "{99999999999999999999}"},
                          {"STRAY", "a } b"}};
    for (const Case& c : cases) {
        GameLoggerCapture capture;
        for (int shown = 0; shown < 3; ++shown) {
            std::string text;
            EXPECT_NO_THROW(text = LocXFormatter::Format(c.key, c.format, 3)) << c.format;
            EXPECT_EQ(text, c.format);
        }
        // Shown every frame, it is one fault: one line, written at the level the game's log keeps.
        const auto errors = capture.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.format;
        EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
    }
}
