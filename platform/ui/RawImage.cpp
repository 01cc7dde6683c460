/*
 * Describes RawImage's fields by name, the inherited color and raycastTarget along with its own
 * texture and uvRect, and registers the type.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/Fields.h"

namespace platform {

void RawImage::DescribeFields(Fields<RawImage>& fields) {
    fields
        .Add("color", &RawImage::color)
        .Add("raycastTarget", &RawImage::raycastTarget)
        .Add("texture", &RawImage::texture)
        .Add("uvRect", &RawImage::uvRect);
}

static_assert(DescribedRecord<RawImage>, "described fields must be public");
PLATFORM_REGISTER_TYPE(RawImage)

}  // namespace platform
