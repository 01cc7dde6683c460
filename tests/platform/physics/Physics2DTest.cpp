/*
 * Runs small 2D scenes through the physics layer and compares what comes out with exact
 * expectations: the contact lines each frame logs, the number of fixed steps, and the colliders an
 * overlap query returns. A scene is built, a frame is run so that its contacts settle, then
 * objects are moved, switched or destroyed and the next frame's lines are checked for content and
 * order. The overlap tests build the same shapes directly in Box2D and take its overlap test as
 * the reference. The last test leaves the scenes out and steps a bare Box2D world, to pin its
 * arithmetic to the bit.
 */
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "PhysicsScene.h"
#include "platform/compat/Random.h"
#include "platform/log/Log.h"
#include "platform/render/IParticleHitHandler.h"
#include "platform/render/ParticleSystem.h"

using namespace physics_test;

namespace quorvex::tests::Physics2DTest {

namespace {

struct Bullet {
    GameObject* object;
    Body2D* body;
};

// Bullets are trigger circles with a body of their own, so they report trigger events and are
// never pushed by what they hit.
Bullet MakeBullet(PhysicsScene& scene, Vector2 at, Vector2 velocity) {
    auto* object = scene.Object("Bullet", at, "PlayerBullets");
    auto* body = scene.Body(object);
    scene.Circle(object, 0.1f, true);
    body->SetVelocity(velocity);
    return {object, body};
}

}  // namespace

TEST(Physics2D, NothingStepsAtTimeScaleZero) {
    PhysicsScene scene;
    auto* chest = scene.Object("Chest", {0, 0});
    scene.Box(chest, {1, 1}, true);
    auto* gas = scene.Object("Gas", {5, 0});
    auto* cloud = scene.Circle(gas, 1.0f, true);
    const Bullet bullet = MakeBullet(scene, {5, 0}, {1, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Gas trigger-enter Bullet", "Bullet trigger-enter Gas"}));
    const int64_t steps = Physics2D::stepCount();
    // Kept from before the move to the origin: the check at the end that it is not zero shows that
    // the zero read while paused came from MoveTo and not from where the bullet already was.
    const float x = bullet.object->transform()->position().x;

    scene.runtime.SetTimeScale(0.0f);
    // While time stands still the bullet is moved onto the chest and the gas collider is switched
    // off, so one exit and one enter are pending when time runs again.
    PhysicsScene::MoveTo(bullet.object, {0, 0});
    cloud->SetEnabled(false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.Frame(), Lines{});
    EXPECT_EQ(Physics2D::stepCount(), steps);
    // At one unit a second, five steps would have carried the bullet to about 0.083.
    EXPECT_FLOAT_EQ(bullet.object->transform()->position().x, 0.0f) << "nothing moves it either";

    scene.runtime.SetTimeScale(1.0f);
    EXPECT_EQ(scene.Frame(), (Lines{"Gas trigger-exit Bullet", "Bullet trigger-exit Gas", "Chest trigger-enter Bullet",
                                    "Bullet trigger-enter Chest"}))
        << "the exit waited for the next step, ahead of that step's own contacts";
    EXPECT_NE(x, 0.0f);
}

TEST(Physics2D, FixedStepsOfASixtiethAtMostEightAFrame) {
    struct Case {
        std::vector<double> frames;
        int64_t steps;
    };
    // Two frames of 0.01 make 0.02, which holds one step of 0.0167. A frame of 1/3 is worth 20
    // steps but runs 8. In the last case the second frame runs 2 steps, one more than its own
    // sixtieth pays for, so a little of the time beyond the cap carries over, but not all 12 steps
    // of it.
    const Case cases[] = {
        {{1.0 / 60.0}, 1},
        {{0.01, 0.01}, 1},
        {{0.1}, 6},
        {{1.0 / 3.0}, 8},
        {{1.0}, 8},
        {{1.0 / 3.0, 1.0 / 60.0}, 10},
    };
    for (const auto& c : cases) {
        PhysicsScene scene;
        // At 60 units a second the bullet covers one unit a step, so its final x is the step count
        // again, measured by movement.
        const Bullet bullet = MakeBullet(scene, {0, 0}, {60, 0});
        for (double dt : c.frames) scene.runtime.Step(dt);
        EXPECT_EQ(Physics2D::stepCount(), c.steps) << c.frames.size() << " frames, the first of " << c.frames[0];
        EXPECT_NEAR(bullet.object->transform()->position().x, static_cast<float>(c.steps), 1e-3f);
    }
}

TEST(Physics2D, OverlapCircleAgreesWithBox2DAtEveryDistanceFromAnEdge) {
    // Query circles set just inside and just outside a turned box, an unturned one and a circle,
    // along the boxes' edge normals, their corner diagonals and the circle's radius: the answer
    // must be Box2D's own, however near the edge (the skin Box2D gives polygons included).
    PhysicsScene scene;
    const Vector2 boxAt{1.5f, -0.75f}, boxHalf{0.6f, 0.25f}, circleAt{-2.0f, 1.0f};
    const Vector2 uprightAt{1.25f, 2.5f}, uprightHalf{0.24f, 0.4f};
    const float boxTurn = 0.5f, circleRadius = 0.35f;
    auto* boxObject = scene.Object("Box", boxAt);
    // Transforms take degrees and b2Rot takes radians, so the turn is converted here and passed as
    // it is to Box2D below. Likewise scene.Box takes full sizes where SetAsBox takes halves.
    boxObject->transform()->SetEulerAngles({0, 0, boxTurn * 57.29578f});
    scene.Box(boxObject, {2 * boxHalf.x, 2 * boxHalf.y});
    scene.Circle(scene.Object("Disc", circleAt), circleRadius, true);
    scene.Box(scene.Object("Upright", uprightAt), {2 * uprightHalf.x, 2 * uprightHalf.y});
    scene.Frame();

    b2PolygonShape box;
    box.SetAsBox(boxHalf.x, boxHalf.y);
    b2CircleShape disc;
    disc.m_radius = circleRadius;
    const b2Transform boxPlace(b2Vec2(boxAt.x, boxAt.y), b2Rot(boxTurn));
    const b2Transform discPlace(b2Vec2(circleAt.x, circleAt.y), b2Rot(0.0f));
    b2PolygonShape upright;
    upright.SetAsBox(uprightHalf.x, uprightHalf.y);
    const b2Transform uprightPlace(b2Vec2(uprightAt.x, uprightAt.y), b2Rot(0.0f));
    b2Transform identity;
    identity.SetIdentity();

    struct Surface {
        const b2Shape* shape;
        const b2Transform* place;
        b2Vec2 point;   // on the shape's surface, in the shape's frame
        b2Vec2 normal;  // outwards, in the shape's frame
    };
    // A polygon's m_radius is the skin around it, so its real surface lies that far outside the
    // corners and edges. Past a corner the skin is round: a surface point there is the corner plus
    // skin times a unit vector, hence the factors of sqrt(0.5) on the diagonals and the pair 0.6
    // and 0.8, whose squares add up to 1.
    const float skin = box.m_radius;
    const float diagonal = std::sqrt(0.5f);
    const Surface surfaces[] = {
        {&box, &boxPlace, {boxHalf.x + skin, 0.1f}, {1, 0}},
        {&box, &boxPlace, {-0.2f, -boxHalf.y - skin}, {0, -1}},
        {&box, &boxPlace, {boxHalf.x + skin * diagonal, boxHalf.y + skin * diagonal}, {diagonal, diagonal}},
        {&box, &boxPlace, {-boxHalf.x - skin * diagonal, -boxHalf.y - skin * diagonal}, {-diagonal, -diagonal}},
        {&upright, &uprightPlace, {-uprightHalf.x - skin, -0.3f}, {-1, 0}},
        {&upright, &uprightPlace, {0.1f, uprightHalf.y + skin}, {0, 1}},
        {&upright,
         &uprightPlace,
         {uprightHalf.x + skin * diagonal, -uprightHalf.y - skin * diagonal},
         {diagonal, -diagonal}},
        {&upright, &uprightPlace, {-uprightHalf.x - skin * 0.6f, uprightHalf.y + skin * 0.8f}, {-0.6f, 0.8f}},
        {&disc, &discPlace, {circleRadius, 0}, {1, 0}},
        {&disc, &discPlace, {-circleRadius * 0.6f, circleRadius * 0.8f}, {-0.6f, 0.8f}},
    };
    // Box2D counts shapes a hair apart as touching; the hair's cases take its answer as it stands.
    const float gaps[] = {-0.05f, -2e-3f, -4e-4f, -5e-5f, -5e-7f, 5e-7f, 5e-5f, 4e-4f, 2e-3f, 0.05f};
    // Radius zero makes the query a single point, which must still count as inside a shape.
    const float radii[] = {0.0f, 0.05f, 0.4f};
    Collider2D* found[4] = {};
    for (const Surface& surface : surfaces) {
        for (float radius : radii) {
            for (float gap : gaps) {
                // Moving out by radius + gap leaves exactly the gap between the query circle and
                // the surface. For the disc with radius 0.4 and gap -0.05 the center lies 0.35 +
                // 0.35 = 0.7 from the disc's, less than the radii's sum of 0.75, so they overlap.
                const b2Vec2 local = surface.point + (radius + gap) * surface.normal;
                const b2Vec2 center = b2Mul(*surface.place, local);
                b2CircleShape query;
                query.m_p = center;
                query.m_radius = radius;
                // The query's center is already in world coordinates, so its own transform has to
                // be the identity.
                const bool expected = b2TestOverlap(surface.shape, 0, &query, 0, *surface.place, identity);
                // Guards the test's geometry: beyond rounding distance Box2D must agree with the
                // sign of the gap. The gaps of 5e-7 are left out, as there only agreement between
                // the two answers is asked for.
                if (std::fabs(gap) > 1e-5f) {
                    EXPECT_EQ(expected, gap < 0.0f) << "the case itself: gap " << gap << " radius " << radius;
                }
                // The three shapes stand far enough apart that a query set near one cannot reach
                // another, so the count alone tells whether the right shape was found.
                const int count = Physics2D::OverlapCircle({center.x, center.y}, radius, ContactFilter{}, found);
                EXPECT_EQ(count, expected ? 1 : 0)
                    << (surface.shape == &box       ? "box"
                        : surface.shape == &upright ? "upright box"
                                                    : "disc")
                    << " at (" << surface.point.x << ", " << surface.point.y << ") gap " << gap << " radius " << radius;
            }
        }
    }
}

TEST(Physics2D, OverlapCircleFillsTheBufferInCreationOrderWithTheFilter) {
    PhysicsScene scene;
    std::vector<Collider2D*> enemies;
    std::vector<Collider2D*> all;
    // Multiplying by 7 modulo 20 visits each value from 0 to 19 once, so x runs from -0.5 to 0.45
    // in shuffled order. The colliders all lie within the query radius of 1 used below.
    for (int i = 0; i < 20; ++i) {
        // Spread so that neither position nor tree order matches creation order.
        const float x = 0.05f * static_cast<float>((i * 7) % 20) - 0.5f;
        // Walls are numbers 4, 9, 14 and 19, which leaves 16 enemies; number 6, an enemy, is the
        // only trigger.
        const bool wall = i % 5 == 4;
        auto* object = scene.Object("N" + std::to_string(i), {x, 0.1f * static_cast<float>(i % 3)}, wall ? "Wall" : "Enemies");
        auto* collider = scene.Circle(object, 0.2f, i == 6);
        all.push_back(collider);
        if (!wall) enemies.push_back(collider);
    }
    auto* far = scene.Object("Far", {9, 9}, "Enemies");
    scene.Circle(far, 0.2f);
    scene.Frame();
    ASSERT_EQ(enemies.size(), 16u);

    const ContactFilter onlyEnemies{true, LayerMask(LayerMask::GetMask({"Enemies"})), true};
    // Twelve slots for sixteen matches: a full buffer must hold the twelve created first, not
    // whichever the search came upon first.
    Collider2D* slots[12] = {};
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, onlyEnemies, slots), 12);
    EXPECT_EQ(std::vector<Collider2D*>(slots, slots + 12), std::vector<Collider2D*>(enemies.begin(), enemies.begin() + 12));

    Collider2D* roomy[30] = {};
    // The last flag decides whether triggers count. Without them number 6 drops out and 15 of the
    // 16 enemies remain.
    const ContactFilter solidEnemies{true, LayerMask(LayerMask::GetMask({"Enemies"})), false};
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, solidEnemies, roomy), 15) << "without the trigger";
    EXPECT_EQ(std::count(roomy, roomy + 15, all[6]), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, ContactFilter{}, roomy), 20) << "no filter: walls and triggers too";
    // The centers are 0.3 apart and the radii add up to 0.25, so the circles miss each other by
    // 0.05.
    EXPECT_EQ(Physics2D::OverlapCircle({9, 9.3f}, 0.05f, ContactFilter{}, roomy), 0) << "a near miss is exact, not by boxes";

    // Switched off and on again, a collider is listed anew, after the rest: the answer still
    // follows creation order, within a layer and across layers.
    for (Collider2D* again : {all[1], all[4], all[0]}) {
        // Numbers 1 and 0 are enemies and 4 is a wall. Switching 1 on before 0 would put them in
        // the wrong order in any answer that followed the order of enabling.
        again->SetEnabled(false);
        again->SetEnabled(true);
    }
    scene.Frame();
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, onlyEnemies, slots), 12);
    EXPECT_EQ(std::vector<Collider2D*>(slots, slots + 12),
              std::vector<Collider2D*>(enemies.begin(), enemies.begin() + 12));
    // Without a filter the first ten hold walls 4 and 9 among the enemies, so this fails if the
    // answer is gathered layer by layer without being put back in creation order.
    Collider2D* ten[10] = {};
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, ContactFilter{}, ten), 10);
    EXPECT_EQ(std::vector<Collider2D*>(ten, ten + 10), std::vector<Collider2D*>(all.begin(), all.begin() + 10));
}

