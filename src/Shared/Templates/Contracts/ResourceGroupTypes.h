#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// How the provider writes an amount.
enum class TextFormatType : int32_t { Default = 0, NoContraction = 1, Shortest = 2 };
// Which items a slot takes.
enum class ResourceFilter : int32_t { Coins = 0, Extra = 1 };
// The layout a slot belongs to: None for a slot used in every layout.
enum class ResourceGroupComponentType : int32_t { None = 0, Single = 1, Multiple = 2 };

inline constexpr auto TextFormatTypeNames = platform::MakeEnumNames<TextFormatType>({
    {TextFormatType::Default, "Default"},
    {TextFormatType::NoContraction, "NoContraction"},
    {TextFormatType::Shortest, "Shortest"},
});
inline constexpr auto ResourceFilterNames = platform::MakeEnumNames<ResourceFilter>({
    {ResourceFilter::Coins, "Coins"},
    {ResourceFilter::Extra, "Extra"},
});

}  // namespace quorvex

QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::TextFormatType, quorvex::TextFormatTypeNames);
QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::ResourceFilter, quorvex::ResourceFilterNames);
