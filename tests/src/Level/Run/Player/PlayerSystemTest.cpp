/*
 * Drives a real PlayerSystem through a whole run: setup, movement, contacts, buffs, death, revival
 * and disposal. Its companions are mostly fakes that write to one shared call log or keep their
 * requests, and the level state is shared with the test, which sets and reads health there
 * directly. Contacts are handed straight to the vitality part and pickups are published on
 * brokers, so no physics simulation or real drop is needed. Time moves only through runtime.Step
 * at 60 frames a second, which turns durations into frame counts. MakePlayer builds and injects a
 * system; a test calls Initialize itself, after setting up what Initialize should see.
 */
#include "Level/Run/Player/PlayerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Random.h"
#include "platform/messaging/Broker.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/Canvas.h"

#include "../LevelFakes.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourPigManElite.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourTetanos.h"
#include "Level/Enemies/Behaviours/EnemySlimePuddle.h"
#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/EnemyBossSlash.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/Player/PlayerStatsSystem.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "Level/Scene/Joystick.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Scene/PlayerView.h"
#include "PlayerFakes.h"
#include "PlayerWiring.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "Utils/TaskExtensions.h"
#include "support/FakeHandlers.h"
#include "support/FakePlayerStatsSystem.h"
#include "support/FakeStateStorage.h"
#include "support/TestProfile.h"

using namespace quorvex;
using namespace quorvex::playerfakes;

namespace quorvex::tests::PlayerSystemTest {

namespace {

using Haptics = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
using Shakes = fakes::Handler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;
using Overrider = fakes::Handler<ToggleOverriderRequest, ToggleOverriderResponse>;
using LiveChapter = fakes::Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
using Sounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using BigSkill = fakes::Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;

constexpr double PlayerFrame = 1.0 / 60.0;

// Holds one flag and does not nest: a single Unfreeze ends any number of freezes. The overlap
// cases depend on this, since there the first freeze to run out thaws the game while the second
// still has time left.
class FakeFreezeService : public IGameplayFreezeService {
public:
    void Freeze() override { frozen = true, ++freezes; }
    void Unfreeze() override { frozen = false, ++unfreezes; }
    bool IsFrozen() override { return frozen; }
    float GetGameplayDeltaTime() override { return 0; }
    float GetGameplayTime() override { return 0; }
    bool frozen = false;
    int freezes = 0;
    int unfreezes = 0;
};

// A player system on recording companions, maximum health 100 and movement speed 1, stepped at
// 60 fps. The player template carries a view, its controller and its sweep, and an animator with
// "Speed".
std::shared_ptr<fakes::StateStorage<LevelState>> HealthStorage(std::vector<float>& hp) {
    auto storage = std::make_shared<fakes::StateStorage<LevelState>>();
    // The level state is shared and goes on changing, so the health is copied out at the moment of
    // storing. The vector is captured by reference and has to outlive the storage; the fixture
    // declares it first for that reason.
    storage->onStore = [&hp](const LevelState& level) { hp.push_back(level.playerRelatedData->playerCurrentHp); };
    return storage;
}

// Declaration order matters here. The runtime and the log come first because later initialisers
// use them, and the player comes last, so it is destroyed while its companions and the runtime
// still exist.
struct PlayerSystemTest : ::testing::Test {
    platform::Runtime runtime;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<platform::GameObject> playerTemplate = platform::GameObject::CreateDetached("PlayerTemplate");
    std::shared_ptr<platform::AnimatorController> animation = std::make_shared<platform::AnimatorController>();
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    std::shared_ptr<FakeCombatSystem> combat = std::make_shared<FakeCombatSystem>(log);
    std::shared_ptr<FakeCollectingSystem> collecting = std::make_shared<FakeCollectingSystem>(log);
    std::shared_ptr<FakeCameraSystem> camera = std::make_shared<FakeCameraSystem>(log);
    std::shared_ptr<FakePowerupSystem> powerups = std::make_shared<FakePowerupSystem>(log);
    std::shared_ptr<FakePowerupInitializer> initializer = std::make_shared<FakePowerupInitializer>(log);
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<FakeChestSystem> chests = std::make_shared<FakeChestSystem>(log);
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<Shakes> shakes = std::make_shared<Shakes>();
    std::shared_ptr<Overrider> overrider = std::make_shared<Overrider>();
    std::shared_ptr<LiveChapter> liveChapter = std::make_shared<LiveChapter>();
    // the player's health in each level stored, as it was when stored
    std::vector<float> storedHp;
    std::shared_ptr<fakes::StateStorage<LevelState>> storage = HealthStorage(storedHp);
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<BigSkill> bigSkill = std::make_shared<BigSkill>();
    std::shared_ptr<platform::Broker<PowerupChosenMessage>> powerupChosen =
        std::make_shared<platform::Broker<PowerupChosenMessage>>();
    std::shared_ptr<platform::Broker<GenericComponentCollectedMessage>> collected =
        std::make_shared<platform::Broker<GenericComponentCollectedMessage>>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<ChapterPickupDropChestConfiguration> pickups = std::make_shared<ChapterPickupDropChestConfiguration>();
    std::shared_ptr<platform::Material> barMaterial = std::make_shared<platform::Material>("Bar");
    std::shared_ptr<FakeFreezeService> freeze = std::make_shared<FakeFreezeService>();
    std::shared_ptr<platform::GameObject> freezeEffect = platform::GameObject::CreateDetached("FreezeEffect");
    // The configuration keeps a raw pointer to the effect, so the fixture owns the object and has
    // to declare it above this member.
    std::shared_ptr<PickupItemsConfiguration> pickupItems = [this] {
        auto items = std::make_shared<PickupItemsConfiguration>();
        items->freezeParticlePrefab = freezeEffect.get();
        return items;
    }();
    std::shared_ptr<FakeDeathHud> hud = std::make_shared<FakeDeathHud>();
    std::shared_ptr<fakes::Joystick> joystick = std::make_shared<fakes::Joystick>();
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    std::unique_ptr<PlayerSystem> player;

    PlayerSystemTest() {
        stats->log = log;
        // Shake requests are stamped with runtime time, which lets the death test compare them
        // with the moment of the kill.
        shakes->clock = [this] { return runtime.time(); };
        stats->stats[PlayerStats::PlayerMaxHealth] = 100;
        stats->stats[PlayerStats::PlayerSpeedMovement] = 1;
        // Chapter 1 is the ordinary case. Value 0 changes the rules: a death then skips its shakes
        // and its screen, and about one hit in three hurts. Tests for that set 0 themselves.
        liveChapter->response.currentLiveChapter = 1;
        levelState->playerRelatedData->playerCurrentHp = 100;

        auto* view = playerTemplate->AddComponent<PlayerView>();
        view->_playerController = playerTemplate->AddComponent<PlayerController>();
        view->_playerSweepComponent = playerTemplate->AddComponent<PlayerSweepComponent>();
        auto base = platform::GameObject::CreateDetached("Base");
        // Base is parented before the buff particles, so it is child 0 of the template and of the
        // players cloned from it. The revive test looks it up by that index.
        base->transform()->SetParent(playerTemplate->transform(), false);
        view->_playerBase = base->transform();
        platform::AnimatorParameterData speed;
        speed.name = "Speed";
        speed.type = platform::AnimatorParameterType::Float;
        animation->parameters = {speed};
        view->_healthBarMaterial = barMaterial;
        auto buff = [&](const char* name) {
            auto particle = platform::GameObject::CreateDetached(name);
            particle->transform()->SetParent(playerTemplate->transform(), false);
            // The particles start inactive, so an active object later proves that a buff has shown
            // its effect.
            particle->SetActive(false);
            return particle->AddComponent<platform::ParticleSystem>();
        };
        view->_armorBuffParticle = buff("Armor");
        view->_speedBuffParticle = buff("Speed");
        view->_attackBuffParticle = buff("Attack");
        view->_invincibilityBuffParticle = buff("Invincibility");
        level::ChapterData chapter;
        chapter.chapterPickupDropChestConfiguration = pickups;
        // This is the sole chapter in the configuration. With currentChapter at 0 the pickups find
        // it; the buff cases use -1 and 4 for chapters that are not there.
        chapters->chapters.Set("1-1", chapter);
        auto* animator = playerTemplate->AddComponent<platform::Animator>();
        animator->SetController(animation.get());
        view->_animator = animator;

        MakePlayer();
    }

