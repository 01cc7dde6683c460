/*
 * Registers the GearReferencesProvider type with the platform and does nothing else.
 */
#include "Shared/quorvex-templates-shared/GearReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

PLATFORM_REGISTER_TYPE(GearReferencesProvider)

}  // namespace quorvex