// A crowded layer is looked up by cells: whatever the cells, the answer must be every collider
// whose own shape meets the circle, in creation order. The layer mixes turned boxes and circles
// of several sizes, a box longer than the whole crowd, one far away and a cluster on one point.
TEST(Physics2D, OverlapCircleInACrowdedLayerFindsEveryShapeItMeets) {
    PhysicsScene scene;
    // A fixed seed, set before the first draw, so that the crowd and the queries repeat from run
    // to run and a failure can be reproduced.
    Random::InitState(96);
    // Pairs a scene collider with the same shape and placement in plain Box2D, for the brute-force
    // answer. Only the shape that isBox selects is filled in.
    struct Placed {
        Collider2D* collider;
        b2PolygonShape box;
        b2CircleShape circle;
        bool isBox;
        b2Transform place;
    };
    std::vector<Placed> placed;
    // For a circle size.x is the radius and size.y is ignored; for a box both are full widths,
    // halved for SetAsBox. Entries are appended as the objects are created, so walking the list
    // gives the expected colliders in creation order.
    auto add = [&](Vector2 at, float turn, bool isBox, Vector2 size) {
        auto* object = scene.Object("E" + std::to_string(placed.size()), at, "Enemies");
        object->transform()->SetEulerAngles({0, 0, turn * 57.29578f});
        Placed entry{};
        entry.isBox = isBox;
        entry.place = b2Transform(b2Vec2(at.x, at.y), b2Rot(turn));
        if (isBox) {
            entry.collider = scene.Box(object, size);
            entry.box.SetAsBox(0.5f * size.x, 0.5f * size.y);
        } else {
            entry.collider = scene.Circle(object, size.x);
            entry.circle.m_radius = size.x;
        }
        placed.push_back(entry);
    };
    // A third each of circles, upright boxes and turned boxes, 40 of every kind.
    for (int i = 0; i < 120; ++i) {
        const Vector2 at{Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)};
        if (i % 3 == 0)
            add(at, 0.0f, false, {Random::Range(0.05f, 0.4f), 0.0f});
        else
            add(at, i % 3 == 1 ? 0.0f : Random::Range(-1.5f, 1.5f), true,
                {Random::Range(0.1f, 0.6f), Random::Range(0.1f, 0.9f)});
    }
    // Thirty units wide around x = 0.5, this box runs from -14.5 to 15.5, far past the crowd's
    // range of -3 to 3, so a lookup that filed it only under its center would miss its ends.
    add({0.5f, 4.0f}, 0.0f, true, {30.0f, 0.3f});
    add({40.0f, -25.0f}, 0.0f, false, {0.3f, 0.0f});
    for (int i = 0; i < 5; ++i) add({1.25f, 1.25f}, 0.0f, true, {0.48f, 0.8f});
    scene.Frame();

    const ContactFilter enemies{true, LayerMask(LayerMask::GetMask({"Enemies"})), true};
    b2Transform identity;
    identity.SetIdentity();
    // One slot for each collider, so that no answer is cut short and the comparison covers the
    // full list.
    std::vector<Collider2D*> found(placed.size());
    int misses = 0;
    // The far one, the long box's end and the cluster, then anywhere over the crowd.
    const Vector2 chosen[] = {{40.1f, -25.0f}, {-14.9f, 4.0f}, {1.25f, 1.25f}};
    // Stops after five wrong answers, since one fault in the lookup could otherwise print hundreds
    // of long lists.
    for (int q = 0; q < 400 && misses < 5; ++q) {
        const Vector2 center = q < 3 ? chosen[q] : Vector2{Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)};
        // Every fourth query is a point. The first one lies at 0.1 from the center of the far
        // circle of radius 0.3, so it must find it.
        const float radius = q % 4 == 0 ? 0.0f : Random::Range(0.1f, 1.2f);
        b2CircleShape query;
        query.m_p.Set(center.x, center.y);
        query.m_radius = radius;
        std::vector<Collider2D*> expected;
        for (const Placed& entry : placed) {
            const b2Shape* shape = entry.isBox ? static_cast<const b2Shape*>(&entry.box) : &entry.circle;
            if (b2TestOverlap(shape, 0, &query, 0, entry.place, identity)) expected.push_back(entry.collider);
        }
        const int count = Physics2D::OverlapCircle(center, radius, enemies, found);
        const std::vector<Collider2D*> answer(found.begin(), found.begin() + count);
        if (answer != expected) ++misses;
        EXPECT_EQ(answer, expected) << "at (" << center.x << ", " << center.y << ") radius " << radius;
    }
}

