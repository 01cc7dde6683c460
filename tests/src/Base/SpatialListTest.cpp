/*
 * Checks the distance queries of SpatialList, its treatment of destroyed objects and its plain
 * list operations on a few hand-placed objects. Spawn creates a named object with an Enemy
 * component, the component reference goes into the list, and Names turns results back into names
 * so that their order can be compared. Order is part of what is checked: nearest queries give the
 * closest first and break ties by order of adding, while distance-limited queries keep the order
 * of adding throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "Base/SpatialList.h"

using namespace quorvex;
namespace quorvex::tests::SpatialListTest {

using platform::Vector3;

namespace {

// An empty component that serves only as the item type. The unnamed namespace keeps it apart from
// any other Enemy.
struct Enemy : platform::Component {};

// GoogleTest builds a new fixture for each test, so the tests share neither runtime nor objects.
// The runtime exists before the test body makes its first Spawn.
struct SpatialListTest : ::testing::Test {
    platform::Runtime runtime;

    platform::ObjectRef<Enemy> Spawn(const std::string& name, Vector3 position) {
        auto* object = platform::GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Enemy>();
    }

    // Dereferences each item, so it must not be given a list that still holds a destroyed one.
    static std::vector<std::string> Names(const std::vector<platform::ObjectRef<Enemy>>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item->gameObject()->name);
        return names;
    }
};

}  // namespace

TEST_F(SpatialListTest, NearestKNearestAndWithinDistanceWithTies) {
    // With true, z is left out of the distance. The object c at {2, 0, 9} therefore counts as 2
    // away from the origin and ties with a and b.
    SpatialList<Enemy> list(true);
    // a and b tie at distance 2; d is at exactly 3; c differs from a only in z.
    list.AddAll({Spawn("a", {2, 0, 0}), Spawn("b", {0, 2, 0}), Spawn("far", {10, 0, 0}), Spawn("d", {0, -3, 0}),
                 Spawn("c", {2, 0, 9}), Spawn("near", {1, 0, 0})});
    const Vector3 origin{0, 0, 0};

    EXPECT_EQ(list.FindClosest(origin)->gameObject()->name, "near");
    // Without "near", three items tie at distance 2, and a wins because it was added first.
    EXPECT_EQ(list.FindClosestWhere(origin, [](const auto& e) { return e->gameObject()->name != "near"; })
                  ->gameObject()->name,
              "a");
    EXPECT_EQ(list.GetClosestDistanceSquared(origin), 1.0f);

    struct KCase {
        int32_t k;
        std::vector<std::string> names;
    };
    // Zero and negative counts give nothing, and 10 gives just the six items there are. At 2 the
    // cut falls inside the tie: a is kept, b and c are dropped.
    const KCase kCases[] = {
        {0, {}},
        {-1, {}},
        {1, {"near"}},
        {2, {"near", "a"}},
        {3, {"near", "a", "b"}},
        {4, {"near", "a", "b", "c"}},
        {5, {"near", "a", "b", "c", "d"}},
        {10, {"near", "a", "b", "c", "d", "far"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Names(list.FindKNearest(origin, c.k)), c.names) << c.k;
    EXPECT_EQ(Names(list.FindClosestN(origin, 2)), (std::vector<std::string>{"near", "a"}));

    struct WithinCase {
        float maxDistance;
        std::vector<std::string> names;
    };
    // The limit is inclusive: "near" at exactly 1 is found with 1, and d at exactly 3 with 3.
    // Results keep the order of adding, so "near" comes last although it is closest.
    const WithinCase withinCases[] = {
        {0, {}},
        {-1, {}},
        {1, {"near"}},
        {2, {"a", "b", "c", "near"}},
        {3, {"a", "b", "d", "c", "near"}},
    };
    for (const auto& c : withinCases) {
        EXPECT_EQ(Names(list.FindWithinDistance(origin, c.maxDistance)), c.names) << c.maxDistance;
        EXPECT_EQ(list.AnyWithinDistance(origin, c.maxDistance), !c.names.empty()) << c.maxDistance;
    }
    // The names are compared as text, so "a" and "b" pass while "c", "d" and "near" do not.
    EXPECT_EQ(Names(list.FindWithinDistanceWhere(origin, 3, [](const auto& e) { return e->gameObject()->name < "c"; })),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpatialListTest, ThreeDimensionsCountDepth) {
    // With false, z counts. The squared distance of "deep" is 1 + 25 = 26 against 4 for "flat";
    // without z, "deep" would win with 1.
    SpatialList<Enemy> list(false);
    list.AddAll({Spawn("deep", {1, 0, 5}), Spawn("flat", {2, 0, 0})});
    EXPECT_EQ(list.FindClosest({0, 0, 0})->gameObject()->name, "flat");
    EXPECT_EQ(list.GetClosestDistanceSquared({0, 0, 0}), 4.0f);
}

TEST_F(SpatialListTest, DestroyedItemsStayListedButAreNeverNear) {
    SpatialList<Enemy> list(true);
    const Vector3 origin{0, 0, 0};
    EXPECT_TRUE(list.FindClosest(origin).IsNull());
    EXPECT_TRUE(list.FindKNearest(origin, 3).empty());
    EXPECT_TRUE(list.FindWithinDistance(origin, 5).empty());
    EXPECT_FALSE(list.AnyWithinDistance(origin, 5));
    // With nothing to measure, the result is the largest finite float and not 0, which would read
    // as an item right at the point.
    EXPECT_EQ(list.GetClosestDistanceSquared(origin), 3.4028235e38f);

    // Placed exactly at the origin, so it would be the first hit of each query if destroyed items
    // were not skipped.
    auto gone = Spawn("gone", origin);
    list.Add(gone);
    platform::Object::Destroy(gone->gameObject());
    runtime.Step();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.FindClosest(origin).IsNull());
    EXPECT_TRUE(list.FindKNearest(origin, 1).empty());
    EXPECT_FALSE(list.AnyWithinDistance(origin, 5));
    int asked = 0;
    // The predicate accepts whatever it is asked about, so a null result can only come from the
    // item being skipped beforehand.
    EXPECT_TRUE(list.FindClosestWhere(origin, [&](const auto&) { return ++asked > 0; }).IsNull());
    EXPECT_EQ(asked, 0) << "the predicate is asked only for live items";
    // Find, unlike the distance queries, does visit destroyed items. The result is an optional, so
    // a found but dead reference differs from nothing found.
    const auto found = list.Find([](const auto&) { return true; });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, gone);
    EXPECT_EQ(list.CountAll([](const auto& e) { return e.IsNull(); }), 1);
}

TEST_F(SpatialListTest, ListOperations) {
    SpatialList<Enemy> list(true);
    const auto a = Spawn("a", {});
    const auto b = Spawn("b", {});
    const auto c = Spawn("c", {});
    list.AddAll({a, b, c});
    // RemoveAt ignores an index outside the list, here -1 and one past the end, while the index
    // operator throws for the same two values.
    list.RemoveAt(-1);
    list.RemoveAt(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THROW(list[-1], platform::ArgumentOutOfRangeException);
    EXPECT_THROW(list[3], platform::ArgumentOutOfRangeException);
    list.RemoveAt(1);
    EXPECT_EQ(list.ToList(), (std::vector<platform::ObjectRef<Enemy>>{a, c}));
    EXPECT_EQ(list[1], c);

    // The list is now a, c, b. FindAll returns a separate list and leaves this one as it was,
    // which the walk after RemoveAll confirms.
    list.Add(b);
    const auto notA = list.FindAll([&](const auto& e) { return e != a; });
    EXPECT_EQ(notA.ToList(), (std::vector<platform::ObjectRef<Enemy>>{c, b}));
    EXPECT_FALSE(list.Find([](const auto&) { return false; }).has_value());
    list.RemoveAll([&](const auto& e) { return e == c; });
    std::vector<platform::ObjectRef<Enemy>> walked(list.begin(), list.end());
    EXPECT_EQ(walked, (std::vector<platform::ObjectRef<Enemy>>{a, b}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace quorvex::tests::SpatialListTest
