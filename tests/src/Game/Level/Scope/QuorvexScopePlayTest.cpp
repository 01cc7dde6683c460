/*
 * Plays a whole two-wave level without a real game around it and then checks that nothing of it
 * stays alive. The fixture builds a parent container of fakes, copies the shipped scope
 * configuration, fills in a starter weapon and builds the level scope as a child. Time moves only
 * when the runtime is stepped, so waiting, killing and clean-up are all counted in frames. The
 * test loads enemies, starts the level, clears both waves, declares the win, destroys the scope,
 * and then compares the live frame count, the collected failures and weak pointers to the level's
 * services.
 */
#include "Game/Level/Scope/QuorvexScope.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedExceptions.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "Game/Enemies/EnemyBehaviourBase.h"
#include "Game/Enemies/IEnemyIntroSystem.h"
#include "Game/Enemies/IEnemySystem.h"
#include "Game/Enemies/IWaveSystem.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/Level/IPickupDropChestSystem.h"
#include "Game/Level/IPlayerCameraSystem.h"
#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/Level/IPlayerDropSystem.h"
#include "Game/Level/IPlayerSystem.h"
#include "Game/Level/IQuorvexSceneSystem.h"
#include "Game/Level/IQuorvexTutorialSystem.h"
#include "Game/Level/ITimerSystem.h"
#include "Game/Level/Player/GearSetup.h"
#include "Game/Powerups/IPlayerPowerupSystem.h"
#include "Game/Powerups/IPowerupInitializerSystem.h"
#include "Game/Powerups/IQuorvexPauseSystem.h"
#include "Game/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Game/Weapons/GearPresentationConfiguration.h"
#include "Game/Weapons/IPlayerCombatSystem.h"
#include "Game/Weapons/WeaponBananaController.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/Game/Time.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Gameplay.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Enemies.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/UI/Screens.h"
#include "Profiling/ITimingService.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/UIRootService.h"
#include "Utils/ForgotTaskException.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

#include "../../Enemies/System/EnemySystemFakes.h"
#include "../Gameplay/GameplayFakes.h"
#include "../LevelFakes.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace {

class CharacterStats final : public ICharacterStatsRequests {
public:
    // Gives 100 for MaxHealth and 10 for every other powerup id, so no stat is zero and the
    // answers do not depend on a saved profile.
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override {
        return {request.powerupId == PowerupId::MaxHealth ? 100.0f : 10.0f};
    }
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest&) override { return {}; }
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest&) override { return {}; }
};

class FirstChapter final
    : public platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse> {
public:
    // Chapter indices are answered as 0 at all times, so the level keeps playing the same chapter
    // however often it asks.
    GetCurrentChapterIndexResponse Invoke(const GetCurrentChapterIndexRequest&) override { return {0}; }
};

// A profile that has met every enemy already, so no introduction screen holds the level.
class Profile final
    : public platform::IRequestHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>,
      public platform::IRequestHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>,
      public platform::IRequestHandler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>,
      public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> {
public:
    PlayerStateHasIntroducedEnemyResponse Invoke(const PlayerStateHasIntroducedEnemyRequest& request) override {
        asked.push_back(request.enemyId);
        return {true};
    }
    // Nothing is recorded here: introducing an enemy changes no later answer, because the query
    // above returns true for every id.
    PlayerStateIntroduceIntroEnemyResponse Invoke(const PlayerStateIntroduceIntroEnemyRequest&) override { return {}; }
    PlayerStateGetAllIntroducedEnemiesResponse Invoke(const PlayerStateGetAllIntroducedEnemiesRequest&) override {
        return {};
    }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest&) override { return {}; }
    std::vector<std::string> asked;
};

class Clock final : public platform::IRequestHandler<GetTimeRequest, GetTimeResponse> {
public:
    // This is real UTC time. It does not follow the simulated steps, so 30 simulated seconds may
    // pass while this clock moves by far less.
    GetTimeResponse Invoke(const GetTimeRequest&) override { return {platform::DateTime::UtcNow()}; }
};

