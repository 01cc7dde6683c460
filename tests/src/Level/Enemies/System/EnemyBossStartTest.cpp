/*
 * Plays boss fights in a stepped level and checks what the enemy system does, from clearing the
 * field to the reward and the end of the wave. BossWorld sets up the system with a recording
 * banner, a square map, a bomb effect and three equal waves; StartWave puts bosses into a wave,
 * then loads and starts it. Tests step to a chosen moment, look for the boss among the live
 * enemies, kill it and read counters, drops and banner. The moments come from one timeline: the
 * field is cleared at the boss's second, the boss enters 0.5 s later, and the bomb effect ends 1.1
 * s after the clearing.
 */
#include "Level/Enemies/System/EnemyBossStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/scene/LayerMask.h"

#include "Data/Weapons/RangedWeaponData.h"
#include "EnemySystemWorld.h"
#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossBorder.h"
#include "Level/Enemies/System/BossPlacement.h"
#include "Level/Weapons/BulletComponentBase.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/WeaponComponentRange.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace enemysys_test {
namespace {

// Records the banner around the display's other fakes.
class BannerHud : public levelfakes::FakeHudScreen {
public:
    // Finishes without waiting, so the banner adds no time to the moments the tests step to.
    platform::Task<> ShowBossFightTextAnimation(platform::CancellationToken, const std::string& name) override {
        shownNames.push_back(name);
        co_return;
    }
    platform::Task<> HideBossFightTextAnimation(platform::CancellationToken) override {
        ++hidden;
        co_return;
    }
    std::vector<std::string> shownNames;
    int hidden = 0;
};

// Makes a wave entry whose boss has just the Idle state; tests that need shots replace the state
// list. The name key is built from the id, so a test can tell whose data arrived.
BossSpawnData Boss(const std::string& id, int32_t at, float offset = 1.0f) {
    BossSpawnData boss;
    boss.bossId = id;
    boss.spawnTime.seconds = at;
    boss.bossData.localizationBossNameKey = "boss_name_" + id;
    boss.bossData.spawnData.offscreenSpawnYOffset = offset;
    boss.bossData.bossBehaviourStates.push_back({BossBehaviourState::Idle, 10.0f, 0, 0, {}});
    return boss;
}

// Three waves of two "zombiebasic" at second 0; the map's marks span (-3, 3) to (3, -3), small enough that a
// boss entering above the screen is never far enough from the player to be brought back as a stray.
// A map whose border marks stand at the corners of a square of the given half side.
MapBorderReferencesProvider* SquareMap(const char* name, float half) {
    // The marks go in as top left, top right, bottom left, bottom right: a half side of 3 gives
    // (-3, 3), (3, 3), (-3, -3), (3, -3).
    auto* map = platform::GameObject::Create(name)->AddComponent<MapBorderReferencesProvider>();
    for (platform::Vector3 at :
         {platform::Vector3{-half, half, 0}, {half, half, 0}, {-half, -half, 0}, {half, -half, 0}}) {
        auto* mark = platform::GameObject::Create("Mark");
        mark->transform()->SetPosition(at);
        map->_mapBorderReferences.emplace_back(mark->transform());
    }
    return map;
}

struct BossWorld : EnemySystemWorld {
    // Shared with the system, so the test can read what was shown and hidden.
    std::shared_ptr<BannerHud> banner = std::make_shared<BannerHud>();
    // Outside the scene, like an asset.
    std::shared_ptr<platform::GameObject> bombTemplate = platform::GameObject::CreateDetached("Bomb");
    int defeated = 0;
    // Kept for the world's lifetime. The callback captures this, so the world must stay where it
    // was built.
    platform::Subscription defeatedSubscription;

    BossWorld() {
        system->Inject(banner, nullptr);
        system->InjectMapReferences(SquareMap("Map", 3));
        system->InjectBombEffectPrefab(bombTemplate.get());
        defeatedSubscription = system->SubscribeOnBossDefeated([this] { ++defeated; });
        // With three waves, wave 3 is the last one, which decides whether its final boss drops a
        // reward.
        SetWaves(std::vector<std::vector<Group>>(3, {{0, "zombiebasic", 2}}));
    }

