/*
 * Computes a sprite's world box from its size, pivot, flips and transform, and registers the type
 * with its described fields. Without a sprite the box is a point at the object's position.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace platform {

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    const Sprite* s = sprite.Get();
    if (!s) return Bounds(t->position(), Vector3::zero());
    // The override needs both sides positive; a size of (3, 0) falls back to the sprite's own
    // size.
    const Vector2 size = this->size.x > 0.0f && this->size.y > 0.0f ? this->size : s->size();
    // Flipping mirrors the pivot. With pivot 0.25 and width 4, x runs from -1 to 3; flipped, the
    // pivot is 0.75 and x runs from -3 to 1.
    const float px = flipX ? 1.0f - s->pivot.x : s->pivot.x;
    const float py = flipY ? 1.0f - s->pivot.y : s->pivot.y;
    const float x0 = -px * size.x, x1 = (1.0f - px) * size.x;
    const float y0 = -py * size.y, y1 = (1.0f - py) * size.y;
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    // All four corners are transformed because under rotation any of them can be the extreme one.
    const Vector3 corners[4] = {
        toWorld.MultiplyPoint(Vector3(x0, y0, 0.0f)), toWorld.MultiplyPoint(Vector3(x0, y1, 0.0f)),
        toWorld.MultiplyPoint(Vector3(x1, y1, 0.0f)), toWorld.MultiplyPoint(Vector3(x1, y0, 0.0f))};
    // In this order: min and max keep the first of two equal zeros, so the order is part of the result.
    Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (const Vector3& w : corners) {
        lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
        hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}

void SpriteRenderer::DescribeFields(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .Add("size", &SpriteRenderer::size)
        .Add("sortingOrder", &SpriteRenderer::sortingOrder)
        .Add("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Add("sharedMaterial", &SpriteRenderer::_sharedMaterial);
}

static_assert(DescribedRecord<SpriteRenderer>, "described fields must be public");
PLATFORM_REGISTER_TYPE(SpriteRenderer)

}  // namespace platform