    // Can be called again within a test to get a fresh system on the same companions. The new one
    // is built before the old one is destroyed, and the level state, log and recorded requests
    // carry over, so a test that loops has to reset what it compares.
    void MakePlayer() {
        player = MakePlayerSystem(PlayerWiring{playerTemplate.get(),
                                               scene,
                                               combat,
                                               collecting,
                                               camera,
                                               powerups,
                                               nullptr,
                                               initializer,
                                               stats,
                                               chests,
                                               haptics,
                                               shakes,
                                               overrider,
                                               liveChapter,
                                               storage,
                                               sounds,
                                               bigSkill,
                                               powerupChosen,
                                               collected,
                                               chapters,
                                               freeze,
                                               pickupItems});
        player->Inject(joystick, levelState, "weapon_gun", hud);
    }

    PlayerView* View() const { return scene->GetPlayerView().Get(); }
    float Health() const { return levelState->playerRelatedData->playerCurrentHp; }
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
    // An object on the layer carrying T; enemies get their attack.
    template <typename T>
    T* On(const char* layer, const char* name = "Enemy") {
        auto* object = platform::GameObject::Create(name);
        object->SetLayer(platform::LayerMask::NameToLayer(layer));
        return object->AddComponent<T>();
    }
    // A buffed enemy kills outright whatever its attack: a hit of 10 takes a player from 100 to 0
    // in the damage table, even through timed invincibility.
    EnemyBehaviourBase* Enemy(float attack, const char* layer = "Enemies", bool ftueBuffed = false) {
        auto* enemy = On<EnemyBehaviourBase>(layer);
        enemy->SetEnemyData(attack, 10);
        enemy->SetFtueBuffed(ftueBuffed);
        return enemy;
    }
    // Calls the solid-contact handler directly. The collider may stay null except where a test
    // checks what happens to it, such as a slash being turned into a trigger.
    void Touch(platform::GameObject* other, platform::Collider2D* collider = nullptr) {
        platform::Collision collision;
        collision.gameObject = other;
        collision.collider = collider;
        player->vitality().OnPlayerGetHit(collision);
    }
    // Invincibility holds as soon as this returns, before a frame has run; what is left of the
    // task just waits for the end. With these arguments the run is not marked as having had its
    // invincibility, so last hope stays available.
    void Invincible(float seconds) {
        TaskExtensions::Forget(player->vitality().ApplyInvincibilityForDuration(seconds, false, false, {}), "test");
    }
    // Returns the number of frames stepped until the death reports its end, or -1 if it does not
    // within the limit. The default of 400 leaves ample room for a death of about 208 frames.
    // Reading a finished death uses the report up, so a caller cannot ask for it again afterwards.
    int RunUntilDeathFinished(int maxFrames = 400) {
        for (int frames = 1; frames <= maxFrames; ++frames) {
            runtime.Step(PlayerFrame);
            if (player->DidPlayerDeathAnimationFinish()) return frames;
        }
        return -1;
    }
};

}  // namespace

TEST_F(PlayerSystemTest, InitializeWiresTheCompanionsInOrder) {
    player->Initialize("New Game");
    // The whole log is compared, so an added, missing or reordered call fails. The stats get the
    // level state and set the health before the other companions are connected.
    EXPECT_EQ(*log, (std::vector<std::string>{"stats.Inject", "stats.SetPlayerHealth", "collecting.Inject",
                                              "combat.Inject(weapon_gun)", "powerups.InjectFromPlayerSystem",
                                              "camera.InjectPlayerTransform", "initializer.Inject",
                                              "initializer.Initialize", "chests.InjectLevelState", "chests.Initialize"}));
    EXPECT_EQ(stats->calls[1], std::string("SetPlayerHealth(new)"));
    auto object = player->GetPlayerPrefab();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name, "Player");
    // The system works on a copy placed under the scene's root; the template itself is not used as
    // the player and can serve for another system.
    EXPECT_NE(object.raw(), playerTemplate.get());
    EXPECT_EQ(object->transform()->parent(), scene->GetRootNode().Get());
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->gameObject(), object.Get());
    EXPECT_EQ(collecting->injectedView.Get(), View());
    EXPECT_EQ(combat->injectedView.Get(), View());
    EXPECT_EQ(combat->injectedSweep.Get(), View()->GetSweepComponent());
    EXPECT_EQ(camera->playerTransform.Get(), object->transform());
    EXPECT_EQ(powerups->currentWeapon().raw(), nullptr);
    EXPECT_EQ(combat->injectedTargeting, &player->targeting());
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
}

TEST_F(PlayerSystemTest, OnlyANewGameRestoresHealth) {
    levelState->playerRelatedData->playerCurrentHp = 40;
    // Any fill of the health would show here: 40 of 100 must stay 40, which is the fraction 0.4.
    player->Initialize("Existing Game");
    EXPECT_EQ(stats->calls[1], std::string("SetPlayerHealth(resumed)"));
    EXPECT_EQ(Health(), 40.0f);
    EXPECT_FLOAT_EQ(player->GetCurrentHealthPercentage(), 0.4f);
}

TEST_F(PlayerSystemTest, ADeathPlaysShakesAndWaitsItsVisualThenReportsOnce) {
    player->Initialize("New Game");
    float start = runtime.time();
    // Everything up to the death screen happens inside this call, before a frame is stepped:
    // sound, haptics, switching the overrider off, storing the level with health 0 and stopping
    // the collection.
    player->KillPlayer();
    EXPECT_TRUE(player->IsPlayerDeadLogically());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_death"});
    // A kill passes through the ordinary hit first, which is why the haptic for a hit comes before
    // the one for death.
    ASSERT_EQ(haptics->requests.size(), 2u);
    EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::PlayerHit);
    EXPECT_EQ(haptics->requests[1].action, HapticFeedbackData::ActionsUsingHaptic::PlayerDead);
    ASSERT_EQ(overrider->requests.size(), 1u);
    EXPECT_FALSE(overrider->requests[0].shouldEnable);
    EXPECT_EQ(storedHp, std::vector<float>{0.0f});
    EXPECT_EQ(*log, (std::vector<std::string>{"stats.Inject", "stats.SetPlayerHealth", "collecting.Inject",
                                              "combat.Inject(weapon_gun)", "powerups.InjectFromPlayerSystem",
                                              "camera.InjectPlayerTransform", "initializer.Inject",
                                              "initializer.Initialize", "chests.InjectLevelState", "chests.Initialize",
                                              "collecting.DisableGlomiteProgress(true)", "collecting.ClearQueue"}));
    EXPECT_EQ(hud->deathScreens, 1);

    int frames = RunUntilDeathFinished();
    // One frame of death screen, then the 3.45 s visual.
    EXPECT_NEAR(frames, 1 + 3.45 * 60, 2);
    ASSERT_EQ(shakes->requests.size(), 2u);
    EXPECT_EQ(shakes->requests[0].action, CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation);
    // The shakes belong to the visual, which starts about one frame after the kill. The tolerance
    // of two frames covers that start and the rounding of delays to whole frames.
    EXPECT_NEAR(shakes->times[0] - start, 1.0f, 2 * PlayerFrame);
    EXPECT_NEAR(shakes->times[1] - start, 2.6f, 2 * PlayerFrame);
    // The helper above has already read the report, so a second read is false.
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
}

