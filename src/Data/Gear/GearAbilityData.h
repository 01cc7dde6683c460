/*
 * One gear ability as an option and its amount; the empty braces make a default instance
 * PlusAttack with 0.
 */
#pragma once

#include "Data/Gear/GearAbilitiesOption.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct GearAbilityData {
    GearAbilitiesOption abilityOption{};
    float value = 0;

    static void DescribeFields(platform::Fields<GearAbilityData>& fields);
};

}  // namespace quorvex
