/*
 * Throws the axe, hammer, bat flames and banana in a simulated scene and checks what they leave
 * behind. The axe, hammer and banana rigs follow one path: build detached templates, fill
 * presentation data and damage configuration, instantiate the controller under a hand slot, then
 * inject its services. Enemy searches are lambdas, so a test decides what a weapon finds. After
 * starting a throw, a test steps frames and reads pool sizes, damage or the weapon's parent, which
 * is the slot again once the weapon has returned.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"

#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Weapons/GenericObjectCollider.h"
#include "Level/Weapons/WeaponAxeController.h"
#include "Level/Weapons/WeaponBananaController.h"
#include "Level/Weapons/WeaponBatController.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "WeaponFakes.h"
#include "WeaponTestScene.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::MeleeWeaponsTest {

namespace {

// Fills one level of the Common rarity and nothing else, so a level a test does not add stays
// unconfigured.
MeleeWeaponConfigurationData MeleeEntry(PresentationWeaponLevel level, MeleeWeaponParameters parameters) {
    MeleeWeaponConfigurationData data;
    MeleeWeapon weapon;
    weapon.weaponParameters.Set(level, parameters);
    data.meleeWeaponsDict.Set(GearRarityType::Common, weapon);
    return data;
}

std::shared_ptr<fakes::PlayerStatsSystem> Stats(float damage, float crit) {
    auto stats = std::make_shared<fakes::PlayerStatsSystem>();
    stats->stats[PlayerStats::PlayerDamage] = damage;
    stats->stats[PlayerStats::PlayerCriticChance] = crit;
    return stats;
}

// The axe flies out slowly at speed 1 and comes back at 100, which leaves time on the way out to
// watch the mini slashes leave frame by frame.
struct AxeRig : WeaponScene {
    std::shared_ptr<GameObject> axeTemplate = GameObject::CreateDetached("Axe");
    std::shared_ptr<GameObject> slashTemplate = GameObject::CreateDetached("MiniSlash");
    std::shared_ptr<AxeWeaponData> data = std::make_shared<AxeWeaponData>();
    std::shared_ptr<WeaponSystemConfiguration> config = std::make_shared<WeaponSystemConfiguration>();
    std::shared_ptr<RangedMeleeData> meleeData = std::make_shared<RangedMeleeData>();
    GameObject* slot = Object("MeleeSlot", {0, 0, 0});
    GameObject* root = Object("Detached", {0, 0, 0});
    GameObject* bullets = Object("PlayerBullets", {0, 0, 0});
    WeaponAxeController* axe = nullptr;

    AxeRig(float threshold, int32_t maximum) {
        slashTemplate->AddComponent<MiniSlashController>();
        axeTemplate->AddComponent<WeaponAxeController>()->_miniSlash = slashTemplate->GetComponent<MiniSlashController>();
        AxeWeaponDataByRarity r;
        r.throwSpeedCurve = AnimationCurve::Constant(0, 1, 1);
        r.returnSpeedCurve = AnimationCurve::Constant(0, 1, 100);
        r.miniSlashesThrowThreshold = threshold;
        r.maximumMiniSlashesToRelease = maximum;
        r.angleSpreadMiniSlashesThreshold = 30;
        r.miniSlashTimeSpan = 0.1f;
        data->dataByRarity.Set(GearRarityType::Common, r);
        // Presentation data exists for three levels, but the damage configuration below has just
        // Level1 and Evolution. The gap at Level2 is what the failed level change relies on, so do
        // not fill it.
        for (auto level : {PresentationWeaponLevel::Level1, PresentationWeaponLevel::Level2,
                           PresentationWeaponLevel::Evolution}) {
            data->dataByLevel.Set(level, {{1, 1, 1}});
        }
        MeleeWeaponParameters evo;
        evo.percentOfBaseDamage = 1.2f;
        evo.specialWeaponParameters.Set(SpecialWeaponParameters::AxeMiniSlashPercentOfBaseDamage, 0.5f);
        auto entry = MeleeEntry(PresentationWeaponLevel::Evolution, evo);
        // At gives a const reference, and the cast allows a second level to be added to the local
        // entry. This has to happen before the entry is put into the configuration, so that both
        // levels get there.
        MeleeWeapon& common = const_cast<MeleeWeapon&>(entry.meleeWeaponsDict.At(GearRarityType::Common));
        common.weaponParameters.Set(PresentationWeaponLevel::Level1, MeleeWeaponParameters{1.0f, 0.1f, 0, 0, {}});
        config->meleeWeaponsDict.Set("axe", entry);
        meleeData->retreatDistanceThreshold = 0.2f;
        meleeData->reattachDistanceThreshold = 0.2f;
        axe = platform::Instantiate(axeTemplate->GetComponent<WeaponAxeController>(), slot->transform());
    }
    // Kept apart from the constructor so that each test can choose its own player stats. The
    // lambda copies the slot pointer instead of capturing the rig.
    void Inject(std::shared_ptr<IPlayerStatsSystem> stats) {
        auto* s = slot;
        axe->Inject(
            data, [s] { return s->transform(); }, platform::ObjectRef<WeaponSystemConfiguration>(config),
            std::move(stats), fakes::QueuedUnitDraws());
    }
};

}  // namespace

// Slots are released from the two ends inwards, the high end first, and the last two left go in
// ascending order. For five slashes that is 4, 0, 3 and then 1, 2; for four it is 3, 0 and then 1,
// 2. Each row uses every slot once, so no two slashes of a fan share an angle.
TEST(Axe, TheFanReleasesItsSlotsOuterFirst) {
    const std::vector<std::vector<int32_t>> expected = {
        {0, 1}, {2, 0, 1}, {3, 0, 1, 2}, {4, 0, 3, 1, 2}, {5, 0, 4, 1, 2, 3}, {6, 0, 5, 1, 4, 2, 3}, {7, 0, 6, 1, 5, 2, 3, 4}};
    for (int32_t n = 2; n <= 8; ++n) {
        std::vector<int32_t> order;
        for (int32_t c = 0; c < n; ++c) order.push_back(WeaponAxeController::MiniSlashSlot(n, c));
        EXPECT_EQ(order, expected[static_cast<size_t>(n - 2)]) << n;
    }
    // A throw along (1, 0) has the angle -90. A lone slash keeps it despite the spread of 30,
    // while the first of four leaves at -90 + 30 = -60.
    EXPECT_FLOAT_EQ(WeaponAxeController::CalculateMiniSlashAngle({1, 0}, 1, 30, 0), -90)
        << "a fan of one leaves at the throw angle";
    EXPECT_FLOAT_EQ(WeaponAxeController::CalculateMiniSlashAngle({1, 0}, 4, 30, 0), -90 + 30);
}

// The farther target gets more slashes: 4 at distance 3.5 and 2 at 2.5, both under the maximum of
// 5. The slash damage is the player's 40 times the factor 0.5, which gives 20.
TEST(Axe, AtEvolutionTheMiniSlashesLeaveOnePerFrame) {
    for (const auto& [distance, expected] : std::vector<std::pair<float, size_t>>{{3.5f, 4}, {2.5f, 2}}) {
        AxeRig rig(1, 5);
        rig.Inject(Stats(40, 0));
        rig.axe->SetWeaponLevel(PresentationWeaponLevel::Evolution);
        auto* target = MakeEnemy("Target", {distance, 0, 0}, 1000, false);
        // The call names the base class because the controller's own Inject hides the one it
        // inherits. Here it supplies the search that returns the target.
        rig.axe->WeaponComponentBase::Inject(nullptr, [target](float) { return EnemyRef(target); }, nullptr, nullptr, nullptr, nullptr,
                        nullptr);
        auto throwTask = rig.axe->ThrowAxe(rig.meleeData, rig.root->transform(), 10, true, rig.bullets->transform(),
                                           CancellationToken::None());
        std::vector<size_t> pool;
        for (int i = 0; i < 6; ++i) {
            // The size is taken before the frame is run, so the first entry shows the pool as
            // ThrowAxe left it, with one slash already released.
            pool.push_back(rig.axe->GetMiniSlashPool().size());
            rig.Frames(1);
        }
        EXPECT_EQ(rig.axe->GetMiniSlashPool().size(), expected) << distance;
        EXPECT_EQ(pool[0], 1u) << "the first leaves in the throw's first frame";
        EXPECT_FLOAT_EQ(rig.axe->GetMiniSlashDamage(), 20);
    }
}

// Level1 gives 40 * 1.0 = 40 damage and a critical chance of 0.1 from the player plus 0.1 from the
// weapon. Both values must survive the exception, so the lookup has to succeed before any of them
// is replaced.
TEST(Axe, ALevelChangeToAnUnconfiguredLevelThrowsAndKeepsTheOldDamage) {
    AxeRig rig(1, 5);
    rig.Inject(Stats(40, 0.1f));
    EXPECT_FLOAT_EQ(rig.axe->GetSlashDamage(), 40);
    try {
        rig.axe->SetWeaponLevel(PresentationWeaponLevel::Level2);
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below cannot swallow it.
        FAIL() << "no exception";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(),
                     "[WeaponAxeController] : Data by current level: Level2 not found for axe, please check "
                     "WeaponSystemConfiguration.");
    }
    EXPECT_FLOAT_EQ(rig.axe->GetSlashDamage(), 40);
    EXPECT_FLOAT_EQ(rig.axe->GetSlashCritic(), 0.2f);
}

namespace {

// Gives the hammer one configured level with a lightning factor of 0.5. The rig keeps the enemies
// in a list so that a test can fill it before supplying a search.
struct HammerRig : WeaponScene {
    std::shared_ptr<GameObject> hammerTemplate = GameObject::CreateDetached("Hammer");
    std::shared_ptr<HammerWeaponData> data = std::make_shared<HammerWeaponData>();
    std::shared_ptr<WeaponSystemConfiguration> config = std::make_shared<WeaponSystemConfiguration>();
    std::shared_ptr<RangedMeleeData> meleeData = std::make_shared<RangedMeleeData>();
    GameObject* slot = Object("MeleeSlot", {0, 0, 0});
    GameObject* root = Object("Detached", {0, 0, 0});
    GameObject* bullets = Object("PlayerBullets", {0, 0, 0});
    WeaponHammerController* hammer = nullptr;
    std::vector<RecordingEnemy*> enemies;

    HammerRig() {
        lightningTemplate->AddComponent<LightningController>();
        lightningTemplate->transform()->SetParent(hammerTemplate->transform(), false);
        hammerTemplate->AddComponent<WeaponHammerController>()->_lightningProjectileToSpawn =
            lightningTemplate->GetComponent<LightningController>();
        HammerWeaponDataByRarity r;
        r.throwSpeedCurve = AnimationCurve::Constant(0, 1, 60);
        r.returnSpeedCurve = AnimationCurve::Constant(0, 1, 27);
        r.dataByLevel.Set(PresentationWeaponLevel::Level1, {3, 4});
        data->dataByRarity.Set(GearRarityType::Common, r);
        data->lightningSpeed = 1;
        MeleeWeaponParameters parameters;
        parameters.percentOfBaseDamage = 1;
        parameters.specialWeaponParameters.Set(SpecialWeaponParameters::HammerLightningPercentOfBaseDamage, 0.5f);
        config->meleeWeaponsDict.Set("hammer", MeleeEntry(PresentationWeaponLevel::Level1, parameters));
        meleeData->maximumDistanceForAiming = 20;
        meleeData->retreatDistanceThreshold = 0.5f;
        meleeData->reattachDistanceThreshold = 0.5f;
        hammer = platform::Instantiate(hammerTemplate->GetComponent<WeaponHammerController>(), slot->transform());
        auto* s = slot;
        hammer->Inject(
            data, [s] { return s->transform(); }, Stats(40, 0), platform::ObjectRef<WeaponSystemConfiguration>(config),
            fakes::QueuedUnitDraws());
    }
    // Declared after the constructor, yet already set when its body runs, because member
    // initialisers are done before the body starts.
    std::shared_ptr<GameObject> lightningTemplate = GameObject::CreateDetached("Lightning");
};

}  // namespace

// Five enemies stand 0, 1, 1, 2.5 and 3 away from the target, so the limit of three decides the
// count. The search is asked once, at the place where the hammer arrives rather than where it was
// thrown from.
TEST(Hammer, TheThreeNearestToTheArrivalPointGetOneLightningEach) {
    HammerRig rig;
    // The target at (6, 0); the others at growing distances from it.
    for (float x : {6.0f, 7.0f, 5.0f, 8.5f, 3.0f}) rig.enemies.push_back(MakeEnemy("E", {x, 0, 0}, 1000, false));
    std::vector<Vector3> asked;
    auto enemies = rig.enemies;
    // Plays the enemy search: sorts a copy by distance to the asked point, then keeps those in
    // range until the count is reached. The list is captured by value, but asked is captured by
    // reference and must outlive the frames that follow.
    rig.hammer->WeaponComponentBase::Inject(
        [&asked, enemies](int32_t count, float distance, Vector3 at) {
            asked.push_back(at);
            std::vector<RecordingEnemy*> sorted = enemies;
            std::sort(sorted.begin(), sorted.end(), [at](auto* a, auto* b) {
                return Vector3::Distance(a->transform()->position(), at) < Vector3::Distance(b->transform()->position(), at);
            });
            std::vector<EnemyRef> found;
            for (auto* e : sorted) {
                // The size is cast to a signed type so that the comparison stays signed; a count
                // of zero or less then finds nobody.
                if (static_cast<int32_t>(found.size()) < count && Vector3::Distance(e->transform()->position(), at) <= distance)
                    found.emplace_back(e);
            }
            return found;
        },
        [enemies](float) { return EnemyRef(enemies[0]); }, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto throwTask = rig.hammer->ThrowHammer(rig.meleeData, rig.root->transform(), rig.bullets->transform(), false,
                                             CancellationToken::None());
    rig.Frames(20);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NEAR(asked[0].x, 6, 0.6f) << "asked around the arrival point";
    EXPECT_EQ(rig.hammer->GetLightningPool().size(), 3u) << "one lightning per enemy, three at most";
}

// The target vanishes after three frames, while the hammer is still on its way to x = 10. With no
// arrival the search is not called and the lightning pool stays empty, but the throw must still
// finish, or its task would never complete and the hammer would not return to the slot.
TEST(Hammer, ATargetDestroyedInFlightReleasesNoLightnings) {
    HammerRig rig;
    auto* target = MakeEnemy("Target", {10, 0, 0}, 1000, false);
    int asked = 0;
    rig.hammer->WeaponComponentBase::Inject([&asked](int32_t, float, Vector3) {
                           ++asked;
                           return std::vector<EnemyRef>{};
                       },
                       [target](float) { return EnemyRef(target); }, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto throwTask = rig.hammer->ThrowHammer(rig.meleeData, rig.root->transform(), rig.bullets->transform(), false,
                                             CancellationToken::None());
    rig.Frames(3);
    platform::Object::Destroy(target->gameObject());
    rig.Frames(30);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(rig.hammer->GetLightningPool().empty());
    EXPECT_TRUE(throwTask.IsCompleted()) << "flew back and reattached";
    EXPECT_EQ(rig.hammer->transform()->parent(), rig.slot->transform());
}

TEST(Bat, SixSwingsWithinASecondOutgrowAPoolOfFive) {
    WeaponScene scene;
    auto flames = GameObject::CreateDetached("Flames");
    flames->AddComponent<GenericObjectCollider>();
    auto batTemplate = GameObject::CreateDetached("Bat");
    batTemplate->AddComponent<WeaponBatController>()->_evolutionFlamesPrefab = flames->transform();
    auto* bat = platform::Instantiate(batTemplate->GetComponent<WeaponBatController>());
    auto* parent = WeaponScene::Object("BatEvolutionParticleParent", {0, 0, 0});
    // The parent is injected before the flames are initialised, because the pooled patches are
    // created as its children.
    bat->Inject(parent->transform());
    bat->InitializeEvolutionFlames();
    EXPECT_EQ(bat->PooledFlameCount(), 5u);
    // Pool names count from zero, so the fifth child ends in 4.
    EXPECT_EQ(parent->GetChild(4)->name, "FlamesEvolution_Pool_4");
    std::vector<platform::Task<>> swings;
    // The swings start five frames apart and each patch outlasts the whole loop. The sixth swing
    // therefore finds the five pooled patches in use and adds one named as an extra.
    for (int i = 0; i < 6; ++i) {
        swings.push_back(bat->ThrowFlames({static_cast<float>(i), 0, 0}, nullptr, CancellationToken::None()));
        scene.Frames(5);
    }
    EXPECT_EQ(bat->ActiveFlameCount(), 6u);
    EXPECT_EQ(parent->childCount(), 6);
    EXPECT_EQ(parent->GetChild(5)->name, "FlamesEvolution_Extra");
    // Seventy more frames let even the last patch burn out. Active patches drop to zero, while the
    // pool keeps its grown size of six.
    scene.Frames(70);
    EXPECT_EQ(bat->ActiveFlameCount(), 0u);
    EXPECT_EQ(bat->PooledFlameCount(), 6u) << "the extra patch stays in the pool";
}

// The template is deliberately left unset, so initialising must fail with a message that names the
// controller and the missing prefab.
TEST(Bat, AMissingFlameTemplateFailsWithItsText) {
    WeaponScene scene;
    auto* bat = WeaponScene::Object("Bat", {0, 0, 0})->AddComponent<WeaponBatController>();
    try {
        bat->InitializeEvolutionFlames();
        FAIL() << "no exception";
    } catch (const platform::Exception& e) {
        EXPECT_STREQ(e.what(), "[WeaponBatController] : Evolution Flames Prefab is missing.");
    }
}

namespace {

// Unlike the other rigs, this one records sounds through a callback that captures the rig itself,
// so it must not be copied or moved once built.
struct BananaRig : WeaponScene {
    std::shared_ptr<GameObject> bananaTemplate = GameObject::CreateDetached("Banana");
    std::shared_ptr<GameObject> peelTemplate = GameObject::CreateDetached("Peel");
    std::shared_ptr<BananaWeaponData> data = std::make_shared<BananaWeaponData>();
    std::shared_ptr<WeaponSystemConfiguration> config = std::make_shared<WeaponSystemConfiguration>();
    std::shared_ptr<fakes::RandomSource> random = fakes::QueuedUnitDraws();
    std::vector<std::string> sounds;
    GameObject* slot = Object("Slot", {0, 0, 0});
    GameObject* detached = Object("PlayerWeaponDetached", {0, 0, 0});
    GameObject* bullets = Object("PlayerBullets", {0, 0, 0});
    WeaponBananaController* banana = nullptr;
    RecordingEnemy* target = nullptr;

    BananaRig() {
        peelTemplate->AddComponent<BananaPeelController>();
        bananaTemplate->AddComponent<WeaponBananaController>()->_bananaPeelPrefab =
            peelTemplate->GetComponent<BananaPeelController>();
        data->maximumDistanceForAiming = 10;
        data->throwSpeed = 60;
        // A peel lies for 1 s and fades over 0.5 s, which sets how many frames a test must run
        // before a peel can be reused.
        data->peelDurationInSeconds = 1;
        data->opacityDuration = 0.5f;
        RangedWeaponConfigurationData entry;
        RangedWeapon weapon;
        RangedWeaponParameters parameters;
        parameters.damagePercentageOfBase = 0.8f;
        weapon.weaponParameters.Set(PresentationWeaponLevel::Level1, parameters);
        entry.rangedWeaponsDict.Set(GearRarityType::Common, weapon);
        config->rangedWeaponsDict.Set("bananagun", entry);
        banana = platform::Instantiate(bananaTemplate->GetComponent<WeaponBananaController>(), slot->transform());
        target = MakeEnemy("Target", {3, 0, 0}, 1000, false);
        auto* t = target;
        banana->WeaponComponentBase::Inject(nullptr, [t](float) { return EnemyRef(t); }, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
        auto* s = slot;
        banana->Inject(data, [s] { return s->transform(); }, detached->transform(), bullets->transform(),
                       Stats(40, 0.1f), platform::ObjectRef<WeaponSystemConfiguration>(config),
                       [this](const std::string& id, CancellationToken) { sounds.push_back(id); }, random);
    }
    // Steps frames until the throw is done, with a limit of 120 so that a throw that never
    // completes cannot hang the test. Reaching the limit is not reported here; the checks that
    // follow have to notice it.
    void Throw() {
        auto task = banana->ThrowBanana(CancellationToken::None());
        runtime.RunUntil([&task] { return task.IsCompleted(); }, 120);
    }
};

}  // namespace

// The plain hit is 40 * 0.8 = 32. The critical chance is 0.1, so the draw of 0.5 is a normal hit
// and 0.05 a critical one, which deals 56, or 1.75 times as much. Draws are used in order, one for
// each throw.
TEST(Banana, TheFactorIsTheWholeDamageAndACriticalMultipliesIt) {
    BananaRig rig;
    rig.random->unitDraws = {0.5f, 0.05f};
    rig.Throw();
    rig.Throw();
    EXPECT_EQ(rig.target->damage, (std::vector<Damage>{{32, false, false}, {56, true, false}}));
}

// Three throws in a row find no idle peel, so the pool grows to three. After 120 frames all of
// them have faded and are inactive, and the fourth throw takes one of these instead of adding
// another.
TEST(Banana, ThreeThrowsLeaveThreePeelsAndAFadedOneIsReused) {
    BananaRig rig;
    for (int i = 0; i < 3; ++i) rig.Throw();
    EXPECT_EQ(rig.banana->GetPeelPool().size(), 3u);
    rig.Frames(120);
    for (const auto& peel : rig.banana->GetPeelPool()) EXPECT_FALSE(peel->gameObject()->activeSelf());
    rig.Throw();
    EXPECT_EQ(rig.banana->GetPeelPool().size(), 3u) << "reused";
    EXPECT_EQ(rig.banana->transform()->parent(), rig.slot->transform()) << "back in the hand";
}

TEST(Banana, WithNoEnemyInRangeThereIsNoFlightAndNoSound) {
    BananaRig rig;
    // Injecting the base services again replaces the search set up by the rig with one that
    // returns an empty reference, which stands for no enemy in range. The banana then stays under
    // its slot.
    rig.banana->WeaponComponentBase::Inject(nullptr, [](float) { return EnemyRef(); }, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    rig.Throw();
    EXPECT_TRUE(rig.banana->GetPeelPool().empty());
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_EQ(rig.banana->transform()->parent(), rig.slot->transform());
}

}  // namespace quorvex::tests::MeleeWeaponsTest