TEST_F(PlayerSystemTest, LiveChapterZeroSkipsTheShakesAndTheDeathScreen) {
    liveChapter->response.currentLiveChapter = 0;
    player->Initialize("New Game");
    player->KillPlayer();
    int frames = RunUntilDeathFinished();
    // Without a death screen the extra frame is gone too: 3.45 s at 60 frames a second is 207
    // frames.
    EXPECT_NEAR(frames, 3.45 * 60, 2);
    EXPECT_EQ(hud->deathScreens, 0);
    EXPECT_TRUE(shakes->requests.empty());
}

TEST_F(PlayerSystemTest, AResumedDeadPlayerReplaysTheDeathDuringInitialize) {
    // Health 0 in the level state is all that marks the resumed player as dead. The death then
    // starts inside Initialize, without a call to KillPlayer.
    levelState->playerRelatedData->playerCurrentHp = 0;
    player->Initialize("Existing Game");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_death"});
    EXPECT_EQ(hud->deathScreens, 1);
    EXPECT_GT(RunUntilDeathFinished(), 0);
}

TEST_F(PlayerSystemTest, KillingAPlayerKeptAliveStartsOneDeathUntilRevived) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(true);
    player->KillPlayer();
    // The floor is 5 percent of the maximum of 100. Health stays above 0, so the player does not
    // count as dead, yet the death sequence runs all the same.
    EXPECT_FLOAT_EQ(Health(), 5.0f) << "the tutorial floor keeps health above 0";
    EXPECT_FALSE(player->IsPlayerDeadLogically());
    EXPECT_EQ(hud->deathScreens, 1);

    // Contacts still land on a living player; a buffed enemy's hit kills again, but no second death runs.
    Touch(Enemy(10, "Enemies", true)->gameObject());
    player->KillPlayer();
    EXPECT_EQ(hud->deathScreens, 1);
    EXPECT_EQ(storedHp.size(), 1u);
    EXPECT_GT(RunUntilDeathFinished(), 0);
    player->KillPlayer();
    // 300 frames are more than a full death needs, so a second one started by the kill above would
    // have finished and reported by now. Even after the first has ended, a new death has to wait
    // for a revival.
    for (int i = 0; i < 300; ++i) runtime.Step(PlayerFrame);
    EXPECT_EQ(hud->deathScreens, 1);
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());

    player->RevivePlayer(100);
    player->KillPlayer();
    EXPECT_EQ(hud->deathScreens, 2);
}

TEST_F(PlayerSystemTest, ReviveRestoresTheMaximumHealthAndStoresTheLevel) {
    player->Initialize("New Game");
    player->KillPlayer();
    RunUntilDeathFinished();
    // Each of these is moved away from its revived value first, and the stored healths are
    // cleared, so the checks below show what RevivePlayer itself changed.
    joystick->active = false;
    storedHp.clear();
    player->SetGameLost(true);
    player->StopPlayerCombat();

    player->RevivePlayer(100);
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_FALSE(player->IsGameLost());
    EXPECT_FALSE(player->weapon().ShouldStopPlayerCombat());
    EXPECT_TRUE(levelState->playerRelatedData->hasTakenDamageThisRun);
    EXPECT_EQ(hud->hiddenDeathScreens, 1);
    // Exactly one store, made after the health was restored: a store before that would have
    // recorded 0.
    EXPECT_EQ(storedHp, std::vector<float>{100.0f});
    ASSERT_EQ(stats->healthChanges.size(), 1u);
    EXPECT_EQ(stats->healthChanges[0], (std::pair<float, float>{100.0f, 100.0f}));
    EXPECT_TRUE(joystick->active);
    EXPECT_EQ(log->back(), "collecting.DisableGlomiteProgress(false)");
    // Child 0 is the player's base, which has to be active again after the death.
    EXPECT_TRUE(initializer->playerTransform->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(overrider->requests.back().shouldEnable);
}

TEST_F(PlayerSystemTest, HealthPercentageIsAFraction) {
    player->Initialize("New Game");
    levelState->playerRelatedData->playerCurrentHp = 50;
    EXPECT_FLOAT_EQ(player->GetCurrentHealthPercentage(), 0.5f);
    EXPECT_EQ(player->GetMaxHealth(), 100.0f);
}

TEST_F(PlayerSystemTest, MovementFollowsTheJoystickAndSendsTheSpeedOnChangesOnly) {
    player->Initialize("New Game");
    auto* animator = View()->_animator.Get();
    auto* body = player->GetPlayerPrefab()->transform();
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);

    joystick->direction = {0.5f, 0};
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_FALSE(View()->IsPlayerTurnedToLeft());
    EXPECT_TRUE(View()->GetPlayerBase()->localRotation() == PlayerController::R_ROTATION);
    // The test plants a value the system would not send. If it survives the next update, Speed was
    // not sent again; the same trick is used below for standing still.
    animator->SetFloat("Speed", 7.0f);
    runtime.Step(PlayerFrame);
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 7.0f) << "Speed is sent once";
    // Half deflection still walks the full 0.01 per update, so two updates give 0.02.
    EXPECT_NEAR(body->localPosition().x, 0.02f, 1e-6);

    joystick->direction = {};
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    animator->SetFloat("Speed", 7.0f);
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 7.0f);
    EXPECT_NEAR(body->localPosition().x, 0.02f, 1e-6);
}

TEST_F(PlayerSystemTest, DisposalEndsARunningDeathWithoutFinishingIt) {
    player->Initialize("New Game");
    player->KillPlayer();
    runtime.Step(PlayerFrame);
    player->Dispose();
    // A running death would have ended after about 208 frames and shaken the camera for the first
    // time after one second. Neither happens in 300 frames, so disposal cancels the rest of the
    // sequence.
    for (int i = 0; i < 300; ++i) runtime.Step(PlayerFrame);
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
    EXPECT_EQ(shakes->requests.size(), 0u);
}

TEST_F(PlayerSystemTest, TheTutorialFloorKeepsFivePercentOfTheMaximum) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(true);
    struct Case {
        float health, attack, after;
    };
    // 6 - 20 would be negative and becomes 5. 4 - 1 is 3, also below the floor, so this hit even
    // raises the health to 5. 50 - 20 = 30 lies above the floor and stands.
    for (const Case& c : {Case{6, 20, 5}, Case{4, 1, 5}, Case{50, 20, 30}}) {
        levelState->playerRelatedData->playerCurrentHp = c.health;
        player->vitality().TryToDealDamage(c.attack, false);
        EXPECT_FLOAT_EQ(Health(), c.after) << c.health << " hit by " << c.attack;
    }
}