    void StartWave(int32_t wave, std::vector<BossSpawnData> bosses) {
        // Waves count from 1 and the list from 0, so wave 2 fills entry 1; the wave must be 1 to
        // 3. The bosses go in before loading and starting, so both steps see them.
        spawnConfiguration->chapterWaves[static_cast<size_t>(wave - 1)].bossSpawnList = std::move(bosses);
        RunVoid(system->LoadEnemies({}));
        RunVoid(system->StartChapterWave(wave, {}));
    }
    // Gives the first live boss, or null when none is on the field, which includes the 0.5 s
    // between the clearing and the entry.
    EnemyBehaviourBoss* LiveBoss() const {
        for (auto* enemy : Live()) {
            if (auto* boss = dynamic_cast<EnemyBehaviourBoss*>(enemy)) return boss;
        }
        return nullptr;
    }
    int ActiveBombs() const {
        int count = 0;
        // Matches the start of the name, so copies with a suffix count too. The detached template
        // stands outside the scene and is not counted.
        for (auto* placed : platform::GameObject::FindAllActive<platform::Transform>())
            count += placed->gameObject()->name.rfind("Bomb", 0) == 0 ? 1 : 0;
        return count;
    }
    bool Played(const std::string& id) const {
        for (const auto& request : sounds->requests) {
            if (request.id == id) return true;
        }
        return false;
    }
    // Deals one blow big enough to kill the test's bosses, then steps 0.1 s so that the results of
    // the death can play out. That 0.1 s counts towards the timing of whatever a test checks next.
    void KillBoss(EnemyBehaviourBoss* boss) {
        boss->DealEnemyDamage(1000, false, false, {});
        Seconds(0.1);
    }
};

struct BossFixture : ::testing::Test, BossWorld {};

TEST_F(BossFixture, ABossClearsTheFieldEntersAboveTheScreenAndOnItsDeathDropsItsRewardAndCompletesTheWave) {
    StartWave(2, {Boss("bossrat", 5)});
    // The two zombies and the boss.
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 3);
    // Just short of the boss's second, so the field must still be untouched.
    Seconds(4.9);
    EXPECT_EQ(LiveWithId("zombiebasic"), 2);
    EXPECT_TRUE(banner->shownNames.empty());

    Seconds(0.2);
    EXPECT_EQ(banner->shownNames, std::vector<std::string>{"<boss_name_bossrat>"});
    EXPECT_TRUE(system->IsBossFightActive());
    EXPECT_EQ(LiveCount(), 0) << "the field is cleared";
    // Cleared zombies count as kills, so the wave stands at 2 of 3 and only the boss is left.
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 2);
    EXPECT_EQ(Kills(PlayerStats::BasicEnemyKillCount), 2);
    EXPECT_EQ(ActiveBombs(), 1);
    // Now about 5.4 s, 0.4 s after the clearing.
    Seconds(0.3);
    EXPECT_EQ(LiveBoss(), nullptr) << "the boss waits 0.5 s";
    Seconds(0.2);
    EnemyBehaviourBoss* boss = LiveBoss();
    ASSERT_NE(boss, nullptr);
    // Camera y 0, size 5, offset 1.
    EXPECT_FLOAT_EQ(boss->transform()->localPosition().y, 6.0f);
    const BossBorderData arena = boss->GetBossBorderData();
    EXPECT_EQ((std::vector<float>{arena.xTopLeft, arena.yTopLeft, arena.xBottomRight, arena.yBottomRight}),
              (std::vector<float>{-3, 3, 3, -3}))
        << "without a border the map is the arena";
    EXPECT_EQ(boss->GetBossData().localizationBossNameKey, "boss_name_bossrat") << "the entry's data reaches the boss";
    // The bar starts full.
    EXPECT_FLOAT_EQ(banner->bossHealth, 1.0f);
    // The boss's arrival adds no kill; the wave stays open until it dies.
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 2);
    EXPECT_FALSE(system->IsWaveComplete());
    Seconds(0.4);
    EXPECT_EQ(ActiveBombs(), 1) << "a second after the clearing";
    // Now about 6.3 s, past the end of the effect at 6.1 s.
    Seconds(0.3);
    EXPECT_EQ(ActiveBombs(), 0) << "the bomb effect lasts 1.1 s";
    EXPECT_EQ(LiveWithId("zombiebasic"), 0) << "spawning is stopped during the fight";

    // Moves the boss to a known place, so the drops below can be checked against the spot where it
    // died.
    boss->transform()->SetLocalPosition({1.5f, 2.0f, 0});
    KillBoss(boss);
    EXPECT_EQ(LiveBoss(), nullptr);
    EXPECT_TRUE(Played("boss_death"));
    ASSERT_EQ(drops->luckyChests.size(), 1u);
    EXPECT_EQ(drops->luckyChests[0].first, (platform::Vector2{1.5f, 2.0f}));
    EXPECT_EQ(drops->luckyChests[0].second, 0);
    ASSERT_EQ(drops->loot.size(), 1u);
    EXPECT_EQ(drops->loot[0].name, "Health");
    EXPECT_EQ(drops->loot[0].position, (platform::Vector2{1.5f, 2.0f}));
    EXPECT_FALSE(drops->loot[0].isChestReplacement);
    EXPECT_EQ(defeated, 1);
    EXPECT_EQ(banner->hidden, 1);
    EXPECT_FALSE(system->IsBossFightActive());
    EXPECT_EQ(Kills(PlayerStats::BossEnemyKillCount), 1);
    Seconds(0.5);
    EXPECT_EQ(LiveWithId("zombiebasic"), 2) << "the passed group comes again";
    // The two cleared zombies and the boss make 3. The zombies that come back do not raise the
    // total or reopen the wave.
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 3);
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 3);
    EXPECT_TRUE(system->IsWaveComplete());
}

