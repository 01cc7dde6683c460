/*
 * Drives the player view through its calls and reads the outcome from renderers, transforms,
 * material values and tasks. The fixture builds a player with named sprites, so a test can tell
 * the shown frame from the sprite's name, and time passes through explicit runtime steps. Sprite
 * tests count in whole sprite frames, while flash, particle and death tests count single 0.02 s
 * steps. Cancellation tokens end cycles and waits, and the tests also check what stays on screen
 * afterwards.
 */
#include "Level/Scene/PlayerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::PlayerViewTest {

namespace {

using Sprites = std::vector<platform::ObjectRef<platform::Sprite>>;

// A view with body, hair, arm and head renderers, stepped at 0.02 s so that a sprite frame
// (0.08 s) takes four steps.
struct PlayerViewTest : ::testing::Test {
    platform::Runtime runtime;
    // Holds shared ownership of each sprite made, while the lists given to the view hold
    // references to them.
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    std::shared_ptr<platform::AnimatorController> animation = std::make_shared<platform::AnimatorController>();
    std::shared_ptr<platform::Material> barMaterial = std::make_shared<platform::Material>("Bar");
    platform::GameObject* player = platform::GameObject::Create("Player");
    PlayerView* view = nullptr;
    platform::CancellationTokenSource cycles;

    Sprites MakeSprites(const std::string& prefix, int count) {
        Sprites list;
        for (int i = 0; i < count; ++i) {
            sprites.push_back(std::make_shared<platform::Sprite>(prefix + std::to_string(i), platform::Rect{0, 0, 1, 1}));
            list.emplace_back(sprites.back());
        }
        return list;
    }

    platform::SpriteRenderer* Renderer(const char* name) {
        auto* child = platform::GameObject::Create(name);
        child->transform()->SetParent(player->transform(), false);
        return child->AddComponent<platform::SpriteRenderer>();
    }

    PlayerViewTest() {
        // The player is inactive while the view is added and filled in, and is switched on as the
        // last step, so activation finds the references in place.
        player->SetActive(false);
        view = player->AddComponent<PlayerView>();
        // Standing lists have 7 entries and running lists 8, so a wrap after the wrong number of
        // frames shows. The arm pivots differ in x, 0.1 standing and 0.3 running, which tells the
        // two lists apart.
        view->_baseCharacterSprites = MakeSprites("body", 7);
        view->_baseCharacterSpritesForRunning = MakeSprites("bodyRun", 8);
        view->_hairSprites = MakeSprites("hair", 7);
        view->_hairSpritesForRunning = MakeSprites("hairRun", 8);
        view->_armPivotPoints = std::vector<platform::Vector2>(7, {0.1f, 0.2f});
        view->_armPivotPointsForRunning = std::vector<platform::Vector2>(8, {0.3f, 0.4f});
        view->_baseCharacterSpriteRenderer = Renderer("Body");
        view->_hairSpriteRenderer = Renderer("Hair");
        view->_armSpriteRenderer = Renderer("Arm");
        view->_headSR = Renderer("Head");
        view->_headSR->gameObject()->SetActive(false);
        auto* pivot = platform::GameObject::Create("ArmPivot");
        pivot->transform()->SetParent(player->transform(), false);
        view->_armPivot = pivot->transform();
        view->_healthBarMaterial = barMaterial;
        platform::AnimatorParameterData speed;
        speed.name = "Speed";
        speed.type = platform::AnimatorParameterType::Float;
        animation->parameters = {speed};
        auto* animator = player->AddComponent<platform::Animator>();
        animator->SetController(animation.get());
        view->_animator = animator;
        player->SetActive(true);
    }

    std::string Body() const { return view->_baseCharacterSpriteRenderer->sprite->name; }
    std::string Head() const { return view->_headSR->sprite->name; }
    // Counts in sprite frames: each is four steps of 0.02 s, so Frames(2) advances 0.16 s.
    void Frames(int frames) {
        for (int i = 0; i < frames * 4; ++i) runtime.Step(0.02);
    }
    float Flash() const { return barMaterial->GetFloat(PlayerView::DamageAmountProperty()); }
};

}  // namespace