// Queries between two steps answer from the world as it is at each query: an object that moves
// to another layer, a collider added or removed and a body switched off count at once.
TEST(Physics2D, OverlapCircleSeesLayerAndColliderChangesBeforeTheNextStep) {
    PhysicsScene scene;
    auto* a = scene.Object("A", {0, 0}, "Enemies");
    scene.Body(a);
    auto* first = scene.Circle(a, 0.2f);
    scene.Frame();
    const ContactFilter enemies{true, LayerMask(LayerMask::GetMask({"Enemies"})), true};
    Collider2D* found[4] = {};
    // The buffer is reused and only the returned count says how many slots are current. No frame
    // runs between the changes below and these calls, so nothing but the query itself can bring
    // the world up to date.
    auto count = [&] { return Physics2D::OverlapCircle({0, 0}, 0.5f, enemies, found); };
    ASSERT_EQ(count(), 1);

    a->SetLayer(LayerMask::NameToLayer("Default"));
    EXPECT_EQ(count(), 0) << "left the layer";
    a->SetLayer(LayerMask::NameToLayer("Enemies"));
    EXPECT_EQ(count(), 1) << "back in the layer";

    // In a layer of its own from the start, so that no layer moves while it comes and goes.
    const ContactFilter anyLayer{};
    auto countAll = [&] { return Physics2D::OverlapCircle({0, 0}, 0.5f, anyLayer, found); };
    ASSERT_EQ(countAll(), 1);
    auto* b = scene.Object("B", {0.1f, 0});
    auto* second = scene.Circle(b, 0.2f);
    ASSERT_EQ(countAll(), 2) << "a collider added";
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], second);
    // Destroy would wait for the end of a frame and no frame runs here, so the collider has to go
    // at once.
    Object::DestroyNow(b);
    EXPECT_EQ(countAll(), 1) << "a collider removed";
    // The collider itself stays enabled: switching off the body it belongs to must be enough to
    // hide it.
    a->GetComponent<Body2D>()->SetEnabled(false);
    EXPECT_EQ(countAll(), 0) << "its body switched off";
}