TEST(EnemyBossStartTest, TheLastBossOfTheLastWaveDropsNothingAndEveryOtherBossDropsItsReward) {
    struct Case {
        const char* name;
        int32_t wave;
        size_t bossesInWave;
        // Running totals, not drops per boss: {1, 1} means that the first boss dropped a chest and
        // the second added none.
        std::vector<size_t> chestsAfterEachDeath;
    };
    // The reward is withheld for the last boss of wave 3 only, so with two bosses there the first
    // one still pays.
    for (const Case& c : std::vector<Case>{{"wave 2 of 3", 2, 1, {1}},
                                           {"last wave, one boss", 3, 1, {0}},
                                           {"last wave, two bosses", 3, 2, {1, 1}}}) {
        SCOPED_TRACE(c.name);
        BossWorld world;
        std::vector<BossSpawnData> bosses;
        for (size_t i = 0; i < c.bossesInWave; ++i) bosses.push_back(Boss("bossrat", 1));
        world.StartWave(c.wave, bosses);
        for (size_t expected : c.chestsAfterEachDeath) {
            // One second to the boss's entry, 0.5 s of waiting and 0.1 s to spare. A second boss
            // needs just the 0.5 s after the first one's death.
            world.Seconds(1.6);
            EnemyBehaviourBoss* boss = world.LiveBoss();
            ASSERT_NE(boss, nullptr);
            world.KillBoss(boss);
            EXPECT_EQ(world.drops->luckyChests.size(), expected);
            EXPECT_EQ(world.drops->loot.size(), expected);
        }
        // The defeat is announced even when nothing drops.
        EXPECT_EQ(world.defeated, static_cast<int>(c.bossesInWave));
    }
}

