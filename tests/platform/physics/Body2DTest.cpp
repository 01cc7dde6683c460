/*
 * Drives bodies by transform writes, velocity, mass, activation and reparenting, then checks where
 * they end up and which contacts are reported. Each test sets up its own PhysicsScene. Frame()
 * advances it and gives back the contact lines heard, receiver first, while runtime.Step() is used
 * where positions alone matter. Changes made between steps show their contacts in the next one, so
 * a test makes a change, advances, and then compares.
 */
#include "platform/physics/Body2D.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics2D.h"

using namespace physics_test;

namespace quorvex::tests::Body2DTest {

namespace {

// A wall one unit thick whose near face is at x = 2.
GameObject* Wall(PhysicsScene& scene) {
    auto* wall = scene.Object("Wall", {2.5f, 0}, "Wall");
    // The unit box becomes 8 high, from y = -4 to 4, which covers the heights the players are
    // placed at.
    wall->transform()->SetLocalScale({1, 8, 1});
    scene.Box(wall, {1, 1});
    return wall;
}

// With a radius of 0.3, a player resting against the wall's face at x = 2 has its centre at 1.7.
GameObject* Player(PhysicsScene& scene, Vector2 at) {
    auto* player = scene.Object("Player", at);
    scene.Body(player)->freezeRotation = true;
    scene.Circle(player, 0.3f);
    return player;
}

}  // namespace

TEST(Body2D, ThePlayerMovedByPositionWritesCannotPassAWall) {
    for (float speed : {3.0f, 6.0f, 12.0f}) {
        PhysicsScene scene;
        Wall(scene);
        auto* player = Player(scene, {0, 0});
        float farthest = 0.0f;
        // 240 frames are four seconds at 60 a second, so even the slowest player would travel 12
        // units and has ample time to reach the wall.
        for (int frame = 0; frame < 240; ++frame) {
            Transform* t = player->transform();
            // Adds to the position the last step left behind, so a push back by the wall is kept
            // and not overwritten.
            t->SetPosition(t->position() + Vector3(speed / 60.0f, 0, 0));
            scene.runtime.Step();
            // The maximum over the frames is kept because the final position would hide a brief
            // pass through the wall.
            farthest = std::max(farthest, t->position().x);
        }
        EXPECT_LT(farthest, 2.0f - 0.3f + 0.01f) << "speed " << speed << ": held at the face, within the solver's slop";
        // Rules out success by standing still.
        EXPECT_GT(player->transform()->position().x, 1.5f) << "speed " << speed << ": walked up to it";
    }
}

TEST(Body2D, ABodyTeleportedIntoAWallEndsOutside) {
    PhysicsScene scene;
    Wall(scene);
    auto* player = Player(scene, {0, 0});
    scene.Frame();
    // The circle now reaches x = 2.2, which is 0.2 deep in the wall, but its centre is still on
    // the near side, so the shortest way out is back along x.
    PhysicsScene::MoveTo(player, {1.9f, 1.0f});
    EXPECT_EQ(scene.Frame(), (Lines{"Wall collision-enter Player", "Player collision-enter Wall"}));
    for (int i = 0; i < 30; ++i) scene.runtime.Step();
    const Vector3 at = player->transform()->position();
    EXPECT_NEAR(at.x, 2.0f - 0.3f, 0.01f) << "pushed back out, along the face's normal";
    EXPECT_FLOAT_EQ(at.y, 1.0f);
}

TEST(Body2D, AHeavyBodyIsNotShovedByALightOne) {
    PhysicsScene scene;
    auto* pigman = scene.Object("Pigman", {0, 0}, "Enemies");
    auto* heavy = scene.Body(pigman);
    heavy->freezeRotation = true;
    heavy->mass = 200000.0f;
    scene.Circle(pigman, 0.5f);
    // The radii add up to 0.8 and the centres are 0.7 apart, so there is an overlap of 0.1 to
    // resolve; the player should take practically all of it.
    auto* player = Player(scene, {0.7f, 0});
    for (int i = 0; i < 30; ++i) scene.runtime.Step();
    EXPECT_NEAR(pigman->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(player->transform()->position().x, 0.8f, 0.01f) << "the light one gives way";

    heavy->mass = 1.0f;
    // Makes a fresh overlap of about 0.2, since the first one has been resolved and would move
    // nothing.
    PhysicsScene::MoveTo(player, {0.6f, 0});
    for (int i = 0; i < 30; ++i) scene.runtime.Step();
    EXPECT_LT(pigman->transform()->position().x, -0.05f) << "a mass set later takes part too";
}

TEST(Body2D, VelocityMovesTheBodyAndItsTransformFollows) {
    PhysicsScene scene;
    auto* root = scene.Object("Bullets", {0, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    auto* bullet = scene.Object("Bullet", {1, 1}, "PlayerBullets", root);
    auto* body = scene.Body(bullet);
    scene.Circle(bullet, 0.1f);
    body->SetVelocity({6, 0});
    for (int i = 0; i < 60; ++i) scene.runtime.Step();
    // The start at world x = 1 plus 6 gives 7. Under a parent scaled by 2 that is 3.5 in local
    // terms, so a world position written as a local one would fail here.
    EXPECT_NEAR(bullet->transform()->position().x, 7.0f, 1e-3f) << "one second at 6 units a second, under a scaled parent";
    EXPECT_NEAR(bullet->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(body->velocity().x, 6.0f);
}

TEST(Body2D, AnInactiveObjectDisablesItsBodyAndEndsItsContacts) {
    PhysicsScene scene;
    auto* puddle = scene.Object("Puddle", {0, 0}, "Enemies");
    // One trigger in the pair is enough: the player's solid circle gets trigger events too and is
    // not pushed.
    scene.Circle(puddle, 1.0f, true);
    auto* player = Player(scene, {0.5f, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Puddle trigger-enter Player", "Player trigger-enter Puddle"}));

    player->SetActive(false);
    EXPECT_EQ(scene.Frame(), Lines{"Puddle trigger-exit Player"}) << "the player's own handlers are inactive";
    player->SetActive(true);
    // The overlap never changed, but switching the object on begins a new contact with a new pair
    // of enters.
    EXPECT_EQ(scene.Frame(), (Lines{"Puddle trigger-enter Player", "Player trigger-enter Puddle"}));
    player->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Puddle trigger-exit Player", "Player trigger-exit Puddle"}))
        << "a body switched on again follows its transform";
}

TEST(Body2D, CollidersJoinTheNearestBodyAboveThemAndReattachWhenMoved) {
    PhysicsScene scene;
    auto* player = Player(scene, {0, 0});
    auto* enemy = scene.Object("Enemy", {1.2f, 0}, "Enemies");
    scene.Body(enemy);
    scene.Circle(enemy, 0.3f);
    auto* holder = scene.Object("Holder", {0, 0});
    // The blade spans x from 0.75 to 1.25 and overlaps the enemy, which begins at 0.9. The
    // player's own circle ends at 0.3, so the player's line can come from the blade alone.
    auto* effect = scene.Object("Blade", {1.0f, 0}, "Default", player);
    auto* blade = scene.Box(effect, {0.5f, 0.5f}, true);
    EXPECT_EQ(blade->attachedRigidbody(), player->GetComponent<Body2D>());
    EXPECT_EQ(scene.Frame(), (Lines{"Enemy trigger-enter Blade", "Blade trigger-enter Enemy", "Player trigger-enter Enemy"}))
        << "a collider on the player's body speaks for the player";

    // The blade keeps its world place, yet its contact ends and begins anew because it changes
    // bodies. The second group has no line for the player, which no longer owns it.
    effect->transform()->SetParent(holder->transform(), true);
    EXPECT_EQ(scene.Frame(), (Lines{"Enemy trigger-exit Blade", "Blade trigger-exit Enemy", "Player trigger-exit Enemy",
                                    "Enemy trigger-enter Blade", "Blade trigger-enter Enemy"}));
    EXPECT_EQ(blade->attachedRigidbody(), nullptr);

    PhysicsScene::MoveTo(holder, {5, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Enemy trigger-exit Blade", "Blade trigger-exit Enemy"})) << "its own body follows its transform";

    // Only the holder is reparented; the blade below it must still notice that a body now stands
    // two levels up.
    holder->transform()->SetParent(player->transform(), false);
    PhysicsScene::MoveTo(holder, {0, 0});
    EXPECT_EQ(scene.Frame(), (Lines{"Enemy trigger-enter Blade", "Blade trigger-enter Enemy", "Player trigger-enter Enemy"}))
        << "a parent above its root can bring a body";
    EXPECT_EQ(blade->attachedRigidbody(), player->GetComponent<Body2D>());
}

// A body whose object only moved keeps its angle without asking the rotation again; a turn of the
// object or of a parent, with its world rotation read at once, still turns the body.
TEST(Body2D, ABodyFollowsATurnAfterItsObjectOnlyMoved) {
    struct Case {
        const char* what;
        bool parentTurns;
    };
    for (const Case c : {Case{"its own turn", false}, Case{"its parent's turn", true}}) {
        PhysicsScene scene;
        auto* holder = scene.Object("Holder", {0, 0});
        auto* object = scene.Object("Bar", {2, 0}, "Default", holder);
        scene.Body(object, BodyType2D::Kinematic);
        auto* bar = scene.Box(object, {2.0f, 0.2f}, true);
        // The bar moves to x = 2, 2.5 and 3 without turning, and its rotation is read each time,
        // so the later turn must be noticed after such reads.
        for (int frame = 0; frame < 3; ++frame) {
            PhysicsScene::MoveTo(object, {2.0f + 0.5f * static_cast<float>(frame), 0});
            (void)object->transform()->rotation();
            scene.Frame();
        }
        (c.parentTurns ? holder : object)->transform()->SetLocalEulerAngles({0, 0, 90});
        (void)object->transform()->rotation();
        scene.Frame();
        // Read after the turn, because a turning parent also swings the bar to a new place.
        const Vector3 at = object->transform()->position();
        Collider2D* found[2] = {};
        // Upright, the 2.0 by 0.2 bar reaches 1.0 above its centre, so a probe at 0.9 hits it;
        // left flat it would reach just 0.1. The probe to the side checks the reverse.
        EXPECT_EQ(Physics2D::OverlapCircle({at.x, at.y + 0.9f}, 0.05f, ContactFilter{}, found), 1) << c.what;
        EXPECT_EQ(found[0], bar) << c.what;
        EXPECT_EQ(Physics2D::OverlapCircle({at.x + 0.9f, at.y}, 0.05f, ContactFilter{}, found), 0) << c.what;
    }
}

}  // namespace quorvex::tests::Body2DTest
