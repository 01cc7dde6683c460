#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// Stored and compared as numbers: 11-99 and 101-199 name no kind.
enum class ResourceType : uint8_t {
    Coins = 0,
    Gems = 1,
    Energy = 2,
    Experience = 3,
    Remnant = 4,
    Gear = 5,
    GearDuplicates = 6,
    ReviveTokens = 7,
    SilverKeycard = 8,
    GoldenKeycard = 9,
    QuestToken = 10,
    Dynamic = 100,
    Trigger = 200,
};

// The member name, which is also the default item key; a number that names no kind gives its
// decimal text.
std::string ToString(ResourceType type);
// The kind of a member name; none for any other text.
std::optional<ResourceType> TryParseResourceType(std::string_view name);

}  // namespace quorvex