TEST_F(BossFixture, ASecondBossWaitsForTheFirstToDieThenComesAfterTheEntryDelay) {
    // Listed against the order of their seconds, so taking them in list order would bring the
    // wrong boss first.
    StartWave(2, {Boss("bossgoo", 2), Boss("bossrat", 1)});
    // Past the seconds of both bosses.
    Seconds(4);
    EnemyBehaviourBoss* first = LiveBoss();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetEnemyId(), "bossrat") << "in order of their seconds";
    int bosses = 0;
    for (auto* enemy : Live()) bosses += dynamic_cast<EnemyBehaviourBoss*>(enemy) ? 1 : 0;
    EXPECT_EQ(bosses, 1) << "second 2 has passed, yet the second boss waits";
    KillBoss(first);
    EXPECT_EQ(LiveBoss(), nullptr);
    EXPECT_TRUE(system->IsBossFightActive()) << "the next fight starts at once";
    EXPECT_FALSE(system->IsWaveComplete());
    // With the 0.1 s inside KillBoss this makes 0.6 s, just over the entry delay.
    Seconds(0.5);
    ASSERT_NE(LiveBoss(), nullptr);
    EXPECT_EQ(LiveBoss()->GetEnemyId(), "bossgoo");
    EXPECT_EQ(banner->shownNames.size(), 2u);
    EXPECT_FALSE(system->IsWaveComplete()) << "the second boss holds the wave open";
    KillBoss(LiveBoss());
    EXPECT_FALSE(system->IsBossFightActive());
    EXPECT_GE(waves->GetCurrentWaveEnemiesKilled(), waves->GetCurrentWaveTotalEnemies());
    EXPECT_TRUE(system->IsWaveComplete());
}

TEST_F(BossFixture, TheBombEffectOfAClearingGoesWithTheLevel) {
    // No boss here; the clearing is called directly below.
    StartWave(1, {});
    Seconds(0.1);
    system->KillAllEnemies(false);
    EXPECT_EQ(ActiveBombs(), 1);
    // Only about 0.1 s into the effect, so it cannot have ended by itself.
    system->Dispose();
    Seconds(0.1);
    EXPECT_EQ(ActiveBombs(), 0) << "the level's end cuts the 1.1 s short";
}

TEST_F(BossFixture, ABossOfAWaveReplacedBeforeItsSecondNeverComes) {
    StartWave(2, {Boss("bossrat", 3)});
    Seconds(1);
    // The same wave number again, now without its boss: the old flow must still see its wave gone.
    spawnConfiguration->chapterWaves[1].bossSpawnList.clear();
    // Started directly rather than through StartWave, so nothing is loaded again and the wave
    // number stays the same.
    RunVoid(system->StartChapterWave(2, {}));
    // Long enough to pass second 3 counted from either start of the wave.
    Seconds(4);
    EXPECT_TRUE(banner->shownNames.empty());
    EXPECT_FALSE(system->IsBossFightActive());
    EXPECT_EQ(LiveBoss(), nullptr);
}

// A boss that cannot come, and a padding that would empty the arena, no longer hold the wave open.
TEST(EnemyBossStartTest, AMissingBossOrAnOversizedPaddingIsLoggedAndTheWaveStillCompletes) {
    struct Case {
        const char* name;
        std::string bossId;
        float padding;
        const char* error;
        bool bossComes;
    };
    for (const Case& c : std::vector<Case>{
             {"template not loaded", "bossmissing", 0.0f, "[EnemySystem] Boss bossmissing could not be spawned", false},
             {"padding too high", "bossrat", 6.0f, "[EnemySystem] : Border padding is to high", true}}) {
        SCOPED_TRACE(c.name);
        // Created before the world, so it also hears what is logged while the world is built.
        GameLoggerCapture log;
        BossWorld world;
        BossSpawnData boss = Boss(c.bossId, 1);
        // The map reaches 3 from its centre, so a padding of 6 would turn the range -3 to 3 into 3
        // to -3.
        boss.bossData.spawnData.borderPadding = c.padding;
        world.StartWave(2, {boss});
        world.Seconds(1.6);
        EXPECT_TRUE(log.Contains(c.error));
        EnemyBehaviourBoss* live = world.LiveBoss();
        // Stops the case when the boss's presence is not as expected, so the part below runs only
        // with a real boss.
        ASSERT_EQ(live != nullptr, c.bossComes);
        if (live) {
            const float y = live->transform()->localPosition().y;
            EXPECT_FLOAT_EQ(y, 6.0f);
            world.KillBoss(live);
        }
        EXPECT_FALSE(world.system->IsBossFightActive());
        // A boss that could not come is reported as defeated too, which is what lets the fight
        // end.
        EXPECT_EQ(world.defeated, 1);
        EXPECT_EQ(world.drops->luckyChests.size(), c.bossComes ? 1u : 0u) << "no reward for a boss that never came";
        EXPECT_EQ(world.waves->GetCurrentWaveEnemiesKilled(), 3) << "the boss counts as killed";
        EXPECT_TRUE(world.system->IsWaveComplete());
        world.Seconds(0.5);
        EXPECT_EQ(world.LiveWithId("zombiebasic"), 2) << "spawning goes on";
    }
}

