/*
 * Registers the component with the platform and describes its wall direction as the field
 * "_wallType".
 */
#include "Shared/Templates/WallReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void WallReferencesProvider::DescribeFields(platform::Fields<WallReferencesProvider>& fields) {
    fields.Add("_wallType", &WallReferencesProvider::_wallType);
}

PLATFORM_REGISTER_TYPE(WallReferencesProvider)

}  // namespace quorvex
