/*
 * Exercises the damage, steering, freeze, aiming and reuse behaviour of the base enemy on bare
 * objects, without a concrete enemy type. Tests build an enemy with `Bare`, let `world` run
 * frames, and read the outcome from the recorded calls, the position and the flash value. Steering
 * is measured by calling the walking step directly, with plain colliders standing in for other
 * enemies. The frame step orders depth and samples the player only for an initialised enemy, so
 * `Bare` initialises unless told otherwise.
 */
#include "Level/Enemies/EnemyBehaviourBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourBaseTest {

namespace {

class EnemyBehaviourBaseTest : public ::testing::Test {
protected:
    // A bare base enemy: renderer with material, optionally a collider.
    EnemyBehaviourBase* Bare(Vector3 at, bool collider = true, bool initialize = true) {
        auto* object = platform::GameObject::Create("Bare");
        made.push_back(object);
        object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<platform::SpriteRenderer>();
        world.materials.push_back(std::make_shared<platform::Material>("bare"));
        renderer->SetMaterial(world.materials.back());
        auto* enemy = object->AddComponent<EnemyBehaviourBase>();
        enemy->_spriteRenderer = renderer;
        // The curve falls from 1 to 0.5 without reaching zero, so a running flash reads above 0
        // and changes over time, while 0 means that no flash is running.
        enemy->_enemyHitShaderCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}};
        enemy->_hitShaderCurveDuration = 0.2f;
        if (collider) {
            auto* box = object->AddComponent<platform::BoxCollider2D>();
            box->size = {0.4f, 0.4f};
            box->isTrigger = true;
            enemy->_boxCollider2D = box;
        }
        // 3 is the starting health that the damage tests count down from. Speed 1 makes an
        // unhindered step one `Dt` long, so step lengths can be read as shares of `Dt`.
        enemy->SetEnemyData(10, 3);
        enemy->SetEnemySpeed(1);
        if (initialize) world.Initialize(enemy);
        return enemy;
    }

    // A collider without enemy behaviour is enough to be counted, and it has no logic of its own
    // that could move it.
    void Neighbour(Vector3 at) {
        auto* object = platform::GameObject::Create("Neighbour");
        made.push_back(object);
        object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->size = {0.4f, 0.4f};
        box->isTrigger = true;
    }

    // Neighbours on a regular polygon around the origin: their separation cancels out.
    void Ring(int count, float radius) {
        // Four neighbours at radius 0.25 stand at (0.25, 0), (0, 0.25), (-0.25, 0) and (0, -0.25),
        // which sum to zero. This works for a count of 2 or more; a single neighbour would push,
        // and 0 places none.
        for (int i = 0; i < count; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            Neighbour({radius * std::cos(a), radius * std::sin(a), 0});
        }
    }

    // Distance covered in the plane by one steering step (depth ordering moves z).
    float Step(EnemyBehaviourBase* enemy) {
        // No frame runs between the two readings, so the distance comes from the walking step
        // alone.
        const Vector3 before = enemy->GetPosition();
        enemy->UpdateWalkingLogic();
        const Vector3 after = enemy->GetPosition();
        return platform::Vector2{after.x - before.x, after.y - before.y}.magnitude();
    }

    EnemyWorld world;
    // Raw pointers, kept so that the crowding test can destroy the objects of one case; clear the
    // list along with them, or it dangles.
    std::vector<platform::GameObject*> made;
};

TEST_F(EnemyBehaviourBaseTest, WithoutInitializeTheFrameStepDoesNothing) {
    // y is 3 and z is 5 so that depth ordering, which takes z from y, is visible: z stays 5 before
    // initialisation and becomes 3 after it.
    auto* enemy = Bare({0, 3, 5}, true, false);
    world.Frames(5);
    EXPECT_FLOAT_EQ(enemy->transform()->localPosition().z, 5.0f) << "no depth ordering";
    EXPECT_EQ(enemy->GetCurrentPlayerPosition(), Vector3::zero()) << "no player sample";

    world.Initialize(enemy);
    world.Frames(1);
    EXPECT_FLOAT_EQ(enemy->transform()->localPosition().z, 3.0f);
    EXPECT_EQ(enemy->GetCurrentPlayerPosition(), (Vector3{10, 0, 0}));
}

