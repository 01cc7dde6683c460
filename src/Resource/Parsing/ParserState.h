/*
 * Names the positions in the resource grammar, so that the parser can look up which token types
 * each one allows and list them when another token turns up.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// What the resource-string parser expects next.
enum class ParserState : int32_t {
    StartNewResource = 0,
    GetConnectedResource = 1,
    Alternative = 2,
    Comma = 3,
    OpenGroup = 4,
    CloseGroup = 5,
    OpenConversionGroup = 6,
    CloseConversionGroup = 7,
    Separator = 8,
    SimpleResourceValue = 9,
    ResourceIdentifier = 10,
    AllowanceIdentifier = 11,
    AllowanceResourceValue = 12,
    DynamicResourceIdentifier = 13,
    DynamicResourceValue = 14,
    TriggerIdentifier = 15,
    GearRarity = 16,
    GearAssetId = 17,
    GearElementType = 18,
    GearWeightName = 19,
    GearDuplicatesRarity = 20,
    // Accepts the same token as Comma, between the values of a random group.
    RandomFunctionSeparator = 21,
};

}  // namespace quorvex