TEST_F(PlayerSystemTest, DeveloperInvincibilityStopsEvenABuffedEnemy) {
    player->Initialize("New Game");
    // Unlike timed invincibility, this switch also stops a buffed hit, and no haptic is sent. The
    // second toggle shows that the same hit does kill once the switch is off.
    player->ToggleInvincibility();
    player->vitality().TryToDealDamage(500, true);
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_EQ(hud->deathScreens, 0);
    EXPECT_TRUE(haptics->requests.empty());
    player->ToggleInvincibility();
    player->vitality().TryToDealDamage(500, true);
    EXPECT_EQ(hud->deathScreens, 1);
}

TEST_F(PlayerSystemTest, ADragToHalfTheRadiusWalksRightAtSpeedOverAHundredPerFrame) {
    auto* canvas = platform::GameObject::Create("Canvas", platform::TransformKind::Rect);
    canvas->AddComponent<platform::Canvas>();
    auto* control = platform::GameObject::Create("Joystick", platform::TransformKind::Rect);
    control->transform()->SetParent(canvas->transform(), false);
    auto* background = platform::GameObject::Create("Background", platform::TransformKind::Rect);
    background->transform()->SetParent(control->transform(), false);
    background->rectTransform()->sizeDelta = {200, 200};
    auto* stick = control->AddComponent<Joystick>();
    stick->background = background->rectTransform();
    // No handle is assigned: the direction comes from the drag and the background alone.
    stick->deadZone = 0.2f;
    // Injected again to replace the fixture's fake joystick by the real one. This has to come
    // before Initialize, which sets the player up with what was injected.
    player->Inject(stick->KeepAlive<Joystick>(), levelState, "weapon_gun", hud);
    player->Initialize("New Game");
    runtime.Step(PlayerFrame);

    platform::PointerEventData drag;
    auto centre = background->transform()->position();
    // 50 of a radius of 100 gives 0.5, well past the dead zone of 0.2. The walk does not depend on
    // how far the stick is pushed, so each frame still moves 0.01.
    drag.position = {centre.x + 50, centre.y};
    stick->OnPointerDown(drag);
    auto* body = player->GetPlayerPrefab()->transform();
    auto* animator = View()->_animator.Get();
    for (int frame = 1; frame <= 3; ++frame) {
        player->UpdatePlayerMovement();
        EXPECT_NEAR(body->localPosition().x, 0.01f * frame, 1e-6);
        // Planted after the first update has sent Speed 1, so a repeated send in frame 2 or 3
        // would overwrite the 7.
        if (frame == 1) animator->SetFloat("Speed", 7.0f);
        runtime.Step(PlayerFrame);
    }
    EXPECT_EQ(animator->GetFloat("Speed"), 7.0f) << "Speed 1 is sent once";
    EXPECT_TRUE(View()->GetPlayerBase()->localRotation() == PlayerController::R_ROTATION);
    EXPECT_FALSE(View()->IsPlayerTurnedToLeft());

    stick->OnPointerUp(drag);
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_NEAR(body->localPosition().x, 0.03f, 1e-6);
}

// Each case hits a fresh player at maximum health 100 through an enemy's solid contact.
TEST_F(PlayerSystemTest, DamageRulesDecideWhatAHitCosts) {
    struct Case {
        const char* name;
        float health, attack;
        int32_t bigSkills;
        bool timedInvincibility, ftueBuffed;
        float after;
        bool lastHope, dead;
    };
    // Last hope steps in when a hit would leave more than 0 but no more than 1. 5 - 4.5 = 0.5
    // qualifies: health stays at 5 and invincibility begins. 5 - 3.9 = 1.1 is still too much, and
    // with four skills the same 0.5 stands.
    for (const Case& c : {
             Case{"plain hit", 100, 10, 0, false, false, 90, false, false},
             Case{"timed invincibility", 100, 10, 0, true, false, 100, false, false},
             Case{"buffed enemy through invincibility", 100, 10, 0, true, true, 0, false, true},
             Case{"last hope", 5, 4.5f, 5, false, false, 5, true, false},
             Case{"last hope needs the fifth skill", 5, 4.5f, 4, false, false, 0.5f, false, false},
             Case{"a hit leaving more than 1", 5, 3.9f, 5, false, false, 1.1f, false, false},
             Case{"lethal hit", 5, 10, 0, false, false, -5, false, true},
         }) {
        SCOPED_TRACE(c.name);
        sounds->requests.clear();
        haptics->requests.clear();
        hud->deathScreens = 0;
        // The level state is shared by all cases and last hope works once per run, so the mark has
        // to be cleared or a later case could be refused it.
        levelState->playerRelatedData->hasBeenInvincibleThisRun = false;
        bigSkill->response.newEvolveUnlockedBigSkill = c.bigSkills;
        MakePlayer();
        player->Initialize("New Game");
        // Set after Initialize, so nothing done there to the health can change the case's starting
        // value.
        levelState->playerRelatedData->playerCurrentHp = c.health;
        if (c.timedInvincibility) Invincible(5);

        Touch(Enemy(c.attack, "Enemies", c.ftueBuffed)->gameObject());
        EXPECT_FLOAT_EQ(Health(), c.after);
        auto ids = SoundIds();
        // The hit sound is played in every case, even when invincibility blocks the damage; the
        // haptic, checked next, is left out then.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "player_hit"), 1);
        EXPECT_EQ(haptics->requests.empty(), c.timedInvincibility && !c.ftueBuffed) << "no visual during invincibility";
        EXPECT_EQ(levelState->playerRelatedData->hasBeenInvincibleThisRun, c.lastHope);
        EXPECT_EQ(player->vitality().IsInvincible(), c.lastHope || c.timedInvincibility);
        EXPECT_EQ(hud->deathScreens, c.dead ? 1 : 0);
    }
}

TEST_F(PlayerSystemTest, LastHopeGivesThreeSecondsOfInvincibilityOncePerRun) {
    bigSkill->response.newEvolveUnlockedBigSkill = 6;
    player->Initialize("New Game");
    levelState->playerRelatedData->playerCurrentHp = 5;
    auto* enemy = Enemy(4.5f);
    Touch(enemy->gameObject());
    ASSERT_TRUE(player->vitality().IsInvincible());
    EXPECT_EQ(haptics->requests.size(), 1u) << "the hit still shows";
    // The same hit would cost 4.5 again, but falls within the invincibility, so health stays at 5
    // and no further haptic is sent.
    Touch(enemy->gameObject());
    EXPECT_FLOAT_EQ(Health(), 5.0f);
    // Three seconds are 180 frames. The check at 178 finds it still on and the one at 182 finds it
    // over, which leaves two frames on either side for rounding.
    for (int i = 0; i < 3 * 60 - 2; ++i) runtime.Step(PlayerFrame);
    EXPECT_TRUE(player->vitality().IsInvincible());
    for (int i = 0; i < 4; ++i) runtime.Step(PlayerFrame);
    EXPECT_FALSE(player->vitality().IsInvincible());

    Touch(enemy->gameObject());
    EXPECT_FLOAT_EQ(Health(), 0.5f) << "the run has had its big-skill invincibility";
}