TEST_F(EnemyBehaviourBaseTest, DamageStepCountsDownAndADeadEnemyOnlyShowsNumberAndFlash) {
    auto* enemy = Bare({0, 0, 0});
    world.Frames(1);
    // Health goes to 3 - 5 = -2 and is not clamped at zero.
    enemy->DealEnemyDamage(5, false, false, {});
    EXPECT_EQ(world.calls.sounds, (std::vector<std::string>{"enemy_death"}));
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), -2.0f);
    EXPECT_TRUE(enemy->IsEnemyDead());

    // On a dead enemy the number is still shown, but health stays at -2 instead of dropping to -6,
    // and the death sound is not repeated.
    enemy->DealEnemyDamage(4, true, false, {});
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"5", "4"}));
    EXPECT_EQ(world.calls.sounds.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), -2.0f);
    world.Frames(2);
    EXPECT_GT(EnemyWorld::Flash(enemy), 0.0f);
}

TEST_F(EnemyBehaviourBaseTest, TemporaryInvincibilityShowsNumberAndFlashOnly) {
    auto* enemy = Bare({0, 0, 0});
    enemy->SetInvincible(true);
    world.Frames(1);
    enemy->DealEnemyDamage(2, false, false, {});
    world.Frames(1);
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"2"}));
    EXPECT_TRUE(world.calls.sounds.empty());
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 3.0f);
    EXPECT_GT(EnemyWorld::Flash(enemy), 0.0f);
}

TEST_F(EnemyBehaviourBaseTest, CrowdingSlowsTheStepUpToFortyPercent) {
    struct Case {
        int neighbours;
        // Each counted neighbour takes 0.08 off the step: 4 leave 1 - 0.32 = 0.68 and 7 leave
        // 0.44. 8 would leave 0.36, but the loss is capped at 0.6, so the share stays at 0.4.
        float share;
    };
    // From 8 counted neighbours on the crowd factor stays at its cap; 11 neighbours and the enemy
    // itself fill the 12-slot buffer.
    for (const Case c : {Case{0, 1.0f}, Case{4, 0.68f}, Case{7, 0.44f}, Case{8, 0.4f}, Case{11, 0.4f}}) {
        auto* enemy = Bare({0, 0, 0});
        Ring(c.neighbours, 0.25f);
        world.Frames(1);
        EXPECT_NEAR(Step(enemy), static_cast<float>(EnemyWorld::Dt) * c.share, 1e-5f) << c.neighbours << " neighbours";
        // The next case uses the origin again, so this enemy and its ring must be gone, or they
        // would disturb its neighbour count.
        for (auto* object : made) platform::Object::DestroyNow(object);
        made.clear();
    }
}

TEST_F(EnemyBehaviourBaseTest, SeparationAddsToTheStepAndEqualPositionsDoNotPush) {
    // The three enemies of this test stand 5 apart, too far to affect each other's step.
    auto* pushed = Bare({0, 0, 0});
    Neighbour({-0.25f, 0, 0});
    world.Frames(1);
    // Weight 0.25 from behind, crowd 0.08: (0.25 + 0.92) per second towards the player.
    EXPECT_NEAR(Step(pushed), static_cast<float>(EnemyWorld::Dt) * 1.17f, 1e-5f);

    // On the player's height: the direction is normalised by the 3-D length, depth included.
    auto* stacked = Bare({-5, 0, 0});
    // Coinciding points give no direction to push in. Had this neighbour been counted, the crowd
    // loss alone would have cut the step to 0.92 of `Dt`.
    Neighbour({-5, 0, 0});
    world.Frames(1);
    const float full = static_cast<float>(EnemyWorld::Dt);
    EXPECT_NEAR(Step(stacked), full, 1e-5f) << "a neighbour on the same point is skipped, not counted";

    auto* lone = Bare({5, 0, 0}, false);
    // The same gap of 0.25 behind the enemy gave 1.17 above; without a collider on the walker the
    // step stays at 1.
    Neighbour({4.75f, 0, 0});
    world.Frames(1);
    EXPECT_NEAR(Step(lone), full, 1e-5f) << "without a collider there is no separation";
}

TEST_F(EnemyBehaviourBaseTest, FreezeStopsWalkingAndDelaysButNotTheFlash) {
    auto* enemy = Bare({0, 0, 0});
    world.Frames(1);
    world.freeze.Freeze();
    world.Frames(1);
    // The hit lands while the world is frozen and still starts a flash; its value one frame later
    // is the reference for the check below.
    enemy->DealEnemyDamage(1, false, false, {});
    world.Frames(1);
    const float first = EnemyWorld::Flash(enemy);
    const Vector3 at = enemy->GetPosition();
    bool waited = false;
    // The closure is a named local because a lambda coroutine reaches its captures through it:
    // with a temporary, `enemy` and `waited` would dangle after the first suspension.
    auto wait = [&]() -> platform::Task<> {
        co_await enemy->DelayGameplaySeconds(0.1f, {});
        waited = true;
    };
    auto task = wait();
    for (int i = 0; i < 6; ++i) {
        // Walking is requested by hand on each frame, so an unchanged position is due to the
        // freeze and not to a missing call.
        enemy->UpdateWalkingLogic();
        world.Frames(1);
    }
    EXPECT_EQ(enemy->GetPosition(), at);
    EXPECT_FALSE(waited);
    EXPECT_NE(EnemyWorld::Flash(enemy), first) << "the flash runs on the engine clock";

    world.freeze.Unfreeze();
    // 0.2 s of unfrozen time covers the 0.1 s delay, which was held up by the freeze and not
    // dropped.
    world.Seconds(0.2);
    EXPECT_TRUE(waited);
}

