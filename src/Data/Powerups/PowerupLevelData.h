#pragma once

#include <vector>

#include "Data/Powerups/Parameter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct PowerupLevelData {
    platform::ObjectRef<platform::GameObject> powerupTemplate;
    std::vector<Parameter> parameters;
};

}  // namespace quorvex