// A level scope built from the shipped assets under a stand-in of the game scope that offers the
// profile, device, bundle and clock services a level asks its parents for; the test plays the
// level flow's part (starting waves, declaring the win) and deals the kills through each enemy's
// own damage operation.
struct QuorvexScopePlayTest : ::testing::Test {
    // One step is a sixtieth of a second, so Frames(60) is one second of level time. Limits given
    // in seconds are divided by this value to get a number of steps.
    static constexpr double Dt = 1.0 / 60.0;

    // Declared first, so it is constructed before the game objects created by the initialisers
    // below and destroyed after them. The lambda is called on the spot because the data folder has
    // to be in the options when the constructor runs.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    std::shared_ptr<FakeLevelStorage> storage = std::make_shared<FakeLevelStorage>();
    std::shared_ptr<FakeDeviceAndSound> device = std::make_shared<FakeDeviceAndSound>();
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<FakeOwnedGears> gears = std::make_shared<FakeOwnedGears>();
    // The real bundle service runs here over the builtin provider, with test fakes in its timing,
    // cache and remote places. The fixture keeps the pointer because TearDown disposes the service
    // itself.
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(),
        std::make_shared<enemysys_test::BrokenCache>(), std::make_shared<enemysys_test::NoRemote>());
    std::shared_ptr<platform::Container> game;
    // The gear presentation has no content form; the starter weapon is presented here.
    std::shared_ptr<GearPresentationConfiguration> presentation = std::make_shared<GearPresentationConfiguration>();
    std::shared_ptr<platform::GameObject> weapon = platform::GameObject::CreateDetached("Weapon");
    std::shared_ptr<platform::GameObject> peel = platform::GameObject::CreateDetached("Peel");
    // Held by the fixture because the scope receives it only as a bare pointer in Build.
    std::shared_ptr<QuorvexScopeConfiguration> config;
    // Lets TearDown find out whether the scope is still there, as a test may have destroyed it
    // already.
    platform::ObjectRef<QuorvexScope> scope;

    // What the level's forgotten tasks failed with, "context: message".
    std::vector<std::string> failures;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The listener captures this fixture, so TearDown has to reset it before the fixture goes
        // away.
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) {
            const auto failure = platform::ToException(error);
            const auto* forgot = dynamic_cast<const ForgotTaskException*>(failure.get());
            const auto& inner = failure->InnerException();
            // With an inner exception the entry reads as context, colon, outer type name, inner
            // type name and inner message. Without one it is the outer type name and its own
            // message, and the context prefix appears only for a ForgotTaskException.
            failures.push_back((forgot ? forgot->Context() + ": " : std::string()) + failure->TypeName() + " " +
                               (inner ? std::string(inner->TypeName()) + " " + inner->Message() : failure->Message()));
        });
        game = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            RegisterUIRootService(builder, nullptr);
            platform::AddBroker<ButtonClickedMessage>(builder);
            platform::AddBroker<GamePausedMessage>(builder);
            platform::AddBroker<GameResumedMessage>(builder);
            platform::AddBroker<GameFrozenMessage>(builder);
            platform::AddBroker<GameUnfrozenMessage>(builder);
            platform::AddBroker<GlomiteTierCompletedMessage>(builder);
            platform::AddBroker<QuestTrackingMessage>(builder);
            // The container and the fixture share this object, which is how the test can later
            // read the states the level has stored.
            builder.RegisterInstance<FakeLevelStorage>(storage).As<IStateStorage<LevelState>>();
            // One object answers three request types, so it is registered under each handler
            // interface; a request is looked up by its interface and not by the fake's class.
            builder.RegisterInstance<FakeDeviceAndSound>(device)
                .As<platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>,
                    platform::IRequestHandler<PauseAllSoundsRequest, PauseAllSoundsResponse>,
                    platform::IRequestHandler<ResumeAllSoundsRequest, ResumeAllSoundsResponse>>();
            builder.RegisterInstance<FakeOwnedGears>(gears)
                .As<platform::IRequestHandler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse>>();
            builder.RegisterInstance<AssetBundleService>(bundles).As<IAssetBundleService>();
            builder.RegisterInstance<support::FakeTimingService>(std::make_shared<support::FakeTimingService>())
                .As<ITimingService>();
            builder.RegisterInstance<FakeLocalization>(std::make_shared<FakeLocalization>())
                .As<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>();
            builder.RegisterInstance<CharacterStats>(std::make_shared<CharacterStats>()).As<ICharacterStatsRequests>();
            builder.RegisterInstance<Clock>(std::make_shared<Clock>())
                .As<platform::IRequestHandler<GetTimeRequest, GetTimeResponse>>();
            builder.RegisterInstance<Profile>(profile)
                .As<platform::IRequestHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>,
                    platform::IRequestHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>,
                    platform::IRequestHandler<PlayerStateGetAllIntroducedEnemiesRequest,
                                              PlayerStateGetAllIntroducedEnemiesResponse>,
                    platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
            builder.RegisterInstance<FirstChapter>(std::make_shared<FirstChapter>())
                .As<platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>>();
        });
        auto shipped = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
        // Stops SetUp before the asset is dereferenced for the copy below. The parent container
        // already exists at this point, so TearDown can still dispose it.
        ASSERT_FALSE(shipped.IsNull());
        // The key must be the same id the test puts in its equipped gear, otherwise the equipped
        // weapon has no prefab entry.
        presentation->weaponPrefabs.Set(GearSetup::STARTER_WEAPON_ID, weapon.get());
        auto banana = std::make_shared<BananaWeaponData>();
        // Common is the only rarity given an entry, and its data keeps the default values.
        banana->baseDataByRarity.Set(GearRarityType::Common, BaseDataByRarity{});
        presentation->bananaWeaponData = banana;
        // The weapon object serves as the prefab, so it needs its controller, and the controller
        // needs a peel prefab of its own, before the level is built.
        weapon->AddComponent<WeaponBananaController>()->_bananaPeelPrefab =
            peel->AddComponent<BananaPeelController>();
        // A copy is changed and not the loaded asset, since repeated loads by path return the same
        // object and would otherwise see the test's presentation too.
        config = std::make_shared<QuorvexScopeConfiguration>(*shipped.Get());
        config->gearPresentationConfiguration = presentation.get();
    }
    void TearDown() override {
        // The level goes first, while its parent container is still usable, and gets two frames to
        // finish its destruction before that parent is disposed.
        if (auto* live = scope.Get()) platform::Object::Destroy(live->gameObject());
        Frames(2);
        game->Dispose();
        bundles->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    // Configuration and parent container are put in place between adding the component and calling
    // Build, because Build needs both to create the level's container. The returned pointer is
    // bare; the scope belongs to its game object and ends when that is destroyed.
    QuorvexScope* Build() {
        auto* made = platform::GameObject::Create(QuorvexScope::ScopeName)->AddComponent<QuorvexScope>();
        made->_config = config.get();
        made->_enableDebugger = false;
        made->SetParentContainer(game);
        made->Build();
        scope = made;
        return made;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(Dt);
    }
    // Steps the runtime until the task completes, by default for at most 120 frames, or two
    // seconds of level time. The task cannot progress by blocking here, since this same thread
    // drives the frames. GetResult is reached only for a completed task.
    template <typename T>
    void Await(platform::Task<T>& task, int frames = 120) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(Dt);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Deals every living enemy, bosses too, a deadly hit each frame until the wave counts as
    // complete; false when it is still open after the given seconds.
    bool KillUntilWaveComplete(IEnemySystem& enemies, IWaveSystem& waves, double seconds, int& bossesSeen) {
        // Remembers which bosses were met. The pointers are only compared, never dereferenced, so
        // they may outlive the enemies.
        std::vector<const EnemyBehaviourBase*> bosses;
        const int frames = static_cast<int>(seconds / Dt);
        for (int i = 0; i < frames && !waves.IsWaveComplete(); ++i) {
            for (const auto& item : enemies.GetEnemyList()->ToList()) {
                EnemyBehaviourBase* enemy = item.Get();
                // The list can hold empty references and enemies that are already dead; hitting
                // those again would not bring the wave closer to its end.
                if (!enemy || enemy->IsEnemyDead()) continue;
                // Noted before the hit, so a boss that falls to the first one is still counted. A
                // boss that is alive for three frames is found in the vector on the second and
                // third and counts once.
                if (enemy->GetEnemyType() == EnemyType::Boss &&
                    std::find(bosses.begin(), bosses.end(), enemy) == bosses.end())
                    bosses.push_back(enemy);
                enemy->DealEnemyDamage(1000000, false, false, {});
            }
            runtime.Step(Dt);
        }
        // Adds to the caller's total and does not overwrite it: 0 after the first wave and 1 from
        // the second leave 1.
        bossesSeen += static_cast<int>(bosses.size());
        return waves.IsWaveComplete();
    }
};