TEST_F(PlayerViewTest, SpritesCycleEveryFrameTimeAndRestartOnASwitch) {
    // One head list serves both cycles: indices 0 to 6 go with standing and 7 to 14 with running,
    // which is why 7 + 8 = 15 sprites are made.
    auto head = MakeSprites("head", 15);
    view->StartSpriteCycleAnimation({{GearType::Headwear, head}}, cycles.Token());
    EXPECT_TRUE(view->_headSR->gameObject()->activeSelf());
    EXPECT_EQ(Body(), "body0");
    EXPECT_EQ(Head(), "head0");
    Frames(1);
    EXPECT_EQ(Body(), "body1");
    Frames(6);
    EXPECT_EQ(Body(), "body0") << "standing wraps after 7 frames";
    EXPECT_EQ(Head(), "head0");
    // Leaves the standing cycle at frame 2, so the running cycle's start at 0 after the switch is
    // a restart and not a carried-over index.
    Frames(2);
    view->SetAnimatorSpeedParam(1.0f);
    Frames(1);
    EXPECT_EQ(Body(), "bodyRun0");
    EXPECT_EQ(Head(), "head7");
    EXPECT_FLOAT_EQ(view->_armPivot->localPosition().x, 0.3f);
    Frames(8);
    EXPECT_EQ(Body(), "bodyRun0") << "running wraps after 8 frames";
    EXPECT_EQ(Head(), "head7");
    // Running frame 3 is head 7 + 3 = 10. That sprite must still be shown after the cancel, as the
    // cycle stops where it is.
    Frames(3);
    EXPECT_EQ(Head(), "head10");

    cycles.Cancel();
    Frames(2);
    EXPECT_EQ(Head(), "head10");
}

