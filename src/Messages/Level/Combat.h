#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Published by the player's bullets and read by the combat system.

struct BulletHitMessage {
    platform::ObjectRef<platform::GameObject> objectHit;
};

}  // namespace quorvex