TEST(Physics2D, AGoneReceiverIsSkippedWhileTheSurvivorStillGetsItsExit) {
    struct Case {
        const char* name;
        void (*end)(GameObject* puddle);
        Lines expected;
    };
    // The deactivated puddle can still be named in the player's line, while a destroyed one is
    // logged as gone. In none of the cases does the puddle hear an exit of its own.
    const Case cases[] = {
        {"deactivated", [](GameObject* puddle) { puddle->SetActive(false); }, {"Player trigger-exit Puddle"}},
        {"destroyed", [](GameObject* puddle) { Object::Destroy(puddle); }, {"Player trigger-exit (destroyed)"}},
        {"destroyed at once", [](GameObject* puddle) { Object::DestroyNow(puddle); }, {"Player trigger-exit (destroyed)"}},
    };
    for (const auto& c : cases) {
        PhysicsScene scene;
        auto* player = scene.Object("Player", {0, 0});
        scene.Body(player);
        scene.Circle(player, 0.3f);
        auto* puddle = scene.Object("Puddle", {0.2f, 0}, "Enemies");
        scene.Circle(puddle, 1.0f, true);
        EXPECT_EQ(scene.Frame(), (Lines{"Player trigger-enter Puddle", "Puddle trigger-enter Player"}));

        c.end(puddle);
        Lines lines = scene.Frame();  // a Destroy takes effect at the end of this frame
        // The lines of two frames are joined because the exit comes one frame later when the
        // puddle goes only at the end of the first. The third frame, checked below, must be
        // silent: the exit is told once.
        for (auto& line : scene.Frame()) lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_EQ(scene.Frame(), Lines{}) << c.name;
    }
}

