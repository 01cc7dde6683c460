/*
 * Checks how colliders begin, keep and end contacts when they are moved, switched, resized,
 * refiltered or reshaped, and that overlap queries agree. Two timings run through the tests:
 * contact events wait for the next step, while queries already see a disabled collider or a
 * changed layer. Frame() advances the scene and returns the lines heard in it; scene.log is
 * cleared by hand where a test must show that a change alone raised nothing. The polygon tests add
 * that a shape made of several pieces still counts as one collider.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace quorvex::tests::Collider2DTest {

TEST(Collider2D, PositionWriteIntoATriggerEntersOnceAndExitsOnLeaving) {
    PhysicsScene scene;
    auto* chest = scene.Object("Chest", {0, 0});
    scene.Box(chest, {1, 1}, true);
    auto* player = scene.Object("Player", {5, 0});
    scene.Body(player);
    scene.Circle(player, 0.3f);
    // Steps once while the two are apart, so the enter below comes from the position write and not
    // from the scene's first step.
    scene.Frame();

    PhysicsScene::MoveTo(player, {0.2f, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Chest trigger-enter Player", "Player trigger-enter Chest"}));
    PhysicsScene::MoveTo(player, {0.1f, 0.1f});
    EXPECT_EQ(scene.Frame(), Lines{}) << "moving inside is no new contact";
    // At x = 5 the circle begins at 4.7, far beyond the chest's edge at 0.5.
    PhysicsScene::MoveTo(player, {5, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Chest trigger-exit Player", "Player trigger-exit Chest"}));
}

TEST(Collider2D, TriggerSwitchEndsWithTheOldKindAndBeginsAsTheNewKindAtTheNextStep) {
    PhysicsScene scene;
    auto* slash = scene.Object("Slash", {0, 0}, "BossSlash");
    auto* slashCollider = scene.Box(slash, {2, 2});
    auto* player = scene.Object("Player", {0.5f, 0});
    scene.Body(player);
    scene.Circle(player, 0.3f);
    EXPECT_EQ(scene.Frame(), (Lines{"Slash collision-enter Player", "Player collision-enter Slash"}));

    slashCollider->isTrigger = true;
    // The exits come first and name the old kind, so a handler that counts enters and exits per
    // kind stays balanced.
    EXPECT_EQ(scene.Frame(), (Lines{"Slash collision-exit Player", "Player collision-exit Slash", "Slash trigger-enter Player",
                                    "Player trigger-enter Slash"}))
        << "the player never left, yet it enters the trigger";
    for (int i = 0; i < 3; ++i) {
        // A setter that rebuilt the shape on each write would end and begin the contact every
        // frame.
        slashCollider->isTrigger = true;
        EXPECT_EQ(scene.Frame(), Lines{}) << "writing the value it has does nothing";
    }
    slashCollider->isTrigger = false;
    EXPECT_EQ(scene.Frame(), (Lines{"Slash trigger-exit Player", "Player trigger-exit Slash", "Slash collision-enter Player",
                                    "Player collision-enter Slash"}));
}

TEST(Collider2D, ResizingKeepsItsContacts) {
    PhysicsScene scene;
    auto* player = scene.Object("Player", {0, 0});
    scene.Body(player);
    auto* magnet = scene.Circle(player, 0.5f, true);
    auto* glomite = scene.Object("Glomite", {0.8f, 0});
    // The gem's left edge is at 0.7 and the magnet reaches 0.5, which leaves a gap of 0.2.
    auto* gem = scene.Box(glomite, {0.2f, 0.2f}, true);
    EXPECT_EQ(scene.Frame(), Lines{}) << "out of reach";

    // Now reaches 1.0, past the gem's edge at 0.7, without either object moving.
    magnet->radius = 1.0f;
    EXPECT_EQ(scene.Frame(), (Lines{"Player trigger-enter Glomite", "Glomite trigger-enter Player"}));
    magnet->radius = 1.2f;
    gem->size = {0.3f, 0.3f};
    // The centre shifts to 0.85 and half the new width is 0.15, so the left edge stays at 0.7,
    // well inside the magnet's 1.2.
    gem->offset = {0.05f, 0};
    EXPECT_EQ(scene.Frame(), Lines{}) << "a grown shape that still touches is the same contact";
    // Falls short of the gem's edge at 0.7, so this resize does end the contact.
    magnet->radius = 0.3f;
    EXPECT_EQ(scene.Frame(), (Lines{"Player trigger-exit Glomite", "Glomite trigger-exit Player"}));
}

TEST(Collider2D, DisablingEndsItsContactsAndEnablingEntersAgainAtTheNextStep) {
    PhysicsScene scene;
    auto* gas = scene.Object("Gas", {0, 0});
    auto* cloud = scene.Circle(gas, 1.0f, true);
    auto* enemy = scene.Object("Enemy", {0.5f, 0}, "Enemies");
    scene.Body(enemy);
    scene.Box(enemy, {0.5f, 0.5f});
    EXPECT_EQ(scene.Frame(), (Lines{"Gas trigger-enter Enemy", "Enemy trigger-enter Gas"}));

    // Drops the lines of the last frame, so the check after SetEnabled sees just what that call
    // raised.
    scene.log.clear();
    cloud->SetEnabled(false);
    EXPECT_EQ(scene.log, Lines{}) << "exits wait for the next step";
    // -1 has every bit set, so the mask leaves out no layer and an empty result is due to the
    // disabling.
    int32_t mask = -1;
    Collider2D* found[4];
    // The probe reaches 0.1 and the enemy's box begins at 0.25, so the gas is the sole candidate
    // here.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, ContactFilter{true, LayerMask(mask), true}, found), 0)
        << "a disabled collider is out of the world at once";
    EXPECT_EQ(scene.Frame(), (Lines{"Gas trigger-exit Enemy", "Enemy trigger-exit Gas"}));
    scene.log.clear();
    cloud->SetEnabled(true);
    EXPECT_EQ(scene.log, Lines{});
    EXPECT_EQ(scene.Frame(), (Lines{"Gas trigger-enter Enemy", "Enemy trigger-enter Gas"})) << "the enemy stood inside all along";
}

TEST(Collider2D, ALayerChangeRefiltersAtTheNextStep) {
    PhysicsScene scene;
    CollisionMatrix matrix;
    // Switches off contacts within Default, the player's layer. Default against Enemies stays
    // allowed, so the enemy's layer alone decides whether the pair may touch.
    matrix.SetCollides(LayerMask::NameToLayer("Default"), LayerMask::NameToLayer("Default"), false);
    auto* player = scene.Object("Player", {0, 0});
    scene.Body(player);
    scene.Circle(player, 0.5f);
    Physics2D::SetCollisionMatrix(matrix);
    auto* enemy = scene.Object("Enemy", {0.6f, 0}, "Enemies");
    scene.Body(enemy);
    // Two radii of 0.5 at a distance of 0.6 overlap, so the pair touches as soon as the matrix
    // lets it.
    scene.Circle(enemy, 0.5f);
    EXPECT_EQ(scene.Frame(), (Lines{"Player collision-enter Enemy", "Enemy collision-enter Player"}));

    enemy->SetLayer(LayerMask::NameToLayer("Enemies"));
    EXPECT_EQ(scene.Frame(), Lines{}) << "the same layer does nothing";
    scene.log.clear();
    // Puts both on Default, a forbidden pair: the contact must end although neither body was moved
    // away.
    enemy->SetLayer(LayerMask::NameToLayer("Default"));
    Collider2D* found[4];
    const ContactFilter enemies{true, LayerMask(LayerMask::GetMask({"Enemies"})), true};
    // The player is on Default and the mask names Enemies, so a hit could come only from the
    // enemy's former layer.
    EXPECT_EQ(Physics2D::OverlapCircle({0.6f, 0}, 0.1f, enemies, found), 0) << "queries see the new layer at once";
    EXPECT_EQ(scene.log, Lines{});
    EXPECT_EQ(scene.Frame(), (Lines{"Player collision-exit Enemy", "Enemy collision-exit Player"}));
    enemy->SetLayer(LayerMask::NameToLayer("Enemies"));
    EXPECT_EQ(scene.Frame(), (Lines{"Player collision-enter Enemy", "Enemy collision-enter Player"}))
        << "a newly allowed pair that overlaps begins";
}

namespace {

// Corners run counter-clockwise from (radius, 0), and the first is not repeated at the end. With
// 12 corners they lie 30 degrees apart; with 0 the loop does not run and the ring is empty.
std::vector<Vector2> Ring(float radius, int corners) {
    std::vector<Vector2> ring;
    for (int i = 0; i < corners; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(corners);
        ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return ring;
}

}  // namespace

TEST(Collider2D, PolygonPointsAreWritableAndAManyCorneredOneTouchesOnce) {
    PhysicsScene scene;
    auto* lightning = scene.Object("Lightning", {0, 0});
    auto* shape = lightning->AddComponent<PolygonCollider2D>();
    shape->isTrigger = true;
    // The square ends at x = 0.5 and the enemy's circle begins at 1.2, so nothing touches yet.
    shape->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    auto* enemy = scene.Object("Enemy", {1.5f, 0}, "Enemies");
    scene.Body(enemy);
    scene.Circle(enemy, 0.3f);
    EXPECT_EQ(scene.Frame(), Lines{});
    // Moves the right edge from 0.5 to 1.5, past the enemy's near side at 1.2, by assigning the
    // points alone.
    shape->points = {{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {-0.5f, 0.5f}};
    EXPECT_EQ(scene.Frame(), (Lines{"Lightning trigger-enter Enemy", "Enemy trigger-enter Lightning"}));

    // Shrinks the reach back to 0.5, which ends the contact before the enemy is moved inside the
    // ring.
    shape->points = Ring(0.5f, 12);
    EXPECT_EQ(scene.Frame(), (Lines{"Lightning trigger-exit Enemy", "Enemy trigger-exit Lightning"}));
    PhysicsScene::MoveTo(enemy, {0, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Lightning trigger-enter Enemy", "Enemy trigger-enter Lightning"}))
        << "twelve corners are pieces of one collider, touched once";
    // Replacing the points under a lasting overlap must keep the contact, even though the shape is
    // made anew from twelve corners.
    shape->points = Ring(0.8f, 12);
    EXPECT_EQ(scene.Frame(), Lines{});
    Collider2D* found[4] = {};
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, ContactFilter{}, found), 2) << "a query finds both pieces once";
    EXPECT_EQ(found[0], shape);
    EXPECT_EQ(found[1], enemy->GetComponent<CircleCollider2D>());
    // Exactly as many slots as colliders: if each piece took a slot, the polygon could use up both
    // and the enemy would be lost.
    Collider2D* two[2] = {};
    ASSERT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, ContactFilter{}, two), 2) << "pieces do not fill a short buffer";
    EXPECT_EQ(two[1], enemy->GetComponent<CircleCollider2D>());
    // Probes near the rim on three sides. They stay clear of the enemy, whose circle reaches 0.3
    // from the centre, so whichever piece lies there must be found with a single slot.
    for (const Vector2 edge : {Vector2{0.75f, 0}, Vector2{0, -0.75f}, Vector2{-0.7f, 0.2f}}) {
        Collider2D* one[1] = {};
        EXPECT_EQ(Physics2D::OverlapCircle(edge, 0.05f, ContactFilter{}, one), 1)
            << "the pieces that miss do not end a query of one at " << edge.x << ", " << edge.y;
        EXPECT_EQ(one[0], shape);
    }
    // Three points on one line enclose no area. The write is accepted, and the collider simply
    // stops touching things.
    shape->points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(scene.Frame(), (Lines{"Lightning trigger-exit Enemy", "Enemy trigger-exit Lightning"})) << "points on a line touch nothing";
}

TEST(Collider2D, QueriesFindAColliderWhereverItsObjectOrAnAncestorPutItAndAtItsSize) {
    // A collider without a body, under a parent, steps a few times in place before each change;
    // its place is read again after the change, as a renderer would, before the next step.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get what they need as arguments.
        void (*change)(GameObject* holder, GameObject* object, BoxCollider2D* box);
        // A point the box covers after the change; for the scaled and resized cases it lies
        // outside a box that kept its old size.
        Vector2 now;
        bool vacated;  // nothing of it is left where it stood
    };
    const Case cases[] = {
        {"left alone", [](GameObject*, GameObject*, BoxCollider2D*) {}, {5.0f, 0.0f}, false},
        {"teleported",
         [](GameObject*, GameObject* object, BoxCollider2D*) {
             PhysicsScene::MoveTo(object, {3, 3});
         },
         {3.0f, 3.0f},
         true},
        {"its parent moved",
         [](GameObject* holder, GameObject*, BoxCollider2D*) {
             PhysicsScene::MoveTo(holder, {0, 2});
         },
         {5.0f, 2.0f},
         true},
        {"its parent scaled",
         [](GameObject* holder, GameObject*, BoxCollider2D*) {
             // Doubles both the distance and the width: the box spans 9 to 11. The probe at 10.9
             // would miss a box that moved to 10 but kept its width, ending at 10.5.
             holder->transform()->SetLocalScale({2, 2, 1});
         },
         {10.9f, 0.0f},
         true},
        {"its parent scaled, the scale read at once",
         [](GameObject* holder, GameObject* object, BoxCollider2D*) {
             // Same change, but the scale is read before the step; that read must not hide the
             // change from the physics.
             holder->transform()->SetLocalScale({2, 2, 1});
             (void)object->transform()->lossyScale();
         },
         {10.9f, 0.0f},
         true},
        {"its own scale widened, then read",
         [](GameObject*, GameObject* object, BoxCollider2D*) {
             // Three times as wide, the box spans 3.5 to 6.5. It covers 6.4, where the old one
             // ended at 5.5, and still covers its old place.
             object->transform()->SetLocalScale({3, 1, 1});
             (void)object->transform()->lossyScale();
         },
         {6.4f, 0.0f},
         false},
        {"resized in place",
         [](GameObject*, GameObject*, BoxCollider2D* box) {
             // Gives the same span in x through the collider's own size, with the transform
             // untouched.
             box->size = {3, 3};
         },
         {6.4f, 0.0f},
         false},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        auto* holder = scene.Object("Holder", {0, 0});
        auto* object = scene.Object("Still", {5, 0}, "Default", holder);
        auto* box = scene.Box(object, {1, 1});
        // Lets the box rest for some steps first, so the change has to wake a collider that had
        // stopped moving.
        for (int frame = 0; frame < 3; ++frame) scene.Frame();
        // Asked once where it stands, so that what a query keeps of it must follow the change.
        Collider2D* before[2] = {};
        EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 0.05f, ContactFilter{}, before), 1) << c.what;
        c.change(holder, object, box);
        (void)object->transform()->position();
        scene.Frame();
        Collider2D* found[2] = {};
        EXPECT_EQ(Physics2D::OverlapCircle(c.now, 0.05f, ContactFilter{}, found), 1) << c.what;
        EXPECT_EQ(found[0], box) << c.what;
        if (c.vacated) {
            // This point was inside the original box, whose top is at 0.5, so a hit would mean
            // that a stale copy stayed behind.
            EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.4f}, 0.05f, ContactFilter{}, found), 0)
                << c.what << ": the old place";
        }
    }
}

}  // namespace quorvex::tests::Collider2DTest
