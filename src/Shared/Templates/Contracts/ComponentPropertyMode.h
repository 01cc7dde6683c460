/*
 * Lists the sources a property can take its value from, with the names content uses for them.
 */
#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// Where a property's live value comes from.
enum class ComponentPropertyMode : int32_t { Static = 0, Dynamic = 1, Variable = 2, Event = 3 };

inline constexpr auto ComponentPropertyModeNames = platform::MakeEnumNames<ComponentPropertyMode>({
    {ComponentPropertyMode::Static, "Static"},
    {ComponentPropertyMode::Dynamic, "Dynamic"},
    {ComponentPropertyMode::Variable, "Variable"},
    {ComponentPropertyMode::Event, "Event"},
});

}  // namespace quorvex

// NamesInValueOrder looks up the numbers 0 to N-1 in the table, so a new mode needs the next free
// number and a name.
QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::ComponentPropertyMode, quorvex::ComponentPropertyModeNames);