TEST(Physics2D, TheReceiversOfAContactAreChosenBeforeAnyHears) {
    // The first ear destroys the last at once and adds one more: however many ears the object
    // has, the destroyed one and the added one miss this contact and the rest hear it in order.
    struct Ear : Component, ITriggerHandler {
        std::vector<std::string>* sink = nullptr;
        int id = 0;
        Ear* victim = nullptr;
        bool adds = false;
        // std::exchange clears each order before it is carried out, so the destroying and the
        // adding happen on the first contact only. Both change the object's components while the
        // contact is still being handed round.
        void OnTriggerEnter(Collider2D*) override {
            sink->push_back("ear " + std::to_string(id));
            if (victim) Object::DestroyNow(std::exchange(victim, nullptr));
            if (std::exchange(adds, false)) {
                auto* late = gameObject()->AddComponent<Ear>();
                late->sink = sink;
                late->id = 99;
            }
        }
    };
    for (const int ears : {1, 2, 4, 5, 9}) {
        PhysicsScene scene;
        // Created without scene.Object, so that Mine has no line of its own in the log and only
        // its ears speak for it.
        auto* mine = GameObject::Create("Mine");
        scene.Circle(mine, 0.5f, true);
        std::vector<Ear*> made;
        for (int i = 0; i < ears; ++i) {
            auto* ear = mine->AddComponent<Ear>();
            // The ears write to the scene's own log, which places their lines in order with the
            // bullet's in what Frame returns.
            ear->sink = &scene.log;
            ear->id = i;
            made.push_back(ear);
        }
        made.front()->adds = true;
        // A single ear has no other to destroy and so must survive; it only adds the late one.
        if (ears > 1) made.front()->victim = made.back();
        MakeBullet(scene, {0, 0}, {0, 0});
        Lines expected;
        // With 5 ears, number 4 is destroyed by number 0 before its turn, so 0 to 3 are heard.
        // With one ear, max keeps its line.
        for (int i = 0; i < std::max(1, ears - 1); ++i) expected.push_back("ear " + std::to_string(i));
        expected.push_back("Bullet trigger-enter Mine");
        EXPECT_EQ(scene.Frame(), expected) << ears << " ears";
        EXPECT_EQ(mine->GetComponents<Ear>().size(), static_cast<size_t>(std::max(1, ears - 1)) + 1) << ears << " ears";
        // The next contact reaches the added ear too, and not the destroyed one (the two bullets
        // meet as well).
        MakeBullet(scene, {0, 0}, {0, 0});
        // The first bullet has not moved, so it enters nothing anew. For 5 ears the lines become
        // ear 0 to 3, ear 99, the new bullet entering Mine, and then one line from each bullet for
        // their own meeting.
        expected.insert(expected.end() - 1, "ear 99");
        expected.insert(expected.end(), 2, "Bullet trigger-enter Bullet");
        EXPECT_EQ(scene.Frame(), expected) << ears << " ears, the next contact";
    }
}

