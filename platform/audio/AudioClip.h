#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// A sound from a bank. Headless, only its name and length matter.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}
    ~AudioClip() override;

    std::string name;
    float length = 0.0f;  // seconds at pitch 1
};

}  // namespace platform
