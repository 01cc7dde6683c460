/*
 * Converts resource types to names and back with a single constexpr table, so both directions
 * agree on the spelling of each kind.
 */
#include "Data/ResourceType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kResourceTypeNames = platform::MakeEnumNames<ResourceType>({
    {ResourceType::Coins, "Coins"}, {ResourceType::Gems, "Gems"}, {ResourceType::Energy, "Energy"},
    {ResourceType::Experience, "Experience"}, {ResourceType::Remnant, "Remnant"}, {ResourceType::Gear, "Gear"},
    {ResourceType::GearDuplicates, "GearDuplicates"}, {ResourceType::ReviveTokens, "ReviveTokens"},
    {ResourceType::SilverKeycard, "SilverKeycard"}, {ResourceType::GoldenKeycard, "GoldenKeycard"},
    {ResourceType::QuestToken, "QuestToken"}, {ResourceType::Dynamic, "Dynamic"}, {ResourceType::Trigger, "Trigger"}
});

// 100 gives "Dynamic", while 50 names no kind and gives "50".
std::string ToString(ResourceType type) { return kResourceTypeNames.NameOrNumber(type); }

// Reverses ToString for named kinds only: "Gems" gives Gems, but the digits ToString returns for
// an unnamed number give no value, so callers must test the result.
std::optional<ResourceType> TryParseResourceType(std::string_view name) { return kResourceTypeNames.Parse(name); }

}  // namespace quorvex
