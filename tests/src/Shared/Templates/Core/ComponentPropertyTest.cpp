/*
 * Checks how a component property turns text from a data bag into a typed value. The tests build a
 * property, set the mode that decides which bag key is read, call Resolve with a small bag and
 * look at Get or at the error raised. Depending on the mode, the text comes from the component
 * key, an event key or a variable key, or the property's own value is used. A resolution that
 * fails must leave an earlier value readable.
 */
#include "Shared/Templates/Core/ComponentProperty.h"

#include <gtest/gtest.h>

#include "platform/compat/Culture.h"

namespace quorvex::tests::ComponentPropertyTest {

namespace {

// Sets the mode and the required flag directly on the fields. A required property fails on an
// absent key, where an optional one falls back to its static value.
template <typename P>
P Dynamic(bool required = false) {
    P property;
    property._mode = ComponentPropertyMode::Dynamic;
    property._isRequired = required;
    return property;
}

// Flattens the outcome into one string, so a single comparison covers both the exception type and
// its message. A Resolve that raises nothing gives "resolved", which makes a missing failure show
// up as a mismatch.
template <typename P>
std::string ErrorOf(P& property, const std::string& key, const TemplateDataBag& bag) {
    try {
        property.Resolve(key, bag);
    } catch (const platform::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "resolved";
}

TEST(ComponentProperty, DynamicIntReadsTheComponentKey) {
    auto property = Dynamic<IntProperty>();
    property.Resolve("Bar.CurrentValue", {{"Bar.CurrentValue", " 42 "}});
    EXPECT_EQ(property.Get(), 42);
    // In turn a fraction, a group separator, no text at all and a number beyond the 32-bit range.
    // Blanks around the digits, as in " 42 " above, are accepted.
    for (const char* bad : {"4.2", "1,000", "", "99999999999"}) {
        EXPECT_EQ(ErrorOf(property, "Bar.CurrentValue", {{"Bar.CurrentValue", bad}}),
                  "ArgumentException: Could not parse value : Bar.CurrentValue")
            << bad;
    }
    EXPECT_EQ(property.Get(), 42) << "a failed re-resolution keeps the earlier value";
}

TEST(ComponentProperty, AbsentKeyGivesTheStaticValueUnlessRequired) {
    auto optional = Dynamic<IntProperty>();
    optional._value = 5;
    optional.Resolve("Bar.CurrentValue", {});
    EXPECT_EQ(optional.Get(), 5);

    auto required = Dynamic<IntProperty>(true);
    EXPECT_EQ(ErrorOf(required, "Bar.CurrentValue", {}),
              "KeyNotFoundException: Could not find value for key Bar.CurrentValue");
}

TEST(ComponentProperty, EventModeIsAlwaysRequiredAndReadsEpochMilliseconds) {
    TimeProperty end;
    end._mode = ComponentPropertyMode::Event;
    end._eventProperty = EventProperty::EndTime;
    // The component key is present but ignored: Event mode looks for "#_" plus the event
    // property's name, and its absence is an error although _isRequired was not set here.
    EXPECT_EQ(ErrorOf(end, "Timer.EndTime", {{"Timer.EndTime", "0"}}),
              "KeyNotFoundException: Could not find value for key #_EndTime");
    end.Resolve("Timer.EndTime", {{"#_EndTime", "0"}});
    EXPECT_EQ(end.Get(), platform::DateTime(1970, 1, 1));
    // Exponent notation is refused even though 1e3 is a whole number.
    EXPECT_EQ(ErrorOf(end, "Timer.EndTime", {{"#_EndTime", "1e3"}}),
              "ArgumentException: Could not parse value : #_EndTime");
}

TEST(ComponentProperty, BooleansTakeTrueAndFalseInAnyCase) {
    auto property = Dynamic<BooleanProperty>();
    const std::pair<const char*, bool> cases[] = {{"false", false}, {"False", false}, {" TRUE ", true}};
    for (const auto& [text, expected] : cases) {
        property.Resolve("T.Enabled", {{"T.Enabled", text}});
        EXPECT_EQ(property.Get(), expected) << text;
    }
    EXPECT_EQ(ErrorOf(property, "T.Enabled", {{"T.Enabled", "yes"}}), "ArgumentException: Could not parse value : T.Enabled");
}

// Bag texts come from remote data written with "." decimals: the device's language must not
// change what they mean.
TEST(ComponentProperty, NumbersParseInvariantlyWhateverTheDeviceCulture) {
    // French writes a decimal comma, so a parser that followed the culture would not read "0.25"
    // as a quarter. The scope has to be in place before the first Resolve.
    platform::Culture::Scope french(*platform::Culture::ForLanguage("fr"));
    auto ratio = Dynamic<FloatProperty>();
    ratio.Resolve("Bar.Ratio", {{"Bar.Ratio", "0.25"}});
    EXPECT_FLOAT_EQ(ratio.Get(), 0.25f);
    auto count = Dynamic<IntProperty>();
    count.Resolve("Bar.Count", {{"Bar.Count", "-7"}});
    EXPECT_EQ(count.Get(), -7);
}

TEST(ComponentProperty, ActionTextsUnpackOrFailWithTheirOwnMessage) {
    auto action = Dynamic<ActionProperty>();
    // Without a "|" the whole text names the action and its data stays empty.
    action.Resolve("Close.Action", {{"Close.Action", "OpenSettings"}});
    EXPECT_EQ(action.Get(), (ButtonActionValue{ButtonAction::OpenSettings, ""}));
    try {
        // The message must quote the whole text, including the part after "|", and the underlying
        // ArgumentException must stay reachable as the inner one.
        action.Resolve("Close.Action", {{"Close.Action", "Nope|x"}});
        FAIL() << "resolved";
    } catch (const platform::InvalidEnumArgumentException& error) {
        EXPECT_EQ(error.Message(), "Could not parse ButtonAction type : Nope|x");
        ASSERT_NE(error.InnerException(), nullptr);
        EXPECT_STREQ(error.InnerException()->TypeName(), "ArgumentException");
    }
}

TEST(ComponentProperty, VariableModeIgnoresTheComponentKey) {
    IntProperty price;
    price._mode = ComponentPropertyMode::Variable;
    price._referencedVariable = "Price";
    // Both keys are in the bag, so getting 9 rather than 3 shows that the key is "_Var." plus the
    // referenced variable.
    price.Resolve("Anything.Value", {{"_Var.Price", "9"}, {"Anything.Value", "3"}});
    EXPECT_EQ(price.Get(), 9);
}

TEST(ComponentProperty, UnresolvedReadsFailAndAModeOutOfRangeFails) {
    StringProperty text;
    try {
        (void)text.Get();
        FAIL();
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Cannot read unresolved property of type StringProperty");
    }
    text._mode = static_cast<ComponentPropertyMode>(4);
    EXPECT_THROW(text.Resolve("T.Text", {}), platform::ArgumentOutOfRangeException);

    // A static value needs no bag entry. Making the same property Dynamic and required then lets
    // Resolve fail on the empty bag, and Get must still give "first".
    StringProperty once{"first"};
    once.Resolve("T.Text", {});
    once._mode = ComponentPropertyMode::Dynamic;
    once._isRequired = true;
    EXPECT_THROW(once.Resolve("T.Text", {}), platform::KeyNotFoundException);
    EXPECT_EQ(once.Get(), "first");
    EXPECT_EQ(once.GetPropertyType(), PropertyType::String);
    EXPECT_EQ(once.GetMode(), ComponentPropertyMode::Dynamic);
}

}  // namespace

}  // namespace quorvex::tests::ComponentPropertyTest