// Each shipped boss fires from its own templates inside its own border, and nothing it made outlives it.
TEST(EnemyBossStartTest, EveryShippedBossFightsInsideItsBorderAndLeavesNothingBehind) {
    for (const char* id : {"bossrat", "bossgoo", "bossgladiatorboar"}) {
        SCOPED_TRACE(id);
        BossWorld world;
        BossSpawnData entry = Boss(id, 1);
        entry.bossData.shouldSpawnBorder = true;
        // Replaces the Idle state, so the boss fires from its own templates.
        entry.bossData.bossBehaviourStates = {{BossBehaviourState::RangedAttack, 100.0f, 0, 0, {}}};
        RangeAttackData ring;
        ring.projectileBehaviour = ProjectileBehaviour::Circled;
        ring.projectileSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        ring.fixedNumberOfProjectiles = 4;
        // Shots come faster than a projectile's 0.6 s lifetime ends, so several rings are in the
        // air at once while older ones are already spent.
        ring.delayBetweenShots = 0.25f;
        // Far longer than the test, so the firing does not run out before the boss is killed.
        ring.waveDuration = 100.0f;
        ring.projectileLifeTime = 0.6f;
        entry.bossData.rangedAttackData = {ListOfRangedAttackStateData{{ring}}};
        world.StartWave(2, {entry});
        world.Seconds(1.6);
        EnemyBehaviourBoss* boss = world.LiveBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->GetEnemyType(), EnemyType::Boss);
        ASSERT_NE(platform::GameObject::FindByName("Boss border"), nullptr);

        // References and not plain pointers, because they are asked after the boss's death whether
        // their object still exists.
        std::vector<platform::ObjectRef<BaseBossProjectile>> seen;
        for (int frame = 0; frame < 90; ++frame) {
            world.runtime.Step(EnemySystemWorld::Dt);
            // Looks after each step, since a projectile that has already ended would be missed by
            // one look at the end.
            for (auto* projectile : platform::GameObject::FindAllActive<BaseBossProjectile>()) {
                // A projectile that is reused is listed once, so the count below is of separate
                // objects and not of shots.
                const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& ref) { return ref.Get() == projectile; });
                if (!known) seen.emplace_back(projectile);
            }
        }
        EXPECT_GE(seen.size(), 4u) << "the ring is fired";
        world.KillBoss(boss);
        world.Seconds(1.0);
        EXPECT_EQ(platform::GameObject::FindByName("Boss border"), nullptr);
        // A reference that gives null means the object is gone, not merely switched off and
        // waiting in a pool.
        EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const auto& ref) { return ref.Get() != nullptr; }))
            << "pooled and flying projectiles go with their boss";
        EXPECT_TRUE(world.system->IsWaveComplete());
    }
}

TEST_F(BossFixture, TheShippedBorderStandsAroundThePlayerOnTheWallLayerAndGoesWithItsBoss) {
    // Moved away from the origin before the fight, so a border placed at the origin would give
    // other numbers.
    scene->playerView->transform()->SetPosition({2, 3, 0});
    BossSpawnData entry = Boss("bossrat", 1);
    entry.bossData.shouldSpawnBorder = true;
    StartWave(2, {entry});
    Seconds(1.6);
    EnemyBehaviourBoss* boss = LiveBoss();
    ASSERT_NE(boss, nullptr);
    platform::GameObject* borderObject = platform::GameObject::FindByName("Boss border");
    ASSERT_NE(borderObject, nullptr);
    // Taken while the border exists; the plain pointer must not be used once the boss is dead.
    const platform::ObjectRef<platform::GameObject> border(borderObject);
    const int wall = platform::LayerMask::NameToLayer("Wall");
    for (auto* part : borderObject->FindAllInChildren<platform::Transform>(true))
        EXPECT_EQ(part->gameObject()->layer(), wall) << part->gameObject()->name;
    // The shipped corner points sit at (-4, 5) and (4, -5) of the border.
    const BossBorderData arena = boss->GetBossBorderData();
    // The player at (2, 3) shifts the corners: left -4 + 2 = -2, top 5 + 3 = 8, right 4 + 2 = 6,
    // bottom -5 + 3 = -2.
    EXPECT_EQ((std::vector<float>{arena.xTopLeft, arena.yTopLeft, arena.xBottomRight, arena.yBottomRight}),
              (std::vector<float>{-2, 8, 6, -2}));
    KillBoss(boss);
    Seconds(0.05);
    EXPECT_FALSE(border) << "the border goes with its boss";
}

