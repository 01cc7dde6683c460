#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// A clip of the simple animation player, from content; only its length and looping matter.
class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false) : name(std::move(name)), length(length), loop(loop) {}
    ~AnimationClip() override;

    std::string name;
    float length = 0.0f;
    bool loop = false;
};

}  // namespace platform
