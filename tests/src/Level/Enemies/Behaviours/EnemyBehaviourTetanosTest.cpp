/*
 * Runs a simulated enemy world frame by frame and checks when a tetanos lays its spike, what the
 * spike takes from it and when the spike goes. The fixture hangs tetanos and spikes under one
 * shared root, so a laying shows as a rise in the number of spikes found there. The laying wait
 * lies in a range, so the tests step until the spike appears and measure from that moment. Where a
 * spike's end matters it is followed through an ObjectRef, because the raw pointer must not be
 * used once the spike is destroyed.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourTetanos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/TaskExtensions.h"
#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourTetanosTest {

namespace {

class EnemyBehaviourTetanosTest : public ::testing::Test {
protected:
    EnemyBehaviourTetanosTest() {
        // The tests accept a laying between 2 and 5 gameplay seconds: the upper bound is one
        // second above this maximum of 4, plus two frames of tolerance.
        world.configuration->minTimeSpanSpawnTrap = 2;
        world.configuration->maxTimeSpanSpawnTrap = 4;
        world.configuration->damagePercentageOfTetanos = 0.5f;
        // Two keys joined by slope 1 give a straight line from 0 to 1, and the duration is 1 s, so
        // a spike's scale equals the seconds it has grown: 0.5 after half a second.
        world.configuration->trapScaleCurve = platform::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        world.configuration->trapScaleCurveDuration = 1;
        basicTemplate = SpikeTemplate("Spike");
        eliteTemplate = SpikeTemplate("EliteSpike");
    }

    // The returned pointer owns the template, so the fixture has to hold it for as long as a
    // tetanos may still clone it. A template is not placed under enemiesRoot, which keeps it out
    // of the count in Spikes(). Both templates share the one retraction timeline, so a test can
    // recognise it by pointer.
    std::shared_ptr<platform::GameObject> SpikeTemplate(const char* name) {
        auto object = platform::GameObject::CreateDetached(name);
        auto* spike = object->AddComponent<TetanosSpike>();
        spike->_boxCollider2D = object->AddComponent<platform::BoxCollider2D>();
        spike->_playableDirector = object->AddComponent<platform::PlayableDirector>();
        spike->_triggerTimelineAsset = retraction;
        return object;
    }

    EnemyBehaviourTetanos* Tetanos(Vector3 at = {0, 0, 0}, EnemyType type = EnemyType::Basic) {
        auto* tetanos = world.Regular<EnemyBehaviourTetanos>(at, 100, 0);
        tetanos->_enemyType = type;
        // A spike is laid beside its tetanos, under the same parent. Without this step Spikes(),
        // which searches below enemiesRoot, would not find it.
        tetanos->transform()->SetParent(enemiesRoot->transform(), true);
        // Both kinds are registered whatever the type asked for, so a spike taken from the wrong
        // set shows up by its name.
        tetanos->_tetanosSpike.Set(ElementType::Plant, basicTemplate->GetComponent<TetanosSpike>());
        tetanos->_tetanosSpikeElite.Set(ElementType::Plant, eliteTemplate->GetComponent<TetanosSpike>());
        return tetanos;
    }

    std::vector<TetanosSpike*> Spikes() const { return enemiesRoot->FindAllInChildren<TetanosSpike>(true); }
    // Gives null for no spike as well as for several, so a non-null result proves there is exactly
    // one.
    TetanosSpike* OnlySpike() const {
        auto spikes = Spikes();
        return spikes.size() == 1 ? spikes[0] : nullptr;
    }
    // Steps until a spike is laid; the gameplay seconds that took, or -1.
    float SecondsUntilLaid(float maxSeconds = 10) {
        // Read from the gameplay clock, which stands still while the world is frozen.
        const float start = world.freeze.GetGameplayTime();
        const size_t before = Spikes().size();
        // The limit is counted in frames, 600 for the default 10 s. On a timeout the -1 fails the
        // callers' lower bounds of 0 or 2.
        if (!world.RunUntilPredicate([&] { return Spikes().size() > before; }, static_cast<int>(maxSeconds * 60)))
            return -1;
        return world.freeze.GetGameplayTime() - start;
    }
    // The tetanos's death as the enemy system carries it out.
    static void Kill(EnemyBehaviourTetanos* tetanos) { tetanos->gameObject()->SetActive(false); }

    // Declared first, so it exists before enemiesRoot is created and is destroyed after the other
    // members.
    EnemyWorld world;
    std::shared_ptr<platform::TimelineAsset> retraction = std::make_shared<platform::TimelineAsset>("retraction", 0.5);
    std::shared_ptr<platform::GameObject> basicTemplate;
    std::shared_ptr<platform::GameObject> eliteTemplate;
    platform::GameObject* enemiesRoot = platform::GameObject::Create("Enemies");
};

TEST_F(EnemyBehaviourTetanosTest, LaysOneSpikeTwoToFiveGameplaySecondsIntoItsLife) {
    // One laying would prove little about a range, so eight lives sample it.
    for (int life = 0; life < 8; ++life) {
        SCOPED_TRACE(life);
        auto* tetanos = Tetanos({1, 2, 0});
        world.Frames(1);
        if (life == 0) {
            world.freeze.Freeze();
            // Six seconds is longer than the longest accepted wait of 5, so a wait running on
            // unfrozen time would have ended here.
            world.Seconds(6);
            EXPECT_TRUE(Spikes().empty()) << "frozen time does not count";
            world.freeze.Unfreeze();
        }
        const float seconds = SecondsUntilLaid();
        EXPECT_GE(seconds, 2.0f);
        EXPECT_LE(seconds, 5.0f + 2 * EnemyWorld::Dt);
        auto* spike = OnlySpike();
        ASSERT_NE(spike, nullptr);
        EXPECT_EQ(spike->transform()->parent(), enemiesRoot->transform());
        EXPECT_EQ(spike->transform()->position().x, 1.0f);
        EXPECT_EQ(spike->transform()->position().y, 2.0f);
        EXPECT_EQ(spike->gameObject()->layer(), platform::LayerMask::NameToLayer("Enemies"));
        world.Seconds(8);
        EXPECT_EQ(Spikes().size(), 1u) << "one spike per life";
        platform::Object::Destroy(tetanos->gameObject());
        // Removing the tetanos makes its spike retract for 0.5 s and go 1 s later. Two seconds
        // cover these 1.5 s, so the next life starts from an empty root.
        world.Seconds(2);
        EXPECT_TRUE(Spikes().empty());
    }
}

TEST_F(EnemyBehaviourTetanosTest, TheSpikeComesFromTheTemplatesOfTheTetanosKindWithItsAttackFixedAtLaying) {
    struct Case {
        EnemyType type;
        const char* spike;
    };
    for (const Case& c : {Case{EnemyType::Basic, "Spike(Clone)"}, Case{EnemyType::Elite, "EliteSpike(Clone)"}}) {
        SCOPED_TRACE(c.spike);
        auto* tetanos = Tetanos({0, 0, 0}, c.type);
        // Attack 30 times the configured share of 0.5 gives the 15 expected below. Read live, the
        // later attack of 80 would give 40.
        tetanos->SetEnemyData(30, 100);
        ASSERT_GT(SecondsUntilLaid(), 0.0f);
        auto* spike = OnlySpike();
        ASSERT_NE(spike, nullptr);
        EXPECT_EQ(spike->gameObject()->name, c.spike);
        EXPECT_FLOAT_EQ(spike->GetAtkValue(), 15.0f);
        tetanos->SetEnemyData(80, 100);
        EXPECT_FLOAT_EQ(spike->GetAtkValue(), 15.0f);
        platform::Object::Destroy(tetanos->gameObject());
        world.Seconds(2);
    }
}

TEST_F(EnemyBehaviourTetanosTest, AGrowingSpikeIsArmedAtOnceAndGrowsAlongTheCurve) {
    Tetanos();
    ASSERT_GT(SecondsUntilLaid(), 0.0f);
    auto* spike = OnlySpike();
    auto* collider = spike->_boxCollider2D.Get();
    EXPECT_FALSE(collider->enabled()) << "off until its first active frame";
    world.Frames(1);
    EXPECT_TRUE(collider->enabled()) << "a growing spike hurts as well";
    world.Seconds(0.5);
    EXPECT_NEAR(spike->transform()->localScale().x, 0.5f, 0.03f);
    // Brings the growth to just over 1.1 s, past the end of the curve, so the scale must be
    // exactly one.
    world.Seconds(0.6);
    EXPECT_EQ(spike->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(spike->IsRetracting());
}

// The player's contact starts the retraction while the spike still grows; the end of the growth
// must not arm it again.
TEST_F(EnemyBehaviourTetanosTest, ASpikeTouchedWhileGrowingStaysHarmlessUntilItIsGone) {
    Tetanos();
    ASSERT_GT(SecondsUntilLaid(), 0.0f);
    auto* spike = OnlySpike();
    const platform::ObjectRef<TetanosSpike> alive(spike);
    world.Seconds(0.3);
    TaskExtensions::Forget(spike->DoTriggerOutAnimation(spike->DestroyToken()), "test");
    // The second call stands for a repeated touch: it must neither restart the retraction nor
    // delay the end.
    TaskExtensions::Forget(spike->DoTriggerOutAnimation(spike->DestroyToken()), "test");
    EXPECT_TRUE(spike->IsRetracting());
    // The touch comes about 0.3 s into the growth, so the growth would end some 0.7 s into this
    // loop, inside the 1.5 s the spike still has. The 100 frames outlast both, and the collider is
    // checked after each frame until the spike is gone.
    for (int frame = 0; alive && frame < 100; ++frame) {
        world.Frames(1);
        if (alive) {
            ASSERT_FALSE(spike->_boxCollider2D.Get()->enabled()) << "frame " << frame;
        }
    }
    EXPECT_FALSE(alive) << "gone 1 s after its 0.5 s retraction, touched once";
}

TEST_F(EnemyBehaviourTetanosTest, ItsTetanosDeathRetractsTheSpikeWhichGoesOneGameplaySecondLater) {
    struct Case {
        const char* name;
        // Killed before its laying wait ends: the spike still comes, at the tetanos's last place.
        bool killedBeforeLaying;
    };
    for (const Case& c : {Case{"armed", false}, Case{"late", true}}) {
        SCOPED_TRACE(c.name);
        auto* tetanos = Tetanos({3, 0, 0});
        world.Frames(1);
        if (c.killedBeforeLaying) Kill(tetanos);
        ASSERT_GT(SecondsUntilLaid(), 0.0f);
        auto* spike = OnlySpike();
        const platform::ObjectRef<TetanosSpike> alive(spike);
        EXPECT_EQ(spike->transform()->position().x, 3.0f);
        if (!c.killedBeforeLaying) {
            // Lets the 1 s of growth finish, so this case kills the owner of a full-grown, armed
            // spike.
            world.Seconds(2);
            ASSERT_FALSE(spike->IsRetracting());
            Kill(tetanos);
            world.Frames(1);
        }
        EXPECT_TRUE(spike->IsRetracting());
        world.Frames(1);
        EXPECT_FALSE(spike->_boxCollider2D.Get()->enabled());
        EXPECT_EQ(spike->_playableDirector.Get()->playableAsset(), retraction.get());
        // Plays out the 0.5 s retraction before the freeze, so that what the freeze holds up is
        // the wait after it.
        world.Seconds(0.5);
        world.freeze.Freeze();
        world.Seconds(3);
        EXPECT_TRUE(alive) << "the second after the retraction is gameplay time";
        world.freeze.Unfreeze();
        // The wait is 1 s: at 0.9 s the spike must still be there, and at 1.1 s it must be gone.
        world.Seconds(0.9);
        EXPECT_TRUE(alive);
        world.Seconds(0.2);
        EXPECT_FALSE(alive);
        platform::Object::Destroy(tetanos->gameObject());
        world.Frames(1);
    }
}

TEST_F(EnemyBehaviourTetanosTest, AReusedTetanosLaysANewSpikeInItsNewLife) {
    auto* tetanos = Tetanos();
    ASSERT_GT(SecondsUntilLaid(), 0.0f);
    Kill(tetanos);
    world.Seconds(2);
    ASSERT_TRUE(Spikes().empty());

    // The reset, new data and initialization come while the object is still inactive; activating
    // it then starts the new life, whose wait must lie in the same range as the first.
    tetanos->ResetForReuse(ElementType::Plant);
    tetanos->SetEnemyData(10, 100);
    world.Initialize(tetanos);
    tetanos->gameObject()->SetActive(true);
    const float seconds = SecondsUntilLaid();
    EXPECT_GE(seconds, 2.0f);
    EXPECT_LE(seconds, 5.0f + 2 * EnemyWorld::Dt);
    ASSERT_NE(OnlySpike(), nullptr);
    EXPECT_FALSE(OnlySpike()->IsRetracting());
    world.Seconds(8);
    EXPECT_EQ(Spikes().size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourTetanosTest
