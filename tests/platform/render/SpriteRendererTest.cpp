/*
 * Checks the world box a sprite renderer reports against boxes worked out by hand, one table row
 * at a time. A row gives the flip, the drawn size, the child's turn and the parent's scale; the
 * loop builds a parent and child from it, reads the bounds and compares all six sides. The runtime
 * and the sprite are made once, before the objects that need them, and serve the whole table.
 */
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace quorvex::tests::SpriteRendererTest {

// A 2 by 1 sprite pivoted a quarter along its bottom edge: it spans x -0.5..1.5 and y 0..1 about
// its object. At 45 degrees each corner alone gives one side of the box, so a corner left out or
// placed wrong moves a side.
TEST(SpriteRenderer, BoundsEncloseTheSpritesCornersPlacedThroughTheWorldTransform) {
    Runtime runtime;
    auto sprite = std::make_shared<Sprite>("wide", Rect{0, 0, 200, 100}, Vector2{0.25f, 0.0f}, 100.0f);
    constexpr float r = 0.70710678f;
    struct Case {
        const char* what;
        float turn;
        bool flipX;
        Vector2 size;
        Vector3 parentScale;
        Vector3 lo, hi;
    };
    // The object stands at (3, 4), so the unturned x span -0.5..1.5 becomes 2.5..4.5, and the flip
    // mirrors it to -1.5..0.5, which lands at 1.5..3.5. An empty size keeps the sprite's 2 by 1;
    // at 4 by 2 the pivot lies 1 from the left edge, giving 2..6.
    const Case cases[] = {
        {"unturned", 0, false, {}, {1, 1, 1}, {2.5f, 4, 0}, {4.5f, 5, 0}},
        {"flipped about its pivot", 0, true, {}, {1, 1, 1}, {1.5f, 4, 0}, {3.5f, 5, 0}},
        {"drawn at its own size", 0, false, {4, 2}, {1, 1, 1}, {2, 4, 0}, {6, 6, 0}},
        {"turned a quarter", 90, false, {}, {1, 1, 1}, {2, 3.5f, 0}, {3, 5.5f, 0}},
        {"turned an eighth",
         45,
         false,
         {},
         {1, 1, 1},
         {3 - 1.5f * r, 4 - 0.5f * r, 0},
         {3 + 1.5f * r, 4 + 2.5f * r, 0}},
        {"under a scaled parent", 0, false, {}, {2, 0.5f, 1}, {5, 2, 0}, {9, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("Parent");
        parent->transform()->SetLocalScale(c.parentScale);
        auto* object = GameObject::Create("Sprite");
        // The last row needs the child's local scale to be 1 after this call: the parent's (2,
        // 0.5) then turns x 2.5..4.5 into 5..9.
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetLocalPosition({3, 4, 0});
        object->transform()->SetLocalRotation(Quaternion::Euler(0, 0, c.turn));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite.get();
        renderer->flipX = c.flipX;
        renderer->size = c.size;
        const Bounds box = renderer->bounds();
        const Vector3 lo = box.min(), hi = box.max();
        const float got[] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
        const float want[] = {c.lo.x, c.lo.y, c.lo.z, c.hi.x, c.hi.y, c.hi.z};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-5f) << c.what << ", " << (i < 3 ? "min " : "max ") << "xyz"[i % 3];
    }
}

}  // namespace quorvex::tests::SpriteRendererTest
