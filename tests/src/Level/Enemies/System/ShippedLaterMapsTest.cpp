/*
 * Runs the enemies, bosses and chapter tables of the later maps from the repository's content
 * inside a stepped game world. Some tests read the chapter configurations themselves, checking
 * ids, base values, timelines and boss steps. The others spawn an enemy through the enemy system,
 * advance the world by frames or seconds, and then look at what it left behind: puddles, halves,
 * spikes, hits on the player or projectiles. The shared fixture supplies health and attack for the
 * spawned ids, and its default enemy configuration supplies the distances and waiting times. Time
 * passes only when a test steps the world, so each check relies on the wait before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

#include "EnemySystemWorld.h"
#include "ShippedEnemyParts.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourExploder.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSlime.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourTetanos.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourTwoHead.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourWormEye.h"
#include "Level/Enemies/Behaviours/TetanosSpike.h"
#include "Level/Enemies/Boss/BossProjectiles.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/EnemyBossTarget.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Data/Chapter/BaseValuesConfiguration.h"
#include "support/RepoContent.h"

namespace enemysys_test {
namespace {

// The last character is the chapter's number within its map; the timeline test picks out "2-3" and
// "3-3" by comparing it with '3'.
const std::vector<std::string> LaterChapters = {"2-1", "2-2", "2-3", "3-1", "3-2", "3-3"};

// The content root is set on every call, before the load, so a test can ask for a chapter without
// preparing anything. The id is appended to the asset name: "2-1" loads
// Level/Chapters/EnemySpawnConfiguration_2-1.
platform::ObjectRef<EnemySpawnConfiguration> ShippedChapter(const std::string& id) {
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    return platform::BuiltinAssets::Load<EnemySpawnConfiguration>("Level/Chapters/EnemySpawnConfiguration_" + id);
}

// Every enemy a chapter can put on the field: its groups, swarms, bosses and what the bosses call.
std::vector<std::string> EnemiesOf(const EnemySpawnConfiguration& chapter) {
    // A vector with a linear search keeps the ids in the order they are first met, so the trace of
    // a failing run follows the chapter's waves.
    std::vector<std::string> ids;
    // Empty ids are dropped here, so a boss step that names no enemy adds nothing, and an enemy
    // that appears in several waves is listed once.
    auto add = [&ids](const std::string& id) {
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const ChapterWaveData& wave : chapter.chapterWaves) {
        for (const EnemyGroupData& group : wave.enemyGroups)
            for (const std::string& id : group.enemyIds.Keys()) add(id);
        for (const SwarmSpawnData& swarm : wave.swarmSpawnList) add(swarm.enemyId);
        for (const BossSpawnData& boss : wave.bossSpawnList) {
            add(boss.bossId);
            for (const BossBehaviourData& step : boss.bossData.bossBehaviourStates) add(step.enemySpawnId);
        }
    }
    return ids;
}

// Both bases are constructed before the constructor body runs, so the world's base value table
// already exists when it is filled.
struct LaterMapsTest : ::testing::Test, EnemySystemWorld {
    LaterMapsTest() {
        // The throw spans are drawn: a fixed seed keeps a throw off the very frame a puddle dries,
        // where it would take that puddle up again.
        platform::Random::InitState(5);
        // Each id gets the same health of 10 and attack of 4. An enemy used by a new test here
        // needs its id in this list, unless the world already supplies values for it.
        for (const char* id : {"slime", "slime_elite", "tetanos", "tetanos_elite", "twohead", "onehead", "wormeye", "antrax",
                               "golem_boss", "pigman", "pigman_elite", "witch", "witchman", "bossrat", "bossgoo",
                               "bossgladiatorboar"}) {
            baseValues->baseEnemyHealthValues.Set(id, 10);
            baseValues->baseEnemyAttackValues.Set(id, 4);
        }
    }
    // Default-constructed and constant: the tests compute waits, distances and expected values
    // from it instead of repeating numbers, so they follow a change of the defaults.
    const EnemyConfiguration tuning;

    // Throws instead of asserting, because the fatal googletest assertions can only be used in
    // functions that return void. The position is set once the spawn has completed, which
    // overrides the place the system chose. T may be a base class, as with EnemyBehaviourRegular
    // for the splitters.
    template <typename T>
    T* Spawn(const std::string& id, platform::Vector3 at) {
        auto* enemy = Await(system->AddSingleEnemy(Request(id)));
        if (!enemy) throw platform::InvalidOperationException(id + " did not spawn");
        enemy->transform()->SetPosition(at);
        auto* typed = dynamic_cast<T*>(enemy);
        if (!typed) throw platform::InvalidOperationException(id + " is not of the expected kind");
        return typed;
    }
    // The cast drops the fraction and the added 1 makes up for it, so the damage always exceeds
    // the health: 10 gives 11, and 10.5 gives 11 as well.
    void Kill(EnemyBehaviourBase* enemy) { enemy->DealEnemyDamage(static_cast<int32_t>(enemy->GetEnemyHealth()) + 1, false, false, {}); }
};

// Every enemy that a chapter of the second and third maps names comes from a bundle, and the
// chapter's own table gives it health and attack.
TEST_F(LaterMapsTest, EveryEnemyOfTheLaterChaptersSpawnsFromItsBundleWithBaseValues) {
    // Collects from this point until the end of the test, so errors logged while loading the
    // chapters count as well as those from spawning.
    ErrorLines errors;
    std::set<std::string> everyId;
    for (const std::string& chapterId : LaterChapters) {
        SCOPED_TRACE(chapterId);
        auto chapter = ShippedChapter(chapterId);
        ASSERT_TRUE(chapter);
        // Fatal, because the next line calls back() on the waves, which is undefined for an empty
        // vector.
        ASSERT_GE(chapter->chapterWaves.size(), 5u);
        EXPECT_FALSE(chapter->chapterWaves.back().bossSpawnList.empty()) << "the last wave is a boss fight";
        const BaseValuesConfiguration* values = chapter->baseValuesConfiguration.Get();
        ASSERT_NE(values, nullptr);
        std::vector<std::string> ids = EnemiesOf(*chapter);
        // What splits off a kind needs values of its own.
        if (std::count(ids.begin(), ids.end(), "twohead")) ids.push_back("onehead");
        // A chapter that already lists slime gets it twice here; that only repeats its checks, and
        // the set of all ids ignores the duplicate.
        if (std::count(ids.begin(), ids.end(), "slime_elite")) ids.push_back("slime");
        for (const std::string& id : ids) {
            SCOPED_TRACE(id);
            everyId.insert(id);
            // These checks read the chapter's own table, not the one filled by the fixture. They
            // are fatal so that At below is reached only for a key that exists.
            ASSERT_TRUE(values->baseEnemyHealthValues.ContainsKey(id));
            ASSERT_TRUE(values->baseEnemyAttackValues.ContainsKey(id));
            EXPECT_GT(values->baseEnemyHealthValues.At(id), 0.0f);
            EXPECT_GT(values->baseEnemyAttackValues.At(id), 0.0f);
            EXPECT_NE(Await(system->AddSingleEnemy(Request(id))), nullptr);
        }
        // Empties the field between chapters, so enemies do not pile up over the six rounds.
        system->KillAllEnemies(true);
        Seconds(0.1);
    }
    for (const char* kind : {"slime", "slime_elite", "tetanos", "tetanos_elite", "twohead", "onehead", "wormeye", "antrax"})
        EXPECT_TRUE(everyId.count(kind)) << kind << " plays in a shipped chapter";
    // Comparing with an empty list, rather than testing for emptiness, prints the logged lines
    // when the check fails.
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
}

TEST_F(LaterMapsTest, ASlimeLaysPuddlesThatSlowOnContactAndDryUp) {
    auto* slime = Spawn<EnemyBehaviourSlime>("slime", {4, 0, 0});
    Seconds(0.1);
    ASSERT_EQ(slime->GetSlimePaddles().size(), 1u) << "the first puddle comes with the start";
    EnemySlimePuddle* puddle = slime->GetSlimePaddles()[0].Get();
    ASSERT_NE(puddle, nullptr);
    EXPECT_TRUE(puddle->IsActive());
    EXPECT_EQ(puddle->gameObject()->layer(), platform::LayerMask::NameToLayer("Enemies"));
    auto* area = puddle->GetComponent<platform::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger) << "the player walks through it";
    EXPECT_GT(puddle->GetSpeedReductionPercentage(), 0.0f);
    // A throw that falls after the drying lays it again at once.
    int frames = 0;
    while (puddle->IsActive() && frames++ < static_cast<int>((tuning.puddleSlimeDuration + 0.2) * 60)) runtime.Step(Dt);
    EXPECT_FALSE(puddle->IsActive()) << "dried up";
    // The count starts after the 0.1 seconds already waited, so the puddle dries a little before
    // the full duration on this counter; the 0.2 seconds of slack covers that. The division is 60
    // frames to a second.
    EXPECT_GE(frames, static_cast<int>((tuning.puddleSlimeDuration - 0.2) * 60));
    // Waiting the longest throw span gives the slime time for another throw. The upper bound of 3
    // then shows that the list does not grow with every throw.
    Seconds(tuning.slimeThrowSpanMax);
    EXPECT_GE(slime->GetSlimePaddles().size(), 1u);
    EXPECT_LE(slime->GetSlimePaddles().size(), 3u) << "dried puddles are laid again";
}

TEST_F(LaterMapsTest, KilledSplittersLeaveTheirSmallerKind) {
    struct Case {
        const char* id;
        const char* half;
        int count;
    };
    for (const Case& c : {Case{"slime_elite", "slime", 4}, Case{"twohead", "onehead", 2}}) {
        SCOPED_TRACE(c.id);
        auto* splitter = Spawn<EnemyBehaviourRegular>(c.id, {3, 2, 0});
        Seconds(0.2);
        // Counting the halves beforehand makes the later check measure only what the death added.
        const int before = LiveWithId(c.half);
        Kill(splitter);
        Seconds(2.0);
        EXPECT_EQ(LiveWithId(c.id), 0);
        EXPECT_EQ(LiveWithId(c.half) - before, c.count);
        // Removes the halves, so the next case starts without leftovers.
        system->KillAllEnemies(true);
        Seconds(0.1);
    }
    // Spawned directly, not by a split, so its speed is checked independently of its parent.
    auto* half = Spawn<EnemyBehaviourRegular>("onehead", {3, 0, 0});
    Seconds(0.2);
    EXPECT_FLOAT_EQ(half->GetBaseSpeed(), tuning.oneHeadSpeed) << "the rolled speed is not its";
}

TEST_F(LaterMapsTest, ATetanosLaysOneSpikeThatHurtsWithAShareOfItsAttack) {
    for (const char* id : {"tetanos", "tetanos_elite"}) {
        SCOPED_TRACE(id);
        auto* tetanos = Spawn<EnemyBehaviourTetanos>(id, {4, 4, 0});
        // Covers the longest span before a trap is laid, plus 1.2 seconds for the spike to grow
        // and enable its collider.
        Seconds(tuning.maxTimeSpanSpawnTrap + 1.2);
        const auto spikes = platform::GameObject::FindAllActive<TetanosSpike>();
        ASSERT_EQ(spikes.size(), 1u);
        EXPECT_FLOAT_EQ(spikes[0]->GetAtkValue(), tuning.damagePercentageOfTetanos * tetanos->GetEnemyAtk());
        auto* area = spikes[0]->GetComponent<platform::BoxCollider2D>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isTrigger);
        EXPECT_TRUE(area->enabled()) << "armed once grown";
        Kill(tetanos);
        Seconds(2.5);
        EXPECT_TRUE(platform::GameObject::FindAllActive<TetanosSpike>().empty()) << "retracts after its tetanos";
    }
}

// Hidden and out of reach until the player comes near; then it strikes from below the player.
TEST_F(LaterMapsTest, AWormEyeHidesUntilThePlayerComesNearThenAmbushesThePlayer) {
    // Must stay in place as a local for the whole test, since its collision callback holds a
    // pointer to it and fills hitters.
    ContactPlayer player(scene->playerView->gameObject());
    auto* worm = Spawn<EnemyBehaviourWormEye>("wormeye", {tuning.detectionRadius + 2.0f, 0, 0});
    Seconds(2.0);
    EXPECT_EQ(worm->GetState(), EnemyBehaviourWormEye::State::Phase1Hidden);
    EXPECT_FALSE(worm->IsTargetableByAutoAim());
    const float health = worm->GetEnemyHealth();
    worm->DealEnemyDamage(3, false, false, {});
    EXPECT_EQ(worm->GetEnemyHealth(), health) << "untouchable while hidden";

    // The radius cancels out against the worm's spawn position: the player lands 1.5 units to its
    // left and 1 above, about 1.8 units away.
    scene->playerView->transform()->SetPosition({tuning.detectionRadius + 0.5f, 1.0f, 0});
    Seconds(1.0);
    EXPECT_TRUE(worm->HasPlayerEnteredRadius());
    EXPECT_TRUE(worm->IsTargetableByAutoAim());
    Seconds(tuning.maxPhase2AttackInterval + 1.5);
    EXPECT_EQ(worm->GetState(), EnemyBehaviourWormEye::State::Phase2Active);
    // At least one, because the wait may leave room for more than one strike.
    EXPECT_GE(std::count(player.hitters.begin(), player.hitters.end(), std::string("wormeye")), 1) << "it rose under the player";
    Kill(worm);
    Seconds(1.0);
    EXPECT_EQ(LiveWithId("wormeye"), 0);
}

TEST_F(LaterMapsTest, AnExploderWalksUpBlastsThePlayerOnceAndIsGone) {
    ContactPlayer player(scene->playerView->gameObject());
    auto* exploder = Spawn<EnemyBehaviourExploder>("antrax", {3, 0.5f, 0});
    const float health = exploder->GetEnemyHealth();
    // Gives the walk at most 8 seconds, so an exploder that never reaches the player fails the
    // assertion below instead of looping forever.
    int frames = 0;
    while (!exploder->HasExploded() && frames++ < 8 * 60) runtime.Step(Dt);
    ASSERT_TRUE(exploder->HasExploded()) << "walked into reach";
    EXPECT_EQ(exploder->GetEnemyHealth(), health);
    Seconds(1.5);
    // Comparing the whole list proves exactly one hit: a second contact would add another "antrax"
    // and also double the damage.
    EXPECT_EQ(player.hitters, std::vector<std::string>{"antrax"});
    EXPECT_FLOAT_EQ(player.damage, exploder->GetEnemyAtk());
    EXPECT_EQ(LiveWithId("antrax"), 0) << "it died of its own blast";
    EXPECT_FALSE(exploder->IsSwollen());
}

// The later maps' boss, with the attacks of the last chapter's fight: over one turn of its steps it
// fires its laser, rockets, sky strikes with their markers and explosions, cluster shots and rings,
// dashes and calls its minions.
// Duplicates are paid from 900 s of level time on: a later chapter's timeline must reach it
// before its boss, with waves that grow; each map's last chapter ends on a boss fight of its own.
TEST_F(LaterMapsTest, ChaptersLastPastTheDuplicatesTimeWithGrowingWavesAndEachMapEndsOnItsOwnBoss) {
    std::set<std::string> finales;
    std::set<std::string> bosses;
    for (const std::string& chapterId : LaterChapters) {
        SCOPED_TRACE(chapterId);
        auto chapter = ShippedChapter(chapterId);
        ASSERT_TRUE(chapter);
        int32_t timeline = 0;
        std::vector<int32_t> sizes;
        for (const ChapterWaveData& wave : chapter->chapterWaves) {
            // Only the latest group of a wave counts towards the timeline: waves whose last groups
            // come at 120 and 180 seconds add up to 300. Size sums the copies of every enemy in
            // the groups.
            int32_t last = 0, size = 0;
            for (const EnemyGroupData& group : wave.enemyGroups) {
                last = std::max(last, group.spawnTime.seconds);
                for (int32_t count : group.enemyIds.Values()) size += count;
            }
            timeline += last;
            // Boss waves add to the timeline but are left out of the sizes, so the growth check
            // compares the first and last ordinary waves; those in between may dip.
            if (wave.bossSpawnList.empty()) sizes.push_back(size);
        }
        EXPECT_GE(timeline, 900);
        ASSERT_GE(sizes.size(), 2u);
        EXPECT_LT(sizes.front(), sizes.back()) << "the waves build";
        const BossSpawnData& boss = chapter->chapterWaves.back().bossSpawnList.at(0);
        bosses.insert(boss.bossId);
        if (chapterId.back() != '3') continue;
        // Describes a finale as one string of boss id, step states and summoned ids, for example
        // "golem_boss 2antrax". Two finales with the same boss id still count as different when
        // their steps differ.
        std::string mix = boss.bossId;
        for (const BossBehaviourData& step : boss.bossData.bossBehaviourStates)
            mix += " " + std::to_string(static_cast<int>(step.bossBehaviourState)) + step.enemySpawnId;
        finales.insert(mix);
    }
    EXPECT_EQ(finales.size(), 2u) << "maps 2 and 3 end on bosses of their own";
    EXPECT_GE(bosses.size(), 3u) << "the later chapters do not all fight one boss";
}

TEST_F(LaterMapsTest, TheLaterMapsBossUsesEveryAttackOfItsSteps) {
    ErrorLines errors;
    auto chapter = ShippedChapter("3-3");
    ASSERT_TRUE(chapter);
    const BossSpawnData& entry = chapter->chapterWaves.back().bossSpawnList.at(0);
    // Confirms first that the chapter's data contains these attack patterns, since the projectile
    // checks after the fight depend on them.
    std::set<ProjectileBehaviour> patterns;
    for (const ListOfRangedAttackStateData& attack : entry.bossData.rangedAttackData)
        for (const RangeAttackData& pattern : attack.listRangeAttackData) patterns.insert(pattern.projectileBehaviour);
    for (ProjectileBehaviour used : {ProjectileBehaviour::CircleLaser, ProjectileBehaviour::FollowingRockets,
                                     ProjectileBehaviour::SkyProjectiles, ProjectileBehaviour::BurstClusterShots})
        EXPECT_TRUE(patterns.count(used));

    auto configuration = platform::BuiltinAssets::Load<EnemyBossConfiguration>("Level/Boss/EnemyBossConfiguration");
    auto* boss = Spawn<EnemyBehaviourBoss>("golem_boss", {0, 2, 0});
    // Borders, target height and boss data are all handed over before the behaviour starts.
    boss->InjectBorderData({5, -5, -4, 4});
    boss->SetYTargetSpawn(2.0f);
    boss->Inject(entry.bossData, boss->transform()->parent(), configuration);
    scene->playerView->transform()->SetPosition({1.5f, -2.0f, 0});
    // Started but not awaited: the loop below advances the fight frame by frame, so passing states
    // can be sampled in between.
    platform::Task<> fight = boss->StartBossBehaviour({});
    bool dashed = false;
    int minions = 0;
    std::set<int> states;
    // One second is added to each step's span for the passage between steps: three steps of 4
    // seconds give 15 seconds, or 900 frames.
    float turn = 0;
    for (const BossBehaviourData& step : entry.bossData.bossBehaviourStates) turn += step.behaviourTimeSpan + 1.0f;
    for (int frame = 0; frame < static_cast<int>(turn * 60); ++frame) {
        runtime.Step(Dt);
        // Dashes and minions can be over before the fight ends, so a dash is remembered once seen
        // and the highest minion count is kept.
        dashed = dashed || boss->IsDashing();
        minions = std::max(minions, LiveWithId("antrax"));
        states.insert(static_cast<int>(boss->GetCurrentState()));
    }
    EXPECT_FALSE(boss->GetLaserProjectiles().empty());
    EXPECT_FALSE(boss->GetRocketProjectiles().empty());
    EXPECT_FALSE(boss->GetSkyProjectiles().empty());
    EXPECT_FALSE(boss->GetTargets().empty()) << "sky strikes are marked";
    EXPECT_FALSE(boss->GetExplosions().empty()) << "and land";
    EXPECT_FALSE(boss->GetProjectiles().empty());
    EXPECT_FALSE(boss->GetSmallProjectiles().empty()) << "cluster shots spread";
    EXPECT_TRUE(dashed);
    EXPECT_GE(minions, 2) << "its minions came";
    std::set<int> listed;
    for (const BossBehaviourData& step : entry.bossData.bossBehaviourStates) listed.insert(static_cast<int>(step.bossBehaviourState));
    // Equality works both ways: a listed state that never ran fails, and so does a sampled state
    // that the steps do not list.
    EXPECT_EQ(states, listed) << "every kind of step ran";
    EXPECT_GT(boss->GetEnemyHealth(), 0.0f);
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace enemysys_test