// The names of what a bullet touched, in order.
struct TouchedNames : platform::IPublisher<BulletHitMessage> {
    std::vector<std::string> names;
    void Publish(const BulletHitMessage& message) override {
        // The object may be missing, so the name is read only after a check and a placeholder
        // keeps the entry in order.
        auto* object = message.objectHit.Get();
        names.push_back(object ? object->name : "(none)");
    }
};

// From its third level on the handgun's bullet bounces: fired at a side of the shipped arena, it
// touches that side and turns back the way it came.
TEST_F(BossFixture, TheShippedHandgunsBouncingBulletTurnsBackOffEverySideOfTheArena) {
    // Points loading at the repository's content, so the test uses the real weapon and not a
    // made-up one.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    const auto gear = platform::BuiltinAssets::Load<GearPresentationConfiguration>("Weapons/GearPresentationConfiguration");
    ASSERT_FALSE(gear.IsNull());
    std::shared_ptr<const RangedWeaponData> handgun;
    ASSERT_TRUE(gear->rangedWeapons.TryGetValue("handgun", handgun));
    auto bulletData = std::make_shared<BulletData>(handgun->dataByRarity.At(GearRarityType::Common).bulletData);
    // The rest of the test rests on this flag: without it the bullet would have no reason to turn
    // back.
    ASSERT_TRUE(bulletData->dataByLevel.At(PresentationWeaponLevel::Level3).shouldRicochet);
    platform::ObjectRef<platform::GameObject> prefab;
    ASSERT_TRUE(gear->weaponPrefabs.TryGetValue("handgun", prefab));
    auto* weapon = prefab->GetComponent<WeaponComponentRange>();
    ASSERT_NE(weapon, nullptr);
    // Taken from the weapon's own prefab, so the bullet has the collider and components it has in
    // play.
    const BulletComponentBase* bulletTemplate = weapon->_bulletPrefabs.At(GearRarityType::Common).Get();
    ASSERT_NE(bulletTemplate, nullptr);

    BossSpawnData entry = Boss("bossrat", 1);
    entry.bossData.shouldSpawnBorder = true;
    StartWave(2, {entry});
    Seconds(1.6);
    ASSERT_NE(platform::GameObject::FindByName("Boss border"), nullptr);
    // Around the player at the origin the sides stand at x -4 and 4, y 5 and -5.
    const std::pair<const char*, platform::Vector3> sides[] = {
        {"Right", {1, 0, 0}}, {"Left", {-1, 0, 0}}, {"Top", {0, 1, 0}}, {"Bottom", {0, -1, 0}}};
    platform::Transform* root = platform::GameObject::Create("PlayerBullets")->transform();
    for (const auto& [side, heading] : sides) {
        SCOPED_TRACE(side);
        // Each side gets its own bullet and its own list of touches, so one side's hit cannot pass
        // for another's.
        BulletComponentBase* bullet = platform::Instantiate(bulletTemplate, root);
        // Data goes in before SetupBullet, which sends the bullet off along the heading.
        bullet->Inject(bulletData, {}, nullptr, nullptr, nullptr);
        auto touched = std::make_shared<TouchedNames>();
        bullet->SetupBullet(heading, PresentationWeaponLevel::Level3, GearRarityType::Common, false,
                            platform::ObjectRef<platform::Transform>(root), platform::CancellationToken::None(), touched);
        // Ten units a second for 0.8 s: out to the side and a few units back.
        Seconds(0.7);
        // After 7 units the bullet has met the right side at 4 and come 3 back, to about x 1; at
        // the top it has met 5 and come 2 back, to about y 3.
        EXPECT_NE(std::find(touched->names.begin(), touched->names.end(), side), touched->names.end());
        // Both parts of the heading are checked, so a bullet that glances off at an angle fails
        // too.
        EXPECT_NEAR(bullet->GetDirection().x, -heading.x, 1e-5f);
        EXPECT_NEAR(bullet->GetDirection().y, -heading.y, 1e-5f);
        const platform::Vector3 at = bullet->transform()->position();
        EXPECT_LT(std::abs(at.x), 4.0f) << "back inside";
        EXPECT_LT(std::abs(at.y), 5.0f) << "back inside";
        // Brings the flight to a full second, past the bullet's 0.8 s, so it is over before the
        // next side is tried.
        Seconds(0.3);
    }
}

// The boss keeps to its arena; a player who walked out of it could never be reached.
TEST_F(BossFixture, ThePlayerIsHeldInsideTheArenaUntilTheBossDies) {
    BossSpawnData entry = Boss("bossrat", 1);
    entry.bossData.shouldSpawnBorder = true;
    StartWave(2, {entry});
    Seconds(1.6);
    EnemyBehaviourBoss* boss = LiveBoss();
    ASSERT_NE(boss, nullptr);
    // The shipped border around the player at the origin: left -4, right 4, top 5, bottom -5.
    platform::Transform* player = scene->playerView->transform();
    // Puts the player 5 units beyond the right side, as if it had walked through.
    player->SetLocalPosition({9, 2, 0});
    Seconds(0.05);
    EXPECT_FLOAT_EQ(player->localPosition().x, 4 - BossPlacement::PlayerInsetFromArena);
    // Only the axis that was outside is corrected; y keeps its 2.
    EXPECT_FLOAT_EQ(player->localPosition().y, 2);
    // The same check for the bottom side, which is the other axis.
    player->SetLocalPosition({1, -6, 0});
    Seconds(0.05);
    EXPECT_FLOAT_EQ(player->localPosition().y, -5 + BossPlacement::PlayerInsetFromArena);

    KillBoss(boss);
    // The very spot the player was pulled back from during the fight.
    player->SetLocalPosition({9, 2, 0});
    Seconds(0.1);
    EXPECT_FLOAT_EQ(player->localPosition().x, 9) << "the arena goes with its boss";
}

// A contained map's border is pushed inside the map; a player standing in the strip between the
// map's edge and the pushed border is brought inside.
TEST_F(BossFixture, APlayerAtAContainedMapsTopEdgeIsBroughtInsideThePushedArena) {
    level::ChapterData chapter;
    // This fills a local copy, so the changed chapter has to be set back into the table below to
    // take effect.
    ASSERT_TRUE(chapters->chapters.TryGetValue("1-1", chapter));
    chapter.levelType = LevelType::Contained;
    chapters->chapters.Set("1-1", chapter);
    // Takes the place of the 3-unit map from BossWorld; it must be in before the wave starts.
    system->InjectMapReferences(SquareMap("ContainedMap", 10));
    platform::Transform* player = scene->playerView->transform();
    // Between the pushed border's top line at 9.9 and the map's edge at 10, so inside the map but
    // outside the arena.
    player->SetLocalPosition({0, 9.95f, 0});
    BossSpawnData entry = Boss("bossrat", 1);
    entry.bossData.shouldSpawnBorder = true;
    StartWave(2, {entry});
    Seconds(1.6);
    EnemyBehaviourBoss* boss = LiveBoss();
    ASSERT_NE(boss, nullptr);
    const BossBorderData arena = boss->GetBossBorderData();
    // Centred on the player, the border would reach 9.95 + 5 = 14.95; it is pushed down until its
    // top stands at 10 - 0.1 = 9.9.
    EXPECT_NEAR(arena.yTopLeft, 9.9f, 1e-4f) << "the border stands a tenth inside the map";
    EXPECT_NEAR(player->localPosition().y, 9.9f - BossPlacement::PlayerInsetFromArena, 1e-4f);
    // The border's sides are far from x 0, so the player is moved down and not sideways.
    EXPECT_FLOAT_EQ(player->localPosition().x, 0);
}

}  // namespace
}  // namespace enemysys_test