TEST_F(PlayerViewTest, TheLevelsEndStopsTheSpriteCyclesWithoutAnError) {
    platform::LogCapture log;
    view->StartSpriteCycleAnimation({{GearType::Headwear, MakeSprites("head", 15)}}, cycles.Token());
    Frames(2);
    cycles.Cancel();
    Frames(2);
    EXPECT_EQ(Body(), "body2");
    EXPECT_EQ(log.Count(platform::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

TEST_F(PlayerViewTest, RunningStartsAboveTheThreshold) {
    view->SetAnimatorSpeedParam(0.01f);
    EXPECT_FALSE(view->IsRunning());
    EXPECT_FLOAT_EQ(view->_animator->GetFloat("Speed"), 0.01f);
    view->SetAnimatorSpeedParam(0.0101f);
    EXPECT_TRUE(view->IsRunning());
}

TEST_F(PlayerViewTest, HealthFractionIsZeroWithoutAMaximum) {
    view->UpdateHealthBar(50, 200);
    EXPECT_FLOAT_EQ(barMaterial->GetFloat(PlayerView::HealAmountProperty()), 0.25f);
    view->UpdateHealthBar(50, 0);
    EXPECT_EQ(barMaterial->GetFloat(PlayerView::HealAmountProperty()), 0.0f);
}

TEST_F(PlayerViewTest, ASecondHitRestartsTheFlash) {
    view->DoPlayerHitVisual();
    // Five steps bring the flash 0.1 s in, far enough for a value above 0 to compare the restart
    // with.
    for (int i = 0; i < 5; ++i) runtime.Step(0.02);
    float before = Flash();
    EXPECT_GT(before, 0.0f);
    view->DoPlayerHitVisual();
    EXPECT_LT(Flash(), before) << "the new flash starts from the beginning";
    // The full 0.5 s from the second hit, then back to 0.
    int steps = 0;
    // Needs a flash above 0 right after the second hit, as a zero would end the loop with no steps
    // counted. A full 0.5 s is 25 steps, with one either way allowed, and the cap of 100 keeps a
    // flash that never ends from hanging the test.
    while (Flash() != 0.0f && steps < 100) {
        runtime.Step(0.02);
        ++steps;
    }
    EXPECT_GE(steps, 24);
    EXPECT_LE(steps, 26);
    EXPECT_EQ(Flash(), 0.0f);
}

TEST_F(PlayerViewTest, TimedParticleOfNoDurationPlaysAndHidesAtOnce) {
    auto* particleObject = platform::GameObject::Create("Buff");
    particleObject->SetActive(false);
    auto* particle = particleObject->AddComponent<platform::ParticleSystem>();
    particle->main.loop = false;
    view->_armorBuffParticle = particle;
    // With a duration of 0 the task is complete on return, with no step run. The loop flag was set
    // to false above to show that the call turns it on.
    auto task = view->PlayArmorBuffParticle(0, {});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(particle->main.loop);
    EXPECT_FALSE(particleObject->activeSelf());
    EXPECT_TRUE(particle->isStopped());

    // A view without this particle returns a finished task, so callers may await it either way.
    view->_speedBuffParticle = nullptr;
    EXPECT_TRUE(view->PlaySpeedBuffParticle(1, {}).IsCompleted());
}

TEST_F(PlayerViewTest, TimedParticleStaysUntilItsDurationAndACancelLeavesItLooping) {
    auto* particleObject = platform::GameObject::Create("Buff");
    auto* particle = particleObject->AddComponent<platform::ParticleSystem>();
    auto task = view->PlayTimedParticle(particle, 0.1f, {});
    EXPECT_TRUE(particle->isPlaying());
    runtime.RunUntil([&] { return task.IsCompleted(); }, 20, 0.02);
    EXPECT_FALSE(particleObject->activeSelf());

    platform::CancellationTokenSource source;
    auto cancelled = view->PlayTimedParticle(particle, 5.0f, source.Token());
    source.Cancel();
    runtime.Step(0.02);
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Canceled);
    // Hiding belongs to the normal end of the wait: after a cancel the object stays active.
    EXPECT_TRUE(particleObject->activeSelf());
    EXPECT_TRUE(particle->main.loop);
}

TEST_F(PlayerViewTest, DeathHidesTheCharacterForItsVisualAndReviveBringsItBack) {
    auto death = view->DoDeathVisual({});
    EXPECT_FALSE(view->_baseCharacterSpriteRenderer->enabled());
    EXPECT_FALSE(view->_armSpriteRenderer->enabled());
    // 171 steps are 3.42 s and must not be enough, while three more, 3.48 s in all, must be; this
    // pins the length of the visual to that gap.
    EXPECT_FALSE(runtime.RunUntil([&] { return death.IsCompleted(); }, 171, 0.02));
    EXPECT_TRUE(runtime.RunUntil([&] { return death.IsCompleted(); }, 3, 0.02));
    view->ResetPlayerCharacterAfterRevive();
    EXPECT_TRUE(view->_baseCharacterSpriteRenderer->enabled());
    EXPECT_TRUE(view->_hairSpriteRenderer->enabled());
}

TEST_F(PlayerViewTest, ArmMirrorsOnlyInItsDeadZone) {
    view->UpdateDirectionArm(30, true);
    EXPECT_EQ(view->_armPivot->localScale().x, -1.0f);
    EXPECT_NEAR(view->_armPivot->localEulerAngles().z, 30.0f, 1e-3);
    // This call turns the arm without touching the mirroring, so the -1 set before survives; the
    // next UpdateDirectionArm with false sets it back to 1.
    view->UpdateDirectionArrowAndArm(60);
    EXPECT_EQ(view->_armPivot->localScale().x, -1.0f);
    EXPECT_NEAR(view->_armPivot->localEulerAngles().z, 60.0f, 1e-3);
    view->UpdateDirectionArm(30, false);
    EXPECT_EQ(view->_armPivot->localScale().x, 1.0f);
}

TEST_F(PlayerViewTest, MissingReferencesFailWithTheirMessages) {
    try {
        view->GetPlayerController();
        FAIL();
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "[PlayerView]: You have forgotten to reference PlayerController");
    }
    try {
        view->GetSweepComponent();
        FAIL();
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "[PlayerView]: You have forgotten to reference PlayerSweepComponent");
    }
}

}  // namespace quorvex::tests::PlayerViewTest
