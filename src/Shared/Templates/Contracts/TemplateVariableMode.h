/*
 * Lists the two modes of a template variable and their names in content.
 */
#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// Static and Dynamic have the same numbers as in ComponentPropertyMode, but this type has no
// Variable or Event.
enum class TemplateVariableMode : int32_t { Static = 0, Dynamic = 1 };

inline constexpr auto TemplateVariableModeNames = platform::MakeEnumNames<TemplateVariableMode>({
    {TemplateVariableMode::Static, "Static"},
    {TemplateVariableMode::Dynamic, "Dynamic"},
});

}  // namespace quorvex

QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::TemplateVariableMode, quorvex::TemplateVariableModeNames);
