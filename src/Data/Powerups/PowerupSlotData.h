/*
 * Gathers in one plain value what describes a power-up slot: id, picture, type, level, evolution
 * flag and order.
 */
#pragma once

#include <cstdint>

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct PowerupSlotData {
    // Value-initialised to 0, which is MiniDrone, so the id alone does not tell an unfilled slot
    // from a real MiniDrone.
    PowerupId powerupId{};
    platform::ObjectRef<platform::Sprite> powerupSprite;
    // Starts as 0, which is Active.
    PowerupType powerupType{};
    int32_t powerupLevel = 0;
    bool isEvolution = false;
    uint16_t sortOrder = 0;
};

}  // namespace quorvex
