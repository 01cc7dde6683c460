/*
 * Lists the asset's sprite references by name and registers the type with the platform.
 */
#include "Shared/Templates/GearSpritesConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void GearSpritesConfiguration::DescribeFields(platform::Fields<GearSpritesConfiguration>& fields) {
    using C = GearSpritesConfiguration;
    // The names are plain strings, so renaming a member does not change its entry, and a new
    // sprite field needs an Add of its own to be described.
    fields.Add("commonSprite", &C::commonSprite)
        .Add("uncommonSprite", &C::uncommonSprite)
        .Add("rareSprite", &C::rareSprite)
        .Add("epicSprite", &C::epicSprite)
        .Add("legendarySprite", &C::legendarySprite)
        .Add("mythicalSprite", &C::mythicalSprite)
        .Add("plantSprite", &C::plantSprite)
        .Add("electricitySprite", &C::electricitySprite)
        .Add("acidSprite", &C::acidSprite)
        .Add("fireSprite", &C::fireSprite);
}

PLATFORM_REGISTER_TYPE(GearSpritesConfiguration)

}  // namespace quorvex
