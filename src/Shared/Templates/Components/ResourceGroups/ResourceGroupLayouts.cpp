/*
 * Registers the layout components for one item and for several with the platform.
 */
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupLayouts.h"

#include "platform/scene/Fields.h"

namespace quorvex {

PLATFORM_REGISTER_TYPE(ResourceGroupComponentSingle)
PLATFORM_REGISTER_TYPE(ResourceGroupComponentMultiple)

}  // namespace quorvex
