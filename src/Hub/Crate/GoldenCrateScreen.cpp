/*
 * Registers the golden popup's type with the platform; its field description is BaseCrateScreen's
 * alone.
 */
#include "Hub/Crate/GoldenCrateScreen.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void GoldenCrateScreen::DescribeFields(platform::Fields<GoldenCrateScreen>& fields) { fields.Inherit<BaseCrateScreen>(); }

PLATFORM_REGISTER_TYPE(GoldenCrateScreen)

}  // namespace quorvex
