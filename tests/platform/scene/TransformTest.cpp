#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

using namespace platform;

namespace quorvex::tests::TransformTest {

namespace {

struct TransformTest : ::testing::Test {
    Runtime runtime;
};

}  // namespace

TEST_F(TransformTest, SetParentKeepsTheWorldOrTheLocalPlacementUnderANegativeScale) {
    GameObject* mirror = GameObject::Create("Mirror");
    mirror->transform()->SetLocalPosition({10, 0, 0});
    mirror->transform()->SetLocalScale({-2, 1, 1});
    mirror->transform()->SetLocalEulerAngles({0, 0, 90});

    struct Case {
        bool worldPositionStays;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
        Vector3 expectedLocalScale;
    };
    // Rotated by 90 degrees and mirrored on x: local (a, b) lands at (10 - b, -2a).
    const Case cases[] = {
        {true, {4, 2, 0}, {-1, 6, 0}, {-0.5f, 1, 1}},
        {false, {10 - 2, -8, 0}, {4, 2, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        GameObject* object = GameObject::Create("Object");
        object->transform()->SetPosition({4, 2, 0});
        object->transform()->SetParent(mirror->transform(), c.worldPositionStays);
        EXPECT_EQ(object->transform()->position(), c.expectedWorld) << c.worldPositionStays;
        EXPECT_EQ(object->transform()->localPosition(), c.expectedLocal) << c.worldPositionStays;
        EXPECT_EQ(object->transform()->localScale(), c.expectedLocalScale) << c.worldPositionStays;
        // Back to the root keeps the world placement.
        Vector3 world = object->transform()->position();
        object->transform()->SetParent(nullptr);
        EXPECT_EQ(object->transform()->position(), world);
    }
}

TEST_F(TransformTest, RotationAndDirectionsFollowTheParentChain) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->transform()->SetEulerAngles({0, 0, 30});
    child->transform()->SetLocalEulerAngles({0, 0, 60});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(child->transform()->right(), Vector3(0, 1, 0));
    EXPECT_EQ(child->transform()->up(), Vector3(-1, 0, 0));
    child->transform()->SetRotation(Quaternion::identity());
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 330.0f, 1e-3f);
}

TEST_F(TransformTest, ARectFollowsItsAnchorsInTheParentRect) {
    GameObject* canvas = GameObject::Create("Canvas", TransformKind::Rect);
    canvas->rectTransform()->sizeDelta = {800, 600};
    GameObject* panel = GameObject::Create("Panel", TransformKind::Rect);
    panel->transform()->SetParent(canvas->transform(), false);
    RectTransform* rect = panel->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});

    EXPECT_EQ(rect->rect(), Rect(-380, -270, 760, 540));
    EXPECT_EQ(rect->localPosition(), Vector3(-10, -10, 0));
    // A resized parent stretches the child and keeps its margins.
    canvas->rectTransform()->sizeDelta = {400, 300};
    EXPECT_EQ(rect->rect().size(), Vector2(360, 240));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rect->rect().width, 100.0f);
}

}  // namespace quorvex::tests::TransformTest
