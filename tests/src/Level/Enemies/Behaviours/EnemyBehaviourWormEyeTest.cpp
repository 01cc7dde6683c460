/*
 * Follows a worm through its life: it appears, hides and blinks, is found by a player who comes
 * close, attacks first in place and then at the player, and dies. Equal minimum and maximum
 * intervals fix the timing, so the tests can step to known points between the short animations.
 * Damage counts once the worm has been found, which is why the tests bring the player near before
 * they hit it.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourWormEye.h"

#include <gtest/gtest.h>

#include "../EnemyWorld.h"

using namespace enemy_test;
namespace quorvex::tests::EnemyBehaviourWormEyeTest {

using WormEyeState = EnemyBehaviourWormEye::State;

namespace {

class EnemyBehaviourWormEyeTest : public ::testing::Test {
protected:
    EnemyBehaviourWormEye* Worm() {
        world.configuration->detectionRadius = 2;
        // Hidden, the worm repeats 0.3 s of waiting and 0.2 s of blinking, so a blink is due about
        // every half second.
        world.configuration->minBlinkInterval = world.configuration->maxBlinkInterval = 0.3f;
        world.configuration->minPhase2AttackInterval = world.configuration->maxPhase2AttackInterval = 0.5f;
        auto* object = platform::GameObject::Create("Worm");
        auto* worm = object->AddComponent<EnemyBehaviourWormEye>();
        worm->_playableDirector = object->AddComponent<platform::PlayableDirector>();
        // The elements share the same three timelines, so Playing() also works for a worm reused
        // with another element.
        for (ElementType element : {ElementType::Plant, ElementType::Electricity, ElementType::Acid, ElementType::Fire}) {
            worm->_eyeAppearAnimation.Set(element, appear);
            worm->_eyeBlinkAnimation.Set(element, blink);
            worm->_attackAnimation.Set(element, attack);
        }
        worm->SetEnemyData(10, 20);
        worm->SetEnemyIndex(9);
        world.Initialize(worm);
        return worm;
    }
    bool Playing(EnemyBehaviourWormEye* worm, const std::shared_ptr<platform::TimelineAsset>& asset) {
        auto* director = worm->_playableDirector.Get();
        // The asset alone is not enough, as a director can keep it after playback has ended.
        return director->playableAsset() == asset.get() && director->IsPlaying();
    }

    EnemyWorld world;
    std::shared_ptr<platform::TimelineAsset> appear = std::make_shared<platform::TimelineAsset>("appear", 0.2);
    std::shared_ptr<platform::TimelineAsset> blink = std::make_shared<platform::TimelineAsset>("blink", 0.2);
    std::shared_ptr<platform::TimelineAsset> attack = std::make_shared<platform::TimelineAsset>("attack", 0.3);
};

TEST_F(EnemyBehaviourWormEyeTest, StaysHiddenAndUntouchableWhileThePlayerKeepsAway) {
    auto* worm = Worm();
    world.Seconds(3);
    EXPECT_EQ(worm->GetState(), WormEyeState::Phase1Hidden);
    EXPECT_TRUE(worm->IsInvincible());
    EXPECT_FALSE(worm->IsTargetableByAutoAim());
    worm->DealEnemyDamage(50, false, false, {});
    // A hit of 50 would kill a worm with 20 health, so the unchanged value shows that the whole
    // hit was ignored.
    EXPECT_FLOAT_EQ(worm->CurrentHealth(), 20.0f);
    world.RunUntilPredicate([&] { return Playing(worm, blink); }, 60);
    EXPECT_TRUE(Playing(worm, blink)) << "it blinks";
}

TEST_F(EnemyBehaviourWormEyeTest, DetectedAfterABlinkThenAttacksInPlaceAndLaterAtThePlayer) {
    auto* worm = Worm();
    world.Seconds(0.3);
    ASSERT_TRUE(world.RunUntilPredicate([&] { return Playing(worm, blink); }, 60));
    // Now 1 unit away, inside the detection radius of 2. The 0.15 s that follow end before the 0.2
    // s blink does, so detection must still be pending.
    world.player->transform()->SetPosition({1, 0, 0});
    world.Seconds(0.15);
    EXPECT_FALSE(worm->HasPlayerEnteredRadius()) << "not during the blink";
    ASSERT_TRUE(world.RunUntilPredicate([&] { return !worm->IsPlayingAnimation(); }, 60));
    world.Frames(1);
    EXPECT_TRUE(worm->HasPlayerEnteredRadius());
    EXPECT_EQ(worm->GetState(), WormEyeState::Attacking);
    EXPECT_FALSE(worm->IsInvincible());
    EXPECT_TRUE(worm->IsTargetableByAutoAim());
    EXPECT_EQ(worm->GetPosition().x, 0.0f) << "the first attack is in place";

    // Outlasts the 0.3 s attack and leaves the worm in the pause before its next one.
    world.Seconds(0.4);
    ASSERT_EQ(worm->GetState(), WormEyeState::Phase2Active);
    world.player->transform()->SetPosition({1.5f, -1, 0});
    // The pause is 0.5 s, so the next attack has begun by now, at the place the player moved to.
    world.Seconds(0.6);
    EXPECT_NEAR(worm->GetPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(worm->GetPosition().y, -1.0f, 1e-5f);

    worm->DealEnemyDamage(50, false, false, {});
    world.Seconds(2);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{9}));
    EXPECT_EQ(worm->GetState(), WormEyeState::Dying);
}

TEST_F(EnemyBehaviourWormEyeTest, ReusedWormSurfacesAgain) {
    world.player->transform()->SetPosition({1, 0, 0});
    auto* worm = Worm();
    // Covers the 0.2 s of appearing and one cycle of 0.5 s, so the worm has been found and the
    // killing blow counts.
    world.Seconds(1);
    worm->DealEnemyDamage(50, false, false, {});
    world.Seconds(1);
    ASSERT_EQ(world.calls.removals.size(), 1u);

    // Moved far away first, so that the new life must pass through appearing and hiding without
    // being found at once.
    world.player->transform()->SetPosition({8, 0, 0});
    worm->gameObject()->SetActive(false);
    // Clears what the first life left behind. A worm still marked as dying or as having found the
    // player could not hide and be found again.
    worm->ResetForReuse(ElementType::Fire);
    worm->SetEnemyData(10, 20);
    world.Initialize(worm);
    worm->gameObject()->SetActive(true);
    EXPECT_EQ(worm->GetState(), WormEyeState::Appearing);
    world.Seconds(0.5);
    EXPECT_EQ(worm->GetState(), WormEyeState::Phase1Hidden);
    EXPECT_TRUE(worm->IsInvincible());
    world.player->transform()->SetPosition({1, 0, 0});
    world.Seconds(1);
    EXPECT_TRUE(worm->HasPlayerEnteredRadius()) << "a reused worm can be found and fought again";
    // Still the one removal from the first life: the new one must not report another.
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourWormEyeTest
