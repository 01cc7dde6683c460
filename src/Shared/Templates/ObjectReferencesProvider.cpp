/*
 * Describes the list of object references under its field name and registers the component type
 * that carries it.
 */
#include "Shared/Templates/ObjectReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void ObjectReferencesProvider::DescribeFields(platform::Fields<ObjectReferencesProvider>& fields) {
    fields.Add("_objectReferences", &ObjectReferencesProvider::_objectReferences);
}

PLATFORM_REGISTER_TYPE(ObjectReferencesProvider)

}  // namespace quorvex
