/*
 * Wraps a list of sprite references to serve as a dictionary's value.
 */
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct SpritesList {
    std::vector<platform::ObjectRef<platform::Sprite>> sprites;
};

}  // namespace quorvex
