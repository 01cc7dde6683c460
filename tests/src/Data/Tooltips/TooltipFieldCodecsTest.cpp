/*
 * Reads JSON values into the tooltip enums through their field codecs, by member name or by
 * number, and checks the exact error text when a value fits no member. Read runs one codec, and
 * Failure wraps it to turn the exception into text that can be compared.
 */
#include "Data/Tooltips/TooltipFieldCodecs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/scene/FixtureContext.h"

using namespace quorvex;
namespace quorvex::tests::TooltipFieldCodecsTest {

using platform::FixtureJson;

namespace {

// The name given to the context, Hints, is the prefix of each error text expected below.
template <typename E>
E Read(const FixtureJson& json) {
    platform::FixtureContext context("Hints");
    E value{};
    platform::FieldCodec<E>::Read(json, value, context);
    return value;
}

// A read that succeeds gives "no error", which then shows up as a text mismatch. Exceptions of
// another type are not caught here and fail the test by themselves.
template <typename E>
std::string Failure(const FixtureJson& json) {
    try {
        Read<E>(json);
    } catch (const platform::InvalidDataException& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(TooltipFieldCodecs, MembersAreReadByNameOrByTheirNumber) {
    EXPECT_EQ(Read<PointerHintType>("TutorialOpenLeaderboard"), PointerHintType::TutorialOpenLeaderboard);
    EXPECT_EQ(Read<PointerHintType>(11), PointerHintType::TutorialOpenLeaderboard);
    // The members after a gap keep their own numbers.
    EXPECT_EQ(Read<PointerHintType>("None"), PointerHintType::None);
    EXPECT_EQ(Read<TutorialTooltipType>(255), TutorialTooltipType::None);
    EXPECT_EQ(Read<TutorialTooltipType>("TutorialRookieCalendarEvent"), TutorialTooltipType::TutorialRookieCalendarEvent);
    EXPECT_EQ(Read<TooltipTemplateType>("RookieCalendar"), TooltipTemplateType::RookieCalendar);
    EXPECT_EQ(Read<AnchorPresets>("StretchAll"), AnchorPresets::StretchAll);
    EXPECT_EQ(Read<PivotPresets>(8), PivotPresets::BottomRight);
}

TEST(TooltipFieldCodecs, AnUnknownNameOrANumberOutsideTheMembersFails) {
    struct Case {
        FixtureJson json;
        std::string error;
    };
    // Names are matched by exact case, and 12 is refused although 11 is a member. 1.5 and true
    // fail earlier, as not being whole numbers.
    for (const auto& c : std::vector<Case>{{"Tutorialopenleaderboard", "Hints: unknown value \"Tutorialopenleaderboard\""},
                                           {12, "Hints: value out of range"},
                                           {254, "Hints: value out of range"},
                                           {-1, "Hints: value out of range"},
                                           {1.5, "Hints: expected a whole number"},
                                           {true, "Hints: expected a whole number"}}) {
        EXPECT_EQ(Failure<PointerHintType>(c.json), c.error) << c.json.dump();
    }
    EXPECT_EQ(Failure<AnchorPresets>(17), "Hints: value out of range");
    // TutorialTooltipType accepts 255 but refuses 5, so a number must belong to a member, not
    // merely lie below the largest one.
    EXPECT_EQ(Failure<TutorialTooltipType>(5), "Hints: value out of range");
}

}  // namespace quorvex::tests::TooltipFieldCodecsTest
