/*
 * Builds a real enemy system on a stepped platform runtime, with fakes for most of what surrounds
 * it, so a test or bench can spawn, advance and count enemies. Construction fills the
 * configuration tables, creates the player and camera objects, hands them all to the system and
 * then waits until the enemies of a first one-wave plan are loaded. After that, callers start a
 * task on the system, finish it with Await and let play go on with Seconds; both step the same
 * runtime by Dt. The tables and fakes stay reachable as members, so a test can change an input or
 * read a recorded value between steps.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "../../../../support/FakeHandlers.h"
#include "../../../../support/FakePlayerStatsSystem.h"
#include "../../../../support/FakeTimingService.h"
#include "../../../../support/RepoContent.h"
#include "../../Run/Player/PlayerFakes.h"
#include "AssetManagement/AssetBundleService.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "EnemySystemFakes.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/System/EnemySystem.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Scene/PlayerView.h"
#include "support/FakeDataSource.h"

namespace enemysys_test {

// Shared by the tests and the bench, so it reports failures as exceptions.
// A stepped level around a real enemy system, wave counter and bundle service: the shipped
// "zombiebasic", "dog", "witch", "witchman", "bat_swarm" and boss templates, a player at the origin and a camera of size 5, aspect 0.5.
struct EnemySystemWorld {
    static constexpr double Dt = 1.0 / 60.0;
    // (spawn time, enemy id, count)
    using Group = std::tuple<int32_t, std::string, int32_t>;

    // Declared first because members are built in order and destroyed in reverse: the runtime
    // exists before the other members and outlives them.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        // Spawns load on workers: each frame waits for them, so the steps are the same under any load.
        options.lockstepWorkers = true;
        return options;
    }()};
    std::shared_ptr<GameplayFreezeService> freeze = std::make_shared<GameplayFreezeService>();
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    playerfakes::CallLog calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<playerfakes::FakeCameraSystem> camera = std::make_shared<playerfakes::FakeCameraSystem>(calls);
    std::shared_ptr<levelfakes::FakeLocalization> localization = std::make_shared<levelfakes::FakeLocalization>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(localization);
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<levelfakes::FakeHudScreen> hud = std::make_shared<levelfakes::FakeHudScreen>();
    std::shared_ptr<fakes::DataTable<int32_t, GameGlobalData>> global =
        std::make_shared<fakes::DataTable<int32_t, GameGlobalData>>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfiguration = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<BaseValuesConfiguration> baseValues = std::make_shared<BaseValuesConfiguration>();
    std::shared_ptr<ChapterValueMultiplierConfiguration> multipliers =
        std::make_shared<ChapterValueMultiplierConfiguration>();
    std::shared_ptr<BrokenCache> cache = std::make_shared<BrokenCache>();
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(), cache,
        std::make_shared<NoRemote>());
    std::shared_ptr<RangedEnemyConfiguration> ranged = std::make_shared<RangedEnemyConfiguration>();
    std::shared_ptr<fakes::PlayerDropSystem> drops = std::make_shared<fakes::PlayerDropSystem>();
    std::shared_ptr<fakes::Handler<PlaySoundRequest, PlaySoundResponse>> sounds =
        std::make_shared<fakes::Handler<PlaySoundRequest, PlaySoundResponse>>();
    // Stays null until the constructor body has filled the tables and created the scene objects
    // that the dependencies refer to.
    std::shared_ptr<EnemySystem> system;

    EnemySystemWorld() {
        global->rows[0] = GameGlobalData{};
        ranged->enemyRangedData.Set("witch", RangedEnemyData{});
        // Each of these ids starts from health 10 and attack 4. A test that spawns another id adds
        // its own two entries first, because an id without base values ends up with zero health
        // and attack and an error in the log.
        for (const char* id : {"zombiebasic", "dog", "witch", "witchman", "bat_swarm", "bossrat", "bossgoo", "bossgladiatorboar"}) {
            baseValues->baseEnemyHealthValues.Set(id, 10);
            baseValues->baseEnemyAttackValues.Set(id, 4);
        }
        // The chapter is stored under this same id. It refers to spawnConfiguration rather than
        // holding a plan of its own, which is why SetWaves can still change the waves after the
        // chapter has been stored.
        spawnConfiguration->chapterId = "1-1";
        spawnConfiguration->baseValuesConfiguration = baseValues;
        level::ChapterData chapter;
        chapter.enemySpawnConfiguration = spawnConfiguration;
        chapter.chapterValueMultiplierConfiguration = multipliers;
        chapters->chapters.Set("1-1", chapter);

        scene->playerView = platform::GameObject::Create("Player")->AddComponent<PlayerView>();
        auto* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* lens = cameraObject->AddComponent<platform::Camera>();
        lens->orthographicSize = 5;
        lens->SetAspect(0.5f);
        camera->camera = lens;

        EnemySystem::Dependencies deps;
        deps.sceneSystem = scene;
        deps.assetBundleService = bundles;
        deps.timingService = std::make_shared<support::FakeTimingService>();
        deps.chapterConfiguration = chapters;
        deps.currentChapter = std::make_shared<
            fakes::Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>>();
        deps.waveSystem = waves;
        deps.cameraSystem = camera;
        deps.statsSystem = stats;
        deps.globalData = global;
        deps.dropSystem = drops;
        deps.freezeService = freeze;
        deps.rangedEnemyConfiguration = ranged;
        deps.localization = localization;
        deps.playSound = sounds;
        system = std::make_shared<EnemySystem>(deps);
        system->Inject(hud, nullptr);
        // The plan has to be in place before LoadEnemies runs. RunVoid then steps the runtime
        // until loading ends, so a finished constructor means these two enemies are ready; a load
        // that needs more than 60 steps throws out of the constructor.
        SetWaves({{{0, "zombiebasic", 1}, {0, "dog", 1}}});
        RunVoid(system->LoadEnemies({}));
    }

    ~EnemySystemWorld() {
        // The system goes before the bundle service it was given, and both are disposed while the
        // runtime member is still alive.
        system->Dispose();
        bundles->Dispose();
    }

    // Replaces the whole plan, so an empty list leaves no waves. Each tuple becomes a group of its
    // own, even when times match: {0, "zombiebasic", 1} and {0, "dog", 1} inside one inner list
    // give one wave with two groups, both at second 0.
    void SetWaves(const std::vector<std::vector<Group>>& waveGroups) {
        spawnConfiguration->chapterWaves.clear();
        for (const auto& groups : waveGroups) {
            ChapterWaveData wave;
            for (const auto& [time, id, count] : groups) {
                EnemyGroupData group;
                group.spawnTime.seconds = time;
                group.enemyIds.Set(id, count);
                wave.enemyGroups.push_back(group);
            }
            spawnConfiguration->chapterWaves.push_back(wave);
        }
    }

    void Seconds(double seconds) {
        // Adding a half rounds to the nearest frame, so a quotient just below 60 still gives 60
        // steps and not 59. A time shorter than half a frame, such as 0.005 (0.3 of a frame),
        // steps nothing.
        const int frames = static_cast<int>(seconds / Dt + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Step(Dt);
    }
    // Steps until the task ends; a second without an end is a failure.
    template <typename T>
    T Await(platform::Task<T> task) {
        // The check comes before the step, so a task that has already ended does not advance the
        // level. Sixty steps of Dt make the one second of game time.
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) runtime.Step(Dt);
        if (!task.IsCompleted()) throw platform::TimeoutException("the task did not end within a second");
        return task.GetResult();
    }
    void RunVoid(platform::Task<> task) { Await(std::move(task)); }

    // A copy of the pointers in list order. It is a snapshot: enemies added or removed later do
    // not show up in it.
    std::vector<EnemyBehaviourBase*> Live() const {
        std::vector<EnemyBehaviourBase*> live;
        for (const auto& item : *system->GetEnemyList()) live.push_back(item.Get());
        return live;
    }
    int32_t LiveCount() const { return system->GetEnemyList()->Count(); }
    int32_t LiveWithId(const std::string& id) const {
        const auto live = Live();
        return static_cast<int32_t>(
            std::count_if(live.begin(), live.end(), [&](EnemyBehaviourBase* e) { return e->GetEnemyId() == id; }));
    }
    // Removes the first n live enemies as their deaths would.
    void Kill(int32_t n) {
        // Walks a snapshot because RemoveEnemy shortens the live list. With 3 enemies alive, n = 5
        // stops after the third; zero or a negative n removes none.
        const auto live = Live();
        for (int32_t i = 0; i < n && i < static_cast<int32_t>(live.size()); ++i) system->RemoveEnemy(live[i]->GetEnemyIndex());
    }
    // Reads whatever the fake stats system holds for the given stat, so it serves for stats other
    // than kills too.
    float Kills(PlayerStats stat) { return stats->stats[stat]; }
    // Fills in the id and the wave flag and leaves the other fields at their defaults. By default
    // the request counts as a spawn outside the wave timeline.
    static InstantiatedEnemyData Request(const std::string& id, bool isFromWave = false) {
        InstantiatedEnemyData request;
        request.enemyId = id;
        request.isFromWave = isFromWave;
        return request;
    }
};

}  // namespace enemysys_test
