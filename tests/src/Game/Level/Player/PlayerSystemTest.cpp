/*
 * Drives a real PlayerSystem whose companions are mostly fakes that write their calls to a shared
 * log or keep the requests they got. Hits are handed straight to the system's contact handlers,
 * while deaths and timed invincibility run as the runtime is stepped, so a test counts frames to
 * check their length. The fixture's constructor injects the companions but leaves Initialize to
 * the tests, which may first change health, live chapter or joystick. Results are read from the
 * level state, the log and the recorded requests.
 */
#include "Game/Level/Player/PlayerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/scene/LayerMask.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include "Game/Enemies/Behaviours/EnemyBehaviourPigManElite.h"
#include "Game/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Game/Level/Player/Joystick.h"
#include "Game/Level/Player/PlayerSweepComponent.h"
#include "Game/Level/Player/PlayerView.h"
#include "Game/Level/SceneRoots/QuorvexSceneSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "Utils/TaskExtensions.h"
#include "PlayerFakes.h"

using namespace quorvex;
using namespace quorvex::playerfakes;

namespace {

using Haptics = RecordingHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
using Shakes = RecordingHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;
using Overrider = RecordingHandler<ToggleOverriderRequest, ToggleOverriderResponse>;
using LiveChapter = RecordingHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
using Sounds = RecordingHandler<PlaySoundRequest, PlaySoundResponse>;
using BigSkill = RecordingHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                  PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;

// Sixty frames make a second, so an expected duration in seconds times 60 gives the frame count.
constexpr double Frame = 1.0 / 60.0;

// A player system on recording companions, maximum health 100 and movement speed 1, stepped at
// 60 fps. The player template carries a view, its controller and its sweep, and an animator with
// "Speed".
struct PlayerSystemTest : ::testing::Test {
    platform::Runtime runtime;
    // One list shared by several fakes, which is what makes the order of calls across different
    // companions visible.
    CallLog log = std::make_shared<std::vector<std::string>>();
    // Only a template: the player in the scene is a separate object made from it, so changes here
    // after Initialize do not reach that player.
    std::shared_ptr<platform::GameObject> playerTemplate = platform::GameObject::CreateDetached("PlayerTemplate");
    std::shared_ptr<platform::AnimatorController> animation = std::make_shared<platform::AnimatorController>();
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    std::shared_ptr<FakeCombatSystem> combat = std::make_shared<FakeCombatSystem>(log);
    std::shared_ptr<FakeCollectingSystem> collecting = std::make_shared<FakeCollectingSystem>(log);
    std::shared_ptr<FakeCameraSystem> camera = std::make_shared<FakeCameraSystem>(log);
    std::shared_ptr<FakePowerupSystem> powerups = std::make_shared<FakePowerupSystem>(log);
    std::shared_ptr<FakePowerupInitializer> initializer = std::make_shared<FakePowerupInitializer>(log);
    std::shared_ptr<FakePlayerStatsSystem> stats = std::make_shared<FakePlayerStatsSystem>();
    std::shared_ptr<FakeChestSystem> chests = std::make_shared<FakeChestSystem>(log);
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<Shakes> shakes = std::make_shared<Shakes>();
    std::shared_ptr<Overrider> overrider = std::make_shared<Overrider>();
    std::shared_ptr<LiveChapter> liveChapter = std::make_shared<LiveChapter>();
    std::shared_ptr<FakeLevelStorage> storage = std::make_shared<FakeLevelStorage>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<BigSkill> bigSkill = std::make_shared<BigSkill>();
    std::shared_ptr<FakeDeathHud> hud = std::make_shared<FakeDeathHud>();
    std::shared_ptr<FakeDirectionJoystick> joystick = std::make_shared<FakeDirectionJoystick>();
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    // Declared last, so it is destroyed first, while the companions it was given still exist.
    std::unique_ptr<PlayerSystem> player;

