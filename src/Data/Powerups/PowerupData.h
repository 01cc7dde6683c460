/*
 * Holds what is needed to present a powerup: its type, sprite, name key and description keys.
 */
#pragma once

#include <string>

#include "Data/Powerups/PowerupLevel.h"
#include "Data/Powerups/PowerupType.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct PowerupData {
    PowerupType powerupType{};
    platform::ObjectRef<platform::Sprite> powerupSprite;
    std::string powerupNameLocXKey;
    // Keyed by level, so the descriptions can differ from level to level, Evolution included; a
    // level may have no entry.
    platform::SerializableDictionary<PowerupLevel, std::string> powerupDescriptionLocXKeys;

    static void DescribeFields(platform::Fields<PowerupData>& fields);
};

}  // namespace quorvex
