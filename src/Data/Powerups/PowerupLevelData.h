/*
 * Holds what one level of a power-up is made of, an object template plus named parameters, and
 * declares the hook that describes both to the field system.
 */
#pragma once

#include <vector>

#include "Data/Powerups/Parameter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
// A forward declaration is enough here because DescribeFields takes Fields by reference; code that
// calls Add needs the full template from platform/scene/Fields.h.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct PowerupLevelData {
    platform::ObjectRef<platform::GameObject> powerupTemplate;
    std::vector<Parameter> parameters;

    // Stored as "powerupPrefab".
    static void DescribeFields(platform::Fields<PowerupLevelData>& fields);
};

}  // namespace quorvex