    PlayerSystemTest() {
        stats->log = log;
        stats->stats[PlayerStats::PlayerMaxHealth] = 100;
        stats->stats[PlayerStats::PlayerSpeedMovement] = 1;
        // Chapter 1 is the ordinary case. Chapter 0 drops the death screen and the shakes and lets
        // only some hits hurt, so tests of those rules set it themselves.
        liveChapter->response.currentLiveChapter = 1;
        levelState->playerRelatedData->playerCurrentHp = 100;

        // The view has to be complete on the template, with controller, sweep, base node and
        // animator, because the spawned player gets its parts from there.
        auto* view = playerTemplate->AddComponent<PlayerView>();
        view->_playerController = playerTemplate->AddComponent<PlayerController>();
        view->_playerSweepComponent = playerTemplate->AddComponent<PlayerSweepComponent>();
        auto base = platform::GameObject::CreateDetached("Base");
        base->transform()->SetParent(playerTemplate->transform(), false);
        view->_playerBase = base->transform();
        platform::AnimatorParameterData speed;
        speed.name = "Speed";
        speed.type = platform::AnimatorParameterType::Float;
        // The animator needs this parameter for the movement tests, which read and overwrite its
        // value.
        animation->parameters = {speed};
        auto* animator = playerTemplate->AddComponent<platform::Animator>();
        animator->SetController(animation.get());
        view->_animator = animator;

        // The entries are positional, so their order has to match the struct; one of them is left
        // null.
        player = std::make_unique<PlayerSystem>(PlayerSystem::Dependencies{
            playerTemplate.get(), scene, combat, collecting, camera, powerups, nullptr, initializer, stats, chests, haptics,
            shakes, overrider, liveChapter, storage, sounds, bigSkill});
        player->Inject(joystick, levelState, "weapon_gun", hud);
    }

    PlayerView* View() const { return scene->GetPlayerView().Get(); }
    float Health() const { return levelState->playerRelatedData->playerCurrentHp; }
    // Keeps request order and repeats, so a sound played twice appears twice.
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
    // Builds an enemy whose attack is the damage under test. A buffed one follows other rules: its
    // hit kills, even through timed invincibility.
    EnemyBehaviourBase* Enemy(float attack, const char* layer = "Enemies", bool ftueBuffed = false) {
        auto* enemy = On<EnemyBehaviourBase>(layer);
        enemy->SetEnemyData(attack, 10);
        enemy->SetFtueBuffed(ftueBuffed);
        return enemy;
    }
    // Calls the contact handler directly, without a physics step, so the result can be checked on
    // the next line.
    void Touch(platform::GameObject* other, platform::Collider2D* collider = nullptr) {
        platform::Collision collision;
        collision.gameObject = other;
        collision.collider = collider;
        player->OnPlayerGetHit(collision);
    }
    // Starts the invincibility without waiting for its end. It protects from this call on, and the
    // tests step the runtime to let it run out.
    void Invincible(float seconds) {
        TaskExtensions::Forget(player->ApplyInvincibilityForDuration(seconds, false, false, {}), "test");
    }
    // Returns the number of the first frame, counted from 1, on which the death reports its end,
    // or -1 if none does. That report is given once and this loop uses it up. The limit of 400
    // frames is about 6.7 seconds, well above the 3.45 of a death.
    int RunUntilDeathFinished(int maxFrames = 400) {
        for (int frames = 1; frames <= maxFrames; ++frames) {
            runtime.Step(Frame);
            if (player->DidPlayerDeathAnimationFinish()) return frames;
        }
        return -1;
    }
};

}  // namespace