TEST_F(PlayerSystemTest, InTheFirstLiveChapterOneHitInThreeHurts) {
    liveChapter->response.currentLiveChapter = 0;
    player->Initialize("New Game");
    // The seed fixes the random draws, so the number of hurting hits is the same in each run of
    // the test.
    platform::Random::InitState(28);
    // The attack is tiny on purpose: 600 hits cost at most 6 of 100 health. A stronger enemy would
    // kill the player, who then takes no more contacts, and the count would be wrong.
    auto* enemy = Enemy(0.01f);
    const int hits = 600;
    for (int i = 0; i < hits; ++i) {
        Touch(enemy->gameObject());
        runtime.Step(PlayerFrame);
    }
    // Health lost divided by the attack gives the number of hits that hurt. About 200 of 600 are
    // expected, and the margin of 40 allows for chance.
    float hurting = (100.0f - Health()) / 0.01f;
    EXPECT_NEAR(hurting, hits / 3.0f, 40.0f);
    EXPECT_EQ(haptics->requests.size(), static_cast<size_t>(hits)) << "every hit shows";
}

TEST_F(PlayerSystemTest, ContactsByLayer) {
    player->Initialize("New Game");
    // Has to exist before the contacts, because it collects what is logged while it is alive.
    GameLoggerCapture logged;

    Touch(Enemy(10, "SkyEnemies")->gameObject());
    EXPECT_FLOAT_EQ(Health(), 90.0f);
    Touch(Enemy(10, "Default")->gameObject());
    Touch(Enemy(10, "PlayerBullets")->gameObject());
    EXPECT_FLOAT_EQ(Health(), 90.0f) << "other layers do not hurt";

    // On this layer a contact costs the enemy's attack and also turns the collider into a trigger,
    // so the same slash no longer holds the player back.
    auto* slash = Enemy(10, "BossSlash");
    auto* box = slash->gameObject()->AddComponent<platform::BoxCollider2D>();
    Touch(slash->gameObject(), box);
    EXPECT_FLOAT_EQ(Health(), 80.0f);
    EXPECT_TRUE(box->isTrigger) << "a landed slash stops blocking";

    // The enemy component is not one this layer expects. The contact is logged under the object's
    // name and costs nothing, and it makes no sound either: the two recorded sounds belong to the
    // hits above.
    auto* stray = Enemy(10, "EnemyProjectiles");
    stray->gameObject()->name = "Stray";
    Touch(stray->gameObject());
    EXPECT_FLOAT_EQ(Health(), 80.0f);
    EXPECT_TRUE(logged.Contains("Stray doesn't have BaseBossProjectile or EnemyBossExplosion attached. Maybe bad layering"));
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"player_hit", "player_hit"}));
}

TEST_F(PlayerSystemTest, SpikesHurtPastEveryRuleWithoutASound) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(false);
    Invincible(10);
    auto* spike = On<PigManSpike>("Enemies", "Spike");
    auto* collider = spike->gameObject()->AddComponent<platform::BoxCollider2D>();
    // The spike brings its own damage and the running invincibility does not stop it: 100 - 60 =
    // 40, then 40 - 60 = -20. Health is not clamped at 0.
    spike->SetDmgValue(60);
    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 40.0f);
    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_EQ(hud->deathScreens, 0);
    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), -20.0f);
    EXPECT_EQ(hud->deathScreens, 1) << "a lethal spike starts the death";
    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), -20.0f) << "a dead player takes no contacts";
}

TEST_F(PlayerSystemTest, ATetanosSpikeHurtsPastEveryRuleOnceAndRetracts) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(false);
    Invincible(10);
    auto configuration = std::make_shared<EnemyConfiguration>();
    // The spike takes its share from the tetanos it was injected with: 0.5 of 120 is 60.
    configuration->damagePercentageOfTetanos = 0.5f;
    auto* tetanos = On<EnemyBehaviourTetanos>("Enemies", "Tetanos");
    tetanos->SetEnemyData(120, 10);
    auto* spike = On<TetanosSpike>("Enemies", "Spike");
    auto* collider = spike->gameObject()->AddComponent<platform::BoxCollider2D>();
    spike->_boxCollider2D = collider;
    spike->Inject(platform::ObjectRef<EnemyConfiguration>(configuration), tetanos, nullptr);

    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 40.0f) << "the spike's share of its tetanos's attack";
    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_TRUE(spike->IsRetracting());
    // A retracting spike has its collider switched off, so it cannot hurt a second time. That is
    // why the lethal hit below needs another spike.
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(hud->deathScreens, 0);

    auto* second = On<TetanosSpike>("Enemies", "Spike");
    second->Inject(platform::ObjectRef<EnemyConfiguration>(configuration), tetanos, nullptr);
    player->vitality().OnPlayerTriggerEnter(second->gameObject()->AddComponent<platform::BoxCollider2D>());
    EXPECT_FLOAT_EQ(Health(), -20.0f);
    EXPECT_EQ(hud->deathScreens, 1) << "a lethal spike starts the death";
}

TEST_F(PlayerSystemTest, OnlyAnActivePuddleSlowsAndOnlyLeavingThatOneEndsIt) {
    player->Initialize("New Game");
    auto configuration = std::make_shared<EnemyConfiguration>();
    configuration->puddleSpeedReductionPercentage = 0.3f;
    auto puddle = [&](bool active) {
        auto* made = On<EnemySlimePuddle>("Enemies", "Puddle");
        made->InjectConfiguration(platform::ObjectRef<EnemyConfiguration>(configuration), nullptr);
        if (active) made->SetPuddleActive();
        return made->gameObject()->AddComponent<platform::BoxCollider2D>();
    };
    auto* dry = puddle(false);
    // Entering an inactive puddle neither slows the player nor makes it the puddle to leave later.
    player->vitality().OnPlayerTriggerEnter(dry);
    EXPECT_TRUE(stats->speedModifiers.empty());

    auto* wet = puddle(true);
    auto* other = puddle(true);
    player->vitality().OnPlayerTriggerEnter(wet);
    ASSERT_EQ(stats->speedModifiers.size(), 1u);
    // The configuration holds the fraction 0.3, while the stats take a percentage, so the value is
    // multiplied by 100 on the way. The tolerance covers the float rounding of that product.
    EXPECT_NEAR(stats->speedModifiers[0], 30.0f, 1e-4f) << "the share as a percentage";
    // The player stands in wet. Leaving the dry puddle, or an active one that was not entered,
    // must not end the slowdown; leaving wet ends it, once.
    for (auto* left : {dry, other}) player->vitality().OnPlayerTriggerExit(left);
    EXPECT_EQ(stats->speedModifierRemovals, 0);
    player->vitality().OnPlayerTriggerExit(wet);
    EXPECT_EQ(stats->speedModifierRemovals, 1);
    player->vitality().OnPlayerTriggerExit(wet);
    EXPECT_EQ(stats->speedModifierRemovals, 1) << "the puddle is forgotten";
    EXPECT_FLOAT_EQ(Health(), 100.0f);
    EXPECT_TRUE(sounds->requests.empty());
}

