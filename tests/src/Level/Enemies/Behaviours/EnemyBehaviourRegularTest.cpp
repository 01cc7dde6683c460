/*
 * Drives regular and melee enemies through walking, attacking, pausing and dying in a simulated
 * world, and checks what they report through its recorded callbacks. Tests move the player or call
 * damage and status effects directly, then step frames so the state machine can react. Several
 * deliberately overlap two things, such as a stun and a death or a freeze and an attack, because
 * the outcome then depends on which one takes precedence. Status effects return tasks, and an
 * effect that is refused returns one that is already completed.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/Body2D.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"

#include "Level/Scene/PlayerController.h"

#include "../EnemyWorld.h"

using namespace enemy_test;
namespace quorvex::tests::EnemyBehaviourRegularTest {

using RegularState = EnemyBehaviourRegular::State;

namespace {

class EnemyBehaviourRegularTest : public ::testing::Test {
protected:
    void PlayerAt(Vector3 at) { world.player->transform()->SetPosition(at); }
    // Reads the attack timeline rather than the state, so a test can tell an enemy that is in the
    // attacking state from one whose attack is actually playing.
    static bool Attacking(EnemyBehaviourRegular* enemy) {
        return platform::PlayableDirector::IsPlaying(enemy->_playableDirector);
    }

    EnemyWorld world;
};

TEST_F(EnemyBehaviourRegularTest, AttackRectangleIsInclusiveAndNotANumberIsOutside) {
    struct Case {
        Vector3 player;
        bool inside;
    };
    // Every ordered comparison with NaN is false, so a range check written as "reject when beyond
    // the edge" would let it in. The case demands that such a position counts as outside.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* enemy = world.Regular({0, 0, 0});
    for (const Case c : {Case{{0.5f, 0.5f, 0}, true}, Case{{-0.5f, -0.5f, 0}, true}, Case{{0.51f, 0, 0}, false},
                         Case{{0, -0.51f, 0}, false}, Case{{nan, 0, 0}, false}}) {
        // Each case starts from walking again; otherwise an attack begun by the previous case
        // would hide a wrong answer in this one.
        enemy->SetWalkingState();
        enemy->OnEnemyTrigger(c.player);
        EXPECT_EQ(enemy->GetCurrentState(), c.inside ? RegularState::Attacking : RegularState::Walking)
            << c.player.x << ", " << c.player.y;
    }
}

TEST_F(EnemyBehaviourRegularTest, AnAttackInProgressFinishesBeforeWalkingResumes) {
    PlayerAt({0.3f, 0, 0});
    // Speed 0 keeps the enemy at the origin, so only the player's moves decide whether the attack
    // rectangle is occupied.
    auto* enemy = world.Regular({0, 0, 0}, 100, 0);
    world.Frames(2);
    ASSERT_EQ(enemy->GetCurrentState(), RegularState::Attacking);
    ASSERT_TRUE(Attacking(enemy));

    PlayerAt({5, 0, 0});
    // Two frames and 0.3 s are less than the 0.5 s attack, so the player has left while the
    // timeline still has time to run.
    world.Seconds(0.3);
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Attacking) << "the timeline is still playing";
    world.RunUntilState(enemy, RegularState::Walking, 60);
    EXPECT_FALSE(Attacking(enemy));
    EXPECT_GE(world.runtime.time(), 0.5f) << "not before the attack's 0.5 s ended";
}

TEST_F(EnemyBehaviourRegularTest, FreezeHoldsAWalkerButNotAnAttacker) {
    auto* walker = world.Regular({0, 0, 0});
    world.Seconds(0.3);
    ASSERT_TRUE(walker->_spriteAnimationComponent.Get()->IsPlaying());
    world.freeze.Freeze();
    // One frame passes under the freeze before the position is taken, so the comparison below
    // covers frozen time only.
    world.Frames(1);
    const Vector3 at = walker->GetPosition();
    world.Seconds(0.5);
    EXPECT_FALSE(walker->_spriteAnimationComponent.Get()->IsPlaying()) << "the walk animation stops";
    EXPECT_EQ(walker->GetPosition().x, at.x);

    PlayerAt({walker->GetPosition().x + 0.2f, 0, 0});
    world.Seconds(0.2);
    EXPECT_EQ(walker->GetCurrentState(), RegularState::Attacking);
    EXPECT_TRUE(Attacking(walker));
    // Together with the 0.2 s above this exceeds one 0.5 s attack, so a timeline that is still
    // playing must have been started again.
    world.Seconds(0.6);
    EXPECT_TRUE(Attacking(walker)) << "the attack repeats while the player stays inside, frozen or not";

    world.freeze.Unfreeze();
    PlayerAt({10, 0, 0});
    // Leaves room for the running attack to finish, which it must do before the walk and its
    // animation can resume.
    world.Seconds(1.0);
    EXPECT_EQ(walker->GetCurrentState(), RegularState::Walking);
    EXPECT_TRUE(walker->_spriteAnimationComponent.Get()->IsPlaying()) << "restarted after its random delay";
    EXPECT_GT(walker->GetPosition().x, at.x + 0.1f);
}

// The attack timeline's lunge is not simulated, so a melee strike moves the solid collider onto the
// player for the first half of each attack: a player standing in the attack rectangle, out of
// reach of the resting collider, is touched once per attack. A ranged enemy does not lunge.
TEST_F(EnemyBehaviourRegularTest, EachMeleeStrikeTouchesThePlayerOnceAndTheColliderComesBack) {
    PlayerAt({0.45f, 0.1f, 0});
    // The player needs a body and a solid box for the contacts to reach its collision event.
    // Without frozen rotation, a push could also turn the box and change its reach.
    world.player->AddComponent<platform::Body2D>()->freezeRotation = true;
    world.player->AddComponent<platform::BoxCollider2D>()->size = {0.2f, 0.2f};
    int touches = 0;
    // Counts only contacts with an object named "Enemy", and counts entries rather than frames of
    // contact, so one strike that stays in touch adds 1.
    auto subscription = world.player->AddComponent<PlayerController>()->OnPlayerCollisionEnter.Subscribe(
        [&](const platform::Collision& collision) { touches += collision.gameObject->name == "Enemy" ? 1 : 0; });
    auto* enemy = world.Regular<EnemyBehaviourMelee>({0, 0, 0}, 100, 0);
    enemy->_boxCollider2D.Get()->isTrigger = false;
    // A resting offset other than zero lets the checks below distinguish a collider put back where
    // it was from one simply set to zero.
    enemy->_boxCollider2D.Get()->offset = {0.05f, 0.0f};
    world.Frames(2);
    ASSERT_EQ(enemy->GetCurrentState(), RegularState::Attacking);
    ASSERT_TRUE(enemy->IsStriking());
    constexpr float reach = EnemyBehaviourMelee::LungeReach;
    EXPECT_NEAR(enemy->_boxCollider2D.Get()->offset.x, 0.05f + 0.45f * reach, 1e-4f) << "toward the player, from its resting offset";
    EXPECT_NEAR(enemy->_boxCollider2D.Get()->offset.y, 0.1f * reach, 1e-4f);
    EXPECT_LT(reach, 1.0f) << "short of the player's centre, so the contact pushes it away";
    // Half of the 0.5 s attack is 0.25 s, so after this wait the first strike is over and its
    // second half is running.
    world.Seconds(0.3);
    EXPECT_FALSE(enemy->IsStriking()) << "the second half of the attack rests";
    EXPECT_FLOAT_EQ(enemy->_boxCollider2D.Get()->offset.x, 0.05f);
    EXPECT_EQ(touches, 1);
    for (int attack = 2; attack <= 3; ++attack) {
        PlayerAt({0.45f, 0.1f, 0});  // back where the last strike pushed it from
        // Waiting for the strike to begin and then to end makes each round span one whole strike,
        // whatever frame it starts on. The count can then be compared with the attack number.
        ASSERT_TRUE(world.RunUntilPredicate([&] { return enemy->IsStriking(); }, 40));
        ASSERT_TRUE(world.RunUntilPredicate([&] { return !enemy->IsStriking(); }, 40));
        EXPECT_EQ(touches, attack) << "one touch per attack";
    }

    enemy->DealEnemyDamage(200, false, false, {});
    world.Frames(1);
    EXPECT_FALSE(enemy->IsStriking());
    EXPECT_FLOAT_EQ(enemy->_boxCollider2D.Get()->offset.x, 0.05f) << "a death in mid-strike puts it back";

    PlayerAt({0.45f, 0.1f, 0});
    auto* ranged = world.Regular<EnemyBehaviourRegular>({0.2f, 0, 0}, 100, 0);
    // The resting offset is read before any frame runs, so a lunge during the first frames would
    // show as a difference.
    const platform::Vector2 rest = ranged->_boxCollider2D.Get()->offset;
    world.Frames(3);
    ASSERT_EQ(ranged->GetCurrentState(), RegularState::Attacking);
    EXPECT_EQ(ranged->_boxCollider2D.Get()->offset.x, rest.x) << "only melee enemies lunge";
}

TEST_F(EnemyBehaviourRegularTest, KillingHitDuringAnAttackDiesNextFrameAndIgnoresFurtherHits) {
    PlayerAt({0.3f, 0, 0});
    auto* enemy = world.Regular({0, 0, 0}, 10, 0);
    enemy->SetEnemyIndex(4);
    world.Frames(2);
    ASSERT_TRUE(Attacking(enemy));
    enemy->DealEnemyDamage(15, false, false, {});
    // The state changes inside the damage call itself, while the loot and the removal are checked
    // a frame later. That gap is where a second hit could otherwise start a second death.
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Dying);
    enemy->DealEnemyDamage(3, false, false, {});
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"15"})) << "no number on a dying enemy";
    world.Frames(1);
    EXPECT_EQ(world.calls.loots, 1) << "without waiting for the attack timeline";
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{4}));
    // The extra second outlasts the attack that was playing at the kill, so its end has the chance
    // to trigger another loot or removal and must not.
    world.Seconds(1);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

TEST_F(EnemyBehaviourRegularTest, AbductionDeathDiesOnceAndRemovesTheIndexOfItsLife) {
    auto* enemy = world.Regular({0, 0, 0}, 10);
    auto* visuals = platform::GameObject::Create("Visuals");
    visuals->transform()->SetParent(enemy->transform(), false);
    // The abduction moves this child rather than the enemy's own transform, which is why its local
    // height is what the test measures below.
    enemy->_baseTransform = visuals->transform();
    enemy->_xAbductionCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    enemy->_yAbductionCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    enemy->SetEnemyDeathAnimation(EnemyDeathAnimation::Abduction);
    enemy->SetEnemyIndex(7);
    world.Frames(1);
    enemy->DealEnemyDamage(20, false, false, {});
    world.Seconds(0.5);
    // Loot is handed out as the death begins, but the removal waits until the abduction has ended,
    // so the two counts differ in between.
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_TRUE(world.calls.removals.empty()) << "the abduction still runs";
    EXPECT_GT(visuals->transform()->localPosition().y, 0.2f);
    // The index changes while the enemy is still dying. The removal must name 7, the index held
    // when the death started; reporting 8 would remove whichever enemy owns that number next.
    enemy->SetEnemyIndex(8);
    world.Seconds(1);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{7}));
}

TEST_F(EnemyBehaviourRegularTest, DeathParticlesEndingDoNotStartASecondDeath) {
    auto* enemy = world.Regular({0, 0, 0}, 10);
    auto* effect = platform::GameObject::Create("Death");
    effect->transform()->SetParent(enemy->transform(), false);
    auto* particles = effect->AddComponent<platform::ParticleSystem>();
    particles->main.playOnCreate = false;
    particles->main.loop = false;
    particles->main.duration = 0.3f;
    particles->main.startLifetime = 0.1f;
    // It began playing as it was made, before the settings above.
    particles->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
    enemy->_deathParticleSystem = particles;
    world.Frames(1);
    enemy->DealEnemyDamage(20, false, false, {});
    // Two frames are enough for the death to start and give loot, yet far short of the 0.3 s for
    // which the effect emits.
    world.Frames(2);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_TRUE(particles->isPlaying());
    // The effect lasts about 0.4 s, counting emission and particle lifetime, so this wait passes
    // its end and whatever the enemy does in response to it.
    world.Seconds(2);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals.size(), 1u) << "one removal: the kill is counted once";
}

TEST_F(EnemyBehaviourRegularTest, AnEnemyKilledWhileStunnedDiesWhenTheStunEndsAndADyingOneIsNotStunned) {
    auto* enemy = world.Regular({0, 0, 0}, 10);
    enemy->SetEnemyIndex(3);
    world.Frames(1);
    auto stun = enemy->DoEnemyStun(1, {});
    world.Frames(1);
    ASSERT_EQ(enemy->GetCurrentState(), RegularState::Paused);
    // The killing hit lands while the enemy is paused. The end of the stun must therefore look at
    // the enemy's health instead of sending it back to walking.
    enemy->DealEnemyDamage(20, false, false, {});
    world.Seconds(1.5);
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Dying) << "a dead enemy never walks again";
    world.Seconds(1);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{3}));

    auto* dying = world.Regular({0, 3, 0}, 10);
    world.Frames(1);
    dying->DealEnemyDamage(20, false, false, {});
    auto late = dying->DoEnemyStun(1, {});
    // A refused stun completes at once, so a caller waiting on it is not held for the second it
    // asked for.
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(dying->GetCurrentState(), RegularState::Dying);
}

TEST_F(EnemyBehaviourRegularTest, ReusedEnemyWalksAgainWithNothingOfItsLastLife) {
    auto* enemy = world.Regular({0, 0, 0}, 100);
    world.Frames(1);
    platform::AnimationCurve push{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    auto stun = enemy->DoEnemyStun(5, {});
    auto dot = enemy->DealDamageOverTime(1, 0.5f, 10, false, {});
    // After 1 s about 4 s of stun and 9 s of damage over time remain, so both are still running
    // when the enemy is put away.
    world.Seconds(1);
    ASSERT_EQ(enemy->GetCurrentState(), RegularState::Paused);

    enemy->gameObject()->SetActive(false);
    enemy->ResetForReuse(ElementType::Acid);
    enemy->SetEnemyData(10, 50);
    enemy->SetEnemySpeed(1);
    // Reset, new data and initialization all come while the object is inactive; it is activated
    // last, so its first frame already belongs to the new life.
    world.Initialize(enemy);
    enemy->gameObject()->SetActive(true);
    const size_t numbers = world.calls.texts.size();
    // Six seconds go past the time the old stun would have ended and would hold many ticks of the
    // old damage, so anything left over would show in the state, the texts or the health.
    world.Seconds(6);
    EXPECT_EQ(enemy->GetCurrentState(), RegularState::Walking);
    EXPECT_EQ(world.calls.texts.size(), numbers) << "the old damage over time ended with its life";
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 50.0f);
    EXPECT_FLOAT_EQ(enemy->GetBaseSpeed(), 1.0f);
}

TEST_F(EnemyBehaviourRegularTest, SwitchKeepsTheOldBehaviourAndTheObject) {
    auto* object = platform::GameObject::Create("Two");
    auto* oldOne = object->AddComponent<EnemyBehaviourMelee>();
    auto* newOne = object->AddComponent<EnemyBehaviourRegular>();
    // Both behaviours start disabled and the switch enables the one it keeps, so two behaviours
    // never run on the same object.
    oldOne->SetEnabled(false);
    newOne->SetEnabled(false);
    auto* sw = object->AddComponent<EnemyBehaviourSwitch>();
    sw->_oldBehaviour = oldOne;
    sw->_newBehaviour = newOne;
    const platform::ObjectRef<EnemyBehaviourRegular> discarded(newOne);
    EXPECT_EQ(sw->SwitchBehaviour(true), oldOne);
    // The discarded component is checked after a frame has passed; it is gone by then, while the
    // object that carried it lives on.
    world.Frames(1);
    EXPECT_TRUE(oldOne->enabled());
    EXPECT_TRUE(discarded.IsNull());
    EXPECT_FALSE(object->IsDestroyed());
    // The melee behaviour is also a regular one, so a lookup by the base type could have found
    // either component before the switch and now finds the kept one.
    EXPECT_EQ(object->GetComponent<EnemyBehaviourRegular>(), oldOne);
}

class StatusEffectsTest : public EnemyBehaviourRegularTest {};

// Ticks fall at 0, 1 and 2 gameplay seconds. The freeze begins at 0.5 s and lasts 2 s, so the last
// two move to 3 and 4 s on the world clock. Three ticks of 10 take the health from 100 to 70.
TEST_F(StatusEffectsTest, DamageOverTimeTicksOnGameplaySecondsAndAFreezeHoldsEverything) {
    auto* enemy = world.Regular({0, 0, 0}, 100, 1);
    world.Frames(1);
    const float start = world.runtime.time();
    auto dot = enemy->DealDamageOverTime(10, 1, 3, false, {});
    world.Seconds(0.5);
    world.freeze.Freeze();
    const Vector3 at = enemy->GetPosition();
    world.Seconds(2.0);
    EXPECT_EQ(enemy->GetPosition(), at) << "no movement while frozen";
    world.freeze.Unfreeze();
    world.Seconds(3.0);

    ASSERT_EQ(world.calls.textTimes.size(), 3u);
    // A tick can only land on a frame, so it may be up to one frame off; the extra hundredth
    // absorbs float rounding.
    const float frame = static_cast<float>(EnemyWorld::Dt) * 1.01f;
    EXPECT_NEAR(world.calls.textTimes[0] - start, 0.0f, frame);
    EXPECT_NEAR(world.calls.textTimes[1] - start, 3.0f, frame);
    EXPECT_NEAR(world.calls.textTimes[2] - start, 4.0f, frame);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 70.0f);
}

// The first tick comes at once, so a span of 2.5 with a delay of 1 ticks at 0, 1 and 2, which
// makes 3, and a span of 0.5 still ticks once.
TEST_F(StatusEffectsTest, TicksAreTheSpanDividedByTheDelayRoundedUp) {
    struct Case {
        float span;
        size_t ticks;
    };
    for (const Case c : {Case{3.0f, 3}, Case{2.5f, 3}, Case{0.5f, 1}}) {
        world.calls.texts.clear();
        auto* enemy = world.Regular({0, 0, 0}, 100, 0);
        world.Frames(1);
        auto dot = enemy->DealDamageOverTime(1, 1, c.span, false, {});
        world.Seconds(4);
        EXPECT_EQ(world.calls.texts.size(), c.ticks) << "span " << c.span;
        // Destroying the enemy right away keeps it from adding texts to the next case's count.
        platform::Object::DestroyNow(enemy->gameObject());
    }
}

TEST_F(StatusEffectsTest, SlowdownStopsAtThePercentageAndSpeedUpRestores) {
    auto* enemy = world.Regular({0, 0, 0}, 100, 2);
    world.Frames(1);
    SlowdownData data;
    // The curve falls all the way to 0, so settling at 1.4 shows that the slowdown is cut off at
    // its percentage: 2 × (1 − 0.3) = 1.4.
    data.slowDownSpeedCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    data.slowDownDuration = 1;
    data.speedUpSpeedCurve = platform::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    data.speedUpDuration = 0.5f;
    auto slow = enemy->DoEnemySlowdown(0.3f, {}, data);
    world.Seconds(0.2);
    EXPECT_GT(enemy->GetBaseSpeed(), 1.4f);
    world.Seconds(1.5);
    EXPECT_NEAR(enemy->GetBaseSpeed(), 1.4f, 1e-5f) << "70 % of the starting speed";

    auto up = enemy->UndoEnemySlowdown({}, data);
    world.Seconds(1);
    EXPECT_FLOAT_EQ(enemy->GetBaseSpeed(), 2.0f);
}

// Whichever effect starts first wins and the other is refused, not queued. Each enemy gets both
// calls in opposite order before another frame runs, so the refusal has to happen in the call
// itself.
TEST_F(StatusEffectsTest, StunAndPushBackExcludeEachOther) {
    platform::AnimationCurve push{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    auto* stunned = world.Regular({0, 0, 0}, 100, 1);
    auto* pushed = world.Regular({0, 3, 0}, 100, 1);
    world.Frames(1);

    auto stun = stunned->DoEnemyStun(1, {});
    auto ignoredPush = stunned->DoEnemyPushBack(push, 2, 0.5f, {-1, 0, 0}, {});
    // Depth ordering has set z to y: the origin stands level with the enemy.
    auto pushing = pushed->DoEnemyPushBack(push, 2, 0.5f, {-1, 3, 3}, {});
    auto ignoredStun = pushed->DoEnemyStun(3, {});
    EXPECT_TRUE(ignoredPush.IsCompleted());
    EXPECT_TRUE(ignoredStun.IsCompleted());
    world.Seconds(0.3);
    EXPECT_EQ(stunned->GetPosition().x, 0.0f) << "the push was refused while stunned";
    // The pushed enemy leaves its usual layer for the length of the push and must get it back
    // afterwards, as checked further down.
    EXPECT_EQ(pushed->gameObject()->layer(), platform::LayerMask::NameToLayer("Default"));
    world.Seconds(0.4);
    // Pushed 2 units, then a few frames of walking on at speed 1.
    EXPECT_GE(pushed->GetPosition().x, 2.0f);
    // The push ends at 0.5 s of the 0.7 s that have passed, leaving about 0.2 s of walking at
    // speed 1, hence the bound of 2.25.
    EXPECT_LT(pushed->GetPosition().x, 2.25f);
    EXPECT_EQ(pushed->GetCurrentState(), RegularState::Walking) << "the stun was refused while pushed";
    EXPECT_EQ(pushed->gameObject()->layer(), platform::LayerMask::NameToLayer("Enemies"));
    EXPECT_EQ(stunned->GetCurrentState(), RegularState::Paused);
    // This brings the total to 1.2 s, past the 1 s stun, so the enemy is free to walk again.
    world.Seconds(0.5);
    EXPECT_EQ(stunned->GetCurrentState(), RegularState::Walking);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourRegularTest
