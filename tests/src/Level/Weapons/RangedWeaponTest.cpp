/*
 * Fires ranged weapons without the combat system: RangedRig builds a weapon from templates,
 * injects recording fakes and lets a test shoot and step frames. A shot uses up the magazine,
 * updates the counter, plays a sound and takes an idle bullet from the pool or makes a new one;
 * once the magazine is empty, the next call starts a reload instead. Bullets turn idle after their
 * lifetime, so the frames stepped between shots decide whether the pool grows. The tests follow
 * this through reloads, pellet volleys, the change to evolved bullets and the explosion.
 */
#include "Level/Weapons/WeaponComponentRange.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Level/Run/Player/PlayerSystem.h"
#include "Level/Weapons/PlayerWeaponSetup.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/WeaponPistolController.h"
#include "Level/Weapons/WeaponShotgunController.h"
#include "WeaponFakes.h"
#include "WeaponTestScene.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::RangedWeaponTest {

namespace {

// A ranged weapon made from a template whose bullets fly slowly for a long time.
template <typename Weapon, typename Bullet = BulletComponentBase>
struct RangedRig : WeaponScene {
    std::shared_ptr<GameObject> weaponTemplate = GameObject::CreateDetached("Weapon");
    std::shared_ptr<GameObject> bulletTemplate = GameObject::CreateDetached("Bullet");
    // Built from the same parts as the plain bullet, so its name is what tells the two apart in a
    // test.
    std::shared_ptr<GameObject> evoBulletTemplate = GameObject::CreateDetached("EvoBullet");
    std::shared_ptr<RangedLevelTable> levels = std::make_shared<RangedLevelTable>();
    RangedWeaponData data;
    std::shared_ptr<RecordingHitPublisher> publisher = std::make_shared<RecordingHitPublisher>();
    std::shared_ptr<FakeCounter> counter = std::make_shared<FakeCounter>();
    std::shared_ptr<CountingShakes> shakes = std::make_shared<CountingShakes>();
    std::vector<std::string> sounds;
    GameObject* root = Object("PlayerBullets", {0, 0, 0});
    Weapon* weapon = nullptr;

    explicit RangedRig(RangedWeaponParameters parameters, float bulletLifetime = 5) {
        for (auto* bullet : {bulletTemplate.get(), evoBulletTemplate.get()}) {
            bullet->SetLayer(LayerMask::NameToLayer("PlayerBullets"));
            bullet->template AddComponent<Bullet>();
            WeaponScene::MovingTrigger(bullet, 0.05f);
        }
        auto* prefab = weaponTemplate->template AddComponent<Weapon>();
        // The fields are set on the template before Instantiate, because the weapon is a copy made
        // at that moment.
        prefab->_bulletPrefabs.Set(GearRarityType::Common, bulletTemplate->template GetComponent<Bullet>());
        prefab->_evoBulletPrefabs.Set(GearRarityType::Common, evoBulletTemplate->template GetComponent<Bullet>());
        // Both levels get the same values, so moving to Evolution changes the bullets but none of
        // the numbers.
        levels->Set(PresentationWeaponLevel::Level1, parameters);
        levels->Set(PresentationWeaponLevel::Evolution, parameters);
        RangedDataByRarity byRarity;
        byRarity.bulletData.bulletSpeedAnimationCurve = AnimationCurve::Constant(0, 1, 1);
        byRarity.bulletData.dataByLevel.Set(PresentationWeaponLevel::Level1, {false, 0, bulletLifetime});
        byRarity.bulletData.dataByLevel.Set(PresentationWeaponLevel::Evolution, {false, 0, bulletLifetime});
        data.dataByRarity.Set(GearRarityType::Common, byRarity);
        data.weaponAnimationDuration = 0.1f;
        weapon = platform::Instantiate(prefab);
        // The sound callback captures the rig's address, so the rig must not be moved while the
        // weapon can still fire. The next callback supplies the base damage of 40.
        weapon->Inject(nullptr, nullptr, nullptr,
                       [this](const std::string& id, CancellationToken) { sounds.push_back(id); }, [] { return 40.0f; },
                       nullptr, nullptr);
        weapon->InjectHapticsAndCameraShakeHandlers(nullptr, shakes);
        weapon->InjectWeaponData(levels);
        weapon->SetHudScreen(counter);
        weapon->SetMagazineSize(parameters.magazineSize);
    }
    void Shoot() {
        weapon->Shoot(data, root->transform(), camera, publisher, 0.8f, false, CancellationToken::None());
    }
    int ActiveBullets() const {
        int active = 0;
        for (const auto& bullet : weapon->GetBulletPool()) {
            // A pool entry may refer to a bullet that has been destroyed, so the reference is
            // tested before the bullet is asked for its state.
            if (bullet.Get() && !bullet->IsAvailableToReuse()) ++active;
        }
        return active;
    }
};

RangedWeaponParameters Magazine(int32_t size) {
    RangedWeaponParameters parameters;
    parameters.magazineSize = size;
    // Half a second, which the 40 frames stepped by the reload tests outlast.
    parameters.reloadTimeInSeconds = 0.5f;
    return parameters;
}

// The angle in degrees, between -180 and 180, so a difference of two results has to be wrapped
// before it is compared.
float ZAngle(Vector3 direction) { return std::atan2(direction.y, direction.x) * 57.29578f; }

}  // namespace

TEST(RangedWeapons, SixShotsEmptyTheMagazineAndTheSeventhStartsTheReload) {
    RangedRig<WeaponPistolController> rig(Magazine(6));
    EXPECT_TRUE(rig.counter->shown);
    for (int i = 0; i < 6; ++i) {
        rig.Shoot();
        rig.Frames(1);
    }
    // The starting 6 is not in the list, so setting the magazine size writes no text; each shot
    // writes what is left.
    EXPECT_EQ(rig.counter->texts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(rig.sounds, std::vector<std::string>(6, "handgun_shoot"));
    // The sixth shot leaves the magazine at 0 without reloading. It takes one more call to start
    // the reload, and the counter shows 6 before the weapon can fire again.
    rig.Shoot();
    EXPECT_EQ(rig.counter->texts.back(), "6") << "shown as the reload starts";
    EXPECT_EQ(rig.sounds.size(), 6u) << "the seventh volley fires nothing";
    // With a lifetime of 5 seconds all six bullets are still flying, so none was reused and the
    // pool size equals the bullets fired.
    EXPECT_EQ(rig.weapon->GetBulletPool().size(), 6u);
    rig.Frames(40);
    EXPECT_EQ(rig.weapon->GetMagazineSize(), 6);
    rig.Shoot();
    EXPECT_EQ(rig.sounds.size(), 7u) << "fires again after the spin";
}

// The single-shot weapons differ in their sounds: the player system gives the revolver its reload.
template <typename Weapon>
std::vector<std::string> SoundsOfTwoMagazines() {
    RangedRig<Weapon> rig(Magazine(2));
    // Called for both weapon kinds, so the pistol's silent reload comes from its type and not from
    // a step left out here.
    PlayerWeaponSetup::InjectReloadAudioSound(rig.weapon);
    // Two shots empty the magazine and the third call starts the reload. The shot after the wait
    // is the first from the second magazine.
    for (int i = 0; i < 3; ++i) {
        rig.Shoot();
        rig.Frames(1);
    }
    rig.Frames(40);
    rig.Shoot();
    return rig.sounds;
}

TEST(RangedWeapons, TheRevolverShootsAndReloadsWithItsOwnSoundsThePistolReloadsSilently) {
    EXPECT_EQ(SoundsOfTwoMagazines<WeaponRevolverController>(),
              (std::vector<std::string>{"goldenrevolver_shoot", "goldenrevolver_shoot", "goldenrevolver_reload",
                                        "goldenrevolver_shoot"}));
    EXPECT_EQ(SoundsOfTwoMagazines<WeaponPistolController>(),
              (std::vector<std::string>{"handgun_shoot", "handgun_shoot", "handgun_shoot"}));
}

TEST(RangedWeapons, MagazineZeroHidesTheCounterAndNeverReloads) {
    RangedRig<WeaponPistolController> rig(Magazine(0));
    EXPECT_FALSE(rig.counter->shown);
    for (int i = 0; i < 3; ++i) rig.Shoot();
    EXPECT_EQ(rig.sounds.size(), 3u);
    EXPECT_FALSE(rig.weapon->IsReloading());
    // The count runs on below zero, 0 - 3 = -3: a size of 0 means shots without limit, not an
    // empty magazine.
    EXPECT_EQ(rig.weapon->GetMagazineSize(), -3);
}

TEST(RangedWeapons, AShotgunVolleyFansItsPelletsAndUsesOneShot) {
    auto parameters = Magazine(4);
    parameters.specialWeaponParameters.Set(SpecialWeaponParameters::ShotgunBulletsPerShot, 3);
    // The angle is the step between neighbouring pellets, not the width of the fan: three pellets
    // at 10 degrees cover 20.
    parameters.specialWeaponParameters.Set(SpecialWeaponParameters::ShotgunSpreadAngle, 10);
    RangedRig<WeaponShotgunController, BulletShotgunController> rig(parameters);
    rig.Shoot();
    ASSERT_EQ(rig.weapon->GetBulletPool().size(), 3u);
    // The middle pellet is the reference, so the test doesn't depend on where the weapon aims.
    const float base = ZAngle(rig.weapon->GetBulletPool()[1]->GetDirection());
    std::vector<float> relative;
    for (const auto& bullet : rig.weapon->GetBulletPool()) {
        // Wraps the difference into half a turn either way: -175 minus 175 is -350, which becomes
        // 10. Rounding absorbs the float error.
        relative.push_back(std::round(std::remainder(ZAngle(bullet->GetDirection()) - base, 360.0f)));
    }
    EXPECT_EQ(relative, (std::vector<float>{-10, 0, 10}));
    // Each pellet asks for its own camera shake, but the volley counts once for the sound and the
    // magazine, which goes from 4 to 3.
    EXPECT_EQ(rig.shakes->actions,
              std::vector<CameraShakeData::ActionsUsingCameraShake>(3, CameraShakeData::ActionsUsingCameraShake::PlayerShooting));
    EXPECT_EQ(rig.sounds, (std::vector<std::string>{"shotgun_shoot"}));
    EXPECT_EQ(rig.counter->texts, (std::vector<std::string>{"3"}));
}

TEST(RangedWeapons, ReachingEvolutionDestroysIdleBulletsAtOnceAndFlyingOnesAfterTheirFlight) {
    RangedRig<WeaponPistolController> rig(Magazine(10), 0.2f);
    rig.Shoot();
    // The lifetime is 0.2 seconds in this test, so 30 frames are enough to make the bullet idle.
    rig.Frames(30);
    ASSERT_EQ(rig.ActiveBullets(), 0);
    // The first of these two shots takes the idle bullet. The second finds none and makes a new
    // one, so the pool holds 2 and not 3.
    rig.Shoot();
    rig.Shoot();
    rig.Frames(2);
    ASSERT_EQ(rig.weapon->GetBulletPool().size(), 2u) << "the idle one was reused";
    rig.Frames(30);
    rig.Shoot();
    // Both references are copied now because the level change empties the pool. The asserts
    // confirm which entry the last shot took, as the rest of the test relies on it.
    auto idle = rig.weapon->GetBulletPool()[0];
    auto flying = rig.weapon->GetBulletPool()[1];
    ASSERT_TRUE(idle->IsAvailableToReuse());
    ASSERT_FALSE(flying->IsAvailableToReuse());
    rig.weapon->SetWeaponLevel(PresentationWeaponLevel::Evolution);
    EXPECT_TRUE(rig.weapon->GetBulletPool().empty());
    rig.Frames(1);
    EXPECT_TRUE(idle.IsNull()) << "idle: destroyed at once";
    EXPECT_FALSE(flying.IsNull()) << "in flight: flies on";
    // The flying bullet no longer belongs to the pool, so it is destroyed when its lifetime ends
    // instead of turning idle.
    rig.Frames(30);
    EXPECT_TRUE(flying.IsNull());
    rig.Shoot();
    // rfind from position 0 tests for a prefix, which leaves room for a suffix on the instance's
    // name.
    EXPECT_EQ(rig.weapon->GetBulletPool().at(0)->gameObject()->name.rfind("EvoBullet", 0), 0u);
}

TEST(RangedWeapons, AnEvolvedShotgunExplosionDamagesTheHitEnemyAndItsNeighbourOnce) {
    auto parameters = Magazine(4);
    parameters.specialWeaponParameters.Set(SpecialWeaponParameters::ShotgunExplosionDamagePercentage, 0.33f);
    RangedRig<WeaponShotgunController, BulletShotgunController> rig(parameters);
    auto gear = std::make_shared<GearPresentationConfiguration>();
    auto shotgunData = std::make_shared<ShotgunWeaponData>();
    // The explosion's radius: B at distance 1 is inside 1.5, C at 5 is outside.
    shotgunData->dataByRarity.Set(GearRarityType::Common, {1.5f});
    gear->shotgunWeaponData = shotgunData;
    auto* a = MakeEnemy("A", {0, 0, 0});
    a->SetEnemyIndex(1);
    auto* b = MakeEnemy("B", {1, 0, 0});
    b->SetEnemyIndex(2);
    auto* c = MakeEnemy("C", {5, 0, 0});
    c->SetEnemyIndex(3);
    // Injecting again gives the weapon an enemy query and the gear data. The query also returns A,
    // which is passed in as the hit enemy, so A's single damage entry shows that it isn't counted
    // twice.
    rig.weapon->Inject(nullptr, nullptr,
                       [a, b, c](float distance, Vector3 at) {
                           std::vector<EnemyRef> found;
                           for (auto* e : {a, b, c}) {
                               if (Vector3::Distance(e->transform()->position(), at) <= distance) found.emplace_back(e);
                           }
                           return found;
                       },
                       nullptr, [] { return 40.0f; }, platform::ObjectRef<GearPresentationConfiguration>(gear), nullptr);
    // 40 x 0.33 = 13.2 is rounded up to 14, unlike the direct hits of the combat system, which are
    // cut toward zero.
    rig.weapon->DoPushBackAndExplosionDamage(CancellationToken::None(), {0, 0, 0}, a);
    EXPECT_EQ(a->damage, (std::vector<Damage>{{14, false, false}})) << "ceil(40 x 0.33), once";
    EXPECT_EQ(b->damage, (std::vector<Damage>{{14, false, false}}));
    EXPECT_TRUE(c->damage.empty());
}

}  // namespace quorvex::tests::RangedWeaponTest
