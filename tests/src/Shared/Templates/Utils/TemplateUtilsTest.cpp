/*
 * Checks the helpers that turn event properties, button actions and times into the text a template
 * data bag holds, and the ways back for actions and times. EventData keeps its properties typed;
 * AddEventDataToDictionary then writes them as strings under the keys that GetEventKey shapes.
 * Later writes to a bag or to EventData replace earlier ones with the same key, which several
 * tests rely on.
 */
#include "Shared/Templates/Utils/TemplateUtils.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace quorvex::tests::TemplateUtilsTest {

namespace {

TEST(TemplateUtils, KeyShapes) {
    EXPECT_EQ(TemplateUtils::GetEventKey(EventProperty::EndTime), "#_EndTime");
    EXPECT_EQ(TemplateUtils::GetEventKey(EventProperty::CalendarEventDay), "#_CalendarEventDay");
    EXPECT_EQ(TemplateUtils::GetVariableKey("Reward"), "_Var.Reward");
    EXPECT_EQ(TemplateUtils::GetComponentAttributeKey("Buy", "SKU"), "Buy.SKU");
    EXPECT_EQ(TemplateUtils::PackButtonAction(ButtonAction::OpenURL, "promo"), "OpenURL|promo");
}

TEST(TemplateUtils, UnpackButtonAction) {
    struct Case {
        const char* raw;
        ButtonAction action;
        const char* data;
    };
    // Both parts are trimmed and the action's case is ignored, so " openurl | promo " reads as
    // OpenURL with "promo". Without a bar the data is empty, text after a second bar is dropped,
    // and a number is taken as the enum's value.
    const Case cases[] = {
        {" openurl | promo ", ButtonAction::OpenURL, "promo"},
        {"ClosePopup", ButtonAction::ClosePopup, ""},
        {"OpenURL|a|b", ButtonAction::OpenURL, "a"},
        {"OPENGAMESTORE|", ButtonAction::OpenGameStore, ""},
        {"1|x", ButtonAction::OpenSettings, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const auto [action, data] = TemplateUtils::UnpackButtonAction(c.raw);
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(data, c.data);
    }
    // Data after the bar does not rescue a blank or unknown action, and "Open URL" shows that
    // inner spaces are not trimmed away.
    for (const char* bad : {"Nope|x", "", "  |promo", "Open URL"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TemplateUtils::UnpackButtonAction(bad), platform::ArgumentException);
    }
}

TEST(TemplateUtils, EventDataBecomesThreeBagEntries) {
    const platform::DateTime end(2024, 12, 18);
    const EventData data = TemplateUtils::CreateEventData(7, end, true);
    // The stale end time must be overwritten, as the whole bag is compared below. Midnight of 18
    // December 2024 becomes 1734480000000 ms, and true becomes "True" with a capital.
    TemplateDataBag bag{{"#_EndTime", "stale"}};
    TemplateUtils::AddEventDataToDictionary(data, bag);
    EXPECT_EQ(bag, (TemplateDataBag{{"#_EventName", "7"}, {"#_EndTime", "1734480000000"}, {"#_ShowBadgeTimer", "True"}}));
}

TEST(TemplateUtils, EpochMillisecondsIgnoreTheKindAndKeepTheRange) {
    using platform::DateTime;
    using platform::DateTimeKind;
    // The same clock reading marked Local and Utc gives one number, so no time zone shift is
    // applied.
    EXPECT_EQ(TemplateUtils::UTCTimeAsMillisecondsFromEpoch(DateTime(2024, 12, 18, 0, 0, 0, 0, DateTimeKind::Local)),
              TemplateUtils::UTCTimeAsMillisecondsFromEpoch(DateTime(2024, 12, 18, 0, 0, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(TemplateUtils::UTCTimeFromMillisecondsFromEpoch(0), DateTime(1970, 1, 1));
    EXPECT_EQ(TemplateUtils::UTCTimeAsMillisecondsFromEpoch(DateTime(1969, 12, 31, 23, 59, 59)), -1000);
    // This is the first instant of year 1, the lowest DateTime. One millisecond less throws, as
    // does 253402300800000, the first instant of year 10000.
    EXPECT_EQ(TemplateUtils::UTCTimeFromMillisecondsFromEpoch(-62135596800000), DateTime::MinValue);
    EXPECT_THROW(TemplateUtils::UTCTimeFromMillisecondsFromEpoch(-62135596800001), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(TemplateUtils::UTCTimeFromMillisecondsFromEpoch(253402300800000), platform::ArgumentOutOfRangeException);
}

TEST(EventData, TypedPropertiesWithDefaultsAndCasts) {
    EventData data;
    // A property that was not set reads as the zero value of the requested type instead of
    // throwing.
    EXPECT_EQ(data.GetProperty<int64_t>(EventProperty::EndTime), 0);
    EXPECT_FALSE(data.GetProperty<bool>(EventProperty::ShowBadgeTimer));
    data.SetProperty<uint32_t>(EventProperty::EventName, 3);
    data.SetProperty<uint32_t>(EventProperty::EventName, 9);
    EXPECT_EQ(data.Data().size(), 1u);
    EXPECT_EQ(data.GetProperty<uint32_t>(EventProperty::EventName), 9u);
    // The requested type must be the stored one: 9 would fit an int64_t, but it was stored as
    // uint32_t.
    EXPECT_THROW(data.GetProperty<int64_t>(EventProperty::EventName), platform::InvalidCastException);

    EventData other;
    other.SetProperty<uint32_t>(EventProperty::EventName, 11);
    other.SetProperty<bool>(EventProperty::ShowBadgeTimer, true);
    // Values of the appended data win, so EventName goes from 9 to 11, and the missing
    // ShowBadgeTimer is added.
    data.Append(other);
    EXPECT_EQ(data.GetProperty<uint32_t>(EventProperty::EventName), 11u);
    EXPECT_TRUE(data.GetProperty<bool>(EventProperty::ShowBadgeTimer));
}

TEST(TemplateUtils, AppendDataToDictionaryReplacesEqualKeys) {
    TemplateDataBag target{{"a", "1"}, {"b", "2"}};
    // "b" goes from 2 to 3 and "c" is added; the single-entry calls below then add "d" and turn
    // "a" from 1 to 0.
    TemplateUtils::AppendDataToDictionary(target, {{"b", "3"}, {"c", "4"}});
    TemplateUtils::AppendDictionary(target, "d", "5");
    TemplateUtils::AppendDictionary(target, "a", "0");
    EXPECT_EQ(target, (TemplateDataBag{{"a", "0"}, {"b", "3"}, {"c", "4"}, {"d", "5"}}));
}

}  // namespace

}  // namespace quorvex::tests::TemplateUtilsTest
