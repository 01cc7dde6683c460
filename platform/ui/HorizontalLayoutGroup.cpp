/*
 * Describes the row group's fields under their string names and registers the type with the
 * platform.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/ContentEnums.h"
#include "platform/scene/Fields.h"

namespace platform {

// Padding and childAlignment are inherited from LayoutGroup, the other five from
// HorizontalOrVerticalLayoutGroup. A field added to either base is described for this type once it
// has a line here.
void HorizontalLayoutGroup::DescribeFields(Fields<HorizontalLayoutGroup>& fields) {
    fields
        .Add("padding", &HorizontalLayoutGroup::padding)
        .Add("childAlignment", &HorizontalLayoutGroup::childAlignment)
        .Add("spacing", &HorizontalLayoutGroup::spacing)
        .Add("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight)
        .Add("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
        .Add("childControlHeight", &HorizontalLayoutGroup::childControlHeight);
}

static_assert(DescribedRecord<HorizontalLayoutGroup>, "described fields must be public");
PLATFORM_REGISTER_TYPE(HorizontalLayoutGroup)

}  // namespace platform
