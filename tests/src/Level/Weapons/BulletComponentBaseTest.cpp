/*
 * Flies a single bullet through a simulated scene and checks what ends, turns or holds its flight.
 * BulletRig builds the bullet from one data row and a constant speed; a test places boxes, fires,
 * steps frames, and then reads the hits recorded by the publisher or the state of the bullet.
 * Nothing moves until Fire has set the bullet up, and time passes only through Frames.
 */
#include "Level/Weapons/BulletComponentBase.h"

#include <gtest/gtest.h>

#include "Shared/Templates/WallReferencesProvider.h"
#include "WeaponTestScene.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::BulletComponentBaseTest {

namespace {

// The row holds, in order, whether the bullet ricochets, how many enemies it may pierce, and its
// lifetime in seconds. The speed curve is constant, so the speed does not vary over the flight.
struct BulletRig : WeaponScene {
    std::shared_ptr<RecordingHitPublisher> publisher = std::make_shared<RecordingHitPublisher>();
    std::shared_ptr<BulletData> data = std::make_shared<BulletData>();
    BulletComponentBase* bullet = nullptr;
    GameObject* root = Object("PlayerBullets", {0, 0, 0});

    explicit BulletRig(BulletDataByLevel row, float speed = 6) {
        data->bulletSpeedAnimationCurve = AnimationCurve::Constant(0, 1, speed);
        data->dataByLevel.Set(PresentationWeaponLevel::Level1, row);
        auto* object = Object("Bullet", {0, 0, 0}, "PlayerBullets");
        object->transform()->SetParent(root->transform(), false);
        MovingTrigger(object, 0.1f);
        bullet = object->AddComponent<BulletComponentBase>();
        bullet->Inject(data, camera, nullptr, nullptr, nullptr);
    }
    void Fire(Vector3 direction) {
        bullet->SetupBullet(direction, PresentationWeaponLevel::Level1, GearRarityType::Common, false,
                            root->transform(), CancellationToken::None(), publisher);
    }
};

}  // namespace

// With a limit of 1 the bullet passes through A and ends at B, so C at x = 3 is not reported. A
// pierce count of -1 marks a bullet that is back in the pool, as opposed to 0 for one that has
// pierced nothing.
TEST(BulletComponentBase, PierceLimitOneEndsTheFlightAfterTheSecondEnemy) {
    BulletRig rig({false, 1, 5});
    BulletRig::Box("A", {1, 0, 0}, "Enemies");
    BulletRig::Box("B", {2, 0, 0}, "Enemies");
    BulletRig::Box("C", {3, 0, 0}, "Enemies");
    rig.Fire({1, 0, 0});
    rig.Frames(60);
    EXPECT_EQ(rig.publisher->hits, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(rig.bullet->IsAvailableToReuse());
    EXPECT_EQ(rig.bullet->GetEnemiesPierced(), -1) << "despawned";
    EXPECT_FALSE(rig.bullet->gameObject()->activeSelf());
}

TEST(BulletComponentBase, AWallWithoutRicochetIsReportedAndFlownThrough) {
    BulletRig rig({false, 0, 1.5f});
    BulletRig::Box("Wall", {1, 0, 0}, "Wall");
    rig.Fire({1, 0, 0});
    rig.Frames(40);
    EXPECT_EQ(rig.publisher->hits, (std::vector<std::string>{"Wall"}));
    EXPECT_GT(rig.bullet->transform()->position().x, 2.0f) << "flew on past it";
}

// A horizontal wall flips the y part of the direction, so (0, 1) becomes (0, -1).
TEST(BulletComponentBase, AHorizontalWallTurnsARicochetingBullet) {
    BulletRig rig({true, 0, 2});
    auto* wall = BulletRig::Box("Wall", {0, 1, 0}, "Wall", {4, 0.2f});
    wall->AddComponent<WallReferencesProvider>()->_wallType = WallType::Horizontal;
    rig.Fire({0, 1, 0});
    rig.Frames(30);
    EXPECT_EQ(rig.publisher->hits, (std::vector<std::string>{"Wall"}));
    EXPECT_NEAR(rig.bullet->GetDirection().y, -1.0f, 1e-5f);
}

TEST(BulletComponentBase, TheRightEdgeOfTheViewTurnsTheBulletBackOnce) {
    BulletRig rig({true, 0, 5}, 30);
    rig.bullet->transform()->SetPosition({4.8f, 0, 0});
    rig.Fire({1, 0, 0});
    int turns = 0;
    float lastX = 1;
    for (int i = 0; i < 20; ++i) {
        rig.Frames(1);
        const float x = rig.bullet->GetDirection().x;
        // The product of two successive x directions is negative just when the sign changed.
        // Counting turns matters because a bullet that flips back and forth at the edge could also
        // end up heading left, for example after three turns.
        if (x * lastX < 0) ++turns;
        lastX = x;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_NEAR(rig.bullet->GetDirection().x, -1.0f, 1e-5f) << "normal (-1, 0)";
    EXPECT_LT(rig.bullet->transform()->position().x, 4.0f) << "heading back into the view";
}

// There is nothing to hit here, so the lifetime alone can end the flight. Ten frames stay below
// 0.25 s and twenty go past it.
TEST(BulletComponentBase, OutlivingItsLifetimeReturnsItToThePool) {
    BulletRig rig({false, 3, 0.25f});
    rig.Fire({1, 0, 0});
    EXPECT_FALSE(rig.bullet->IsAvailableToReuse());
    rig.Frames(10);
    EXPECT_FALSE(rig.bullet->IsAvailableToReuse()) << "still within 0.25 s";
    rig.Frames(10);
    EXPECT_TRUE(rig.bullet->IsAvailableToReuse());
    EXPECT_EQ(rig.bullet->GetEnemiesPierced(), -1);
}

TEST(BulletComponentBase, ATemplateChangeDestroysAnIdleBulletAtOnceAndAFlyingOneAfterItsFlight) {
    {
        BulletRig idle({false, 0, 0.1f});
        idle.Fire({1, 0, 0});
        idle.Frames(20);
        ASSERT_TRUE(idle.bullet->IsAvailableToReuse());
        // The reference reports null once its object is destroyed, whereas the raw pointer would
        // dangle, so after UpdatePrefab only the reference is consulted.
        platform::ObjectRef<BulletComponentBase> idleRef(idle.bullet);
        idle.bullet->UpdatePrefab();
        idle.Frames(1);
        EXPECT_TRUE(idleRef.IsNull());
    }

    {
        // The lifetime of 0.5 s covers the five frames before and after the template change; the
        // forty that follow outlast it.
        BulletRig flying({false, 0, 0.5f});
        flying.Fire({1, 0, 0});
        flying.Frames(5);
        platform::ObjectRef<BulletComponentBase> flyingRef(flying.bullet);
        flying.bullet->UpdatePrefab();
        flying.Frames(5);
        EXPECT_FALSE(flyingRef.IsNull()) << "finishes its flight";
        flying.Frames(40);
        EXPECT_TRUE(flyingRef.IsNull());
    }
}

TEST(BulletComponentBase, ATimeScaleOfZeroHoldsTheBullet) {
    BulletRig rig({false, 0, 1});
    rig.Fire({1, 0, 0});
    // Lets the bullet get going first, so that the position compared below belongs to a flight
    // already under way.
    rig.Frames(2);
    const float x = rig.bullet->transform()->position().x;
    rig.runtime.SetTimeScale(0);
    rig.Frames(10);
    EXPECT_FLOAT_EQ(rig.bullet->transform()->position().x, x);
}

}  // namespace quorvex::tests::BulletComponentBaseTest
