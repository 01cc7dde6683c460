/*
 * Feeds amounts and ranges through ResourceFormattingSystem and compares the text that comes back.
 * The system's only dependency is a handler that answers batches of localisation keys, and TextsOf
 * builds a fake one from a pair of separators, so a test picks a "language" by picking a pair. The
 * first test calls Format directly, the second goes through the request types given to Invoke, and
 * the last swaps the handler's answer under a living system to show that texts are not kept
 * between calls.
 */
#include "Rewards/ResourceFormatting/ResourceFormattingSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Constants/ResourceFormatting.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::ResourceFormattingSystemTest {

using Style = ResourceFormatType;

namespace {

// Both fields point at string literals, which live as long as the program, so the pairs can be
// constexpr and copied freely.
struct Separators {
    const char* decimal;
    const char* thousand;
};

constexpr Separators POINT_COMMA{".", ","};
constexpr Separators COMMA_POINT{",", "."};
// With one visible mark for both roles a reader could not tell grouping from decimals; the case
// below expects 12'345 to come out as "12345", with no grouping at all.
constexpr Separators SAME{",", ","};
// Languages that write both separators as a (no-break) space: a space is never removed.
constexpr Separators SPACE{" ", " "};
constexpr Separators NO_BREAK_SPACE{"\u00A0", "\u00A0"};
constexpr Separators NARROW_NO_BREAK_SPACE{"\u202F", "\u202F"};

// The localisation table of one language: its separators and the suffixes K, M and B.
std::shared_ptr<fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>> TextsOf(Separators separators) {
    // The type is spelled out because callers later replace `answer` on the returned handler, and
    // the system under test holds the same object.
    auto handler = std::make_shared<fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>>();
    const std::map<std::string, std::string> texts{{ResourceFormatting::DECIMAL_SEPARATOR_KEY, separators.decimal},
                                                   {ResourceFormatting::THOUSAND_SEPARATOR_KEY, separators.thousand},
                                                   {ResourceFormatting::SHORT_THOUSAND_KEY, "K"},
                                                   {ResourceFormatting::SHORT_MILLION_KEY, "M"},
                                                   {ResourceFormatting::SHORT_BILLION_KEY, "B"}};
    // The map is captured by value, since the handler outlives this function. `at` throws for a
    // key outside the five, so a request for an unexpected text fails the test instead of giving
    // an empty string.
    handler->answer = [texts](const LocalizedBatchRequest& request) {
        LocalizedBatchResponse response;
        for (const auto& key : request.keys) response.results[key] = texts.at(key);
        return response;
    };
    return handler;
}

}  // namespace

