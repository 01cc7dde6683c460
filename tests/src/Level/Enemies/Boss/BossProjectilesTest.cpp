/*
 * Exercises the special boss projectiles: the sweeping laser, the homing rocket, the sky shot with
 * its target marker, and the explosion it sets off. The helpers build tuning data and objects with
 * hand-made particle systems, a launch starts them, and stepped frames carry them through growth,
 * movement and return. Results are read from the transforms and from the fake boss, whose lists of
 * freed projectiles, stopped sounds and explosion requests are shared by the shots of one test.
 * References that a projectile needs, such as its particles, have to be assigned before it is
 * started.
 */
#include "Level/Enemies/Boss/BossProjectiles.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

#include "BossWorld.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"

using namespace boss_test;

namespace quorvex::tests::BossProjectilesTest {

namespace {

// Counts despawns instead of removing itself, so the marker keeps its place and a test can see
// both a missing and a doubled call.
class FakeTarget : public platform::Component, public IBossSkyTarget {
public:
    int despawns = 0;
    platform::Component* GetTargetComponent() override { return this; }
    void Despawn() override { ++despawns; }
};

// A particle system that plays once for the given time and then stops by itself.
platform::ParticleSystem* OneShotParticles(platform::GameObject* object, float duration) {
    // Emission is off, so no living particle can stretch the playback past its duration. The final
    // Stop leaves it idle until the projectile plays it.
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = duration;
    particles->main.playOnCreate = false;
    particles->emission.enabled = false;
    particles->Stop();
    return particles;
}

int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class BossProjectilesTest : public ::testing::Test {
protected:
    // For a laser the speed curve is an angular speed in degrees per second, so 90 is a quarter
    // turn each second, not a distance.
    RangeAttackData Laser(LaserDirection direction, float offset, float angularSpeed, float lifetime) {
        RangeAttackData data;
        data.projectileBehaviour = ProjectileBehaviour::CircleLaser;
        data.laserDirection = direction;
        data.laserRotationAngleOffset = offset;
        data.projectileSpeedCurve = Constant(angularSpeed);
        data.projectileLifeTime = lifetime;
        return data;
    }

    BossWorld w;
};

TEST_F(BossProjectilesTest, ALaserStartsBesideThePlayerAndSweepsAwayFromIt) {
    w.world.player->transform()->SetPosition({1, 6, 0});
    struct Case {
        LaserDirection direction;
        float offset;
        float startFromPlayer;  // degrees from the direction to the player
        float turn;             // degrees per second
    };
    // The start lies a quarter turn from the player, and the offset is added from the left and
    // taken off from the right: 90 + 30 = 120, 90 - 30 = 60. The left beam turns by negative
    // angles and the right one by positive ones.
    const Case cases[] = {
        {LaserDirection::FromLeft, 30, 120, -90},
        {LaserDirection::FromRight, 30, 60, 90},
        {LaserDirection::FromLeft, 0, 90, -90},
    };
    // The beam starts at (1, 1) and the player is at (1, 6), so the difference is (0, 5), or 90
    // degrees. The first case thus begins at 210 and stands at 120 after one second.
    const float toPlayer = AngleOf({0, 5});
    for (const Case& c : cases) {
        auto* still = w.Launch<CircleLaserProjectile>(Laser(c.direction, c.offset, 0, 5), {1, 1});
        EXPECT_NEAR(AngleDelta(ZAngle(still->transform()), toPlayer + c.startFromPlayer), 0.0f, 1e-2f);
        EXPECT_NEAR(still->transform()->localPosition().z, w.boss->transform()->localPosition().z - 1.0f, 1e-5f)
            << "just in front of the boss";

        auto* turning = w.Launch<CircleLaserProjectile>(Laser(c.direction, c.offset, 90, 5), {1, 1});
        w.Seconds(1);
        // At 90 degrees per second one frame turns 1.5, so the margin of 2 allows for a single
        // frame more or less. The beam with speed 0 is read again to show that the two do not
        // influence each other.
        EXPECT_NEAR(AngleDelta(ZAngle(turning->transform()), toPlayer + c.startFromPlayer + c.turn), 0.0f, 2.0f);
        EXPECT_NEAR(AngleDelta(ZAngle(still->transform()), toPlayer + c.startFromPlayer), 0.0f, 1e-2f);
    }
}

TEST_F(BossProjectilesTest, ALaserGrowsSweepsItsLifetimeAndShrinksBackIntoThePool) {
    RangeAttackData data = Laser(LaserDirection::FromLeft, 0, 10, 1);
    // Ricochet is on and the beam starts at x = -5, beyond the left wall, so a wall test inherited
    // from ordinary shots would pull it inside at once.
    data.shouldRicochet = true;
    auto* laser = w.Launch<CircleLaserProjectile>(data, {-5, 0});
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_laser_beam"), 1);
    w.Seconds(0.15);
    EXPECT_NEAR(laser->transform()->localScale().y, 0.5f, 0.1f);
    // Only x and y grow; z is 1 from the beginning, unlike an ordinary shot, whose launch scale is
    // zero on all three axes.
    EXPECT_EQ(laser->transform()->localScale().z, 1.0f);
    w.Seconds(0.3);
    EXPECT_EQ(laser->transform()->localScale(), Vector3::one());
    EXPECT_EQ(BossWorld::At(laser), Vector2(-5, 0)) << "a beam outside the arena does not bounce";

    // Stops are compared with an earlier count because the sound may have been stopped before the
    // sweep ended. After the next step 1.15 s have passed: the sweep of 1 s is over, but the beam
    // is still shrinking.
    const int stopsBefore = Count(w.boss->stoppedSounds, "boss_laser_beam");
    w.Seconds(0.7);
    EXPECT_GT(Count(w.boss->stoppedSounds, "boss_laser_beam"), stopsBefore) << "the beam sound ends with the sweep";
    EXPECT_FALSE(laser->IsInactive());
    EXPECT_LT(laser->transform()->localScale().x, 1.0f);
    w.Seconds(0.3);
    EXPECT_TRUE(laser->IsInactive());
    EXPECT_EQ(w.boss->freed, std::vector<BaseBossProjectile*>{laser});
}

TEST_F(BossProjectilesTest, APlayerTriggerLeavesTheBeamWhileASolidContactRemovesIt) {
    auto* laser = w.Launch<CircleLaserProjectile>(Laser(LaserDirection::FromLeft, 0, 90, 5), {0, 0});
    w.Seconds(0.5);
    // Despawn must have no effect on a beam: in the next half second it turns by another 90 x 0.5
    // = 45 degrees and nothing is freed. DespawnWithScaleOut is the call that does end it early.
    laser->Despawn();
    const float angle = ZAngle(laser->transform());
    w.Seconds(0.5);
    EXPECT_TRUE(laser->gameObject()->activeSelf());
    EXPECT_NEAR(AngleDelta(ZAngle(laser->transform()), angle), -45.0f, 2.0f) << "still sweeping";
    EXPECT_TRUE(w.boss->freed.empty());

    laser->DespawnWithScaleOut();
    w.Seconds(0.5);
    EXPECT_TRUE(laser->IsInactive());
    EXPECT_EQ(w.boss->freed.size(), 1u);
}

TEST_F(BossProjectilesTest, ALaserDeactivatedMidSweepStopsItsBeamSound) {
    auto* laser = w.Launch<CircleLaserProjectile>(Laser(LaserDirection::FromRight, 0, 90, 5), {0, 0});
    w.Seconds(0.5);
    const int stops = Count(w.boss->stoppedSounds, "boss_laser_beam");
    // Deactivation skips the normal end of the sweep, so the sound has to be stopped on this path
    // as well, and exactly once. Otherwise the beam would be heard after it is gone.
    laser->gameObject()->SetActive(false);
    w.Frames(2);
    EXPECT_EQ(Count(w.boss->stoppedSounds, "boss_laser_beam"), stops + 1);
}

TEST_F(BossProjectilesTest, ARocketTurnsTowardsAMovingPlayerForItsWholeLife) {
    RangeAttackData data;
    data.projectileBehaviour = ProjectileBehaviour::FollowingRockets;
    data.projectileSpeedCurve = Constant(2);
    data.projectileLifeTime = 2;
    auto* rocket = w.Make<RocketBossProjectile>();
    auto* trail = rocket->gameObject()->AddComponent<platform::TrailRenderer>();
    rocket->_trail = trail;
    BossWorld::Relaunch(rocket, data, {0, 0});
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_rocket_launch"), 1);
    int frames = 0;
    float turned = 0;
    float lastAngle = ZAngle(rocket->transform());
    // The limit of 200 frames keeps a rocket that never ends from hanging the test; 120 are
    // expected for 2 s.
    while (!rocket->IsInactive() && frames < 200) {
        const float t = static_cast<float>(frames) * static_cast<float>(EnemyWorld::Dt);
        // The player circles at radius 5 and is moved before the frame is stepped, so the rocket
        // sees the new place in that same frame.
        w.world.player->transform()->SetPosition({5 * std::cos(t * 2), 5 * std::sin(t * 2), 0});
        const Vector2 before = BossWorld::At(rocket);
        w.Frames(1);
        if (rocket->IsInactive()) break;
        ++frames;
        const Vector2 player{w.world.player->transform()->position().x, w.world.player->transform()->position().y};
        // The heading is measured from where the rocket stood before the step, since it aims first
        // and moves afterwards. Using the later position would add an error that grows as the two
        // come close.
        EXPECT_NEAR(AngleDelta(ZAngle(rocket->transform()), AngleOf(player - before)), 0.0f, 0.5f) << frames;
        // Turning is summed only after frame 100 of about 120, so a rocket that homes just at the
        // start would fail.
        if (frames > 100) turned += std::abs(AngleDelta(ZAngle(rocket->transform()), lastAngle));
        lastAngle = ZAngle(rocket->transform());
    }
    EXPECT_NEAR(frames, 120, 2) << "with no explosion particles it ends as its lifetime runs out";
    EXPECT_GT(turned, 5.0f) << "it still turns late in its life";
    EXPECT_EQ(w.boss->freed, std::vector<BaseBossProjectile*>{rocket});
    // The last heading is cleared on the way back, so the next user of this pooled object does not
    // start out tilted.
    EXPECT_EQ(rocket->transform()->localRotation(), platform::Quaternion::identity());
}

TEST_F(BossProjectilesTest, ARocketWithExplosionParticlesWaitsForThemBeforeGoingBack) {
    RangeAttackData data;
    data.projectileBehaviour = ProjectileBehaviour::FollowingRockets;
    data.projectileSpeedCurve = Constant(1);
    data.projectileLifeTime = 0.5f;
    auto* rocket = w.Make<RocketBossProjectile>();
    rocket->_explosionParticle = OneShotParticles(rocket->gameObject(), 0.5f);
    BossWorld::Relaunch(rocket, data, {0, 0});
    // The lifetime of 0.5 s is over and the burst of 0.5 s has begun, so the rocket must still be
    // out. At 1.2 s the burst has ended too, and it may go back.
    w.Seconds(0.6);
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_rocket_explosion"), 1);
    EXPECT_FALSE(rocket->IsInactive());
    const Vector2 at = BossWorld::At(rocket);
    w.Seconds(0.6);
    EXPECT_EQ(BossWorld::At(rocket), at) << "it bursts in place";
    EXPECT_TRUE(rocket->IsInactive());
}

class SkyBossProjectileTest : public BossProjectilesTest {
protected:
    // The climb uses the ordinary speed curve and the fall has a curve of its own, so the two
    // phases can be timed separately.
    RangeAttackData Sky(float climbSpeed, float fallSpeed) {
        RangeAttackData data;
        data.projectileBehaviour = ProjectileBehaviour::SkyProjectiles;
        data.projectileSpeedCurve = Constant(climbSpeed);
        data.skyUpPhaseDuration = 1;
        data.skyProjectileSpeedFalling = Constant(fallSpeed);
        data.skyThrowPhaseDuration = 1;
        return data;
    }
    // Stops short of starting the shot, so a test can set a target or leave out the particle
    // first. The object is activated and then reset to the origin.
    SkyBossProjectile* Make(bool withParticle = true) {
        auto* shot = w.Make<SkyBossProjectile>();
        if (withParticle) shot->_particle = OneShotParticles(shot->gameObject(), 10);
        shot->gameObject()->SetActive(true);
        shot->ResetProjectile({0, 0});
        return shot;
    }
    FakeTarget* Target(Vector3 at) {
        auto* object = platform::GameObject::Create("Target");
        object->transform()->SetPosition(at);
        return object->AddComponent<FakeTarget>();
    }
    // The collider and the particles are assigned before Inject, which throws when the collider is
    // missing. The object starts inactive, so a later active state shows that the shot set it off.
    // The callback writes to the fixture's list, which tells an explosion that finished from one
    // still playing.
    EnemyBossExplosion* Explosion() {
        auto* object = platform::GameObject::Create("Explosion");
        object->SetActive(false);
        auto* explosion = object->AddComponent<EnemyBossExplosion>();
        explosion->_explosionCollider = object->AddComponent<platform::CircleCollider2D>();
        explosion->_explosionParticleSystem = OneShotParticles(object, 0.3f);
        explosion->Inject([this](EnemyBossExplosion* e) { despawnedExplosions.push_back(e); }, w.boss);
        return explosion;
    }

