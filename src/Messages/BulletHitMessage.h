#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct BulletHitMessage {
    platform::ObjectRef<platform::GameObject> objectHit;
};

}  // namespace quorvex
