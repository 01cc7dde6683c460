/*
 * Describes seven settings of the vertical layout group by name and registers the type. The class
 * declares none of these fields itself; they are inherited, and the static_assert stops the build
 * if the description breaks its rule that they are public.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/ContentEnums.h"
#include "platform/scene/Fields.h"

namespace platform {

void VerticalLayoutGroup::DescribeFields(Fields<VerticalLayoutGroup>& fields) {
    fields
        .Add("padding", &VerticalLayoutGroup::padding)
        .Add("childAlignment", &VerticalLayoutGroup::childAlignment)
        .Add("spacing", &VerticalLayoutGroup::spacing)
        .Add("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight)
        .Add("childControlWidth", &VerticalLayoutGroup::childControlWidth)
        .Add("childControlHeight", &VerticalLayoutGroup::childControlHeight);
}

static_assert(DescribedRecord<VerticalLayoutGroup>, "described fields must be public");
PLATFORM_REGISTER_TYPE(VerticalLayoutGroup)

}  // namespace platform
