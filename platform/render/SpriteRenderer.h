#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws one sprite. Its bounds, the drawn size, are the sprite's rectangle placed by its pivot at
// the world transform, in units times the world scale.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    ObjectRef<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // The drawn size of a sliced or tiled sprite, in units; zero draws the sprite at its own size.
    Vector2 size;

    Bounds bounds() const override;

    static void DescribeFields(Fields<SpriteRenderer>& fields);
};

}  // namespace platform
