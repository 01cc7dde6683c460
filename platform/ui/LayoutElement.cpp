/*
 * Describes the element's fields under their string names and registers the type with the
 * platform.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/Fields.h"

namespace platform {

void LayoutElement::DescribeFields(Fields<LayoutElement>& fields) {
    // The size names lack the members' Value suffix, and priority is listed as layoutPriority.
    // These strings are separate from the C++ names, so renaming a member leaves them unchanged.
    fields
        .Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidthValue)
        .Add("minHeight", &LayoutElement::minHeightValue)
        .Add("preferredWidth", &LayoutElement::preferredWidthValue)
        .Add("preferredHeight", &LayoutElement::preferredHeightValue)
        .Add("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Add("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Add("layoutPriority", &LayoutElement::priority);
}

static_assert(DescribedRecord<LayoutElement>, "described fields must be public");
PLATFORM_REGISTER_TYPE(LayoutElement)

}  // namespace platform