    std::vector<EnemyBossExplosion*> despawnedExplosions;
};

TEST_F(SkyBossProjectileTest, AShotWithoutAParticleThrowsAndStartsNothing) {
    auto* shot = Make(false);
    shot->SetTarget(Target({3, 2, 0}));
    try {
        shot->StartProjectile(Sky(5, 5), w.boss, BossProjectileType::Slime, 0.1f);
        // FAIL leaves the test at once, so the checks after the catch run only when the exception
        // was thrown. They show that the failed start left the shot at the origin with the zero
        // scale of its reset.
        FAIL() << "no exception";
    } catch (const platform::Exception& error) {
        EXPECT_STREQ(error.Message().c_str(), "[SkyBossProjectile]: you should assign a particle to it.");
    }
    w.Seconds(1);
    EXPECT_EQ(BossWorld::At(shot), Vector2(0, 0));
    EXPECT_EQ(shot->transform()->localScale(), Vector3::zero());
}

TEST_F(SkyBossProjectileTest, WithoutATargetItClimbsSevenUnitsAndHolds) {
    auto* shot = Make();
    shot->StartProjectile(Sky(10, 5), w.boss, BossProjectileType::Undead, 0.1f);
    w.Seconds(2);
    EXPECT_GT(BossWorld::At(shot).y, 7.0f);
    // The climb stops on the first frame past 7 units, so it may overshoot by at most one frame's
    // travel, 10 x Dt. Two seconds leave ample time, as 7 units at speed 10 take 0.7 s.
    EXPECT_LT(BossWorld::At(shot).y, 7.0f + 10 * EnemyWorld::Dt + 1e-3f);
    EXPECT_EQ(BossWorld::At(shot).x, 0.0f);
    EXPECT_NEAR(ZAngle(shot->transform()), 90.0f, 1e-2f);
    EXPECT_FALSE(shot->IsDone());
}

TEST_F(SkyBossProjectileTest, WithinReachOfItsTargetItExplodesThereNotAtThePlayer) {
    auto* shot = Make();
    auto* target = Target({3, 2, 0});
    shot->SetTarget(target);
    w.boss->explosion = Explosion();
    shot->StartProjectile(Sky(1, 6), w.boss, BossProjectileType::Mecha, 0.3f);
    // The player is moved far from the marker after the start, so an explosion aimed at the player
    // would show up at a clearly different point.
    w.world.player->transform()->SetPosition({-4, -1, 0});
    ASSERT_TRUE(w.world.RunUntilPredicate([&] { return !w.boss->explosionRequests.empty(); }, 120));
    ASSERT_EQ(w.boss->explosionRequests.size(), 1u);
    // The explosion is requested at the marker's exact position, although the shot itself only has
    // to come within ImpactDistance of it.
    EXPECT_EQ(w.boss->explosionRequests[0].first, Vector2(3, 2));
    EXPECT_EQ(w.boss->explosionRequests[0].second, BossProjectileType::Mecha);
    EXPECT_LT(Vector2::Distance(BossWorld::At(shot), {3, 2}), SkyBossProjectile::ImpactDistance);
    EXPECT_EQ(target->despawns, 1);
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_target_acquired"), 1);
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_grenade_explosion"), 1);
    EXPECT_TRUE(w.boss->explosion->gameObject()->activeSelf()) << "the explosion plays";
    EXPECT_TRUE(despawnedExplosions.empty());
    // Half a second outlasts the explosion's 0.3 s, so by now both the shot and the explosion have
    // been handed back, each once.
    w.Seconds(0.5);
    EXPECT_TRUE(shot->IsDone());
    EXPECT_EQ(w.boss->freed, std::vector<BaseBossProjectile*>{shot});
    EXPECT_EQ(despawnedExplosions, std::vector<EnemyBossExplosion*>{w.boss->explosion});
    EXPECT_FALSE(w.boss->explosion->gameObject()->activeSelf());
}

TEST_F(SkyBossProjectileTest, AThrowThatStartsDuringTheClimbAddsToIt) {
    auto* shot = Make();
    shot->SetTarget(Target({0, -3, 0}));
    // Climbing at 2 for 7 units would take 3.5 s; the throw falls at 3 from 0.5 s on.
    shot->StartProjectile(Sky(2, 3), w.boss, BossProjectileType::Undead, 0.5f);
    w.Seconds(0.5);
    EXPECT_NEAR(BossWorld::At(shot).y, 1.0f, 0.05f);
    w.Seconds(0.5);
    // From y = 1 the shot covers 2.5 units in 0.5 s, which is 2 + 3 = 5 per second downwards. The
    // fall alone would leave it at -0.5.
    EXPECT_NEAR(BossWorld::At(shot).y, -1.5f, 0.1f) << "the climb's 2 adds to the fall's 3";
    w.Seconds(1);
    ASSERT_EQ(w.boss->explosionRequests.size(), 1u);
    EXPECT_EQ(w.boss->explosionRequests[0].first, Vector2(0, -3));
}

TEST_F(SkyBossProjectileTest, WithoutAnExplosionTheMarkerStaysAndWithoutABossNothingExplodes) {
    auto* target = Target({2, 0, 0});
    auto* shot = Make();
    shot->SetTarget(target);
    // The boss has no explosion set here. The request is still made once and the shot finishes,
    // but the marker is despawned only when an explosion is really obtained.
    shot->StartProjectile(Sky(0, 8), w.boss, BossProjectileType::Slime, 0.1f);
    w.Seconds(1);
    EXPECT_EQ(w.boss->explosionRequests.size(), 1u);
    EXPECT_EQ(target->despawns, 0);
    EXPECT_TRUE(shot->IsDone());

    auto* orphan = Make();
    orphan->SetTarget(target);
    orphan->StartProjectile(Sky(0, 8), w.boss, BossProjectileType::Slime, 0.1f);
    const platform::ObjectRef<SkyBossProjectile> orphanRef(orphan);
    // The boss goes right after the launch, before the throw at 0.1 s, so the shot has to reach
    // its marker without an owner to explode for or to return to.
    platform::Object::Destroy(w.boss->gameObject());
    w.Seconds(1);
    EXPECT_EQ(Count(w.world.calls.sounds, "boss_grenade_explosion"), 1) << "only the first shot's";
    EXPECT_TRUE(orphanRef.IsNull()) << "it still despawns, and without its boss it is destroyed";
}

TEST_F(SkyBossProjectileTest, LaunchedAsAnOrdinaryShotItHoldsUntilDespawned) {
    auto* shot = Make();
    // The general launch bypasses StartProjectile, so neither climb nor throw begins and no
    // lifetime ends it. Despawn has to finish it within the call, as no frame is stepped before
    // the checks.
    shot->StartProjectileUpdate(Sky(5, 5), {});
    w.Seconds(1);
    EXPECT_EQ(BossWorld::At(shot), Vector2(0, 0));
    EXPECT_FALSE(shot->IsInactive());
    shot->Despawn();
    EXPECT_TRUE(shot->IsDone());
    EXPECT_EQ(w.boss->freed.size(), 1u);
}

TEST(EnemyBossExplosionTest, WithoutAColliderInjectionFails) {
    // A plain EnemyWorld is enough because no boss is passed. The component is added outside the
    // try block, so the expected exception must come from Inject itself.
    EnemyWorld world;
    auto* explosion = platform::GameObject::Create("Explosion")->AddComponent<EnemyBossExplosion>();
    try {
        explosion->Inject([](EnemyBossExplosion*) {}, nullptr);
        FAIL() << "no exception";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.Message(), "[EnemyBossExplosion] : You should assign _explosionCollider to this object.");
    }
}

}  // namespace

}  // namespace quorvex::tests::BossProjectilesTest