// Compares the complete log, so an additional call fails as much as a wrong order. The companions
// get their references in this sequence before the initializer and the chests are initialized.
TEST_F(PlayerSystemTest, InitializeWiresTheCompanionsInOrder) {
    player->Initialize("New Game");
    EXPECT_EQ(*log, (std::vector<std::string>{"stats.Inject", "stats.SetPlayerHealth", "collecting.Inject",
                                              "combat.Inject(weapon_gun)", "powerups.InjectFromPlayerSystem",
                                              "camera.InjectPlayerTransform", "initializer.Inject",
                                              "initializer.Initialize", "chests.InjectLevelState", "chests.Initialize"}));
    // Entry 0 is the Inject call, so entry 1 shows which kind of start was requested.
    EXPECT_EQ(stats->calls[1], std::string("SetPlayerHealth(new)"));
    auto object = player->GetPlayerPrefab();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name, "Player");
    // The player must be a new object, not the template itself.
    EXPECT_NE(object.raw(), playerTemplate.get());
    EXPECT_EQ(object->transform()->parent(), scene->GetRootNode().Get());
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->gameObject(), object.Get());
    EXPECT_EQ(collecting->injectedView.Get(), View());
    EXPECT_EQ(combat->injectedController.Get(), View()->GetPlayerController());
    EXPECT_EQ(combat->injectedSweep.Get(), View()->GetSweepComponent());
    EXPECT_EQ(camera->playerTransform.Get(), object->transform());
    // Both callbacks were handed over by the player system. With no weapon shown and no enemy in
    // the scene they have to cope and return null.
    EXPECT_EQ(powerups->currentWeapon().raw(), nullptr);
    EXPECT_EQ(combat->findTheNearestEnemy(10.0f).raw(), nullptr);
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
}

// Starts at 40 of 100 so that a refill would show. The resumed level keeps 40, which is the
// fraction 0.4.
TEST_F(PlayerSystemTest, OnlyANewGameRestoresHealth) {
    levelState->playerRelatedData->playerCurrentHp = 40;
    player->Initialize("Existing Game");
    EXPECT_EQ(stats->calls[1], std::string("SetPlayerHealth(resumed)"));
    EXPECT_EQ(Health(), 40.0f);
    EXPECT_FLOAT_EQ(player->GetCurrentHealthPercentage(), 0.4f);
}

TEST_F(PlayerSystemTest, ADeathPlaysShakesAndWaitsItsVisualThenReportsOnce) {
    player->Initialize("New Game");
    float start = runtime.time();
    player->KillPlayer();
    EXPECT_TRUE(player->IsPlayerDeadLogically());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_death"});
    // A kill goes through the same path as a hit, so the hit feedback comes before the feedback
    // for death.
    ASSERT_EQ(haptics->requests.size(), 2u);
    EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::PlayerHit);
    EXPECT_EQ(haptics->requests[1].action, HapticFeedbackData::ActionsUsingHaptic::PlayerDead);
    ASSERT_EQ(overrider->requests.size(), 1u);
    EXPECT_FALSE(overrider->requests[0].shouldEnable);
    // The level is stored once, with health already at 0.
    EXPECT_EQ(storage->stored, std::vector<float>{0.0f});
    // The first ten entries come from Initialize; the death itself adds the last two.
    EXPECT_EQ(*log, (std::vector<std::string>{"stats.Inject", "stats.SetPlayerHealth", "collecting.Inject",
                                              "combat.Inject(weapon_gun)", "powerups.InjectFromPlayerSystem",
                                              "camera.InjectPlayerTransform", "initializer.Inject",
                                              "initializer.Initialize", "chests.InjectLevelState", "chests.Initialize",
                                              "collecting.DisableGlomiteProgress(true)", "collecting.ClearQueue"}));
    EXPECT_EQ(hud->deathScreens, 1);

    // The visual takes 3.45 * 60 = 207 frames, and the death screen adds one, so about 208 are
    // expected, give or take two.
    int frames = RunUntilDeathFinished();
    // One frame of death screen, then the 3.45 s visual.
    EXPECT_NEAR(frames, 1 + 3.45 * 60, 2);
    ASSERT_EQ(shakes->requests.size(), 2u);
    EXPECT_EQ(shakes->requests[0].action, CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation);
    // Times are seconds of the runtime since the kill. The tolerance of two frames is about 0.033
    // seconds.
    EXPECT_NEAR(shakes->frames[0] - start, 1.0f, 2 * Frame);
    EXPECT_NEAR(shakes->frames[1] - start, 2.6f, 2 * Frame);
    // The loop above has already taken the report, so asking again gives false.
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
}

TEST_F(PlayerSystemTest, LiveChapterZeroSkipsTheShakesAndTheDeathScreen) {
    liveChapter->response.currentLiveChapter = 0;
    player->Initialize("New Game");
    player->KillPlayer();
    int frames = RunUntilDeathFinished();
    // No death screen is awaited here, so the extra frame is missing and 207 remain.
    EXPECT_NEAR(frames, 3.45 * 60, 2);
    EXPECT_EQ(hud->deathScreens, 0);
    EXPECT_TRUE(shakes->requests.empty());
}