TEST_F(EnemyBehaviourBaseTest, AngleIsWithheldWhenThePlayerIsAlmostStraightAbove) {
    auto* enemy = Bare({0, 0, 0});
    // An x of 0.04 against a y of 1 is about 88 degrees, too steep for an angle. The later (-1, 1)
    // gives 135, counted anticlockwise from the positive x axis.
    world.player->transform()->SetPosition({0.04f, 1, 0});
    enemy->ForcePlayerPositionUpdate();
    EXPECT_FALSE(enemy->TryGetAngle().second);
    world.player->transform()->SetPosition({-1, 1, 0});
    enemy->ForcePlayerPositionUpdate();
    const auto [angle, valid] = enemy->TryGetAngle();
    EXPECT_TRUE(valid);
    EXPECT_NEAR(angle, 135.0f, 1e-4f);
}

TEST_F(EnemyBehaviourBaseTest, PlayerSideAgreesWithTheAngleWherever) {
    auto* enemy = Bare({0, 0, 0});
    // Points on both sides, close to the vertical, with depth offsets and on top of the enemy. The
    // test does not fix which of them are withheld, only that both queries withhold the same ones.
    const platform::Vector3 players[] = {{1, 0, 0},     {-1, 0, 0},     {0.04f, 1, 0},  {-0.04f, -1, 0},
                                         {0.06f, 1, 0}, {-0.06f, 1, 0}, {0.06f, -1, 0}, {1, 0.2f, -5},
                                         {0.2f, 0, 5},  {-3, -40, 0},   {0, 0, 0},      {1e-7f, 0, 0}};
    for (const platform::Vector3& at : players) {
        world.player->transform()->SetPosition(at);
        enemy->ForcePlayerPositionUpdate();
        const auto [angle, valid] = enemy->TryGetAngle();
        const std::optional<bool> onRight = enemy->TryGetPlayerOnRight();
        ASSERT_EQ(onRight.has_value(), valid) << at.x << "," << at.y << "," << at.z;
        if (valid) {
            // Right means strictly between -90 and 90 degrees: a player at (1, 0, 0) is at 0 and
            // on the right, one at (-1, 0, 0) is at 180 and is not.
            EXPECT_EQ(*onRight, angle > -90.0f && angle < 90.0f) << at.x << "," << at.y << "," << at.z;
        }
    }
}

TEST_F(EnemyBehaviourBaseTest, ReuseKeepsTheSourceAndStartsWithoutFlash) {
    auto* enemy = Bare({0, 0, 0});
    world.Frames(1);
    const auto destroyToken = enemy->GetDestroyToken();
    // A lethal hit, so the enemy goes into the reset both dead and flashing.
    enemy->DealEnemyDamage(5, false, false, {});
    world.Frames(2);
    ASSERT_GT(EnemyWorld::Flash(enemy), 0.0f);

    // The reset is done while the object is inactive. The flash is read at once and again after 3
    // frames, because a leftover flash could still write its value later.
    enemy->gameObject()->SetActive(false);
    enemy->ResetForReuse(ElementType::Fire);
    enemy->gameObject()->SetActive(true);
    EXPECT_EQ(EnemyWorld::Flash(enemy), 0.0f);
    world.Frames(3);
    EXPECT_EQ(EnemyWorld::Flash(enemy), 0.0f) << "the last life's flash ended with it";
    // The token belongs to the object and not to one life: it stays equal across reuse and is
    // cancelled by the destruction below.
    EXPECT_EQ(enemy->GetDestroyToken(), destroyToken);
    EXPECT_EQ(enemy->GetElementType(), ElementType::Fire);
    EXPECT_FALSE(enemy->DidDropLoot());

    platform::Object::DestroyNow(enemy->gameObject());
    EXPECT_TRUE(destroyToken.IsCancellationRequested());
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourBaseTest
