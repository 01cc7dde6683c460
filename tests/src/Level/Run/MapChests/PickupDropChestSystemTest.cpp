/*
 * Runs the chest system against a hand-set wall clock, a kill counter and a camera, while the
 * runtime is stepped frame by frame. The system's check loop runs on runtime time but measures the
 * chest interval on the wall clock, so tests move the two separately. Initialize starts that loop,
 * and SpawnChest attempts a placement without waiting for it. Placed chests are read from the
 * system's own list, and fallen loot from the fake drop system. The configuration object is shared
 * with the chapter, so a test can change its limits after the fixture is built.
 */
#include "Level/Run/MapChests/PickupDropChestSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

#include "Level/Run/Drops/BakedDropComponent.h"
#include "Level/Run/MapChests/PickupDropChestController.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "support/FakeHandlers.h"
#include "support/FakePlayerDropSystem.h"

using namespace quorvex;

namespace quorvex::tests::PickupDropChestSystemTest {

namespace {

constexpr double Frame = 1.0 / 60.0;

std::shared_ptr<fakes::PlayerDropSystem> SpawningDrops(platform::Runtime& runtime) {
    auto drops = std::make_shared<fakes::PlayerDropSystem>();
    drops->spawnObjects = true;
    // The lambda keeps a reference to the runtime, so the runtime has to outlive the drops. The
    // fixture ensures this by declaring runtime first.
    drops->clock = [&runtime] { return runtime.time(); };
    return drops;
}

class FakeCamera : public IPlayerCameraSystem {
public:
    void InjectPlayerTransform(platform::ObjectRef<platform::Transform>) override {}
    void SetCameraTarget(platform::Vector3) override {}
    // Returns the public field, which lets a test take the camera away in the middle of a run by
    // setting it to null.
    platform::ObjectRef<platform::Camera> GetCamera() override { return camera; }
    platform::ObjectRef<platform::Camera> camera;
};

using Clock = fakes::Handler<GetTimeRequest, GetTimeResponse>;
using ChapterIndex = fakes::Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;
using Sounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;

// An endless first chapter that only weighs armor, a camera at (0, 0) of half height 5 and aspect 2,
// and a chest whose opening lasts 1 s; stepped at 60 fps.
class PickupDropChestSystemTest : public ::testing::Test {
protected:
    PickupDropChestSystemTest() {
        // These are the limits the tests count against: 25 kills or 60 s for the next chest. The
        // chapter below stores this same shared object rather than a copy.
        pickups->enemiesToKill = 25;
        pickups->secondsToWait = 60;
        pickups->maximumChests = 5;
        pickups->dropChances.armorWeight = 1;
        level::ChapterData chapter;
        chapter.levelType = LevelType::Infinite;
        chapter.chapterPickupDropChestConfiguration = pickups;
        chapters->chapters.Set("1-1", chapter);
        auto* cameraObject = platform::GameObject::Create("Camera");
        auto* lens = cameraObject->AddComponent<platform::Camera>();
        lens->orthographicSize = 5;
        lens->SetAspect(2);
        camera->camera = lens;
        // Chests are expected under this node, so it has to exist before the first spawn.
        scene->AllocateChildRootNode("Enemy Loot");
        // The clock needs a base time before any test calls Initialize, which records the current
        // time as that of the last chest.
        SetClock(0);

        auto* controller = chestTemplate->AddComponent<PickupDropChestController>();
        auto* collider = chestTemplate->AddComponent<platform::BoxCollider2D>();
        collider->isTrigger = true;
        // Disabled on the template so that the enabled collider on a placed chest proves that
        // spawning switched it on.
        collider->SetEnabled(false);
        controller->_collider = collider;
        controller->_playableDirector = chestTemplate->AddComponent<platform::PlayableDirector>();
        controller->_chestOpenTimeline = openTimeline;
        controller->_chestIdleTimeline = idleTimeline;

        // The configuration gets a plain pointer; the chestTemplate member keeps the object alive.
        pickupItems->pickupDropChestPrefab = chestTemplate.get();
        chests = std::make_unique<PickupDropChestSystem>(PickupDropChestSystem::Dependencies{
            chapters, pickupItems, camera, scene, drops, clock, chapterIndex, sounds});
        // The level state holds the kill count and the time of the last chest, so it is injected
        // before a test starts the system.
        chests->InjectLevelState(levelState);
    }

    void SetClock(double seconds) {
        // Seconds become whole milliseconds on top of a fixed base: 60.5 s gives
        // 1'700'000'060'500. The kind is Local, matching the kind the system asks for.
        clock->response.time =
            platform::DateTime::FromUnixMilliseconds(1'700'000'000'000 + static_cast<int64_t>(seconds * 1000),
                                                     platform::DateTimeKind::Local);
    }
    void MoveCamera(float x, float y) { camera->camera->transform()->SetPosition({x, y, 0}); }
    void Steps(double seconds) {
        // Rounds to the nearest frame, because dividing by an inexact 1/60 may land just under a
        // whole number: 0.5 s is 30 steps and 6.1 s is 366.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) runtime.Step(Frame);
    }
    // Steps until the check loop has run once more; each check reads the clock once.
    void NextCheck() {
        const size_t before = clock->requests.size();
        // The limit of 400 frames is about 6.7 s, more than twice the 3 s between checks, so a
        // stopped loop fails the assertion below instead of hanging. Stepping ends in the very
        // frame in which the clock was read.
        for (int i = 0; i < 400 && clock->requests.size() == before; ++i) runtime.Step(Frame);
        ASSERT_EQ(clock->requests.size(), before + 1);
    }
    size_t Placed() const { return chests->GetSpawnedChests().size(); }
    // The index is not checked, so callers assert Placed() first.
    platform::Vector3 Position(size_t index) const { return chests->GetSpawnedChests()[index]->transform()->position(); }
    // Returned by reference so that a test can write the count straight into the level state the
    // system reads.
    int32_t& Kills() { return levelState->levelRelatedData->currentEnemyKillCount; }

    // Members are built in declaration order and destroyed in reverse. The runtime therefore
    // exists before the game objects and the drops' clock, and chests, declared last, goes first
    // while its collaborators are still alive.
    platform::Runtime runtime;
    std::shared_ptr<ChapterPickupDropChestConfiguration> pickups = std::make_shared<ChapterPickupDropChestConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    // loot falls as game objects, stamped with the time it fell
    std::shared_ptr<fakes::PlayerDropSystem> drops = SpawningDrops(runtime);
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<ChapterIndex> chapterIndex = std::make_shared<ChapterIndex>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<platform::TimelineAsset> openTimeline = std::make_shared<platform::TimelineAsset>("open", 1.0);
    std::shared_ptr<platform::TimelineAsset> idleTimeline = std::make_shared<platform::TimelineAsset>("idle", 2.0);
    std::shared_ptr<platform::GameObject> chestTemplate = platform::GameObject::CreateDetached("Chest");
    std::shared_ptr<PickupItemsConfiguration> pickupItems = std::make_shared<PickupItemsConfiguration>();
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    std::unique_ptr<PickupDropChestSystem> chests;
};

}  // namespace

TEST_F(PickupDropChestSystemTest, KillChestsComeAfterEnoughKillsJustOutsideACornerOfTheView) {
    chests->Initialize();
    EXPECT_EQ(clock->requests[0].kind, platform::DateTimeKind::Local);
    EXPECT_EQ(levelState->levelRelatedData->lastTimeDropChestSpawned, 1'700'000'000'000);
    // One short of the 25 needed. The wall clock stays at 0 throughout this test, so the 60 s rule
    // cannot place a chest.
    Kills() = 24;
    NextCheck();
    EXPECT_EQ(Placed(), 0u);

    Kills() = 27;
    NextCheck();
    ASSERT_EQ(Placed(), 1u);
    auto chest = Position(0);
    // The view reaches 5 up and 5 * 2 = 10 sideways, and the chest stands 0.3 beyond both edges.
    // Absolute values are compared because any of the four corners may be chosen.
    EXPECT_NEAR(std::fabs(chest.x), 10.3f, 1e-4);
    EXPECT_NEAR(std::fabs(chest.y), 5.3f, 1e-4);
    EXPECT_EQ(chests->GetSpawnedChests()[0]->transform()->parent()->gameObject()->name, "Enemy Loot");
    auto* controller = chests->GetSpawnedChests()[0]->GetComponent<PickupDropChestController>();
    EXPECT_EQ(controller->GetDeterminedDropType(), BakedDropType::Armor);
    EXPECT_TRUE(controller->_collider->enabled());

    // Far from the first chest, so nothing but the kill count can hold the next one back.
    MoveCamera(100, 0);
    // Counting restarts from the 27 kills at which the first chest came, not from 25: 51 - 27 = 24
    // is too few, 52 - 27 = 25 is enough.
    Kills() = 51;
    NextCheck();
    EXPECT_EQ(Placed(), 1u);
    Kills() = 52;
    NextCheck();
    ASSERT_EQ(Placed(), 2u);
    // The spot follows the camera, which now stands at x = 100.
    EXPECT_NEAR(std::fabs(Position(1).x - 100), 10.3f, 1e-4);
}

TEST_F(PickupDropChestSystemTest, TimedChestsComeAtTheFirstCheckAfterTheirSeconds) {
    // Kills stay at 0 here, and the raised limit leaves the timer as the rule under test.
    pickups->enemiesToKill = 1000;
    chests->Initialize();
    for (int check = 1; check <= 20; ++check) {
        // The half second keeps each reading clear of the limit: check 19 reads 57.5 s and places
        // nothing, check 20 reads 60.5 s and does.
        SetClock(check * 3.0 + 0.5);
        const double before = runtime.time();
        NextCheck();
        // Measured on runtime time, which is independent of the wall clock set above; two frames
        // of slack absorb the stepping.
        EXPECT_NEAR(runtime.time() - before, 3.0, 2 * Frame) << "checks every 3 s";
        EXPECT_EQ(Placed(), check < 20 ? 0u : 1u) << "check " << check;
    }
    // The stored time is that of the check that placed the chest, 60.5 s, not the 60 s at which it
    // became due. The next interval therefore counts from the placement.
    EXPECT_EQ(levelState->levelRelatedData->lastTimeDropChestSpawned, 1'700'000'000'000 + 60'500);
}

TEST_F(PickupDropChestSystemTest, AChestTouchedTwiceExplodesOnceAndDropsItsContent) {
    chests->Initialize();
    chests->SpawnChest();
    ASSERT_EQ(Placed(), 1u);
    // Keeps its own reference to the chest, which turns false once the object is destroyed.
    auto chest = chests->GetSpawnedChests()[0];
    auto where = chest->transform()->position();
    auto* controller = chest->GetComponent<PickupDropChestController>();
    // Gives the chest a drop entry of its own, so the test can see that opening removes exactly
    // this one from the current drops.
    auto* ownDrop = chest->AddComponent<BakedDropComponent>();
    auto* other = platform::GameObject::Create("Player")->AddComponent<platform::BoxCollider2D>();
    double touched = runtime.time();
    controller->OnTriggerEnter(other);
    // The second touch arrives before any frame has passed, so the controller has to remember the
    // first one at once. Otherwise the sound and the counter below would show 2.
    controller->OnTriggerEnter(other);
    ASSERT_EQ(sounds->requests.size(), 1u);
    EXPECT_EQ(sounds->requests[0].id, "dropchest_explode");
    EXPECT_EQ(levelState->playerRelatedData->chestsCollectedThisRun, 1);

    Steps(0.5);
    ASSERT_EQ(drops->loot.size(), 1u);
    EXPECT_EQ(drops->loot[0].name, "Armor");
    EXPECT_FALSE(drops->loot[0].isChestReplacement);
    // The loot may land a little off the chest, up to 0.2 on each axis.
    EXPECT_NEAR(drops->loot[0].position.x, where.x, 0.2f);
    EXPECT_NEAR(drops->loot[0].position.y, where.y, 0.2f);
    // The content falls 0.3 s after the touch, well before the 1 s opening timeline ends.
    EXPECT_NEAR(drops->loot[0].time - touched, 0.3, 2 * Frame);
    EXPECT_EQ(drops->removed, std::vector<const BakedDropComponent*>{ownDrop}) << "the chest's own drop leaves the current drops";
    EXPECT_TRUE(chest) << "the chest stays while it opens";
    // Now 1.2 s after the touch, past the end of the opening, so the chest is gone; the loot count
    // shows that closing drops nothing more.
    Steps(0.7);
    EXPECT_FALSE(chest);
    EXPECT_EQ(drops->loot.size(), 1u);
}

TEST_F(PickupDropChestSystemTest, TheMaximumHoldsOnlyWhileAChestIsNearTheCamera) {
    pickups->maximumChests = 2;
    chests->Initialize();
    // A smaller view: its corners lie within 10 of the camera.
    camera->camera->orthographicSize = 2;
    camera->camera->SetAspect(1);
    // At x = 3 the farthest possible chest is 5.3 sideways and 2.3 up from the camera, about 5.8
    // away. Both earlier chests are therefore near and the third attempt is refused.
    for (float x : {0.0f, 1.5f, 3.0f}) {
        MoveCamera(x, 0);
        chests->SpawnChest();
    }
    EXPECT_EQ(Placed(), 2u);
    // From x = 50 the two old chests are far outside the radius of 10, so they no longer count
    // against the maximum.
    MoveCamera(50, 0);
    chests->SpawnChest();
    EXPECT_EQ(Placed(), 3u);
}

TEST_F(PickupDropChestSystemTest, CoinResultsArePlacedAsChestReplacements) {
    // Without weights the draw falls back to coins. They appear at the spawn itself, with no chest
    // to touch, and the coin object takes the chest's place in the spawned list.
    pickups->dropChances = DropChances{};
    chests->Initialize();
    chests->SpawnChest();
    ASSERT_EQ(drops->loot.size(), 1u);
    EXPECT_EQ(drops->loot[0].name, "Coins");
    EXPECT_TRUE(drops->loot[0].isChestReplacement);
    EXPECT_NEAR(std::fabs(drops->loot[0].position.x), 10.3f, 1e-4);
    ASSERT_EQ(Placed(), 1u);
    EXPECT_EQ(chests->GetSpawnedChests()[0]->name, "Coins");
}

// Draws content straight from given weights, without Initialize, since neither a chapter nor a
// camera is involved. Totals of zero or below must yield coins.
TEST_F(PickupDropChestSystemTest, WeightsChooseTheContent) {
    struct Case {
        const char* name;
        DropChances chances;
        std::vector<BakedDropType> allowed;
    };
    auto with = [](auto setUp) {
        DropChances chances;
        setUp(chances);
        return chances;
    };
    const std::vector<Case> cases = {
        {"all zero", {}, {BakedDropType::Coins}},
        {"only armor", with([](DropChances& c) { c.armorWeight = 1; }), {BakedDropType::Armor}},
        {"only attack, the last entry", with([](DropChances& c) { c.attackWeight = 2; }), {BakedDropType::Attack}},
        {"a negative total", with([](DropChances& c) { c.healthWeight = -1; }), {BakedDropType::Coins}},
        {"health or freeze", with([](DropChances& c) { c.healthWeight = 1, c.freezeWeight = 1; }),
         {BakedDropType::Health, BakedDropType::Freeze}},
    };
    // A fixed seed makes the 400 shared draws repeat from run to run.
    platform::Random::InitState(122);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen(c.allowed.size());
        // With two equal weights about 100 of the 200 draws fall on each, so the bound of 50
        // leaves wide room; a single allowed type gets all 200.
        for (int i = 0; i < 200; ++i) {
            auto type = chests->DetermineDropType(c.chances);
            auto found = std::find(c.allowed.begin(), c.allowed.end(), type);
            // Has to stop the test before the next line, which would otherwise index past the
            // counters.
            ASSERT_NE(found, c.allowed.end()) << static_cast<int>(type);
            ++seen[static_cast<size_t>(found - c.allowed.begin())];
        }
        for (int count : seen) EXPECT_GT(count, 50);
    }
}

TEST_F(PickupDropChestSystemTest, AChapterPastTheTableOrAMissingCameraPlacesNothing) {
    // The table holds just the first chapter, at index 0, so index 1 has no configuration.
    chapterIndex->response.currentChapterIndex = 1;
    chests->Initialize();
    // Both the kill rule and the time rule are met, so nothing but the missing chapter can hold
    // the chest back. The check itself still runs and reads the clock.
    Kills() = 100;
    SetClock(1000);
    NextCheck();
    EXPECT_EQ(Placed(), 0u);
    EXPECT_TRUE(drops->loot.empty());

    chapterIndex->response.currentChapterIndex = 0;
    // The chapter is valid again, which leaves the missing camera as the sole reason for placing
    // nothing.
    camera->camera = nullptr;
    chests->SpawnChest();
    EXPECT_EQ(Placed(), 0u);
}

TEST_F(PickupDropChestSystemTest, DisposalEndsTheChecks) {
    chests->Initialize();
    chests->Dispose();
    Kills() = 100;
    const size_t checks = clock->requests.size();
    // Long enough for two checks at 3 s each, had the loop survived.
    Steps(6.1);
    EXPECT_EQ(clock->requests.size(), checks);
    EXPECT_EQ(Placed(), 0u);
}

// Borders under the scene's background node; the camera's view is 20 by 10 around (0, 0).
TEST_F(PickupDropChestSystemTest, BorderedMapsPlaceWithinTheirBorders) {
    auto* background = platform::GameObject::Create("QuorvexBackground");
    auto* map = platform::GameObject::Create("Map");
    // The provider has to sit below the background node, which is where the system looks for the
    // borders.
    map->transform()->SetParent(background->transform(), false);
    auto* provider = map->AddComponent<MapBorderReferencesProvider>();
    auto border = [&](float x, float y) {
        auto* marker = platform::GameObject::Create("Border");
        marker->transform()->SetPosition({x, y, 0});
        provider->_mapBorderReferences.push_back(marker->transform());
    };
    auto shape = [&](LevelType type) {
        level::ChapterData chapter;
        chapter.levelType = type;
        chapter.chapterPickupDropChestConfiguration = pickups;
        // Replaces the chapter's entry while the system is running; the later spawns depend on the
        // new level type being read at spawn time.
        chapters->chapters.Set("1-1", chapter);
    };
    chests->Initialize();

    shape(LevelType::Infinite);
    border(-3, 0);
    chests->SpawnChest();
    EXPECT_EQ(Placed(), 0u) << "an endless map has no borders";

    shape(LevelType::VerticalInfinite);
    // Together with the marker at -3 this spans x from -3 to 3. Chests keep 0.1 from either side,
    // hence the limits of 2.9 below.
    border(3, 0);
    for (int i = 0; i < 8; ++i) {
        // Eight chests exceed the maximum of 5, but steps of 20 leave earlier ones at least 20 -
        // 5.3 = 14.7 away, so they do not count as near.
        MoveCamera(0, static_cast<float>(i) * 20);
        chests->SpawnChest();
    }
    ASSERT_EQ(Placed(), 8u);
    for (size_t i = 0; i < Placed(); ++i) {
        EXPECT_GE(Position(i).x, -2.9f);
        EXPECT_LE(Position(i).x, 2.9f);
        EXPECT_NEAR(std::fabs(Position(i).y - static_cast<float>(i) * 20), 5.3f, 1e-4);
    }

    // Only the right edge's middle lies inside the map: x from -10 to 11, y from -4 to 4.
    shape(LevelType::Contained);
    provider->_mapBorderReferences.clear();
    border(-10, -4);
    border(11, 4);
    border(-10, 4);
    border(11, -4);
    // Spots lie 0.3 outside the view. Those at x = -10.3 miss the left border at -10 and those at
    // y = 5.3 or -5.3 miss the borders at 4 and -4, which leaves (10.3, 0).
    MoveCamera(0, 0);
    chests->SpawnChest();
    ASSERT_EQ(Placed(), 9u);
    EXPECT_NEAR(Position(8).x, 10.3f, 1e-4);
    EXPECT_NEAR(Position(8).y, 0.0f, 1e-4);
    chests->SpawnChest();
    EXPECT_EQ(Placed(), 9u) << "the only free spot is taken";
}

}  // namespace quorvex::tests::PickupDropChestSystemTest
