/*
 * Registers the input module's type with an empty field description, leaving its dispatcher's
 * pointer state undescribed.
 */
#include "platform/input/StandaloneInputModule.h"

#include "platform/scene/Fields.h"

namespace platform {

void StandaloneInputModule::DescribeFields(Fields<StandaloneInputModule>&) {}

static_assert(DescribedRecord<StandaloneInputModule>, "described fields must be public");
PLATFORM_REGISTER_TYPE(StandaloneInputModule)

}  // namespace platform
