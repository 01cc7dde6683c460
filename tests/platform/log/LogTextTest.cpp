#include "platform/log/LogText.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace quorvex::tests::LogTextTest {

TEST(LogText, QuotesAndEscapesEveryControlCharacter) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"", "\"\""},
        {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
        {"a\0b"s, R"("a\x00b")"},
        {"50\r\n[Error] forged line", R"("50\r\n[Error] forged line")"},
        {"tab\there", R"("tab\there")"},
        {"\x1b[2J\x1b]0;title\x07", R"("\x1b[2J\x1b]0;title\x07")"},
        {"del\x7f", R"("del\x7f")"},
        {"Grüße \xF0\x9F\x8E\xAE", "\"Grüße \xF0\x9F\x8E\xAE\""},
        // C1 controls, the 8-bit CSI among them, and lines broken or turned by format characters.
        {"\xC2\x9B" "31m\xC2\x85", R"("\u009b31m\u0085")"},
        {"a\xE2\x80\xA8" "b\xE2\x80\xAE" "c", R"("a\u2028b\u202ec")"},
        // Bytes that are no UTF-8: a lone continuation, a cut sequence, an overlong form, a surrogate.
        {"\x80 \xE2\x82 \xC0\xAF \xED\xA0\x80", R"("\x80 \xe2\x82 \xc0\xaf \xed\xa0\x80")"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogText::Quote(c.text), c.quoted) << c.quoted;
}

TEST(LogText, CutsLongTextAtACharacterAndSaysHowLongItWas) {
    EXPECT_EQ(LogText::Quote(std::string(300, 'x'), 4), "\"xxxx\"... (300 bytes)");
    EXPECT_EQ(LogText::Quote("abcd", 4), "\"abcd\"") << "text of exactly the bound is whole";
    // The three bytes of the euro sign do not fit after two letters: it is left out whole.
    EXPECT_EQ(LogText::Quote("ab\xE2\x82\xAC", 4), "\"ab\"... (5 bytes)");
    const std::string flood(1 << 20, '\n');
    const std::string quoted = LogText::Quote(flood);
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    EXPECT_LE(quoted.size(), 2 * LogText::defaultMaxBytes + 32);
}

}  // namespace quorvex::tests::LogTextTest
