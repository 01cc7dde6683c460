/*
 * Describes the list of border transforms under its field name and registers the component type
 * with the platform.
 */
#include "Shared/Templates/MapBorderReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void MapBorderReferencesProvider::DescribeFields(platform::Fields<MapBorderReferencesProvider>& fields) {
    fields.Add("_mapBorderReferences", &MapBorderReferencesProvider::_mapBorderReferences);
}

PLATFORM_REGISTER_TYPE(MapBorderReferencesProvider)

}  // namespace quorvex