// With stored health at 0 no hit is needed: Initialize starts the death by itself, and anything
// above 0 from the helper means that it also ended.
TEST_F(PlayerSystemTest, AResumedDeadPlayerReplaysTheDeathDuringInitialize) {
    levelState->playerRelatedData->playerCurrentHp = 0;
    player->Initialize("Existing Game");
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_death"});
    EXPECT_EQ(hud->deathScreens, 1);
    EXPECT_GT(RunUntilDeathFinished(), 0);
}

// The tutorial floor leaves this player with health although its death is running. Health alone
// therefore cannot tell whether a death has started, and the test makes sure that repeated kills
// do not start a second one until RevivePlayer.
TEST_F(PlayerSystemTest, KillingAPlayerKeptAliveStartsOneDeathUntilRevived) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(true);
    player->KillPlayer();
    // Five percent of the maximum of 100.
    EXPECT_FLOAT_EQ(Health(), 5.0f) << "the tutorial floor keeps health above 0";
    EXPECT_FALSE(player->IsPlayerDeadLogically());
    EXPECT_EQ(hud->deathScreens, 1);

    // Contacts still land on a living player; a buffed enemy's hit kills again, but no second death runs.
    Touch(Enemy(10, "Enemies", true)->gameObject());
    player->KillPlayer();
    EXPECT_EQ(hud->deathScreens, 1);
    EXPECT_EQ(storage->stored.size(), 1u);
    EXPECT_GT(RunUntilDeathFinished(), 0);
    // A kill after the finished death must not start another. The 300 frames are 5 seconds, longer
    // than a whole death, so a second one would have reported its end by then.
    player->KillPlayer();
    for (int i = 0; i < 300; ++i) runtime.Step(Frame);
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
    // Joystick, stored values and both flags are put into the opposite of the expected state, so
    // that each check below shows something RevivePlayer did.
    joystick->active = false;
    storage->stored.clear();
    player->SetGameLost(true);
    player->StopPlayerCombat();

    player->RevivePlayer(100);
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_FALSE(player->IsGameLost());
    EXPECT_FALSE(player->ShouldStopPlayerCombat());
    EXPECT_TRUE(levelState->playerRelatedData->hasTakenDamageThisRun);
    EXPECT_EQ(hud->hiddenDeathScreens, 1);
    EXPECT_EQ(storage->stored, std::vector<float>{100.0f});
    // Listeners are told about the health once, as current and maximum.
    ASSERT_EQ(stats->healthChanges.size(), 1u);
    EXPECT_EQ(stats->healthChanges[0], (std::pair<float, float>{100.0f, 100.0f}));
    EXPECT_TRUE(joystick->active);
    EXPECT_EQ(log->back(), "collecting.DisableGlomiteProgress(false)");
    // Base is the one child the fixture gives the template, so child 0 is the player's visible
    // node, which has to be on again.
    EXPECT_TRUE(initializer->playerTransform->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(overrider->requests.back().shouldEnable);
}

TEST_F(PlayerSystemTest, HealthPercentageIsAFraction) {
    player->Initialize("New Game");
    levelState->playerRelatedData->playerCurrentHp = 50;
    EXPECT_FLOAT_EQ(player->GetCurrentHealthPercentage(), 0.5f);
    EXPECT_EQ(player->GetMaxHealth(), 100.0f);
}

// Checks both the way covered and how often the animator is written to.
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
    // A marker value that the system does not send itself. If it wrote Speed again, the 7 would be
    // gone.
    animator->SetFloat("Speed", 7.0f);
    runtime.Step(Frame);
    player->UpdatePlayerMovement();
    EXPECT_EQ(animator->GetFloat("Speed"), 7.0f) << "Speed is sent once";
    // Two updates with a direction have run, each moving 1 / 100 = 0.01. The half-length direction
    // does not shorten the step.
    EXPECT_NEAR(body->localPosition().x, 0.02f, 1e-6);

    joystick->direction = {};
    // Stopping sends 0 once; the marker set again below survives the next idle update.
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
    // One frame puts the death under way, so Dispose meets a running one.
    runtime.Step(Frame);
    player->Dispose();
    // Five seconds pass the shakes at 1.0 and 2.6 as well as the end at 3.45, so none of them may
    // happen after disposal.
    for (int i = 0; i < 300; ++i) runtime.Step(Frame);
    EXPECT_FALSE(player->DidPlayerDeathAnimationFinish());
    EXPECT_EQ(shakes->requests.size(), 0u);
}