TEST_F(QuorvexScopePlayTest, TheShippedChapterPlaysToAWinAndTheLevelEndsWithTheScope) {
    // Taken before the scope exists, as the baseline that the count at the end must return to.
    const size_t framesBefore = platform::detail::LiveFrameCount();
    auto* level = Build();
    auto container = level->container();
    auto gameplay = container->Resolve<QuorvexGameplaySystem>();
    auto enemies = container->Resolve<IEnemySystem>();
    auto waves = container->Resolve<IWaveSystem>();

    // The level is set up in steps: gameplay is initialised, the boundaries are set and the
    // enemies are loaded and awaited, all before play begins and a wave is asked for.
    gameplay->Initialize();
    enemies->SetLevelBoundaries();
    auto load = enemies->LoadEnemies({});
    Await(load);

    auto levelData = std::make_shared<LevelRelatedData>();
    levelData->secondsThreshold = 600;
    const std::vector<EquippedGearData> equipped{
        {GearType::Weapon, GearSetup::STARTER_WEAPON_ID, std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};
    // The returned object is shared with the running level and filled in later. It is Undefined
    // now, and the test reads the same object again after the win.
    auto result = gameplay->PlayNewLevel(std::make_shared<PlayerRelatedData>(), levelData,
                                         std::make_shared<PowerupRelatedData>(), "", equipped, {});
    // One second of play without any wave has to leave the result open and the wave count at 0.
    Frames(60);
    ASSERT_EQ(result->result, LevelResult::Undefined);
    ASSERT_EQ(waves->GetTotalWaves(), 0) << "no wave before the level flow starts one";

    int bossesDefeated = 0;
    // The callback writes to a local variable, so the subscription must be disposed before this
    // test returns.
    auto defeated = enemies->SubscribeOnBossDefeated([&] { ++bossesDefeated; });

    auto first = enemies->StartChapterWave(1, {});
    Await(first);
    ASSERT_EQ(waves->GetTotalWaves(), 2);
    int bossesSeen = 0;
    // Allows 30 simulated seconds, about 1800 steps. ASSERT is needed because the counts below
    // mean nothing for a wave that is still open.
    ASSERT_TRUE(KillUntilWaveComplete(*enemies, *waves, 30, bossesSeen)) << "the first wave ends by kills alone";
    EXPECT_EQ(bossesSeen, 0);
    // Four walkers, two dogs and a swarm of five.
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 11);
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 11);
    // Leaves two frames after the completion for the level to store its state before the storage
    // is read.
    Frames(2);
    ASSERT_FALSE(storage->stored.empty()) << "a completed wave stores the level";
    ASSERT_NE(storage->stored.back().levelRelatedData, nullptr);
    // The latest stored state names the wave to play next: wave 1 has just been cleared, so it
    // holds 2.
    EXPECT_EQ(storage->stored.back().levelRelatedData->currentWave, 2);

    // The level flow starts the next wave; its boss comes at 5 s and must fall for the wave to end.
    auto second = enemies->StartChapterWave(2, {});
    Await(second);
    EXPECT_EQ(waves->GetCurrentWave(), 2);
    ASSERT_TRUE(KillUntilWaveComplete(*enemies, *waves, 60, bossesSeen)) << "the boss wave ends by kills";
    EXPECT_EQ(bossesSeen, 1);
    // Compares the two counters with each other and not with a fixed number, so the boss wave may
    // change its size without breaking the test.
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), waves->GetCurrentWaveTotalEnemies());
    // Counted by the subscription, independently of the helper, so it shows that the defeat was
    // announced exactly once.
    EXPECT_EQ(bossesDefeated, 1);
    EXPECT_FALSE(enemies->IsBossFightActive());
    enemies->SetGameWon(true);
    // The win need not show in the same frame. Up to ten frames are allowed, and the loop stops as
    // soon as the result changes.
    for (int i = 0; i < 10 && result->result == LevelResult::Undefined; ++i) Frames(1);
    EXPECT_EQ(result->result, LevelResult::CompleteWin);
    ASSERT_NE(result->finalLevelState, nullptr);

    // What the scope built must go with it: nothing of the level holds on to another in a ring.
    std::vector<std::pair<std::string, std::weak_ptr<void>>> probes{
        {"container", container},
        {"gameplay", gameplay},
        {"enemies", enemies},
        {"player", container->Resolve<IPlayerSystem>()},
        {"powerupInit", container->Resolve<IPowerupInitializerSystem>()},
        {"combat", container->Resolve<IPlayerCombatSystem>()},
        {"powerups", container->Resolve<IPlayerPowerupSystem>()},
        {"intro", container->Resolve<IEnemyIntroSystem>()},
        {"scene", container->Resolve<IQuorvexSceneSystem>()},
        {"drops", container->Resolve<IPlayerDropSystem>()},
        {"timer", container->Resolve<ITimerSystem>()},
        {"lucky", container->Resolve<ILuckyChestSystem>()},
        {"collect", container->Resolve<IPlayerCollectingSystem>()},
        {"camera", container->Resolve<IPlayerCameraSystem>()},
        {"chest", container->Resolve<IPickupDropChestSystem>()},
        {"tutorial", container->Resolve<IQuorvexTutorialSystem>()},
        {"pause", container->Resolve<IQuorvexPauseSystem>()},
        {"screens", container->Resolve<IScreenSystem>()},
    };
    // The services were resolved for the probes above while the container was still alive. Those
    // temporary owners are gone already, and only the weak pointers remain.
    defeated.Dispose();
    platform::Object::Destroy(level->gameObject());
    Frames(5);
    // The test still owns the container here, so it can ask whether destroying the game object
    // really disposed it.
    EXPECT_TRUE(container->IsDisposed());
    // These four are the test's own strong references. Any one kept would hold its service alive
    // and make the matching probe fail below.
    gameplay.reset();
    enemies.reset();
    waves.reset();
    container.reset();
    // The bomb effect of the boss's entry waits its 1.1 s without a token; every other level task
    // has ended with the scope.
    Frames(static_cast<int>(1.2 / Dt));
    EXPECT_EQ(platform::detail::LiveFrameCount(), framesBefore) << "a level task outlived its scope";
    // Comparing with an empty vector, and not just checking for emptiness, prints the collected
    // messages when a forgotten task has failed.
    EXPECT_EQ(failures, std::vector<std::string>{});
    // EXPECT lets the loop run through all probes, so one run names every service that is still
    // held. Several names together can point to the ring that keeps them alive.
    for (auto& [name, weak] : probes) EXPECT_TRUE(weak.expired()) << name;
}

}  // namespace
