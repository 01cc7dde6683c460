/*
 * Checks where transforms end up in the world: after a change of parent, through rotated parents,
 * as rects laid out by anchors, and above all when Transform answers from a world matrix it kept.
 * The Chain functions work out the same world values from the local ones up the parent chain, and
 * the kept-matrix tests compare the two bit for bit. Those tests depend on their order of calls: a
 * first read makes the transform keep its matrix, then comes the change, then the read under test.
 * Without the first read there would be nothing stale to catch.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

using namespace platform;

namespace quorvex::tests::TransformTest {

namespace {

struct TransformTest : ::testing::Test {
    Runtime runtime;
};

// The world matrix as the parent chain gives it now, composed here without any kept matrix.
Matrix4x4 ChainMatrix(const Transform* transform) {
    // The local values are read through their accessors, so a rect transform contributes the
    // position its anchors and size give it.
    Matrix4x4 local = Matrix4x4::TRS(transform->localPosition(), transform->localRotation(), transform->localScale());
    // The parent goes on the left, so a point passes through the local matrix first. The grouping
    // matters too: floating-point products aren't associative, and (top * middle) * leaf can
    // differ in its last bits from top * (middle * leaf), which a bitwise comparison would report.
    return transform->parent() ? ChainMatrix(transform->parent()) * local : local;
}
Quaternion ChainRotation(const Transform* transform) {
    return transform->parent() ? ChainRotation(transform->parent()) * transform->localRotation()
                               : transform->localRotation();
}
// Multiplies the scales axis by axis and ignores the rotations between them. With top (2, 2, 1)
// and middle (-1, 2, 1) a leaf of scale 1 gets (-2, 4, 1), even though middle is turned by 90
// degrees.
Vector3 ChainScale(const Transform* transform) {
    return transform->parent() ? Vector3::Scale(ChainScale(transform->parent()), transform->localScale())
                               : transform->localScale();
}
template <typename T>
bool SameBits(const T& a, const T& b) {
    // Stricter than == in one way and looser in another: 0.0 and -0.0 differ here, while a
    // not-a-number matches itself if its bits are the same. Padding bytes would be compared as
    // well, so T should be made of plain floats.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

TEST_F(TransformTest, SetParentKeepsTheWorldOrTheLocalPlacementUnderANegativeScale) {
    GameObject* mirror = GameObject::Create("Mirror");
    mirror->transform()->SetLocalPosition({10, 0, 0});
    mirror->transform()->SetLocalScale({-2, 1, 1});
    mirror->transform()->SetLocalEulerAngles({0, 0, 90});

    // worldPositionStays doubles as the label printed when a check fails.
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
    // With true, world (4, 2) has to be solved for: 10 - b = 4 gives b = 6, and -2a = 2 gives a =
    // -1; the x scale becomes 1 / -2 = -0.5. With false, the local (4, 2) stays and the world
    // position moves to (10 - 2, -2 * 4) = (8, -8).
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
    // Set after the child was attached, so the child has to follow a parent that turns later. Both
    // turns are about z and add up: 30 + 60 = 90, which carries right onto +y and up onto -x.
    parent->transform()->SetEulerAngles({0, 0, 30});
    child->transform()->SetLocalEulerAngles({0, 0, 60});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(child->transform()->right(), Vector3(0, 1, 0));
    EXPECT_EQ(child->transform()->up(), Vector3(-1, 0, 0));
    // Sets the world rotation, so the local one must undo the parent's 30 degrees: -30, read back
    // as 330.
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
    // Offsets are measured from the anchors, so the anchors are set first. With the anchors on the
    // parent's corners, the width is 800 - 10 - 30 = 760 and the height 600 - 20 - 40 = 540.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});

    EXPECT_EQ(rect->rect(), Rect(-380, -270, 760, 540));
    // The unequal margins push the centre off the parent's. Across, the edges lie at -400 + 10 =
    // -390 and 400 - 30 = 370, with their middle at -10; upwards they lie at -280 and 260, again
    // with -10 between them.
    EXPECT_EQ(rect->localPosition(), Vector3(-10, -10, 0));
    // A resized parent stretches the child and keeps its margins.
    canvas->rectTransform()->sizeDelta = {400, 300};
    // The margins still take 40 and 60 away: 400 - 40 = 360 and 300 - 60 = 240.
    EXPECT_EQ(rect->rect().size(), Vector2(360, 240));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    // The 100 is the width to end up with, not an amount added to the 400 the anchors span.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rect->rect().width, 100.0f);
}

// A world matrix read once is kept; every change that moves the transform in the world must show
// in the next read: its own placement, its parent, an ancestor's placement or parent, an ancestor
// becoming a rect transform, and a rect ancestor's fields, which change without a call.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeThatMovesIt) {
    // top holds middle and middle holds leaf, the transform that is read; other stands apart as a
    // new parent to move under.
    struct Chain {
        GameObject* top;
        GameObject* middle;
        GameObject* leaf;
        GameObject* other;
    };
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas can't capture and reach the objects through the
        // Chain alone.
        void (*apply)(Chain&);
    };
    const Case cases[] = {
        {"own position",
         [](Chain& c) {
             // Turned by 90 degrees, (0, 9) becomes (-9, 0); adding middle's (3, 0) and applying
             // top's scale and position gives about (-11, 2, 0), where the leaf was at (5, 4, 0).
             c.leaf->transform()->SetLocalPosition({0, 9, 0});
         }},
        {"ancestor flip and own rotation",
         [](Chain& c) {
             // A mirrored ancestor above a turned leaf: the rotation check still wants the product
             // of the local rotations, which can't simply be read off a mirrored matrix.
             c.middle->transform()->SetLocalScale({-1, 2, 1});
             c.leaf->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"own parent", [](Chain& c) { c.leaf->transform()->SetParent(c.other->transform(), false); }},
        {"own parent gone", [](Chain& c) { c.leaf->transform()->SetParent(nullptr, false); }},
        {"ancestor position",
         [](Chain& c) {
             c.top->transform()->SetLocalPosition({-4, 0, 1});
         }},
        {"moves with reads between",
         [](Chain& c) {
             // The reads make the leaf keep a new matrix after each of the first two moves, so the
             // next move meets a fresh one. The last two moves have no read between them and must
             // both show in a single read.
             c.leaf->transform()->SetLocalPosition({-0.5f, 7, 0});
             static_cast<void>(c.leaf->transform()->position());
             c.middle->transform()->SetLocalPosition({-3, 1, 2});
             static_cast<void>(c.leaf->transform()->position());
             c.top->transform()->SetPosition({5, -6, 0});
             c.leaf->transform()->SetLocalPosition({2, 0, 0});
         }},
        {"move, then turn and move",
         [](Chain& c) {
             c.leaf->transform()->SetLocalPosition({0, 3, 0});
             static_cast<void>(c.leaf->transform()->position());
             c.leaf->transform()->SetLocalEulerAngles({0, 0, 15});
             c.top->transform()->SetLocalPosition({0, 1, 0});
         }},
        {"zeros' signs",
         [](Chain& c) {
             // Minus zero plus zero is plus zero, so the sign left in the result depends on which
             // sums were done and in what order. A matrix updated by a shortcut could equal the
             // chain's under == and still differ here.
             c.top->transform()->SetLocalPosition({-0.0f, 0, 0});
             c.leaf->transform()->SetParent(c.top->transform(), false);
             static_cast<void>(c.leaf->transform()->position());
             c.leaf->transform()->SetLocalPosition({-0.0f, -1, -1});
         }},
        {"ancestor moved out of the finite",
         [](Chain& c) {
             // Infinity times a zero element gives a not-a-number, so this case passes only with a
             // comparison by bits; == would fail even on identical matrices.
             c.top->transform()->SetLocalPosition({std::numeric_limits<float>::infinity(), 0, 0});
         }},
        {"ancestor rotation",
         [](Chain& c) {
             c.top->transform()->SetLocalEulerAngles({0, 0, 45});
         }},
        {"ancestor scale",
         [](Chain& c) {
             c.middle->transform()->SetLocalScale({3, 3, 1});
         }},
        {"ancestor world rotation",
         [](Chain& c) {
             c.middle->transform()->SetRotation(Quaternion::Euler({0, 0, 10}));
         }},
        {"ancestor parent", [](Chain& c) { c.middle->transform()->SetParent(c.other->transform(), false); }},
        {"ancestor becomes a rect",
         [](Chain& c) {
             c.middle->UseRectTransform();
             c.middle->rectTransform()->anchoredPosition = {7, 7};
         }},
        {"rect ancestor field",
         [](Chain& c) {
             c.top->UseRectTransform();
             // Each read comes just before a plain field write, so the leaf holds a kept matrix
             // when the field changes. No setter runs that could drop it; the next read has to
             // notice the difference itself.
             static_cast<void>(c.leaf->transform()->position());
             c.top->rectTransform()->sizeDelta = {40, 40};
             c.middle->UseRectTransform();
             static_cast<void>(c.leaf->transform()->position());
             c.middle->rectTransform()->anchorMin = {0, 0};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case gets a new chain, since the changes reparent objects and turn them into rects.
        // Objects of earlier cases stay in the runtime but aren't linked to the new ones.
        Chain chain{GameObject::Create("Top"), GameObject::Create("Middle"), GameObject::Create("Leaf"), GameObject::Create("Other")};
        chain.top->transform()->SetLocalPosition({1, 2, 0});
        chain.top->transform()->SetLocalScale({2, 2, 1});
        chain.middle->transform()->SetParent(chain.top->transform(), false);
        chain.middle->transform()->SetLocalPosition({3, 0, 0});
        chain.middle->transform()->SetLocalEulerAngles({0, 0, 90});
        chain.leaf->transform()->SetParent(chain.middle->transform(), false);
        // This puts the leaf at about (5, 4, 0): (1, 1) turned by middle is (-1, 1), plus (3, 0)
        // is (2, 1), doubled by top is (4, 2), plus (1, 2) is (5, 4).
        chain.leaf->transform()->SetLocalPosition({1, 1, 0});
        chain.other->transform()->SetLocalPosition({-20, 5, 0});
        chain.other->transform()->SetLocalEulerAngles({0, 0, 180});
        // Read, so that every level keeps its matrix and what it keeps beside it, then change.
        const Vector3 before = chain.leaf->transform()->position();
        static_cast<void>(chain.leaf->transform()->rotation());
        static_cast<void>(chain.leaf->transform()->lossyScale());
        static_cast<void>(chain.leaf->transform()->worldToLocalMatrix());
        c.apply(chain);
        const Matrix4x4 expected = ChainMatrix(chain.leaf->transform());
        const Matrix4x4 read = chain.leaf->transform()->localToWorldMatrix();
        // Exactly: a kept matrix is the one the chain gives, to the bit, a zero's sign and a
        // non-finite position's not-a-numbers included.
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                EXPECT_TRUE(SameBits(read.m[column][row], expected.m[column][row])) << column << ", " << row;
        // Compared with the inverse of the whole matrix. A product of each level's inverse would
        // be equal on paper but could differ in the last bits.
        EXPECT_TRUE(SameBits(chain.leaf->transform()->worldToLocalMatrix(), expected.inverse()));
        EXPECT_TRUE(SameBits(chain.leaf->transform()->rotation(), ChainRotation(chain.leaf->transform())));
        EXPECT_TRUE(SameBits(chain.leaf->transform()->lossyScale(), ChainScale(chain.leaf->transform())));
        // Proves the change really moved the leaf. In a case that moved nothing, a stale matrix
        // would pass the checks above.
        EXPECT_NE(chain.leaf->transform()->position(), before);
    }
}

// Writing the placement a transform already holds moves nothing, so its kept matrix and its count
// of changes stay; a write that differs in any bit, a zero's sign included, lets the matrix go.
TEST_F(TransformTest, WritingThePlacementItHoldsKeepsTheMatrix) {
    auto* top = GameObject::Create("Top");
    auto* leaf = GameObject::Create("Leaf");
    top->transform()->SetLocalPosition({1, 2, 0});
    leaf->transform()->SetParent(top->transform(), false);
    leaf->transform()->SetLocalPosition({1, 1, 0});
    leaf->transform()->SetLocalScale({-1, 1, 1});
    static_cast<void>(leaf->transform()->position());
    Transform& own = *leaf->transform();
    // An assertion, because the checks below mean nothing if no matrix was kept to begin with.
    ASSERT_TRUE(own.worldKept());
    const uint64_t changes = own.worldChanges();

    own.SetLocalPosition({1, 1, 0});
    own.SetLocalScale({-1, 1, 1});
    // The leaf's rotation was never set, so identity is the value it already holds.
    own.SetLocalRotation(Quaternion::identity());
    // The same rule one level up: rewriting the parent's own position must not cost the child its
    // matrix.
    top->transform()->SetLocalPosition({1, 2, 0});
    EXPECT_TRUE(own.worldKept());
    EXPECT_EQ(own.worldChanges(), changes);

    // -0.0f == 0.0f is true, so a setter that compared with == would take this for the same
    // placement and keep the old matrix.
    own.SetLocalPosition({1, 1, -0.0f});
    EXPECT_FALSE(own.worldKept()) << "minus zero is another placement";
    const Matrix4x4 read = own.localToWorldMatrix(), expected = ChainMatrix(&own);
    EXPECT_TRUE(SameBits(read, expected)) << "the matrix the chain gives, to the bit";
    // Asked after the read, so the test fixes that the count rises but not by how much, nor
    // whether the write or the read raises it.
    EXPECT_GT(own.worldChanges(), changes);
}

// A copy placed under another parent is where that parent puts it, not where the original's
// kept matrix was.
TEST_F(TransformTest, ACopyOfATransformThatKeptItsMatrixFollowsItsOwnParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({5, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform()->SetLocalPosition({0, 30, 0});
    // Also the read that makes the child keep a matrix at x = 5 + 1 = 6 before it is copied.
    ASSERT_EQ(child->transform()->position(), Vector3(6, 0, 0));
    // The copy keeps its local (5, 0, 0) under the new parent, so its child lands at (0 + 5 + 1,
    // 30, 0).
    GameObject* copy = Instantiate(parent, elsewhere->transform());
    EXPECT_EQ(copy->GetChild(0)->transform()->position(), Vector3(6, 30, 0));
    // Copied without a parent, the child's local (1, 0, 0) becomes its world position; a matrix
    // carried over from the original would put it at 6.
    GameObject* root = Instantiate(child);
    EXPECT_EQ(root->transform()->position(), Vector3(1, 0, 0));
}

}  // namespace quorvex::tests::TransformTest
