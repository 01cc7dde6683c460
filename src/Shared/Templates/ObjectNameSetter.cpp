/*
 * Describes the stored name string as a field and registers the component type with the platform.
 */
#include "Shared/Templates/ObjectNameSetter.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void ObjectNameSetter::DescribeFields(platform::Fields<ObjectNameSetter>& fields) {
    fields.Add("_objectName", &ObjectNameSetter::_objectName);
}

PLATFORM_REGISTER_TYPE(ObjectNameSetter)

}  // namespace quorvex
