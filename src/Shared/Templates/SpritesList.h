/*
 * Wraps a list of sprites in a record with its own field description, so that such lists can
 * themselves be entries of a larger list.
 */
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct SpritesList {
    std::vector<platform::ObjectRef<platform::Sprite>> sprites;

    static void DescribeFields(platform::Fields<SpritesList>& fields);
};

}  // namespace quorvex
