/*
 * Describes the volume's settings and its two profile references as named fields and registers the
 * type; nothing here blends or applies a profile.
 */
#include "platform/render/Volume.h"

#include "platform/scene/Fields.h"

namespace platform {

void Volume::DescribeFields(Fields<Volume>& fields) {
    fields.Add("isGlobal", &Volume::isGlobal)
        .Add("weight", &Volume::weight)
        .Add("priority", &Volume::priority)
        .Add("sharedProfile", &Volume::sharedProfile)
        .Add("profile", &Volume::profile);
}

static_assert(DescribedRecord<Volume>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Volume)

}  // namespace platform
