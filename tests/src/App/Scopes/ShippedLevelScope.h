/*
 * Plays a level from the shipped scope configuration inside a unit test, without starting the
 * whole app. SetUp fills a parent container with message brokers, fakes and fixed answers, then
 * prepares a copy of the shipped configuration that carries a bare starter weapon. A test calls
 * Build to create the level scope under that container, steps time with Frames, Await or
 * KillUntilWaveComplete, and reads the failures list and the shared fakes for what happened.
 * TearDown removes the scope before the container it was built under, and that order has to be
 * kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedExceptions.h"

#include "../../Level/Enemies/System/EnemySystemFakes.h"
#include "../../Level/Run/Gameplay/GameplayFakes.h"
#include "../../Level/Run/LevelFakes.h"
#include "App/Scopes/QuorvexScope.h"
#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "Game/Character/CharacterStatsSystem.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Interfaces/IQuorvexTutorialSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/IQuorvexPauseSystem.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/Player/GearSetup.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "Level/Weapons/WeaponBananaController.h"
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
#include "support/TestProfile.h"

namespace quorvex::shippedlevel {

using namespace quorvex::levelfakes;

class FirstChapter final
    : public platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse> {
public:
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
        // Each question is recorded in order, repeats included, so a test can see which enemies
        // the level asked about although the answer is the same for every id.
        asked.push_back(request.enemyId);
        return {true};
    }
    PlayerStateIntroduceIntroEnemyResponse Invoke(const PlayerStateIntroduceIntroEnemyRequest&) override { return {}; }
    PlayerStateGetAllIntroducedEnemiesResponse Invoke(const PlayerStateGetAllIntroducedEnemiesRequest&) override {
        return {};
    }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest&) override { return {}; }
    std::vector<std::string> asked;
};

// Answers with the machine's real time, not the runtime's: stepping 60 frames moves the simulated
// time by one second, but this clock only by the real time the steps took.
class Clock final : public platform::IRequestHandler<GetTimeRequest, GetTimeResponse> {
public:
    GetTimeResponse Invoke(const GetTimeRequest&) override { return {platform::DateTime::UtcNow()}; }
};

// A level scope built from the shipped assets under a stand-in of the game scope that offers the
// profile, device, bundle and clock services a level asks its parents for; the test plays the
// level flow's part (starting waves, declaring the win) and deals the kills through each enemy's
// own damage operation.
struct ShippedLevelScope : ::testing::Test {
    static constexpr double Dt = 1.0 / 60.0;

    // Declared first, so it is constructed before the members below and destroyed after them; some
    // of those create game objects in their own initialisers. The lambda is there because the data
    // folder has to be in the options when the runtime is constructed.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    // A new player with nothing equipped: the shipped base values alone.
    support::TestProfile characterProfile;
    std::shared_ptr<CharacterStatsSystem> characterStats;
    std::shared_ptr<fakes::StateStorage<LevelState>> storage = std::make_shared<fakes::StateStorage<LevelState>>();
    std::shared_ptr<FakeDeviceAndSound> device = std::make_shared<FakeDeviceAndSound>();
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<FakeOwnedGears> gears = std::make_shared<FakeOwnedGears>();
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(),
        std::make_shared<enemysys_test::BrokenCache>(), std::make_shared<enemysys_test::NoRemote>());
    std::shared_ptr<platform::Container> game;
    // A bare starter weapon, so a level's play does not hang on the weapon's own content.
    std::shared_ptr<GearPresentationConfiguration> presentation = std::make_shared<GearPresentationConfiguration>();
    // The presentation is given this object through a plain pointer, and the weapon's controller
    // likewise gets a component of the peel, so the fixture's shared pointers keep both alive for
    // the whole test.
    std::shared_ptr<platform::GameObject> weapon = platform::GameObject::CreateDetached("Weapon");
    std::shared_ptr<platform::GameObject> peel = platform::GameObject::CreateDetached("Peel");
    std::shared_ptr<QuorvexScopeConfiguration> config;
    platform::ObjectRef<QuorvexScope> scope;

    // What the level's forgotten tasks failed with, "context: message".
    std::vector<std::string> failures;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // Set before anything is built, so that failures while the level is being built are caught
        // as well. It captures this fixture, which is why TearDown has to reset it.
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) {
            const auto failure = platform::ToException(error);
            const auto* forgot = dynamic_cast<const ForgotTaskException*>(failure.get());
            const auto& inner = failure->InnerException();
            // A ForgotTaskException with context "Spawn" around an inner error X saying "no path"
            // gives "Spawn: ", the outer type name, a space, the type name of X, a space and "no
            // path". Without an inner error the outer message takes the place of the inner name
            // and message, and any other exception type has no context part.
            failures.push_back((forgot ? forgot->Context() + ": " : std::string()) + failure->TypeName() + " " +
                               (inner ? std::string(inner->TypeName()) + " " + inner->Message() : failure->Message()));
        });
        auto shipped = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
        ASSERT_FALSE(shipped.IsNull());
        characterProfile.tables.playerStats = shipped->playerStatsConfiguration;
        characterStats = characterProfile.MakeCharacterStats();
        // The storage, device, gears, profile, bundles and character stats registered here are the
        // fixture's own objects, so a test inspects and changes the very instances the level
        // resolves.
        game = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            RegisterUIRootService(builder, nullptr);
            platform::AddBroker<ButtonClickedMessage>(builder);
            platform::AddBroker<GamePausedMessage>(builder);
            platform::AddBroker<GameResumedMessage>(builder);
            platform::AddBroker<GameFrozenMessage>(builder);
            platform::AddBroker<GameUnfrozenMessage>(builder);
            platform::AddBroker<GlomiteTierCompletedMessage>(builder);
            platform::AddBroker<QuestTrackingMessage>(builder);
            builder.RegisterInstance<fakes::StateStorage<LevelState>>(storage).As<IStateStorage<LevelState>>();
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
            builder.RegisterInstance<CharacterStatsSystem>(characterStats).As<ICharacterStatsRequests>();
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

        presentation->weaponPrefabs.Set(GearSetup::STARTER_WEAPON_ID, weapon.get());
        auto banana = std::make_shared<BananaWeaponData>();
        banana->baseDataByRarity.Set(GearRarityType::Common, BaseDataByRarity{});
        presentation->bananaWeaponData = banana;
        weapon->AddComponent<WeaponBananaController>()->_bananaPeelPrefab =
            peel->AddComponent<BananaPeelController>();
        // A copy, so that swapping in the bare weapon's presentation leaves the loaded shipped
        // object as it was.
        config = std::make_shared<QuorvexScopeConfiguration>(*shipped.Get());
        config->gearPresentationConfiguration = presentation.get();
    }
    void TearDown() override {
        // The scope goes first, and two frames run while its parent container still works, so
        // whatever it does on its way out can still reach the services. The listener is reset
        // last, so failures during these steps are still recorded. The null check covers a test
        // that never called Build.
        if (auto* live = scope.Get()) platform::Object::Destroy(live->gameObject());
        Frames(2);
        game->Dispose();
        bundles->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    QuorvexScope* Build() {
        auto* made = platform::GameObject::Create(QuorvexScope::ScopeName)->AddComponent<QuorvexScope>();
        // Configuration, debugger flag and parent have to be set before Build is called on the
        // scope, since that call builds the level from them. The fixture remembers one scope for
        // TearDown, so use this helper once per test.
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
    template <typename T>
    void Await(platform::Task<T>& task, int frames = 120) {
        // The default 120 frames give the task two simulated seconds, and an already completed one
        // costs no frame. A failed assertion leaves only this helper, so the calling test goes on
        // unless it checks for a fatal failure.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(Dt);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Deals every living enemy, bosses too, a deadly hit each frame until the wave counts as
    // complete; false when it is still open after the given seconds.
    bool KillUntilWaveComplete(IEnemySystem& enemies, IWaveSystem& waves, double seconds, int& bossesSeen) {
        std::vector<const EnemyBehaviourBase*> bosses;
        // The cast cuts off a part frame: 2 seconds give 120 frames, and 0.025 seconds give 1
        // rather than 1.5. With 0 the loop is skipped and the wave's present state is returned.
        const int frames = static_cast<int>(seconds / Dt);
        for (int i = 0; i < frames && !waves.IsWaveComplete(); ++i) {
            // The list is fetched anew each frame, so enemies that spawn during the wave are hit
            // too, and the loop walks the result of ToList while the hits change the enemies.
            for (const auto& item : enemies.GetEnemyList()->ToList()) {
                EnemyBehaviourBase* enemy = item.Get();
                if (!enemy || enemy->IsEnemyDead()) continue;
                // A boss that outlives its first hit is met again in the next frame, so bosses are
                // remembered by address and counted once. It is noted before the hit, or one
                // killed at once would be missed.
                if (enemy->GetEnemyType() == EnemyType::Boss &&
                    std::find(bosses.begin(), bosses.end(), enemy) == bosses.end())
                    bosses.push_back(enemy);
                enemy->DealEnemyDamage(1000000, false, false, {});
            }
            runtime.Step(Dt);
        }
        // Adds to the caller's count instead of setting it, so one variable can total several
        // waves; it has to be initialised before the first call.
        bossesSeen += static_cast<int>(bosses.size());
        return waves.IsWaveComplete();
    }
};

}  // namespace quorvex::shippedlevel