TEST(Physics2D, ChangesMadeInACallbackActFromTheNextStep) {
    struct Closer : Component, ITriggerHandler {
        Collider2D* own = nullptr;
        void OnTriggerEnter(Collider2D*) override { own->SetEnabled(false); }
    };
    struct Thrower : Component, ITriggerHandler {
        void OnTriggerEnter(Collider2D*) override { throw std::runtime_error("mine failed"); }
    };
    PhysicsScene scene;
    std::vector<std::string> errors;
    // The sink refers to the local list of errors, so it has to be removed before that list goes
    // out of scope.
    const int sink = Log::AddSink([&](const std::string& condition, const std::string&, LogType type) {
        if (type == LogType::Exception) errors.push_back(condition);
    });
    auto* mine = scene.Object("Mine", {0, 0});
    // Added before Closer, so the exception comes first: the fuse is switched off only if the
    // handlers after a throwing one still run.
    mine->AddComponent<Thrower>();
    auto* fuse = scene.Circle(mine, 0.5f, true);
    mine->AddComponent<Closer>()->own = fuse;
    const Bullet enemy = MakeBullet(scene, {3, 0}, {0, 0});
    scene.Frame();
    PhysicsScene::MoveTo(enemy.object, {0, 0});
    // Two sixtieths make two steps in one frame. The first reports the enter, in which Closer
    // switches the fuse off, and the second reports the exit.
    const auto lines = scene.Frame(2.0 / 60.0);
    Log::RemoveSink(sink);
    EXPECT_EQ(lines, (Lines{"Mine trigger-enter Bullet", "Bullet trigger-enter Mine", "Mine trigger-exit Bullet",
                            "Bullet trigger-exit Mine"}))
        << "the second step of the frame ends what the first step's callback switched off";
    EXPECT_EQ(errors.size(), 1u) << "a throwing handler is logged and the others still hear";
}