// Death and disposal end the slowdown of the puddle the player stands in, once, and only that.
TEST_F(PlayerSystemTest, DeathAndDisposalEndAPuddleSlowdown) {
    auto configuration = std::make_shared<EnemyConfiguration>();
    configuration->puddleSpeedReductionPercentage = 0.3f;
    struct Case {
        const char* name;
        bool inPuddle, byDeath;
        int removals;
    };
    for (const Case& c : {Case{"death in a puddle", true, true, 1}, Case{"disposal in a puddle", true, false, 1},
                          Case{"death elsewhere", false, true, 0}, Case{"disposal elsewhere", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The stats fake is shared by the cases. It is reset before MakePlayer destroys the
        // previous system, so a late removal by that one would be counted here and fail the case.
        stats->speedModifierRemovals = 0;
        // A death in an earlier case has left the health at 0, and a player at 0 would not start
        // this case alive.
        levelState->playerRelatedData->playerCurrentHp = 100;
        MakePlayer();
        player->Initialize("New Game");
        auto* puddle = On<EnemySlimePuddle>("Enemies", "Puddle");
        puddle->InjectConfiguration(platform::ObjectRef<EnemyConfiguration>(configuration), nullptr);
        puddle->SetPuddleActive();
        auto* collider = puddle->gameObject()->AddComponent<platform::BoxCollider2D>();
        if (c.inPuddle) player->vitality().OnPlayerTriggerEnter(collider);

        if (c.byDeath) {
            player->KillPlayer();
        } else {
            player->Dispose();
        }
        EXPECT_EQ(stats->speedModifierRemovals, c.removals);
        // Leaving the puddle afterwards must not remove the modifier a second time, which could
        // end a slowdown from another source.
        player->vitality().OnPlayerTriggerExit(collider);
        EXPECT_EQ(stats->speedModifierRemovals, c.removals) << "the puddle is forgotten";
    }
}

TEST_F(PlayerSystemTest, ARangedShotHurtsWithItsEnemysAttackAndIsDespawned) {
    player->Initialize("New Game");
    auto* shooter = On<EnemyBehaviourRange>("Enemies", "Shooter");
    shooter->SetEnemyData(15, 10);
    auto* shot = On<EnemyProjectile>("EnemyProjectiles", "Shot");
    auto* collider = shot->gameObject()->AddComponent<platform::BoxCollider2D>();
    // The injected enemy supplies the damage: its attack of 15 takes 100 to 85. The shot has no
    // damage value of its own in this test.
    shot->Inject(shooter, nullptr);
    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 85.0f);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_TRUE(shot->IsInactive());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_hit"});

    auto* orphan = On<EnemyProjectile>("EnemyProjectiles", "Orphan");
    // A shot without an enemy costs nothing but is still taken out of play, so it does not go on
    // flying.
    player->vitality().OnPlayerTriggerEnter(orphan->gameObject()->AddComponent<platform::BoxCollider2D>());
    EXPECT_FLOAT_EQ(Health(), 85.0f) << "no enemy behind the shot";
    EXPECT_TRUE(orphan->IsInactive());
}

namespace {

// The boss side a boss shot or explosion reports to.
class ShootingBoss : public EnemyBehaviourBase, public IBossProjectileOwner {
public:
    // The boss names itself as the source of damage, so the attack set through SetEnemyData is
    // what its shots and explosions cost.
    EnemyBehaviourBase* GetBossBehaviour() override { return this; }
    // Called when a shot is handed back for reuse; the count shows whether a contact returned it
    // at once.
    void ActivateProjectile(BaseBossProjectile*) override { ++freed; }
    void SpawnClusterRing(platform::Vector2, int32_t, float, float) override {}
    bool TryGetLastMessyAngle(float&) const override { return false; }
    void SetLastMessyAngle(float) override {}
    EnemyBossExplosion* SpawnExplosion(platform::Vector2, BossProjectileType) override { return nullptr; }
    int freed = 0;
};

}  // namespace

TEST_F(PlayerSystemTest, BossShotsAndExplosionsHurtWithTheirBossesAttack) {
    player->Initialize("New Game");
    GameLoggerCapture logged;
    auto* boss = On<ShootingBoss>("Enemies", "Boss");
    boss->SetEnemyData(12, 100);
    auto* shot = On<BaseBossProjectile>("EnemyProjectiles", "BossShot");
    shot->Inject(boss, nullptr, {}, {}, nullptr);
    auto* collider = shot->gameObject()->AddComponent<platform::BoxCollider2D>();

    player->vitality().OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 88.0f);
    EXPECT_TRUE(shot->IsInactive()) << "a trigger contact takes the shot back at once";
    EXPECT_EQ(boss->freed, 1);

    // The shot went back to its boss on the first contact and was switched off, so it has to be
    // made active and reset before it can hit again.
    shot->gameObject()->SetActive(true);
    shot->ResetProjectile({0, 0});
    Touch(shot->gameObject());
    EXPECT_FLOAT_EQ(Health(), 76.0f);
    EXPECT_FALSE(shot->IsInactive()) << "a solid contact shrinks it out first";

    auto* explosion = On<EnemyBossExplosion>("EnemyProjectiles", "Blast");
    explosion->_explosionCollider = explosion->gameObject()->AddComponent<platform::CircleCollider2D>();
    // The explosion has its boss injected like the shot, and costs the same 12: 76 becomes 64.
    explosion->Inject([](EnemyBossExplosion*) {}, boss);
    Touch(explosion->gameObject());
    EXPECT_FLOAT_EQ(Health(), 64.0f);

    auto* orphan = On<BaseBossProjectile>("EnemyProjectiles", "Orphan");
    // Five contacts give four sounds: three that hurt and one of the two with the orphan. Having
    // the right component is enough to avoid the layering message, even without a boss.
    Touch(orphan->gameObject());
    player->vitality().OnPlayerTriggerEnter(orphan->gameObject()->AddComponent<platform::BoxCollider2D>());
    EXPECT_FLOAT_EQ(Health(), 64.0f) << "no boss behind it: no damage";
    EXPECT_FALSE(logged.Contains("Maybe bad layering"));
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"player_hit", "player_hit", "player_hit", "player_hit"}));
}

TEST_F(PlayerSystemTest, ABossSlashHurtsWithItsOwnersAttackAndStopsBlocking) {
    player->Initialize("New Game");
    auto* owner = Enemy(25);
    owner->SetFtueBuffed(false);
    auto* slash = On<EnemyBossSlash>("BossSlash", "Slash");
    // The slash carries no attack itself; both the damage and the tutorial buff are read from the
    // enemy set here. That is why an owner with attack 1 can still kill below.
    slash->_enemyBehaviourBase = owner;
    auto* box = slash->gameObject()->AddComponent<platform::BoxCollider2D>();
    Touch(slash->gameObject(), box);
    EXPECT_FLOAT_EQ(Health(), 75.0f);
    EXPECT_TRUE(box->isTrigger);

    auto* buffed = Enemy(1, "Enemies", true);
    auto* lethal = On<EnemyBossSlash>("BossSlash", "Slash");
    lethal->_enemyBehaviourBase = buffed;
    Touch(lethal->gameObject(), lethal->gameObject()->AddComponent<platform::BoxCollider2D>());
    EXPECT_LE(Health(), 0.0f) << "the owner's tutorial buff kills";
    EXPECT_EQ(hud->deathScreens, 1);
    // The damage is dealt before the contact's own sound is played, so in the lethal contact
    // player_death comes ahead of player_hit.
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"player_hit", "player_death", "player_hit"}));
}

