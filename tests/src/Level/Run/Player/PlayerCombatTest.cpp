/*
 * Drives the player system's combat loop frame by frame and checks when it attacks, whom it aims
 * at and what it registers beforehand. The real player system works on fakes that log shots, arm
 * turns, melee steps and power-up calls. StartPlayerCombat sets up the weapon and runs a first
 * attack at once, then repeats while Run steps the runtime. Timing is checked in whole frames,
 * since one cooldown costs its own length plus one frame. Stopping combat or cancelling the level
 * token ends the loop, which is seen through the stored task.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Data/Weapons/BananaWeaponData.h"
#include "Data/Weapons/RegularMeleeData.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponComponentRange.h"
#include "PlayerFakes.h"
#include "PlayerWiring.h"
#include "support/FakeHandlers.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
using namespace quorvex::playerfakes;

namespace quorvex::tests::PlayerCombatTest {

namespace {

// At 0.01 s a frame, seconds turn into frame counts by multiplying by 100.
constexpr double CombatFrame = 0.01;

// Instantiates the template it is given at the level it is told, and logs shots and arm turns in
// the order they happen ("aim x" by the target's x).
class RecordingCombat : public FakeCombatSystem {
public:
    using FakeCombatSystem::FakeCombatSystem;
    platform::ObjectRef<WeaponComponentBase> InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject> prefab,
                                                                       GearRarityType rarity,
                                                                       platform::ObjectRef<platform::Sprite>,
                                                                       std::shared_ptr<const BaseWeaponData>,
                                                                       platform::CancellationToken) override {
        rarities.push_back(rarity);
        // The clone has to carry a weapon component, since the result is used unchecked; the
        // templates in these tests add one.
        auto* weapon = platform::Instantiate(prefab.Get())->GetComponent<WeaponComponentBase>();
        weapon->SetRarity(rarity);
        // The level is fixed at this moment, so changing startLevel later has no effect on a
        // weapon that already exists.
        weapon->SetWeaponLevel(startLevel);
        return weapon;
    }
    void StartRangedCombat(platform::ObjectRef<WeaponComponentRange> weapon, float attackingSpeed,
                           std::shared_ptr<const RangedWeaponData>, platform::ObjectRef<platform::Transform>,
                           const std::string& weaponName, platform::CancellationToken) override {
        EXPECT_TRUE(weapon);
        EXPECT_EQ(weaponName, "pistol");
        // The frame number, not the time, is stored, so that intervals compare exactly without
        // rounding.
        shotFrames.push_back(platform::Runtime::Current().frameCount());
        cooldowns.push_back(attackingSpeed);
        events.push_back("shot");
    }
    void UpdateArmRotation(platform::Vector3 target, float) override {
        // The cast drops the fraction, so targets stand at whole x values: -4 is logged as "aim
        // -4".
        events.push_back("aim " + std::to_string(static_cast<int>(target.x)));
    }
    platform::Task<> StartMeleeCombat(platform::ObjectRef<WeaponComponentMelee> weapon, std::shared_ptr<const MeleeWeaponData>,
                                      float attackingSpeed, platform::ObjectRef<platform::Transform>,
                                      platform::ObjectRef<platform::Transform>, platform::CancellationToken) override {
        EXPECT_TRUE(weapon);
        cooldowns.push_back(attackingSpeed);
        Strike("strike");
        co_return;
    }
    platform::Task<> StartSweepAnimation(platform::ObjectRef<WeaponComponentMelee>, std::shared_ptr<const RegularMeleeData>,
                                         platform::CancellationToken) override {
        Strike("sweep");
        co_return;
    }
    platform::Task<> DoArmAnimation(platform::ObjectRef<WeaponComponentBase> weapon, float, std::shared_ptr<const BaseWeaponData>,
                                    platform::CancellationToken) override {
        // Ranged weapons move the arm too. Without this check their arm movements would appear
        // among the melee steps.
        if (weapon && weapon->IsMelee()) Strike("arm");
        co_return;
    }
    // Keeps the two lists the same length, so an index into one fits the other.
    void Strike(const char* what) {
        strikes.push_back(what);
        strikeFrames.push_back(platform::Runtime::Current().frameCount());
    }

    PresentationWeaponLevel startLevel = PresentationWeaponLevel::Level1;
    std::vector<GearRarityType> rarities;
    std::vector<int32_t> shotFrames;
    std::vector<float> cooldowns;
    // Shots and aims share a list because their order matters: a target has to be aimed at before
    // the shot leaves.
    std::vector<std::string> events;
    // Melee attack steps in the order they start, with their frames.
    std::vector<std::string> strikes;
    std::vector<int32_t> strikeFrames;
};

class RecordingPowerups : public FakePowerupSystem {
public:
    using FakePowerupSystem::FakePowerupSystem;
    // These overrides do not pass the calls on to the base fake, so they show up in this list
    // alone.
    void SetPassivePowerupForWeapon(PowerupId id) override { calls.push_back("passive " + ToString(id)); }
    void SetWeaponInfo(const std::string& id, const std::string& rarity) override {
        calls.push_back("info " + id + " " + rarity);
    }
    void UpdateWeaponLevelAsAPowerup() override { calls.push_back("weapon as power-up"); }
    std::vector<std::string> calls;
};

// Records what the wheel is told about the weapon.
class RecordingLuckyChest : public ILuckyChestSystem {
public:
    void Initialize() override {}
    int32_t GetNumberOfArrows() override { return 1; }
    // Handed out as a reference, which is why the list is a member and not a local.
    std::vector<PowerupId>& GetAllPowerupsToChoose(int32_t) override { return wheel; }
    std::vector<platform::ObjectRef<platform::Sprite>> GetAllPowerupSprites() override { return {}; }
    std::shared_ptr<const LuckyChestWheelConfiguration> GetLuckyChestWheelConfiguration() override { return nullptr; }
    std::shared_ptr<const ChapterConfiguration> GetChapterConfiguration() override { return nullptr; }
    void IncreasePowerupLevel(PowerupId) override {}
    void SetWeaponData(const WeaponPowerupData& data, platform::ObjectRef<platform::Sprite> sprite,
                       platform::ObjectRef<platform::Sprite> evoSprite, const std::string& weaponAssetId,
                       const std::string& weaponRarity) override {
        // Uses the description for level 2 as the mark that the weapon's own data arrived. At
        // needs the key to be present, so each weapon template that reaches this has to set it.
        calls.push_back(weaponAssetId + " " + weaponRarity + " " + data.descriptionLocalizationKeys.At(PowerupLevel::Level2));
        // Plain pointers are enough for comparing identity; the tests hold the sprites.
        sprites.emplace_back(sprite.raw(), evoSprite.raw());
    }
    LuckyChestWonPowerups GetPowerupsData(const std::vector<PowerupId>&, const std::vector<int32_t>&) override {
        return {};
    }
    void CleanUp() override {}
    std::vector<PowerupId> wheel;
    std::vector<std::string> calls;
    std::vector<std::pair<const platform::Sprite*, const platform::Sprite*>> sprites;
};

using EnemyList = fakes::Handler<GetEnemyListRequest, GetEnemyListResponse>;

// A player at the origin with a ranged "pistol" (rarity "rare", magazine 6, aiming distance 10)
// on recording combat and power-up systems, stepped at 100 fps.
struct PlayerCombatTest : ::testing::Test {
    // Declared first so that it exists before the game objects built by the members below and is
    // destroyed after them.
    platform::Runtime runtime;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<platform::GameObject> playerTemplate = platform::GameObject::CreateDetached("PlayerTemplate");
    std::shared_ptr<platform::GameObject> weaponTemplate = platform::GameObject::CreateDetached("Pistol");
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    std::shared_ptr<RecordingCombat> combat = std::make_shared<RecordingCombat>(log);
    std::shared_ptr<RecordingPowerups> powerups = std::make_shared<RecordingPowerups>(log);
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<EnemyList> enemyList = std::make_shared<EnemyList>();
    std::shared_ptr<WeaponSystemConfiguration> weapons = std::make_shared<WeaponSystemConfiguration>();
    std::shared_ptr<GearPresentationConfiguration> gear = std::make_shared<GearPresentationConfiguration>();
    std::shared_ptr<RangedWeaponData> pistol = std::make_shared<RangedWeaponData>();
    std::shared_ptr<RecordingLuckyChest> luckyChest = std::make_shared<RecordingLuckyChest>();
    std::shared_ptr<platform::Sprite> powerupSprite = std::make_shared<platform::Sprite>("Pistol", platform::Rect{0, 0, 1, 1});
    std::shared_ptr<platform::Sprite> evolutionSprite =
        std::make_shared<platform::Sprite>("PistolEvo", platform::Rect{0, 0, 1, 1});
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    std::unique_ptr<PlayerSystem> player;
    // Tests that start combat several times replace this source, because a cancelled one stays
    // cancelled.
    platform::CancellationTokenSource levelCts;
    // Holding the task lets tests see whether the loop has ended and fetch the exception it ended
    // with.
    platform::Task<> combatTask;

    PlayerCombatTest() {
        stats->stats[PlayerStats::PlayerMaxHealth] = 100;
        // An attack speed of 1 s makes a weapon's cooldown share easy to read: a share of 0.2
        // leaves 0.8 s.
        stats->stats[PlayerStats::PlayerCdr] = 1.0f;
        levelState->playerRelatedData->playerCurrentHp = 100;
        auto* view = playerTemplate->AddComponent<PlayerView>();
        // The view's components are wired on the template, and the player is made from it when the
        // system initializes.
        view->_playerController = playerTemplate->AddComponent<PlayerController>();
        view->_playerSweepComponent = playerTemplate->AddComponent<PlayerSweepComponent>();
        auto* weapon = weaponTemplate->AddComponent<WeaponComponentRange>();
        // Sprites, description and bullet entry are all filled for Rare, the rarity the tests
        // start with.
        weapon->_weaponPowerupSprites.weaponPowerupSprites.Set(GearRarityType::Rare, powerupSprite);
        weapon->_weaponEvoPowerupSprites.weaponPowerupSprites.Set(GearRarityType::Rare, evolutionSprite);
        weapon->_weaponPowerupData.descriptionLocalizationKeys.Set(PowerupLevel::Level2, "PISTOL.LEVEL2");
        weapon->_evoBulletPrefabs.Set(GearRarityType::Rare, nullptr);
        // Starts as an empty list rather than a null one, so targeting can search it before any
        // enemy exists.
        enemyList->response.enemies = std::make_shared<SpatialList<EnemyBehaviourBase>>(true);
        pistol->maximumDistanceForAiming = 10;
        SetPistolLevel(PresentationWeaponLevel::Level1, 0.2f, 6);

        // The values are matched by position, so their order has to follow the members of
        // PlayerWiring. The null entries are collaborators these tests leave out.
        player = MakePlayerSystem(PlayerWiring{playerTemplate.get(),
                                               scene,
                                               combat,
                                               std::make_shared<FakeCollectingSystem>(log),
                                               std::make_shared<FakeCameraSystem>(log),
                                               powerups,
                                               enemyList,
                                               std::make_shared<FakePowerupInitializer>(log),
                                               stats,
                                               std::make_shared<FakeChestSystem>(log),
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               weapons,
                                               gear,
                                               nullptr,
                                               luckyChest});
        player->Inject(std::make_shared<fakes::Joystick>(), levelState, "pistol",
                       std::make_shared<levelfakes::FakeHudScreen>());
        // Comes after Inject, which supplies the joystick, the level state and the HUD.
        player->Initialize("New Game");
    }

    void SetPistolLevel(PresentationWeaponLevel level, float negativeCdr, int32_t magazine) {
        RangedWeaponParameters parameters;
        parameters.negativeCdrPercentage = negativeCdr;
        parameters.magazineSize = magazine;
        RangedWeaponConfigurationData entry;
        // On a first call nothing is found and the entry keeps its defaults. Later calls start
        // from the stored entry, so adding the Evolution level keeps Level1.
        weapons->rangedWeaponsDict.TryGetValue("pistol", entry);
        entry.passivePowerupId = PowerupId::MiniDrone;
        RangedWeapon rare;
        entry.rangedWeaponsDict.TryGetValue(GearRarityType::Rare, rare);
        rare.weaponParameters.Set(level, parameters);
        entry.rangedWeaponsDict.Set(GearRarityType::Rare, rare);
        // entry and rare are local copies; without being set back into their tables the changes
        // would be lost.
        weapons->rangedWeaponsDict.Set("pistol", entry);
    }
    // An evolved pistol with multi-target aiming and a magazine of three.
    void Evolve() {
        // Has to run before Start, because the weapon takes its level when it is created.
        combat->startLevel = PresentationWeaponLevel::Evolution;
        pistol->enableMultiTargetAiming = true;
        // No cooldown share here, so the time between shots is the attack speed itself. The
        // magazine size is also how many targets are queued.
        SetPistolLevel(PresentationWeaponLevel::Evolution, 0.0f, 3);
    }
    void Start() {
        // Takes the token of whatever source levelCts holds now, so a fresh source has to be in
        // place first.
        combatTask = player->StartPlayerCombat(pistol, weaponTemplate.get(), nullptr, "pistol", "rare", levelCts.Token());
    }
    EnemyBehaviourBase* Enemy(float x, float y = 0, bool targetable = true) {
        auto* object = platform::GameObject::Create("Enemy");
        object->transform()->SetPosition({x, y, 0});
        auto* enemy = object->AddComponent<EnemyBehaviourBase>();
        enemy->SetTargetableByAutoAim(targetable);
        // The handler's list is shared, so an enemy added in the middle of a run is found by the
        // next search.
        enemyList->response.enemies->Add(enemy);
        return enemy;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(CombatFrame);
    }
    std::vector<int32_t> Intervals() const {
        std::vector<int32_t> gaps;
        // Starts at the second shot: four shots give three gaps, and with one shot or none the
        // result is empty.
        for (size_t i = 1; i < combat->shotFrames.size(); ++i) {
            gaps.push_back(combat->shotFrames[i] - combat->shotFrames[i - 1]);
        }
        return gaps;
    }
};

}  // namespace

TEST_F(PlayerCombatTest, SetUpRegistersTheWeaponWithItsRarityMagazineAndPowerups) {
    Start();
    EXPECT_EQ(combat->rarities, std::vector<GearRarityType>{GearRarityType::Rare});
    // The cast is part of the check, since the weapon made from the template must be the ranged
    // kind.
    auto* weapon = dynamic_cast<WeaponComponentRange*>(player->weapon().GetCurrentWeapon().Get());
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->GetMagazineSize(), 6);
    ASSERT_TRUE(weapon->GetWeaponParameters());
    // The parameters of the configured rarity are handed to the weapon as a table by level.
    EXPECT_TRUE(weapon->GetWeaponParameters()->ContainsKey(PresentationWeaponLevel::Level1));
    // The order is checked as well: the weapon is registered as a power-up first, then its
    // passive, then its id and rarity.
    EXPECT_EQ(powerups->calls,
              (std::vector<std::string>{"weapon as power-up", "passive MiniDrone", "info pistol rare"}));
    EXPECT_EQ(luckyChest->calls, std::vector<std::string>{"pistol rare PISTOL.LEVEL2"});
    ASSERT_EQ(luckyChest->sprites.size(), 1u);
    EXPECT_EQ(luckyChest->sprites[0].first, powerupSprite.get());
    EXPECT_EQ(luckyChest->sprites[0].second, evolutionSprite.get());
    // No frame has been stepped yet, so the shot was fired inside the start itself.
    EXPECT_EQ(combat->shotFrames.size(), 1u) << "the first shot goes at once";
}

TEST_F(PlayerCombatTest, TheCooldownIsTheAttackSpeedLessItsCdrShareWithAFloor) {
    struct Case {
        float negativeCdr;
        int32_t framesBetweenShots;
        float cooldown;
    };
    // Cooldown then one frame, at 100 fps.
    for (const Case& c : {Case{0.2f, 81, 0.8f}, Case{0.99f, 6, 0.05f}}) {
        SetPistolLevel(PresentationWeaponLevel::Level1, c.negativeCdr, 6);
        // Cleared for each case, as the shots of the previous one would add a false interval.
        combat->shotFrames.clear();
        combat->cooldowns.clear();
        levelCts = platform::CancellationTokenSource();
        Start();
        // Three intervals after the immediate first shot make four shots, hence three gaps.
        Run(c.framesBetweenShots * 3);
        levelCts.Cancel();
        // The loop notices the cancellation when it is next resumed, which takes one step.
        Run(1);
        EXPECT_EQ(Intervals(), std::vector<int32_t>(3, c.framesBetweenShots)) << c.negativeCdr;
        EXPECT_NEAR(combat->cooldowns.front(), c.cooldown, 1e-6) << c.negativeCdr;
        EXPECT_TRUE(combatTask.IsCompleted()) << "the level token ends the loop";
    }
}

TEST_F(PlayerCombatTest, PauseAndAHiddenWeaponHoldTheVolleys) {
    Start();
    // Uses up 10 of the 81 frames of the first cooldown.
    Run(10);
    player->OnPause();
    runtime.SetTimeScale(0);
    Run(300);
    EXPECT_EQ(combat->shotFrames.size(), 1u) << "no shot while the time scale is 0";
    runtime.SetTimeScale(1);
    player->OnResume();
    // 10 + 71 = 81, so the 300 paused frames did not count toward the cooldown.
    Run(71);
    EXPECT_EQ(combat->shotFrames.size(), 2u) << "the cooldown goes on where it stopped";

    player->SetWeaponState(false);
    // More than two cooldowns long, so shots would show if hiding the weapon did not hold them.
    Run(200);
    EXPECT_EQ(combat->shotFrames.size(), 2u);
    player->SetWeaponState(true);
    // The cooldown ran out while the weapon was hidden, so a single frame is enough.
    Run(1);
    EXPECT_EQ(combat->shotFrames.size(), 3u) << "showing the weapon fires at once";

    player->StopPlayerCombat();
    // Stopping does not cut the running cooldown short: the fourth shot comes after 81 frames, and
    // the loop then finds the stop and completes.
    Run(82);
    EXPECT_EQ(combat->shotFrames.size(), 4u) << "the attack after the stop is the last";
    EXPECT_TRUE(combatTask.IsCompleted());
}

TEST_F(PlayerCombatTest, AnEvolvedMultiTargetWeaponShootsTheNearestInTurn) {
    struct Case {
        float attackSpeed;
        std::vector<std::string> events;
    };
    // 0.2 s empties the queue of three before 0.5 s pass; 0.3 s refreshes after two.
    const std::vector<Case> cases = {
        {0.2f, {"aim 1", "shot", "aim 2", "shot", "aim 3", "shot", "aim 1", "shot", "aim 2", "shot", "aim 3", "shot"}},
        {0.3f, {"aim 1", "shot", "aim 2", "shot", "aim 1", "shot", "aim 2", "shot"}},
    };
    Evolve();
    // Added out of order, so that the order of the aims can come from the distance alone. Enemies
    // 4 and 5 are beyond the queue of three.
    for (float x : {5.f, 3.f, 1.f, 4.f, 2.f}) Enemy(x);
    for (const Case& c : cases) {
        stats->stats[PlayerStats::PlayerCdr] = c.attackSpeed;
        combat->events.clear();
        levelCts = platform::CancellationTokenSource();
        Start();
        // The cooldown in frames plus one: 21 for 0.2 s and 31 for 0.3 s.
        const int32_t frames = static_cast<int32_t>(c.attackSpeed * 100) + 1;
        // Each shot has two events and the first needs no waiting, so 12 events mean 6 shots and 5
        // intervals.
        Run(frames * (static_cast<int32_t>(c.events.size()) / 2 - 1));
        levelCts.Cancel();
        Run(1);
        EXPECT_EQ(combat->events, c.events) << c.attackSpeed;
    }
}

TEST_F(PlayerCombatTest, AQueuedTargetThatLeftOrDiedIsSkippedButTheShotGoes) {
    Evolve();
    stats->stats[PlayerStats::PlayerCdr] = 0.2f;
    Enemy(1);
    auto* dying = Enemy(2);
    auto* leaving = Enemy(3);
    Enemy(4);
    Enemy(5);
    // The queue now holds 1, 2 and 3, and the shot at 1 has already gone. The changes below hit
    // targets that are still waiting.
    Start();
    platform::Object::Destroy(dying->gameObject());
    // At x = 50 it is far beyond the aiming distance of 10.
    leaving->transform()->SetPosition({50, 0, 0});
    Run(21 * 3);
    // The second and third shots leave without a new aim, and enemies 4 and 5 do not step in. Once
    // the queue has run out, the next search starts again at 1.
    EXPECT_EQ(combat->events, (std::vector<std::string>{"aim 1", "shot", "shot", "shot", "aim 1", "shot"}));
}

TEST_F(PlayerCombatTest, TheRegularAutoAimFollowsTheNearestUntilTheWeaponEvolvesIntoMultiTarget) {
    // The flag alone changes nothing: at Level1 the regular aiming stays in charge, and it hands
    // over when the weapon reaches Evolution.
    pistol->enableMultiTargetAiming = true;
    Enemy(20);
    Start();
    Run(5);
    EXPECT_EQ(combat->events, std::vector<std::string>{"shot"}) << "nothing within the aiming distance";
    Enemy(-4);
    Run(3);
    // One turn per frame, unlike the queued aiming, which turns before a shot. An enemy on the
    // left shows that distance counts, not the sign of x.
    EXPECT_EQ(std::count(combat->events.begin(), combat->events.end(), "aim -4"), 3);
    player->weapon().GetCurrentWeapon()->SetWeaponLevel(PresentationWeaponLevel::Evolution);
    EXPECT_TRUE(player->weapon().ShouldStopRegularAutoAim());
    combat->events.clear();
    // Only 13 of the 81 cooldown frames have passed since the first shot, so neither a shot nor an
    // aim is due.
    Run(5);
    EXPECT_TRUE(combat->events.empty());
}

TEST_F(PlayerCombatTest, AWeaponMissingFromTheConfigurationFailsTheRun) {
    weapons->rangedWeaponsDict = {};
    Start();
    ASSERT_TRUE(combatTask.IsCompleted());
    // The failure does not come out of Start. It is stored in the task and thrown again when the
    // result is fetched.
    EXPECT_THROW(combatTask.GetResult(), platform::KeyNotFoundException);
}

TEST_F(PlayerCombatTest, NearestEnemiesSkipUntargetableOnesWithinTheShortList) {
    // The nearest enemy of all cannot be targeted, so a search that ignored the flag would return
    // it first.
    Enemy(1, 0, false);
    Enemy(2);
    Enemy(3, 0, false);
    Enemy(4);
    Enemy(5);
    struct Case {
        int32_t count;
        float distance;
        platform::Vector3 from;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {2, 10, {0, 0, 0}, {2, 4}},
        {2, 3, {0, 0, 0}, {2}},
        {3, 10, {0, 0, 0}, {2, 4, 5}},
        // The short list of two nearest to x = 3.2 is x = 3, untargetable, and x = 4.
        {1, 10, {3.2f, 0, 0}, {4}},
        {1, 10, {0, 0, 0}, {2}},
        {2, 0.5f, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        std::vector<float> xs;
        // Enemies come back nearest first, so the x values are compared in order.
        for (const auto& enemy : player->targeting().FindTheNearestEnemies(c.count, c.distance, c.from)) {
            xs.push_back(enemy->transform()->position().x);
        }
        EXPECT_EQ(xs, c.xs) << c.count << " within " << c.distance << " of x " << c.from.x;
    }
    auto nearest = player->targeting().FindTheNearestEnemy(10);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->transform()->position().x, 2);
    // Within 1.5 there is just the untargetable enemy at x = 1, so the result is null rather than
    // that enemy.
    EXPECT_FALSE(player->targeting().FindTheNearestEnemy(1.5f));
    std::vector<float> within;
    // This search has no count; the distance of 4.5 from the origin is what leaves out x = 5, and
    // untargetable enemies are skipped here too.
    for (const auto& enemy : player->targeting().FindTheNearestEnemiesWithinDistance(4.5f, {})) {
        within.push_back(enemy->transform()->position().x);
    }
    EXPECT_EQ(within, (std::vector<float>{2, 4}));
}

namespace {

// A weapon template of the given kind with power-up sprites and a description for rarity "rare".
template <typename Weapon>
std::shared_ptr<platform::GameObject> WeaponTemplate(const char* name, const std::shared_ptr<platform::Sprite>& sprite) {
    // The caller has to keep this pointer, since the player system is given just the plain one.
    auto object = platform::GameObject::CreateDetached(name);
    auto* weapon = object->AddComponent<Weapon>();
    weapon->_weaponPowerupSprites.weaponPowerupSprites.Set(GearRarityType::Rare, sprite);
    // Uses the same sprite as above, because the tests with these templates do not tell the two
    // apart.
    weapon->_weaponEvoPowerupSprites.weaponPowerupSprites.Set(GearRarityType::Rare, sprite);
    weapon->_weaponPowerupData.descriptionLocalizationKeys.Set(PowerupLevel::Level2, std::string(name) + ".LEVEL2");
    return object;
}

}  // namespace

TEST_F(PlayerCombatTest, ARegularMeleeWeaponSweepsStrikesAndSwingsEachCooldownWithoutAiming) {
    MeleeWeaponParameters parameters;
    // Half of the 1 s attack speed is taken off, leaving 0.5 s between strikes.
    parameters.negativeCdrPercentage = 0.5f;
    MeleeWeapon rare;
    rare.weaponParameters.Set(PresentationWeaponLevel::Level1, parameters);
    MeleeWeaponConfigurationData entry;
    entry.passivePowerupId = PowerupId::SpikeTrap;
    entry.meleeWeaponsDict.Set(GearRarityType::Rare, rare);
    weapons->meleeWeaponsDict.Set("sword", entry);
    auto swordTemplate = WeaponTemplate<WeaponComponentMelee>("sword", powerupSprite);
    // Within reach on purpose, so that the missing aims cannot be explained by a missing target.
    Enemy(2);

    combatTask = player->StartPlayerCombat(std::make_shared<RegularMeleeData>(), swordTemplate.get(), nullptr, "sword",
                                           "rare", levelCts.Token());
    // Two intervals of 51 frames after the immediate first strike give three rounds of three
    // steps.
    Run(51 * 2);
    EXPECT_EQ(combat->rarities, std::vector<GearRarityType>{GearRarityType::Rare});
    EXPECT_EQ(combat->strikes, (std::vector<std::string>{"sweep", "strike", "arm", "sweep", "strike", "arm", "sweep",
                                                         "strike", "arm"}));
    // Half the attack speed off, then one frame, at 100 fps; all three steps start together.
    for (size_t i = 0; i < combat->strikeFrames.size(); ++i) {
        // Whole-number division groups the steps in threes: entries 3 to 5 give 1 and must start
        // at frame 51, entries 6 to 8 at frame 102.
        EXPECT_EQ(combat->strikeFrames[i] - combat->strikeFrames[0], static_cast<int32_t>(i / 3) * 51) << i;
    }
    // The cooldown share shortens the wait between strikes, not the speed passed along with them.
    EXPECT_FLOAT_EQ(combat->cooldowns.front(), 1.0f) << "melee strikes get the attack speed itself";
    EXPECT_TRUE(combat->events.empty()) << "melee neither shoots nor aims";
    EXPECT_EQ(powerups->calls,
              (std::vector<std::string>{"weapon as power-up", "passive SpikeTrap", "info sword rare"}));
    EXPECT_EQ(luckyChest->calls, std::vector<std::string>{"sword rare sword.LEVEL2"});
    levelCts.Cancel();
    Run(1);
    EXPECT_TRUE(combatTask.IsCompleted());
}

TEST_F(PlayerCombatTest, TheBananaIsCommonAimsAtTheNearestAndIsNoPowerupWeapon) {
    auto banana = std::make_shared<BananaWeaponData>();
    banana->maximumDistanceForAiming = 10;
    RangedWeaponParameters parameters;
    RangedWeapon rare;
    rare.weaponParameters.Set(PresentationWeaponLevel::Level1, parameters);
    RangedWeaponConfigurationData entry;
    // Configured for Rare, so an entry for the requested rarity exists, and the weapon still has
    // to come out as Common.
    entry.rangedWeaponsDict.Set(GearRarityType::Rare, rare);
    weapons->rangedWeaponsDict.Set("banana", entry);
    // Carries the base component, being neither the ranged nor the melee kind.
    auto bananaTemplate = WeaponTemplate<WeaponComponentBase>("banana", powerupSprite);
    Enemy(3);
    // Beyond the aiming distance of 10, so it must not draw an aim.
    Enemy(20);

    combatTask = player->StartPlayerCombat(banana, bananaTemplate.get(), nullptr, "banana", "rare", levelCts.Token());
    Run(3);
    EXPECT_EQ(combat->rarities, std::vector<GearRarityType>{GearRarityType::Common}) << "whatever the rarity text";
    // Four turns for three stepped frames, so aiming does not wait for the first step; no "shot"
    // appears among them.
    EXPECT_EQ(combat->events, (std::vector<std::string>{"aim 3", "aim 3", "aim 3", "aim 3"}));
    EXPECT_TRUE(combat->strikes.empty());
    // Neither the power-up system nor the wheel is told about this weapon, although its template
    // carries sprites and a description.
    EXPECT_TRUE(powerups->calls.empty());
    EXPECT_TRUE(luckyChest->calls.empty());
    // The task keeps running to go on aiming, until the level token is cancelled.
    EXPECT_FALSE(combatTask.IsCompleted());
    levelCts.Cancel();
    Run(1);
    EXPECT_TRUE(combatTask.IsCompleted());
}

}  // namespace quorvex::tests::PlayerCombatTest
