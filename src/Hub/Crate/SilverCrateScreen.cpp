/*
 * Registers the silver popup's type with the platform; its field description is BaseCrateScreen's
 * alone.
 */
#include "Hub/Crate/SilverCrateScreen.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void SilverCrateScreen::DescribeFields(platform::Fields<SilverCrateScreen>& fields) { fields.Inherit<BaseCrateScreen>(); }

PLATFORM_REGISTER_TYPE(SilverCrateScreen)

}  // namespace quorvex