TEST(Physics2D, ASolidContactBringsWhereItTouchesOnEnterAndNothingOnExit) {
    struct Points : Component, ICollisionHandler {
        std::vector<std::vector<Vector2>> enters;
        std::vector<size_t> exits;
        // Copies the points out, so that they can be compared once the frame is over.
        void OnCollisionEnter(const Collision& c) override { enters.emplace_back(c.points.begin(), c.points.end()); }
        void OnCollisionExit(const Collision& c) override { exits.push_back(c.points.size()); }
    };
    PhysicsScene scene;
    auto* player = scene.Object("Player", {0, 0}, "Player");
    scene.Body(player)->freezeRotation = true;
    scene.Circle(player, 0.5f);
    auto* heard = player->AddComponent<Points>();
    auto* wall = scene.Object("Wall", {3, 0}, "Wall");
    scene.Box(wall, {1, 4});
    scene.Frame();
    // The circle of radius 0.5 reaches x = 2.55, which is 0.05 into the wall, and touches its face
    // at the circle's own height, y = 0. The points may lie up to 0.1 off, as the two shapes
    // overlap.
    PhysicsScene::MoveTo(player, {2.05f, 0});  // into the wall's face at x = 2.5
    scene.Frame();
    ASSERT_EQ(heard->enters.size(), 1u);
    ASSERT_FALSE(heard->enters[0].empty());
    for (const Vector2& point : heard->enters[0]) {
        EXPECT_NEAR(point.x, 2.5f, 0.1f);
        EXPECT_NEAR(point.y, 0.0f, 0.1f);
    }
    PhysicsScene::MoveTo(player, {-3, 0});
    scene.Frame();
    scene.Frame();
    // One exit with zero points: the list's length proves that it came once, the 0 that it carried
    // no points.
    EXPECT_EQ(heard->exits, (std::vector<size_t>{0}));
}

TEST(Physics2D, KinematicBodiesTouchOnlyDynamicOnes) {
    PhysicsScene scene;
    // Spike A spans x from -0.5 to 0.5, spike B from -0.2 to 0.8 and the wall, which has no body,
    // from -0.8 to 0.2. Every pair overlaps, so the silence comes from the body types and not from
    // distance.
    auto* spikeA = scene.Object("SpikeA", {0, 0});
    scene.Body(spikeA, BodyType2D::Kinematic);
    scene.Box(spikeA, {1, 1});
    auto* spikeB = scene.Object("SpikeB", {0.3f, 0});
    scene.Body(spikeB, BodyType2D::Kinematic);
    scene.Box(spikeB, {1, 1}, true);
    auto* wall = scene.Object("Wall", {-0.3f, 0}, "Wall");
    scene.Box(wall, {1, 1});
    EXPECT_EQ(scene.Frame(), Lines{});

    // Starts five units above the spikes, so that no contact exists until they are moved onto it.
    auto* player = scene.Object("Player", {0.6f, 5});
    scene.Body(player);
    scene.Circle(player, 0.3f, true);
    scene.Frame();
    PhysicsScene::MoveTo(spikeA, {0.6f, 5});
    PhysicsScene::MoveTo(spikeB, {0.6f, 5});
    const auto lines = scene.Frame();
    // Only the player's own lines are counted; those the spikes log for the same two contacts are
    // left out.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Player trigger-enter"); }), 2)
        << "each spike, moved onto the dynamic player, enters it";
}

TEST(Physics2D, TheSameSeedAndStepsGiveTheSameEvents) {
    // Each run builds a new scene and seeds again before the first draw, so nothing is carried
    // over from the run before.
    auto run = [] {
        PhysicsScene scene;
        Random::InitState(1234);
        std::vector<GameObject*> movers;
        for (int i = 0; i < 40; ++i) {
            auto* object = scene.Object("M" + std::to_string(i), {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)},
                                        i % 2 ? "Enemies" : "PlayerBullets");
            scene.Body(object)->SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
            if (i % 3) scene.Circle(object, Random::Range(0.1f, 0.5f), i % 4 == 0);
            else scene.Box(object, {Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f)}, i % 4 == 0);
            movers.push_back(object);
        }
        std::vector<std::string> events;
        for (int frame = 0; frame < 120; ++frame) {
            auto* mover = movers[static_cast<size_t>(Random::Range(0, 40))];
            // Jumps keep starting and ending contacts over the 120 frames, where bodies left to
            // drift would soon be out of each other's reach.
            PhysicsScene::MoveTo(mover, {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
            // The frame number is part of the event, so the same contact reported a frame later
            // counts as a difference.
            for (auto& line : scene.Frame()) events.push_back(std::to_string(frame) + " " + line);
        }
        return events;
    };
    const auto first = run();
    // Two runs without events would be equal too; this makes sure there is something to compare.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(first, run());
}

