#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// A picture from content; headless only its name and size matter.
class Texture2D : public Object {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height) : name(std::move(name)), width(width), height(height) {}
    ~Texture2D() override;

    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace platform
