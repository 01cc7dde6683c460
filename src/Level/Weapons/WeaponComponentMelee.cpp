/*
 * Describes the melee base to the field system, adding no fields beyond the inherited ones.
 */
#include "Level/Weapons/WeaponComponentMelee.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void WeaponComponentMelee::DescribeFields(platform::Fields<WeaponComponentMelee>& fields) {
    fields.Inherit<WeaponComponentBase>();
}

PLATFORM_REGISTER_TYPE(WeaponComponentMelee)

}  // namespace quorvex
