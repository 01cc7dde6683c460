/*
 * Registers the HeadwearHairHandlingProvider component with the platform and does nothing else.
 */
#include "Shared/quorvex-templates-shared/HeadwearHairHandlingProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

PLATFORM_REGISTER_TYPE(HeadwearHairHandlingProvider)

}  // namespace quorvex
