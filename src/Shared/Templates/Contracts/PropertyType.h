/*
 * Lists the kinds of value a component property can hold, together with their names in template
 * content.
 */
#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// The kind says more than the C++ type: String, SKU and Resource properties all hold a std::string
// and differ only here.
enum class PropertyType : int32_t {
    Boolean = 0,
    String = 1,
    SKU = 2,
    Resource = 3,
    Int = 4,
    Float = 5,
    Time = 6,
    Action = 7,
};

inline constexpr auto PropertyTypeNames = platform::MakeEnumNames<PropertyType>({
    {PropertyType::Boolean, "Boolean"},
    {PropertyType::String, "String"},
    {PropertyType::SKU, "SKU"},
    {PropertyType::Resource, "Resource"},
    {PropertyType::Int, "Int"},
    {PropertyType::Float, "Float"},
    {PropertyType::Time, "Time"},
    {PropertyType::Action, "Action"},
});

}  // namespace quorvex

QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::PropertyType, quorvex::PropertyTypeNames);
