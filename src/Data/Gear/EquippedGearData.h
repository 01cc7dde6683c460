#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Data/Gear/GearType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct EquippedGearData {
    GearType gearType{};
    std::string uniqueGearId;
    // Absent for gear that brings no sprites.
    std::optional<std::vector<platform::ObjectRef<platform::Sprite>>> gearSprites;
    bool isHairDisabled = false;
};

}  // namespace quorvex
