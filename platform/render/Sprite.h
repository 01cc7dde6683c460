#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Object.h"

namespace platform {

// A picture from content: a rectangle of a texture in pixels, its pivot as a fraction of that
// rectangle, and how many pixels make one world unit.
class Sprite : public Object {
public:
    Sprite() = default;
    Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f)
        : name(std::move(name)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}
    ~Sprite() override;

    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string texture;

    // Size in world units.
    Vector2 size() const { return pixelsPerUnit > 0.0f ? rect.size() / pixelsPerUnit : Vector2{}; }
};

}  // namespace platform