TEST_F(PlayerSystemTest, TheTutorialFloorKeepsFivePercentOfTheMaximum) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(true);
    struct Case {
        float health, attack, after;
    };
    // 6 - 20 would be -14 and becomes 5. 4 - 1 would be 3 and is lifted to 5, above where it
    // started. 50 - 20 is 30, above the floor, and stays.
    for (const Case& c : {Case{6, 20, 5}, Case{4, 1, 5}, Case{50, 20, 30}}) {
        levelState->playerRelatedData->playerCurrentHp = c.health;
        player->TryToDealDamage(c.attack, false);
        EXPECT_FLOAT_EQ(Health(), c.after) << c.health << " hit by " << c.attack;
    }
}

// This switch outranks the buffed flag, which gets past timed invincibility. A blocked hit leaves
// no feedback either, and the second toggle makes the same hit deadly.
TEST_F(PlayerSystemTest, DeveloperInvincibilityStopsEvenABuffedEnemy) {
    player->Initialize("New Game");
    player->ToggleInvincibility();
    player->TryToDealDamage(500, true);
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_EQ(hud->deathScreens, 0);
    EXPECT_TRUE(haptics->requests.empty());
    player->ToggleInvincibility();
    player->TryToDealDamage(500, true);
    EXPECT_EQ(hud->deathScreens, 1);
}

// Uses the real joystick in place of the fake, to cover the way from a pointer position to a step
// of the player.
TEST_F(PlayerSystemTest, ADragToHalfTheRadiusWalksRightAtSpeedOverAHundredPerFrame) {
    auto* canvas = platform::GameObject::Create("Canvas", platform::TransformKind::Rect);
    canvas->AddComponent<platform::Canvas>();
    auto* control = platform::GameObject::Create("Joystick", platform::TransformKind::Rect);
    control->transform()->SetParent(canvas->transform(), false);
    auto* background = platform::GameObject::Create("Background", platform::TransformKind::Rect);
    background->transform()->SetParent(control->transform(), false);
    // A size of 200 gives a radius of 100, so the drag of 50 below is half of it and lies outside
    // the dead zone of 0.2.
    background->rectTransform()->sizeDelta = {200, 200};
    auto* stick = control->AddComponent<Joystick>();
    stick->background = background->rectTransform();
    stick->deadZone = 0.2f;
    // Replaces the joystick from the constructor, and has to do so before Initialize.
    player->Inject(stick->KeepAlive<Joystick>(), levelState, "weapon_gun", hud);
    player->Initialize("New Game");
    runtime.Step(Frame);

    platform::PointerEventData drag;
    auto centre = background->transform()->position();
    drag.position = {centre.x + 50, centre.y};
    stick->OnPointerDown(drag);
    auto* body = player->GetPlayerPrefab()->transform();
    auto* animator = View()->_animator.Get();
    for (int frame = 1; frame <= 3; ++frame) {
        player->UpdatePlayerMovement();
        // One update per frame adds 0.01, so x reads 0.01, 0.02 and 0.03.
        EXPECT_NEAR(body->localPosition().x, 0.01f * frame, 1e-6);
        // Set after the first update has sent its 1; the marker must then survive the other two.
        if (frame == 1) animator->SetFloat("Speed", 7.0f);
        runtime.Step(Frame);
    }
    EXPECT_EQ(animator->GetFloat("Speed"), 7.0f) << "Speed 1 is sent once";
    EXPECT_TRUE(View()->GetPlayerBase()->localRotation() == PlayerController::R_ROTATION);
    EXPECT_FALSE(View()->IsPlayerTurnedToLeft());

    stick->OnPointerUp(drag);
    // Letting go stops the player at once: Speed returns to 0 and x stays at 0.03.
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
    // With the fifth big skill, 5 - 4.5 = 0.5 would leave no more than 1, so the hit costs nothing
    // and invincibility starts; 5 - 3.9 = 1.1 leaves more, so it lands. A buffed enemy ends at 0
    // and not at 90, because its hit kills. The plain lethal hit is not clamped and ends at -5.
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
        // The companions are shared by all the cases, so what they recorded and the mark of a used
        // last hope are cleared for each one.
        sounds->requests.clear();
        haptics->requests.clear();
        hud->deathScreens = 0;
        levelState->playerRelatedData->hasBeenInvincibleThisRun = false;
        bigSkill->response.newEvolveUnlockedBigSkill = c.bigSkills;
        // A new system for each case, so neither invincibility nor a started death carries over.
        player = std::make_unique<PlayerSystem>(PlayerSystem::Dependencies{
            playerTemplate.get(), scene, combat, collecting, camera, powerups, nullptr, initializer, stats, chests, haptics,
            shakes, overrider, liveChapter, storage, sounds, bigSkill});
        player->Inject(joystick, levelState, "weapon_gun", hud);
        player->Initialize("New Game");
        // Set after Initialize, because a new game has just refilled health to 100.
        levelState->playerRelatedData->playerCurrentHp = c.health;
        if (c.timedInvincibility) Invincible(5);

        Touch(Enemy(c.attack, "Enemies", c.ftueBuffed)->gameObject());
        EXPECT_FLOAT_EQ(Health(), c.after);
        auto ids = SoundIds();
        // The sound plays once even when the hit costs nothing.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "player_hit"), 1);
        EXPECT_EQ(haptics->requests.empty(), c.timedInvincibility && !c.ftueBuffed) << "no visual during invincibility";
        EXPECT_EQ(levelState->playerRelatedData->hasBeenInvincibleThisRun, c.lastHope);
        EXPECT_EQ(player->IsInvincible(), c.lastHope || c.timedInvincibility);
        EXPECT_EQ(hud->deathScreens, c.dead ? 1 : 0);
    }
}

