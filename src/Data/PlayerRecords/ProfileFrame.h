/*
 * One frame a profile can show, with a hook that lists its members as fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

struct ProfileFrame {
    static void DescribeFields(platform::Fields<ProfileFrame>& fields);

    // Lookup takes the first entry with this id, so a later duplicate is not reached.
    int32_t id = 0;
    platform::ObjectRef<platform::Sprite> sprite;
    std::string name;
    // The configuration's lookups do not read this flag, so they return a locked frame's sprite
    // too.
    bool isUnlocked = false;
};

}  // namespace quorvex