// Pickups published at their second, the observed value read at each probe second; stepped at 60 fps.
// The chapter gives armor 5 s, invincibility 5 s, attack x2 for 5 s, speed x1.5 for 4 s and freeze 5 s
// unless a case changes it.
TEST_F(PlayerSystemTest, TimedBuffsFollowTheChapterAndTheirOverlapRules) {
    using Observe = std::function<float()>;
    const Observe invincible = [&] { return player->vitality().IsInvincible() ? 1.0f : 0.0f; };
    const Observe armor = [&] { return player->vitality().HasArmorDamageReduction() ? 1.0f : 0.0f; };
    const Observe frozen = [&] { return freeze->frozen ? 1.0f : 0.0f; };
    const Observe effects = [&] { return static_cast<float>(player->buffs().GetActiveFreezeParticles().size()); };
    // 0 stands for no multiplier sent at all, which keeps it apart from 1, the value sent when a
    // buff ends. The case with multiplier 1 relies on this.
    const Observe attack = [&] { return stats->damageMultipliers.empty() ? 0.0f : stats->damageMultipliers.back(); };
    // The view is looked up at the time of the call, because each case has a new player with a
    // view of its own.
    const Observe speed = [&] { return View()->GetPlayerController()->GetSpeedMultiplier(); };
    const Observe attackParticle = [&] { return View()->_attackBuffParticle->gameObject()->activeSelf() ? 1.0f : 0.0f; };
    const Observe armorParticle = [&] { return View()->_armorBuffParticle->gameObject()->activeSelf() ? 1.0f : 0.0f; };
    const Observe speedParticle = [&] { return View()->_speedBuffParticle->gameObject()->activeSelf() ? 1.0f : 0.0f; };
    using B = BakedDropType;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::pair<double, BakedDropType>> pickups;
        Observe observe;
        std::vector<std::pair<double, float>> probes;
    };
    // This local name hides the fixture's camera system, hence the this->camera in the cases
    // below. The camera is needed for the freeze effect; the freeze itself works without one.
    auto camera = platform::GameObject::Create("CameraRig");
    auto* cameraObject = platform::GameObject::Create("Camera");
    cameraObject->transform()->SetParent(camera->transform(), false);
    auto* levelCamera = cameraObject->AddComponent<platform::Camera>();
    // With pickups at 0 and 2 s, armor and freeze end at 5 s with the first, invincibility lasts
    // until 7 s with the second. Freeze effects are counted one by one: 1, then 2 after the second
    // pickup, 1 after 5 s and 0 after 7 s. In the unknown chapter the sum is 0 for the attack plus
    // the unchanged walk of 1.
    const std::vector<Case> cases = {
        {"armor lasts its chapter's seconds", {}, {{0, B::Armor}}, armor, {{0.1, 1}, {4.9, 1}, {5.1, 0}}},
        {"armor of duration 0 is ignored", [&] { pickups->armorDurationSeconds = 0; }, {{0, B::Armor}}, armorParticle,
         {{0.1, 0}}},
        {"overlapping armor ends with the first", {}, {{0, B::Armor}, {2, B::Armor}}, armor, {{4.9, 1}, {5.1, 0}}},
        {"overlapping invincibility ends with the last", {}, {{0, B::Invincibility}, {2, B::Invincibility}}, invincible,
         {{0.1, 1}, {6.9, 1}, {7.1, 0}}},
        {"attack multiplies for its seconds", {}, {{0, B::Attack}}, attack, {{0.1, 2}, {5.1, 1}}},
        {"attack multiplier 1 does nothing", [&] { pickups->attackMultiplier = 1; }, {{0, B::Attack}}, attack, {{0.1, 0}}},
        {"attack multiplier 1 shows no particle", [&] { pickups->attackMultiplier = 1; }, {{0, B::Attack}},
         attackParticle, {{0.1, 0}}},
        {"speed multiplies the walk", {}, {{0, B::Speed}}, speed, {{0.1, 1.5f}, {4.1, 1}}},
        {"speed multiplier 0 keeps the walk", [&] { pickups->speedMultiplier = 0; }, {{0, B::Speed}}, speed,
         {{0.1, 1}}},
        {"speed multiplier 0 still shows its particle", [&] { pickups->speedMultiplier = 0; }, {{0, B::Speed}},
         speedParticle, {{0.1, 1}}},
        {"freeze without a camera", {}, {{0, B::Freeze}}, frozen, {{0.1, 1}, {4.9, 1}, {5.1, 0}}},
        {"overlapping freezes end with the first", [&] { this->camera->camera = levelCamera; },
         {{0, B::Freeze}, {2, B::Freeze}}, frozen, {{4.9, 1}, {5.1, 0}, {7.1, 0}}},
        {"each freeze effect stays its own seconds", [&] { this->camera->camera = levelCamera; },
         {{0, B::Freeze}, {2, B::Freeze}}, effects, {{0.1, 1}, {2.1, 2}, {5.1, 1}, {7.1, 0}}},
        {"a negative chapter ignores buffs", [&] { levelState->levelRelatedData->currentChapter = -1; },
         {{0, B::Armor}, {0, B::Invincibility}, {0, B::Freeze}}, [&] { return armor() + invincible() + frozen(); },
         {{0.1, 0}}},
        {"an unknown chapter ignores buffs", [&] { levelState->levelRelatedData->currentChapter = 4; },
         {{0, B::Attack}, {0, B::Speed}}, [&] { return attack() + speed(); }, {{0.1, 1}}},
        {"other drops change nothing", {}, {{0, B::Coins}, {0, B::LuckyChest}}, [&] { return armor() + invincible() + frozen(); },
         {{0.1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases change the shared configuration, level state and fakes, so all of it goes back to
        // the defaults before setUp applies the case's own change.
        pickups->armorDurationSeconds = 5;
        pickups->invincibilityDurationSeconds = 5;
        pickups->attackMultiplier = 2;
        pickups->attackDurationSeconds = 5;
        pickups->speedMultiplier = 1.5f;
        pickups->speedDurationSeconds = 4;
        pickups->freezeDurationSeconds = 5;
        levelState->levelRelatedData->currentChapter = 0;
        this->camera->camera = nullptr;
        *freeze = FakeFreezeService{};
        stats->damageMultipliers.clear();
        // Runs before the player is made, so its construction and Initialize already see the
        // changed values.
        if (c.setUp) c.setUp();
        MakePlayer();
        player->Initialize("New Game");

        size_t published = 0;
        double now = 0;
        for (const auto& [second, expected] : c.probes) {
            // Pickups and probes have to be in order of time. A pickup is published on the first
            // frame that starts at or after its second, so one at 0 comes before the first step.
            // Probes stay about 0.1 s, six frames, away from an expiry, so a frame of rounding
            // does not matter.
            while (now < second) {
                while (published < c.pickups.size() && c.pickups[published].first <= now) {
                    collected->Publish({c.pickups[published++].second});
                }
                runtime.Step(PlayerFrame);
                now += PlayerFrame;
            }
            EXPECT_FLOAT_EQ(c.observe(), expected) << "at " << second << " s";
        }
        // The cases share the runtime, the brokers and the freeze service, so this player is ended
        // before the next one is made.
        player->Dispose();
    }
}

TEST_F(PlayerSystemTest, AnArmorBuffHalvesHitsBeforeTheStatsArmor) {
    pickups->armorDurationSeconds = 5;
    player->Initialize("New Game");
    collected->Publish({BakedDropType::Armor});
    Touch(Enemy(10)->gameObject());
    // The stats fake takes no armor off, so the loss of 5 is the buff's half alone. After 302
    // frames, just past 5 s, the same hit costs the full 10.
    EXPECT_FLOAT_EQ(Health(), 95.0f);
    for (int i = 0; i < 5 * 60 + 2; ++i) runtime.Step(PlayerFrame);
    Touch(Enemy(10)->gameObject());
    EXPECT_FLOAT_EQ(Health(), 85.0f);
}

class NoQuests final : public platform::IPublisher<QuestTrackingMessage> {
public:
    void Publish(const QuestTrackingMessage&) override {}
};

// Base armor 10 against 100, armor passive 20 % at level 1: the buff halves a hit of 10, then the
// stats' armor takes 22/122 of what is left.
TEST_F(PlayerSystemTest, AnArmorPickupThroughTheRealStatsHalvesHitsForItsDurationOnly) {
    PlayerStatsConfiguration config;
    config.baseArmor = 10;
    config.diminishArmor = 100;
    auto powerupConfiguration = std::make_shared<PowerupSystemConfiguration>();
    PassivePowerupEntry armorPassive;
    // 20 percent raises the base of 10 to 12, and that is added to the base: 22 armor, and a ratio
    // of 22/122.
    armorPassive.passivePrefabsDict.Set(PowerupLevel::Level1, 20);
    powerupConfiguration->passivePowerupsDict.Set(PowerupId::Armor, armorPassive);
    levelState->powerupRelatedData->powerupLevelStateDataList.push_back({PowerupId::Armor, 1, 0});
    auto waves = std::make_shared<WaveSystem>(std::make_shared<levelfakes::FakeLocalization>());
    support::TestProfile profile;
    // A new game fills the health from the real character stats instead of the fixture, so the
    // base has to be 100 for the numbers below; the assertion after Initialize guards that.
    profile.tables.playerStats.basePlayerHealth = 100;
    auto realStats = std::make_shared<PlayerStatsSystem>(config, powerupConfiguration, profile.MakeCharacterStats(),
                                                         std::make_shared<NoQuests>(), waves, bigSkill);
    // Replaces the player made in the fixture. The wiring is the same except that the real stats
    // take the place of the fake.
    player = MakePlayerSystem(PlayerWiring{playerTemplate.get(),
                                           scene,
                                           combat,
                                           collecting,
                                           camera,
                                           powerups,
                                           nullptr,
                                           initializer,
                                           realStats,
                                           chests,
                                           haptics,
                                           shakes,
                                           overrider,
                                           liveChapter,
                                           storage,
                                           sounds,
                                           bigSkill,
                                           powerupChosen,
                                           collected,
                                           chapters,
                                           freeze,
                                           pickupItems});
    player->Inject(joystick, levelState, "weapon_gun", hud);
    pickups->armorDurationSeconds = 5;
    player->Initialize("New Game");
    ASSERT_FLOAT_EQ(Health(), 100.0f);

    collected->Publish({BakedDropType::Armor});
    Touch(Enemy(10)->gameObject());
    // Half of 10 is 5, and 5 * 100/122 = 4.09836 gets through. Once the buff is over the whole 10
    // counts: 8.19672 more, which gives 87.70492.
    EXPECT_NEAR(Health(), 95.90164f, 1e-4f);
    for (int i = 0; i < 5 * 60 + 2; ++i) runtime.Step(PlayerFrame);
    Touch(Enemy(10)->gameObject());
    EXPECT_NEAR(Health(), 87.70492f, 1e-4f);
    // The profile and the other locals end with this body while the player lives on in the
    // fixture, so it is disposed first.
    player->Dispose();
}

TEST_F(PlayerSystemTest, AnInvincibilityPickupUsesUpLastHope) {
    pickups->invincibilityDurationSeconds = 1;
    // Five skills would allow last hope, so its absence at the end is due to the pickup.
    bigSkill->response.newEvolveUnlockedBigSkill = 5;
    player->Initialize("New Game");
    collected->Publish({BakedDropType::Invincibility});
    // The pickup marks the run at once, and the mark outlives the buff itself.
    EXPECT_TRUE(levelState->playerRelatedData->hasBeenInvincibleThisRun);
    EXPECT_TRUE(View()->_invincibilityBuffParticle->gameObject()->activeSelf());
    // 70 frames are past the one second of invincibility, so the hit below lands: 5 - 4.5 leaves
    // 0.5, where last hope would have kept 5.
    for (int i = 0; i < 70; ++i) runtime.Step(PlayerFrame);
    levelState->playerRelatedData->playerCurrentHp = 5;
    Touch(Enemy(4.5f)->gameObject());
    EXPECT_FLOAT_EQ(Health(), 0.5f);
    EXPECT_FALSE(player->vitality().IsInvincible());
}

TEST_F(PlayerSystemTest, HealthPickupsAndHealthPowerupsRefreshTheBar) {
    player->Initialize("New Game");
    // The players' views draw on the fixture's material, so the bar can be read here without going
    // through the view.
    auto bar = [&] { return barMaterial->GetFloat(PlayerView::HealAmountProperty()); };
    struct Case {
        std::function<void()> publish;
        bool refreshes;
    };
    for (const Case& c : {
             Case{[&] { collected->Publish({BakedDropType::Health}); }, true},
             Case{[&] { powerupChosen->Publish({PowerupType{}, PowerupId::Health}); }, true},
             Case{[&] { powerupChosen->Publish({PowerupType{}, PowerupId::MaxHealth}); }, true},
             Case{[&] { powerupChosen->Publish({PowerupType{}, PowerupId::Magnet}); }, false},
         }) {
        levelState->playerRelatedData->playerCurrentHp = 100;
        // Damage of 0 makes the bar show the full 1.0. The health is then lowered behind the
        // system's back, so the bar stays at 1.0 until a message refreshes it to 40/100.
        player->vitality().DealDamage(0);
        levelState->playerRelatedData->playerCurrentHp = 40;
        c.publish();
        EXPECT_FLOAT_EQ(bar(), c.refreshes ? 0.4f : 1.0f);
    }
}

TEST_F(PlayerSystemTest, SlowdownsGoThroughTheStatsModifier) {
    player->Initialize("New Game");
    // The value reaches the stats unchanged as a percentage, 30 and not 0.3, unlike a puddle's
    // share, which is converted first.
    player->ApplySpeedSlowdown(30);
    player->RemoveSpeedSlowdown();
    EXPECT_EQ(stats->speedModifiers, std::vector<float>{30});
    EXPECT_EQ(stats->speedModifierRemovals, 1);
}

TEST_F(PlayerSystemTest, DisposalLeavesBuffsAsTheyAreAndDestroysFreezeEffects) {
    pickups->armorDurationSeconds = 5;
    pickups->freezeDurationSeconds = 5;
    camera->camera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
    player->Initialize("New Game");
    collected->Publish({BakedDropType::Armor});
    collected->Publish({BakedDropType::Freeze});
    ASSERT_EQ(player->buffs().GetActiveFreezeParticles().size(), 1u);
    // The handle is copied before disposal, so it can still be asked afterwards whether its object
    // exists.
    auto effect = player->buffs().GetActiveFreezeParticles()[0];
    player->Dispose();
    // Six seconds are longer than both buffs of five. A timer still running after disposal would
    // have ended the armor by now and thawed the game.
    for (int i = 0; i < 6 * 60; ++i) runtime.Step(PlayerFrame);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(player->vitality().HasArmorDamageReduction());
    EXPECT_TRUE(freeze->frozen) << "a cancelled freeze does not unfreeze";
    // No check follows: a pickup published after disposal just has to pass without failing.
    collected->Publish({BakedDropType::Armor});
}

}  // namespace quorvex::tests::PlayerSystemTest