TEST_F(PlayerSystemTest, LastHopeGivesThreeSecondsOfInvincibilityOncePerRun) {
    // Above the fifth skill, which shows that the rule asks for at least five and not exactly
    // five.
    bigSkill->response.newEvolveUnlockedBigSkill = 6;
    player->Initialize("New Game");
    levelState->playerRelatedData->playerCurrentHp = 5;
    auto* enemy = Enemy(4.5f);
    Touch(enemy->gameObject());
    ASSERT_TRUE(player->IsInvincible());
    EXPECT_EQ(haptics->requests.size(), 1u) << "the hit still shows";
    Touch(enemy->gameObject());
    EXPECT_FLOAT_EQ(Health(), 5.0f);
    // 178 frames are just short of the 180 that make three seconds; four more reach 182, just past
    // them. Testing both sides pins the duration.
    for (int i = 0; i < 3 * 60 - 2; ++i) runtime.Step(Frame);
    EXPECT_TRUE(player->IsInvincible());
    for (int i = 0; i < 4; ++i) runtime.Step(Frame);
    EXPECT_FALSE(player->IsInvincible());

    // The same hit now lands, 5 - 4.5 = 0.5, although it again leaves no more than 1.
    Touch(enemy->gameObject());
    EXPECT_FLOAT_EQ(Health(), 0.5f) << "the run has had its big-skill invincibility";
}

TEST_F(PlayerSystemTest, InTheFirstLiveChapterOneHitInThreeHurts) {
    liveChapter->response.currentLiveChapter = 0;
    player->Initialize("New Game");
    // A fixed seed gives the same sequence of draws on each run.
    platform::Random::InitState(28);
    // So small that even 600 landed hits would cost only 6 health, and the player cannot die
    // during the count.
    auto* enemy = Enemy(0.01f);
    const int hits = 600;
    for (int i = 0; i < hits; ++i) Touch(enemy->gameObject());
    // Turns the lost health back into a number of hits: 2 points lost would be 200 hits, the
    // expected third of 600.
    float hurting = (100.0f - Health()) / 0.01f;
    EXPECT_NEAR(hurting, hits / 3.0f, 40.0f);
    EXPECT_EQ(haptics->requests.size(), static_cast<size_t>(hits)) << "every hit shows";
}