TEST(Physics2D, ParticleCollisionsAskTheOverlapQuery) {
    struct Hits : Component, IParticleHitHandler {
        std::vector<std::string> names;
        void OnParticleHit(GameObject* other) override { names.push_back(other->name); }
    };
    PhysicsScene scene;
    auto* enemy = scene.Object("Enemy", {2, 0}, "Enemies");
    scene.Body(enemy);
    // Two colliders on one object, both over the particle, must give a single hit.
    scene.Circle(enemy, 0.3f);
    scene.Box(enemy, {0.5f, 0.5f});
    auto* sensor = scene.Object("Sensor", {2, 0}, "Enemies");
    scene.Circle(sensor, 0.5f, true);
    auto* wall = scene.Object("Wall", {2, 0}, "Wall");
    scene.Box(wall, {1, 1});

    auto* gas = GameObject::Create("Gas");
    gas->transform()->SetPosition({2, 0, 0});
    auto* system = gas->AddComponent<ParticleSystem>();
    // With emission off and no speed, the one particle from Emit stays at the gas's position,
    // inside the enemy, the sensor and the wall alike. What it hits then depends on the filter
    // alone.
    system->emission.enabled = false;
    system->main.startSpeed = 0.0f;
    system->main.startLifetime = 1.0f;
    system->collision.enabled = true;
    system->collision.collidesWith = LayerMask::GetMask({"Enemies"});
    auto* hits = gas->AddComponent<Hits>();
    system->Emit(1);
    scene.runtime.Step();
    // The second step finds the particle still inside the enemy and must not report it again.
    scene.runtime.Step();
    EXPECT_EQ(hits->names, Lines{"Enemy"}) << "once, solid colliders only, within the mask";
}

// Box2D's solver gives the same bits on every machine: boxes that spin and shove each other for a
// few hundred steps, their placements folded into one sum, which the arm64 build's tests, run
// under emulation, check too (a Box2D built with fused multiply-adds, as Debian's arm64 one is,
// or on the C library's trigonometry, fails it).
TEST(Physics2D, TheSolverStepsTheSameOnEveryMachine) {
    b2World world(b2Vec2(0.0f, 0.0f));
    uint32_t state = 7;
    const auto next = [&state] {
        // Unsigned arithmetic wraps the same way everywhere. The shift leaves 24 bits, which a
        // float holds exactly, and dividing by 2^24 gives a value from 0 up to but not including 1
        // without rounding.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    std::vector<b2Body*> bodies;
    for (int i = 0; i < 120; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Each draw has a statement of its own because C++ leaves the order of function arguments
        // open: two draws inside one call could swap between compilers and change the result.
        const float x = next() * 16.0f - 8.0f;
        const float y = next() * 16.0f - 8.0f;
        definition.position.Set(x, y);
        definition.angle = next() * 6.0f;
        b2Body* body = world.CreateBody(&definition);
        b2PolygonShape box;
        const float halfWidth = 0.3f + next() * 0.4f;
        const float halfHeight = 0.3f + next() * 0.4f;
        box.SetAsBox(halfWidth, halfHeight);
        body->CreateFixture(&box, 1.0f);
        bodies.push_back(body);
    }
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](float value) {
        // The float's bits are copied rather than its value converted, so a difference in the last
        // bit already changes the hash. The multiplication makes the order of the values count as
        // well.
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (int step = 0; step < 300; ++step) {
        for (b2Body* body : bodies) {
            const b2Vec2 at = body->GetPosition();
            // Steers each box back to the origin with some noise: at x = 8 the speed is -4, give
            // or take 0.5. That keeps the crowd pressed together, so the contact solver has work
            // in all 300 steps.
            const float vx = -at.x * 0.5f + (next() - 0.5f);
            const float vy = -at.y * 0.5f + (next() - 0.5f);
            body->SetLinearVelocity(b2Vec2(vx, vy));
        }
        world.Step(1.0f / 60.0f, 8, 3);
    }
    for (b2Body* body : bodies) {
        mix(body->GetPosition().x);
        mix(body->GetPosition().y);
        mix(body->GetAngle());
    }
    // Depends on every draw, size, step and iteration count above, and on the order in which
    // bodies are made and hashed, so a change to any of them calls for a new value here.
    EXPECT_EQ(hash, 7104654546237378166u);
}

}  // namespace quorvex::tests::Physics2DTest
