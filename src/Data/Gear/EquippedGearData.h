#pragma once

#include <string>
#include <vector>

#include "Data/Gear/GearType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct EquippedGearData {
    GearType gearType{};
    std::string uniqueGearId;
    std::vector<platform::ObjectRef<platform::Sprite>> gearSprites;
    bool isHairDisabled = false;
};

}  // namespace quorvex