// The layer of the touching object decides how a contact is treated, not the mere presence of an
// enemy component.
TEST_F(PlayerSystemTest, ContactsByLayer) {
    player->Initialize("New Game");
    // Has to exist before the stray contact further down, whose message it is to catch.
    GameLoggerCapture logged;

    Touch(Enemy(10, "SkyEnemies")->gameObject());
    EXPECT_FLOAT_EQ(Health(), 90.0f);
    Touch(Enemy(10, "Default")->gameObject());
    Touch(Enemy(10, "PlayerBullets")->gameObject());
    EXPECT_FLOAT_EQ(Health(), 90.0f) << "other layers do not hurt";

    auto* slash = Enemy(10, "BossSlash");
    auto* box = slash->gameObject()->AddComponent<platform::BoxCollider2D>();
    // The collider is passed along because the landed slash turns it into a trigger.
    Touch(slash->gameObject(), box);
    EXPECT_FLOAT_EQ(Health(), 80.0f);
    EXPECT_TRUE(box->isTrigger) << "a landed slash stops blocking";

    // An object on the projectile layer without either projectile component: its attack of 10 is
    // ignored and the contact is only logged.
    auto* stray = Enemy(10, "EnemyProjectiles");
    stray->gameObject()->name = "Stray";
    Touch(stray->gameObject());
    EXPECT_FLOAT_EQ(Health(), 80.0f);
    EXPECT_TRUE(logged.Contains("Stray doesn't have BaseBossProjectile or EnemyBossExplosion attached. Maybe bad layering"));
    // Two sounds for the sky enemy and the slash; the ignored contacts make none.
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"player_hit", "player_hit"}));
}

// Spikes come in through the trigger handler and subtract their own value although timed
// invincibility is running: 100, then 40, then -20.
TEST_F(PlayerSystemTest, SpikesHurtPastEveryRuleWithoutASound) {
    player->Initialize("New Game");
    player->EnableFtueInvincibility(false);
    Invincible(10);
    auto* spike = On<PigManSpike>("Enemies", "Spike");
    auto* collider = spike->gameObject()->AddComponent<platform::BoxCollider2D>();
    spike->SetDmgValue(60);
    player->OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 40.0f);
    EXPECT_TRUE(sounds->requests.empty());
    EXPECT_EQ(hud->deathScreens, 0);
    player->OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), -20.0f);
    EXPECT_EQ(hud->deathScreens, 1) << "a lethal spike starts the death";
    // The death has begun and health is below 0, so a third contact is turned away and does not
    // lead to -80.
    player->OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), -20.0f) << "a dead player takes no contacts";
}

TEST_F(PlayerSystemTest, ARangedShotHurtsWithItsEnemysAttackAndIsDespawned) {
    player->Initialize("New Game");
    auto* shooter = On<EnemyBehaviourRange>("Enemies", "Shooter");
    shooter->SetEnemyData(15, 10);
    auto* shot = On<EnemyProjectile>("EnemyProjectiles", "Shot");
    auto* collider = shot->gameObject()->AddComponent<platform::BoxCollider2D>();
    // Ties the shot to its shooter, whose attack of 15 is the damage: 100 - 15 = 85.
    shot->Inject(shooter, nullptr);
    player->OnPlayerTriggerEnter(collider);
    EXPECT_FLOAT_EQ(Health(), 85.0f);
    // A shot that has hit is switched off, so it cannot hurt a second time.
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_TRUE(shot->IsInactive());
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"player_hit"});

    // Never given a shooter, so there is no attack to take from health, yet the shot is put out of
    // action all the same.
    auto* orphan = On<EnemyProjectile>("EnemyProjectiles", "Orphan");
    player->OnPlayerTriggerEnter(orphan->gameObject()->AddComponent<platform::BoxCollider2D>());
    EXPECT_FLOAT_EQ(Health(), 85.0f) << "no enemy behind the shot";
    EXPECT_TRUE(orphan->IsInactive());
}
