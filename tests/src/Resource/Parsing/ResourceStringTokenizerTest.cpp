/*
 * Checks how resource text is cut into typed tokens: the cleanup that lowers case and puts blanks
 * around delimiters, the full pass that gives types and positions, and the handling of a single
 * token. The expected positions refer to the cleaned text, not to the text as written, so a change
 * to the cleanup also moves the numbers of the tokenizing test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Resource/Parsing/ResourceStringTokenizer.h"
#include "Resource/Parsing/ResourcesLanguage.h"

using namespace quorvex;

namespace quorvex {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Token.
void PrintTo(const Token& token, std::ostream* out) { *out << token.ToString(); }
}  // namespace quorvex

namespace {

std::vector<Token> Tokens(std::string_view text) {
    // The result gets a name because both iterators below must come from the same container.
    const auto queue = ResourceStringTokenizer().GetTokens(text);
    return {queue.begin(), queue.end()};
}

}  // namespace

TEST(ResourceStringTokenizer, ClassifiesAndPlacesTokens) {
    using T = TokenType;
    struct Case {
        const char* text;
        std::vector<Token> tokens;
    };
    // A position is the index just after the blank that closes the token. In "((" each bracket has
    // its own blank on both sides, so they end at 3 and 6; in "a(b" the bracket follows "a" and
    // one blank, and ends at 4. A tab does not separate and stays in its token. Twenty nines
    // become Decimal, not Integer.
    const Case cases[] = {
        {"", {}},
        {"    ", {}},
        {"COINS : 10", {{T::Resource, "coins", 6}, {T::Colon, ":", 8}, {T::Integer, "10", 11}}},
        {"gear:common(handgun, plant)",
         {{T::Resource, "gear", 5},
          {T::Colon, ":", 7},
          {T::String, "common", 14},
          {T::ParenthesesOpen, "(", 16},
          {T::String, "handgun", 24},
          {T::Comma, ",", 26},
          {T::String, "plant", 32},
          {T::ParenthesesClosed, ")", 34}}},
        {"random", {{T::String, "random", 7}}},
        {"random_group", {{T::Resource, "random_group", 13}}},
        {"Trigger", {{T::Trigger, "trigger", 8}}},
        {"-12", {{T::Integer, "-12", 4}}},
        {"1.5", {{T::Decimal, "1.5", 4}}},
        {"1e3", {{T::Decimal, "1e3", 4}}},
        {"99999999999999999999", {{T::Decimal, "99999999999999999999", 21}}},
        {"1e30", {{T::String, "1e30", 5}}},
        {"5abc", {{T::String, "5abc", 5}}},
        {"((", {{T::ParenthesesOpen, "(", 3}, {T::ParenthesesOpen, "(", 6}}},
        {"a(b", {{T::String, "a", 2}, {T::ParenthesesOpen, "(", 4}, {T::String, "b", 6}}},
        {"[x]|+", {{T::SquareBracketOpen, "[", 3}, {T::String, "x", 5}, {T::SquareBracketClosed, "]", 7},
                   {T::Bar, "|", 10}, {T::Plus, "+", 13}}},
        {"coins:\t5", {{T::Resource, "coins", 6}, {T::Colon, ":", 8}, {T::Integer, "\t5", 11}}},
        // Positions count UTF-16 units: a two-byte letter is one, a four-byte symbol two, a byte
        // that is not UTF-8 one. Every letter folds to lower case.
        {"\xC3\x89:1", {{T::String, "\xC3\xA9", 2}, {T::Colon, ":", 4}, {T::Integer, "1", 6}}},
        {"\xFF\xFE:1", {{T::String, "\xFF\xFE", 3}, {T::Colon, ":", 5}, {T::Integer, "1", 7}}},
        {"\xF0\x9F\x98\x80:1", {{T::String, "\xF0\x9F\x98\x80", 3}, {T::Colon, ":", 5}, {T::Integer, "1", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tokens(c.text), c.tokens);
    }
}

TEST(ResourceStringTokenizer, CleanupLowersDropsBlanksAndWrapsDelimiters) {
    const auto cleaned = [](std::string_view text) {
        return ResourceStringTokenizer::CleanupString(text, ResourcesLanguage::DELIMITERS, " ");
    };
    EXPECT_EQ(cleaned("COINS : 10"), "coins : 10 ");
    EXPECT_EQ(cleaned("a(b"), "a ( b ");
    EXPECT_EQ(cleaned("x\ty"), "x\ty ");
    // The literals are split because a hex escape takes in every hex digit after it, and the "e"
    // would join \xA9.
    EXPECT_EQ(cleaned("\xC3\x89" "P" "\xC3\x89" "E"), "\xC3\xA9" "p" "\xC3\xA9" "e ");
    EXPECT_EQ(cleaned(""), " ");
}

TEST(ResourceStringTokenizer, TokenTextNamesTypeValueAndPosition) {
    EXPECT_EQ((Token{TokenType::Resource, "coins", 6}).ToString(), "Resource(coins@6)");
    EXPECT_EQ(ResourceStringTokenizer::GetTokenFromString("", 3).Type, TokenType::Unknown);
}
