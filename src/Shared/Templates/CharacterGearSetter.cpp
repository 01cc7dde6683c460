/*
 * Exposes the gear's position and scale as named fields and registers the component type with the
 * platform.
 */
#include "Shared/Templates/CharacterGearSetter.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void CharacterGearSetter::DescribeFields(platform::Fields<CharacterGearSetter>& fields) {
    fields.Add("_position", &CharacterGearSetter::_position).Add("_scale", &CharacterGearSetter::_scale);
}

PLATFORM_REGISTER_TYPE(CharacterGearSetter)

}  // namespace quorvex
