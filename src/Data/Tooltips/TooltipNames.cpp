/*
 * Keeps the name tables of five enumerations and uses them both to print values and to read them
 * from JSON content. Each codec's Read passes its own table to one shared helper, which accepts a
 * listed name or a listed number. ToString goes the other way, from value to name, for two of the
 * enumerations. The tables are therefore the single place that decides which members content can
 * use.
 */
#include "Data/Tooltips/TooltipTemplateType.h"
#include "Data/Tooltips/TutorialTooltipType.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "Data/Tooltips/TooltipFieldCodecs.h"
#include "platform/core/EnumNames.h"

namespace quorvex {

// A new enumerator needs a row here too. Without one its name is not recognised, its number is
// refused as out of range, and ToString prints digits.
constexpr auto kTooltipTemplateTypeNames = platform::MakeEnumNames<TooltipTemplateType>({
    {TooltipTemplateType::TutorialChatBubble, "TutorialChatBubble"},
    {TooltipTemplateType::EvolveTooltip, "EvolveTooltip"},
    {TooltipTemplateType::MetaGoodLuck, "MetaGoodLuck"},
    {TooltipTemplateType::RookieCalendar, "RookieCalendar"},
});

// None is a row like the others, so content may say "None" or 255, while 5 to 254 match no row.
constexpr auto kTutorialTooltipTypeNames = platform::MakeEnumNames<TutorialTooltipType>({
    {TutorialTooltipType::TutorialWelcomeToQuorvex, "TutorialWelcomeToQuorvex"},
    {TutorialTooltipType::TutorialWelcomeToMeta, "TutorialWelcomeToMeta"},
    {TutorialTooltipType::TutorialQuorvexMovement, "TutorialQuorvexMovement"},
    {TutorialTooltipType::TutorialMetaGoodLuck, "TutorialMetaGoodLuck"},
    {TutorialTooltipType::TutorialRookieCalendarEvent, "TutorialRookieCalendarEvent"},
    {TutorialTooltipType::None, "None"},
});

// Used for reading only; the strings are the spelling content must use, so changing one stops
// existing content from loading under the old name.
constexpr auto kPointerHintTypeNames = platform::MakeEnumNames<PointerHintType>({
    {PointerHintType::TutorialOpenEvolveMenu, "TutorialOpenEvolveMenu"},
    {PointerHintType::TutorialTapEvolveComponent, "TutorialTapEvolveComponent"},
    {PointerHintType::TutorialEvolveBuyButtonComponent, "TutorialEvolveBuyButtonComponent"},
    {PointerHintType::TutorialOpenStoreMenu, "TutorialOpenStoreMenu"},
    {PointerHintType::TutorialBuySilvercrate, "TutorialBuySilvercrate"},
    {PointerHintType::TutorialOpenCharacterMenu, "TutorialOpenCharacterMenu"},
    {PointerHintType::TutorialOpenCharacterWeaponSlot, "TutorialOpenCharacterWeaponSlot"},
    {PointerHintType::TutorialCharacterTapGear, "TutorialCharacterTapGear"},
    {PointerHintType::TutorialCharacterTapEquipButton, "TutorialCharacterTapEquipButton"},
    {PointerHintType::TutorialCharacterToMeta, "TutorialCharacterToMeta"},
    {PointerHintType::TutorialRookieCalendarEventBadge, "TutorialRookieCalendarEventBadge"},
    {PointerHintType::TutorialOpenLeaderboard, "TutorialOpenLeaderboard"},
    {PointerHintType::None, "None"},
});

// Besides the nine points this table has stretch members, which the pivot table lacks:
// "StretchAll" is accepted for an anchor but not for a pivot.
constexpr auto kAnchorPresetsNames = platform::MakeEnumNames<AnchorPresets>({
    {AnchorPresets::TopLeft, "TopLeft"},
    {AnchorPresets::TopCenter, "TopCenter"},
    {AnchorPresets::TopRight, "TopRight"},
    {AnchorPresets::MiddleLeft, "MiddleLeft"},
    {AnchorPresets::MiddleCenter, "MiddleCenter"},
    {AnchorPresets::MiddleRight, "MiddleRight"},
    {AnchorPresets::BottomLeft, "BottomLeft"},
    {AnchorPresets::BottomCenter, "BottomCenter"},
    {AnchorPresets::BottomRight, "BottomRight"},
    {AnchorPresets::BottomStretch, "BottomStretch"},
    {AnchorPresets::VertStretchLeft, "VertStretchLeft"},
    {AnchorPresets::VertStretchRight, "VertStretchRight"},
    {AnchorPresets::VertStretchCenter, "VertStretchCenter"},
    {AnchorPresets::HorStretchTop, "HorStretchTop"},
    {AnchorPresets::HorStretchMiddle, "HorStretchMiddle"},
    {AnchorPresets::HorStretchBottom, "HorStretchBottom"},
    {AnchorPresets::StretchAll, "StretchAll"},
});

// Shares its nine names with the anchor table, yet the types stay separate, so each field is
// checked against its own table.
constexpr auto kPivotPresetsNames = platform::MakeEnumNames<PivotPresets>({
    {PivotPresets::TopLeft, "TopLeft"},
    {PivotPresets::TopCenter, "TopCenter"},
    {PivotPresets::TopRight, "TopRight"},
    {PivotPresets::MiddleLeft, "MiddleLeft"},
    {PivotPresets::MiddleCenter, "MiddleCenter"},
    {PivotPresets::MiddleRight, "MiddleRight"},
    {PivotPresets::BottomLeft, "BottomLeft"},
    {PivotPresets::BottomCenter, "BottomCenter"},
    {PivotPresets::BottomRight, "BottomRight"},
});

// A value without a row gives its number as text: 2 gives "MetaGoodLuck" and 4 gives "4".
std::string ToString(TooltipTemplateType value) { return kTooltipTemplateTypeNames.NameOrNumber(value); }
std::string ToString(TutorialTooltipType value) { return kTutorialTooltipTypeNames.NameOrNumber(value); }

namespace {

// A number must be one of the table's members too: the enumerations have gaps.
template <typename E, typename Names>
void ReadByName(const platform::FixtureJson& json, E& value, platform::FixtureContext& context, const Names& names) {
    // Text is tried as a member name first; any other kind of JSON value goes straight to the
    // number path.
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        // A match stores the member and returns at once, so the number path never sees a
        // recognised name.
        if (auto member = names.Parse(text)) {
            value = *member;
            return;
        }
        // The failing text is quoted in the message, so that a misspelt name can be found in the
        // content.
        context.Fail("unknown value \"" + text + "\"");
    }
    // Taking the type from the enumeration keeps this helper right for any underlying width.
    std::underlying_type_t<E> number{};
    // Delegates to the codec of the plain integer, which handles the JSON number and reports its
    // own failures to the same context.
    platform::FieldCodec<std::underlying_type_t<E>>::Read(json, number, context);
    // The cast itself is well defined for any number, as these enumerations have a fixed
    // underlying type, so membership has to be checked separately. For TooltipTemplateType 3 is
    // found, while 4 is reported.
    if (!names.Find(static_cast<E>(number))) context.Fail("value out of range");
    value = static_cast<E>(number);
}

}  // namespace

}  // namespace quorvex

