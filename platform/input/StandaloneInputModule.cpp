#include "platform/input/StandaloneInputModule.h"

#include "platform/scene/Fields.h"

namespace platform {

void StandaloneInputModule::DescribeFields(Fields<StandaloneInputModule>&) {}

PLATFORM_REGISTER_TYPE(StandaloneInputModule)

}  // namespace platform