TEST(ResourceFormattingSystem, FormatsAnAmountInEachStyleWithTheLanguagesTexts) {
    struct Case {
        Separators separators;
        int64_t amount;
        Style style;
        const char* text;
    };
    // Contracted amounts are cut to two decimals, not rounded: 12'345 is 12.345 thousand and shows
    // 12.34K, and 999'999 shows 999.99K, not 1000K. Trailing zeros go too, so 10'500 gives 10.5K.
    // The styles differ in where contraction starts: Default keeps 12'345 whole but shortens
    // 1'100'000, Shortest already shortens 1'000, FormatUnder10M starts at exactly 10'000'000, and
    // NoContraction leaves even 2'500'000'000 in full.
    const Case cases[] = {
        {COMMA_POINT, 12'345, Style::Default, "12.345"},
        {COMMA_POINT, 12'345, Style::Shortest, "12,34K"},
        {COMMA_POINT, 1'100'000, Style::Default, "1,1M"},
        {COMMA_POINT, 1'234'567, Style::NoContraction, "1.234.567"},
        {COMMA_POINT, 10'500, Style::Shortest, "10,5K"},
        {COMMA_POINT, 1'234'567'890, Style::Shortest, "1,23B"},
        {POINT_COMMA, 1'000, Style::Default, "1,000"},
        {POINT_COMMA, 1'000, Style::Shortest, "1K"},
        {POINT_COMMA, 999'999, Style::Shortest, "999.99K"},
        {POINT_COMMA, 9'999'999, Style::FormatUnder10M, "9,999,999"},
        {POINT_COMMA, 10'000'000, Style::FormatUnder10M, "10M"},
        // A remainder below a tenth of the divider shows no decimals.
        {POINT_COMMA, 1'050'000, Style::Default, "1M"},
        {POINT_COMMA, 12'345'678, Style::FormatUnder10M, "12.34M"},
        {POINT_COMMA, 2'500'000'000, Style::NoContraction, "2,500,000,000"},
        {POINT_COMMA, 123, Style::NoContraction, "123"},
        {SAME, 12'345, Style::Default, "12345"},
        {SPACE, 12'345, Style::Default, "12 345"},
        {NO_BREAK_SPACE, 12'345, Style::Default, "12\u00A0345"},
        {NARROW_NO_BREAK_SPACE, 12'345, Style::Default, "12\u202F345"},
        {NO_BREAK_SPACE, 1'500'000, Style::Default, "1\u00A05M"},
        // The contracting styles give small and negative amounts as plain digits.
        {POINT_COMMA, 999, Style::Shortest, "999"},
        {POINT_COMMA, -5, Style::Default, "-5"},
        {POINT_COMMA, -5'000, Style::Shortest, "-5000"},
        // Grouping leaves the sign in front of the digits.
        {POINT_COMMA, -123, Style::NoContraction, "-123"},
        {POINT_COMMA, -1'234, Style::FormatUnder10M, "-1,234"},
    };
    for (const auto& c : cases) {
        ResourceFormattingSystem system(TextsOf(c.separators));
        EXPECT_EQ(system.Format(ResourceType::Coins, c.amount, false, c.style), c.text)
            << c.amount << " in style " << static_cast<int>(c.style) << " with '" << c.separators.decimal << "'";
    }
}

TEST(ResourceFormattingSystem, TheHandlersFormatAnAmountAndARangeWhateverTheResource) {
    ResourceFormattingSystem commaPoint(TextsOf(COMMA_POINT));
    ResourceFormattingSystem pointComma(TextsOf(POINT_COMMA));

    // Each end of a range is formatted by itself and the two are joined with a hyphen, so one end
    // can be contracted while the other stays plain, as in 100-2.5K below.
    EXPECT_EQ(commaPoint.Invoke(ResourceRangeFormatRequest{1'500, 2'500, ResourceType::Coins, Style::Shortest}).formattedAmount,
              "1,5K-2,5K");
    EXPECT_EQ(pointComma.Invoke(ResourceRangeFormatRequest{100, 2'500, ResourceType::Gems, Style::Shortest}).formattedAmount,
              "100-2.5K");
    // The true flag adds no sign to the text here: the result is the bare grouped number.
    EXPECT_EQ(pointComma.Invoke(ResourceFormatRequest{12'345, ResourceType::Gems, true, Style::Default}).formattedAmount,
              "12,345");
    EXPECT_EQ(pointComma.Invoke(ResourceFormatRequest{12'345, ResourceType::Energy, false, Style::Shortest}).formattedAmount,
              "12.34K");
}

TEST(ResourceFormattingSystem, EachCallReadsTheTextsAnewSoALanguageChangeShowsAtOnce) {
    auto language = TextsOf(POINT_COMMA);
    ResourceFormattingSystem system(language);
    EXPECT_EQ(system.Format(ResourceType::Coins, 1'500, false, Style::Shortest), "1.5K");
    // Only the answer is copied out of the second handler; it carries its own map, so that handler
    // may be destroyed at once. The system still holds `language`, and texts kept from the first
    // call would show up here as 1.5K.
    language->answer = TextsOf(COMMA_POINT)->answer;
    EXPECT_EQ(system.Format(ResourceType::Coins, 1'500, false, Style::Shortest), "1,5K");
    // A missing text is no separator rather than a failure.
    language->answer = [](const LocalizedBatchRequest&) { return LocalizedBatchResponse{}; };
    EXPECT_EQ(system.Format(ResourceType::Coins, 1'234'567, false, Style::NoContraction), "1234567");
}

}  // namespace quorvex::tests::ResourceFormattingSystemTest