namespace platform {

// Written without "template <>", because it is a member of a specialisation already declared in
// full by the header. The helper is reachable as quorvex::ReadByName even though it sits in an
// unnamed namespace.
void FieldCodec<quorvex::TooltipTemplateType>::Read(const FixtureJson& json, quorvex::TooltipTemplateType& value,
                                                    FixtureContext& context) {
    quorvex::ReadByName(json, value, context, quorvex::kTooltipTemplateTypeNames);
}

void FieldCodec<quorvex::TutorialTooltipType>::Read(const FixtureJson& json, quorvex::TutorialTooltipType& value,
                                                    FixtureContext& context) {
    quorvex::ReadByName(json, value, context, quorvex::kTutorialTooltipTypeNames);
}

void FieldCodec<quorvex::PointerHintType>::Read(const FixtureJson& json, quorvex::PointerHintType& value,
                                                FixtureContext& context) {
    quorvex::ReadByName(json, value, context, quorvex::kPointerHintTypeNames);
}

void FieldCodec<quorvex::AnchorPresets>::Read(const FixtureJson& json, quorvex::AnchorPresets& value,
                                              FixtureContext& context) {
    quorvex::ReadByName(json, value, context, quorvex::kAnchorPresetsNames);
}

void FieldCodec<quorvex::PivotPresets>::Read(const FixtureJson& json, quorvex::PivotPresets& value,
                                             FixtureContext& context) {
    quorvex::ReadByName(json, value, context, quorvex::kPivotPresetsNames);
}

}  // namespace platform
