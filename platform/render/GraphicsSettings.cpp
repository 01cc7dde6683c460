/*
 * Looks up the settings as a module of the current runtime.
 */
#include "platform/render/GraphicsSettings.h"

#include "platform/runtime/Runtime.h"

namespace platform {

GraphicsSettings& GraphicsSettings::Current() { return Runtime::Current().Module<GraphicsSettings>(); }

}  // namespace platform
