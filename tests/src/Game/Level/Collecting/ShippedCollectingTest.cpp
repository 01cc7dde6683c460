/*
 * Plays a level on the repository's content and checks what happens when the player comes near a
 * drop. SetUp builds a parent container from fakes and fixed answers, StartLevel hangs a level
 * scope under it, and the test bodies then place loot, move the player and step the runtime.
 * Collected drops and finished tiers arrive as messages that two subscriptions append to vectors
 * of the fixture. StartLevel has to run before a body touches the player, the level state or the
 * resolved services, and EndLevel closes the subscriptions before TearDown takes the scope apart.
 */
#include "Game/Level/Collecting/PlayerCollectingSystem.h"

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
#include "Game/Level/IGameplayFreezeService.h"
#include "Game/Level/IPlayerStatsSystem.h"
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

// Gives fixed base stats in place of a real character: the two debug requests are accepted and
// change nothing, so the numbers stay the same for the whole level.
class CharacterStats final : public ICharacterStatsRequests {
public:
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override {
        // Maximum health must come out above 0, because the first test asserts that and then works
        // with half of it.
        return {request.powerupId == PowerupId::MaxHealth ? 100.0f : 10.0f};
    }
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest&) override { return {}; }
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest&) override { return {}; }
};

// Pins the level to chapter index 0, whatever progress a profile would hold.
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
        asked.push_back(request.enemyId);
        // The answer does not depend on the id, so an enemy added to the content later counts as
        // met too.
        return {true};
    }
    PlayerStateIntroduceIntroEnemyResponse Invoke(const PlayerStateIntroduceIntroEnemyRequest&) override { return {}; }
    PlayerStateGetAllIntroducedEnemiesResponse Invoke(const PlayerStateGetAllIntroducedEnemiesRequest&) override {
        return {};
    }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest&) override { return {}; }
    std::vector<std::string> asked;
};

// Answers with the machine's own UTC time. It does not follow the steps of the runtime, so
// stepping 60 frames does not move it by one second.
class Clock final : public platform::IRequestHandler<GetTimeRequest, GetTimeResponse> {
public:
    GetTimeResponse Invoke(const GetTimeRequest&) override { return {platform::DateTime::UtcNow()}; }
};

// A level scope built from the shipped assets under a stand-in of the game scope that offers the
// profile, device, bundle and clock services a level asks its parents for; the test plays the
// level flow's part (starting waves, declaring the win) and deals the kills through each enemy's
// own damage operation.
struct ShippedCollectingTest : ::testing::Test {
    // Length of one simulated frame in seconds. Frame counts in the tests convert through it: 30
    // frames are half a second, 90 are one and a half.
    static constexpr double Dt = 1.0 / 60.0;

    // Declared first, so it is constructed before the members below, which already create game
    // objects in their initializers, and destroyed after them.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    std::shared_ptr<FakeLevelStorage> storage = std::make_shared<FakeLevelStorage>();
    std::shared_ptr<FakeDeviceAndSound> device = std::make_shared<FakeDeviceAndSound>();
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<FakeOwnedGears> gears = std::make_shared<FakeOwnedGears>();
    // Has a timing service of its own, separate from the one registered in the container, together
    // with a cache and a remote provider that are fakes. The fixture keeps the pointer because
    // TearDown disposes the service itself.
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(),
        std::make_shared<enemysys_test::BrokenCache>(), std::make_shared<enemysys_test::NoRemote>());
    std::shared_ptr<platform::Container> game;
    // The gear presentation has no content form; the starter weapon is presented here.
    std::shared_ptr<GearPresentationConfiguration> presentation = std::make_shared<GearPresentationConfiguration>();
    // The fixture owns the weapon and its peel. The presentation and the weapon's controller are
    // handed plain pointers to them, so both objects have to live as long as the level does.
    std::shared_ptr<platform::GameObject> weapon = platform::GameObject::CreateDetached("Weapon");
    std::shared_ptr<platform::GameObject> peel = platform::GameObject::CreateDetached("Peel");
    // Filled by SetUp. The scope receives a plain pointer to it in Build, so the fixture has to
    // keep it alive until the scope is destroyed.
    std::shared_ptr<QuorvexScopeConfiguration> config;
    // Follows the scope without owning it. TearDown asks it for a live object first, which covers
    // a test that ended before Build ran.
    platform::ObjectRef<QuorvexScope> scope;

    // What the level's forgotten tasks failed with, "context: message".
    std::vector<std::string> failures;

    // The content root comes first because the configuration is loaded from it further down. The
    // listener comes before the container and the level, so that a failure in either is already
    // recorded.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The listener captures this fixture, so it must not stay registered beyond the test;
        // TearDown resets it.
        platform::UnobservedExceptions::SetListener([this](const std::exception_ptr& error) {
            const auto failure = platform::ToException(error);
            const auto* forgot = dynamic_cast<const ForgotTaskException*>(failure.get());
            const auto& inner = failure->InnerException();
            // The text is the context if the failure is a forgotten task, then the type name of
            // the failure, then either the type and message of the inner exception or, with no
            // inner one, the failure's own message.
            failures.push_back((forgot ? forgot->Context() + ": " : std::string()) + failure->TypeName() + " " +
                               (inner ? std::string(inner->TypeName()) + " " + inner->Message() : failure->Message()));
        });
        // The level scope gets this container as its parent. Objects the fixture keeps as members
        // are registered as instances, so a test and the level work on the same object.
        game = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            RegisterUIRootService(builder, nullptr);
            platform::AddBroker<ButtonClickedMessage>(builder);
            platform::AddBroker<GamePausedMessage>(builder);
            platform::AddBroker<GameResumedMessage>(builder);
            platform::AddBroker<GameFrozenMessage>(builder);
            platform::AddBroker<GameUnfrozenMessage>(builder);
            platform::AddBroker<GlomiteTierCompletedMessage>(builder);
            platform::AddBroker<QuestTrackingMessage>(builder);
            builder.RegisterInstance<FakeLevelStorage>(storage).As<IStateStorage<LevelState>>();
            // One object answers the device question and both sound requests, so it is registered
            // once under three handler types.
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
            // The profile is registered under each of its four handler types; a request type left
            // out of this list would not reach it.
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
        // Stops SetUp before the null asset is dereferenced below. The test body is then skipped
        // but TearDown still runs, and the container it disposes exists by this point.
        ASSERT_FALSE(shipped.IsNull());
        // The id is the key that ties the weapon to the level: StartLevel equips the same id, so
        // the lookup ends at this object.
        presentation->weaponPrefabs.Set(GearSetup::STARTER_WEAPON_ID, weapon.get());
        auto banana = std::make_shared<BananaWeaponData>();
        // Only the common rarity gets an entry, with default values; the tests in this file equip
        // nothing but the starter weapon.
        banana->baseDataByRarity.Set(GearRarityType::Common, BaseDataByRarity{});
        presentation->bananaWeaponData = banana;
        weapon->AddComponent<WeaponBananaController>()->_bananaPeelPrefab =
            peel->AddComponent<BananaPeelController>();
        // A copy of the loaded configuration, so that replacing the gear presentation on the next
        // line changes this test's level and not the loaded asset.
        config = std::make_shared<QuorvexScopeConfiguration>(*shipped.Get());
        config->gearPresentationConfiguration = presentation.get();
    }
    // The order matters: the scope goes first, two frames give its destruction time to run, and
    // only then is the parent container it resolves from disposed. The listener is reset last, so
    // failures during the teardown still reach it.
    void TearDown() override {
        if (auto* live = scope.Get()) platform::Object::Destroy(live->gameObject());
        Frames(2);
        game->Dispose();
        bundles->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    // Configuration, debugger switch and parent container are set between adding the component and
    // calling its Build, because Build is what creates the level's container from them. The
    // returned pointer is not owned by the caller.
    QuorvexScope* Build() {
        auto* made = platform::GameObject::Create(QuorvexScope::ScopeName)->AddComponent<QuorvexScope>();
        made->_config = config.get();
        made->_enableDebugger = false;
        made->SetParentContainer(game);
        made->Build();
        scope = made;
        return made;
    }
    // Advances simulated time by count frames. Frames(20) is a third of a second; zero or a
    // negative count does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(Dt);
    }
    // Steps the runtime until the task completes, at most 120 frames (two seconds) by default; a
    // task that is already complete costs no frame. A timeout fails the test and returns before
    // GetResult is reached.
    template <typename T>
    void Await(platform::Task<T>& task, int frames = 120) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(Dt);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Deals every living enemy, bosses too, a deadly hit each frame until the wave counts as
    // complete; false when it is still open after the given seconds.
    bool KillUntilWaveComplete(IEnemySystem& enemies, IWaveSystem& waves, double seconds, int& bossesSeen) {
        std::vector<const EnemyBehaviourBase*> bosses;
        const int frames = static_cast<int>(seconds / Dt);
        for (int i = 0; i < frames && !waves.IsWaveComplete(); ++i) {
            for (const auto& item : enemies.GetEnemyList()->ToList()) {
                EnemyBehaviourBase* enemy = item.Get();
                if (!enemy || enemy->IsEnemyDead()) continue;
                if (enemy->GetEnemyType() == EnemyType::Boss &&
                    std::find(bosses.begin(), bosses.end(), enemy) == bosses.end())
                    bosses.push_back(enemy);
                enemy->DealEnemyDamage(1000000, false, false, {});
            }
            runtime.Step(Dt);
        }
        bossesSeen += static_cast<int>(bosses.size());
        return waves.IsWaveComplete();
    }

    // Filled by StartLevel from the level's container and empty until then.
    std::shared_ptr<platform::Container> container;
    std::shared_ptr<IPlayerCollectingSystem> collecting;
    std::shared_ptr<IPlayerDropSystem> drops;
    std::shared_ptr<LevelState> level;
    // Not owned: the object belongs to the level, and the pointer is of use only while the scope
    // lives.
    platform::GameObject* player = nullptr;
    // Types in the order the messages came, duplicates included, which lets a test tell one
    // collection from two.
    std::vector<BakedDropType> collected;
    std::vector<int32_t> tiersCompleted;
    platform::Subscription collectedSubscription;
    platform::Subscription tierSubscription;

    // A new level of the shipped chapter with the player standing, before its first wave.
    void StartLevel() {
        // The order is fixed: the gameplay system is initialized, the boundaries are set and the
        // enemy loading is awaited before the level is played. The level state and the player are
        // read last, as they come from the played level.
        auto* made = Build();
        container = made->container();
        auto gameplay = container->Resolve<QuorvexGameplaySystem>();
        auto enemies = container->Resolve<IEnemySystem>();
        gameplay->Initialize();
        enemies->SetLevelBoundaries();
        auto load = enemies->LoadEnemies({});
        Await(load);
        auto levelData = std::make_shared<LevelRelatedData>();
        levelData->secondsThreshold = 600;
        // One weapon and nothing else, under the id for which SetUp supplied the prefab.
        const std::vector<EquippedGearData> equipped{
            {GearType::Weapon, GearSetup::STARTER_WEAPON_ID, std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};
        result = gameplay->PlayNewLevel(std::make_shared<PlayerRelatedData>(), levelData,
                                        std::make_shared<PowerupRelatedData>(), "", equipped, {});
        // Half a second for the level to settle before its state and player are read.
        Frames(30);
        level = gameplay->GetCurrentLevelState();
        collecting = container->Resolve<IPlayerCollectingSystem>();
        drops = container->Resolve<IPlayerDropSystem>();
        player = container->Resolve<IPlayerSystem>()->GetPlayerPrefab().Get();
        // Subscribed after the settling frames, so a drop picked up during them does not appear in
        // the vector.
        collectedSubscription = container->Resolve<platform::ISubscriber<GenericComponentCollectedMessage>>()->Subscribe(
            [this](const GenericComponentCollectedMessage& message) { collected.push_back(message.bakedDropType); });
        tierSubscription = container->Resolve<platform::ISubscriber<GlomiteTierCompletedMessage>>()->Subscribe(
            [this](const GlomiteTierCompletedMessage& message) { tiersCompleted.push_back(message.currentTier); });
    }
    // Returns a copy. The first test moves the player in each round, so the position has to be
    // asked for again after a move.
    platform::Vector3 PlayerAt() const { return player->transform()->position(); }
    // True when the drop is gone from the map: destroyed, or back in the glomite pool.
    static bool Gone(const platform::ObjectRef<platform::GameObject>& drop) {
        // The null check comes first, so a destroyed object is not asked whether it is active.
        return !drop.Get() || !drop->activeInHierarchy();
    }
    void EndLevel() {
        // Both handlers capture this fixture and write to its vectors, so they are dropped while
        // the level and the fixture are still whole.
        collectedSubscription = {};
        tierSubscription = {};
    }

    std::shared_ptr<QuorvexGameplayResult> result;
};

// The name is both the key given to SpawnLoot and the trace label; the type is what the collected
// message has to carry.
struct DropCase {
    const char* name;
    BakedDropType type;
};

// One level serves all the cases, so each round has to undo what would disturb the next: it resets
// health, clears the recorded types, rearms the lucky chest, removes the pickup chest and lifts
// the freeze.
TEST_F(ShippedCollectingTest, EachKindOfDropIsLeftAloneFromAfarAndCollectedWithItsEffectWhenThePlayerComesNear) {
    StartLevel();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(level, nullptr);
    auto stats = container->Resolve<IPlayerStatsSystem>();
    auto freeze = container->Resolve<IGameplayFreezeService>();
    // A buff shows as an active child of the player with the buff's name. A missing child counts
    // as an inactive one, so the check fails instead of crashing.
    auto buff = [this](const char* child) {
        auto* found = player->transform()->Find(child);
        return found && found->gameObject()->activeSelf();
    };
    const float maxHealth = stats->GetStat(PlayerStats::PlayerMaxHealth);
    ASSERT_GT(maxHealth, 0.0f);

    const std::vector<DropCase> cases{
        {"SmallGlomite", BakedDropType::SmallGlomite},
        {"Coins", BakedDropType::Coins},
        {"CoinPurse", BakedDropType::CoinPurse},
        {"CoinChest", BakedDropType::CoinChest},
        {"Health", BakedDropType::Health},
        {"Armor", BakedDropType::Armor},
        {"Speed", BakedDropType::Speed},
        {"Invincibility", BakedDropType::Invincibility},
        {"Attack", BakedDropType::Attack},
        {"Freeze", BakedDropType::Freeze},
        {"LuckyChest", BakedDropType::LuckyChest},
        {"PickupChest", BakedDropType::PickupChest},
    };
    // The player walks along the x axis from round to round. Starting at 0, the first drop lies at
    // 3 and the player ends at 2.5, so the next one is placed at 5.5.
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.name);
        collected.clear();
        // Coins and progress add up over the rounds, so the checks compare with the values from
        // before this drop and not with fixed numbers.
        const float coinsBefore = stats->GetStat(PlayerStats::CurrentCoinCount);
        const float progressBefore = level->playerRelatedData->playerCurrentTierProgress;
        // Half health leaves room for healing to show: with a maximum of 100 the player starts at
        // 50 and the health drop must lift it above that.
        level->playerRelatedData->playerCurrentHp = maxHealth / 2;

        // Three units away the player does not reach it.
        const platform::Vector3 at = PlayerAt();
        auto placed = drops->SpawnLoot(drop.name, {at.x + 3.0f, at.y}, false);
        ASSERT_TRUE(placed.Get());
        Frames(20);
        // Fatal on purpose, because the next steps read the position of the drop, which has to
        // exist still.
        ASSERT_FALSE(Gone(placed)) << "collected from afar";
        EXPECT_TRUE(collected.empty());

        // The player steps next to it, not onto it.
        const platform::Vector3 where = placed->transform()->position();
        player->transform()->SetPosition({where.x - 0.5f, where.y, at.z});
        // One second for the pickup, the message and the effect to follow each other.
        Frames(60);
        // Compares the whole vector, so a second message or one of another type fails as well as
        // none.
        EXPECT_EQ(collected, std::vector<BakedDropType>{drop.type});

        switch (drop.type) {
            case BakedDropType::SmallGlomite:
                EXPECT_TRUE(Gone(placed));
                // A small glomite is worth exactly 1 point of tier progress.
                EXPECT_FLOAT_EQ(level->playerRelatedData->playerCurrentTierProgress, progressBefore + 1.0f);
                break;
            case BakedDropType::Coins:
            case BakedDropType::CoinPurse:
            case BakedDropType::CoinChest:
                EXPECT_TRUE(Gone(placed));
                // Asks for an increase only, so the three coin drops may be worth different
                // amounts.
                EXPECT_GT(stats->GetStat(PlayerStats::CurrentCoinCount), coinsBefore);
                break;
            case BakedDropType::Health:
                EXPECT_TRUE(Gone(placed));
                EXPECT_GT(level->playerRelatedData->playerCurrentHp, maxHealth / 2);
                break;
            // The four buff cases check the child object here; whether the drop is gone is checked
            // after the switch.
            case BakedDropType::Armor: EXPECT_TRUE(buff("Armor")); break;
            case BakedDropType::Speed: EXPECT_TRUE(buff("Speed")); break;
            case BakedDropType::Invincibility: EXPECT_TRUE(buff("Invincibility")); break;
            case BakedDropType::Attack: EXPECT_TRUE(buff("Attack")); break;
            case BakedDropType::Freeze:
                EXPECT_TRUE(Gone(placed));
                EXPECT_TRUE(freeze->IsFrozen());
                break;
            case BakedDropType::LuckyChest:
                EXPECT_TRUE(Gone(placed));
                EXPECT_TRUE(collecting->HadPlayerInteractedWithLuckyChest());
                // Clears the flag just read, so the interaction does not carry over into the next
                // round.
                collecting->ResetLuckyChest();
                break;
            // Of the listed cases only PickupChest gets here, the others having labels of their
            // own.
            default:
                // The pickup chest is only announced; it stays where it lies.
                EXPECT_FALSE(Gone(placed));
                if (auto* left = placed.Get()) platform::Object::Destroy(left);
                break;
        }
        // Compares enumerators by value, so it depends on the order in which BakedDropType
        // declares them: a kind declared before Armor is passed over. The pickup chest has to be
        // excluded because it stays on the map.
        if (drop.type >= BakedDropType::Armor && drop.type != BakedDropType::LuckyChest &&
            drop.type != BakedDropType::PickupChest) {
            EXPECT_TRUE(Gone(placed));
        }
        // The freeze would otherwise still hold while the next drop is tested.
        if (freeze->IsFrozen()) freeze->Unfreeze();
    }
    EndLevel();
}

// Follows one oversized glomite through the tier. If the tier needs 5 and the progress reaches 50,
// the tier completes and holds at 50; after the pick the remaining 45 appear as progress of the
// next tier.
TEST_F(ShippedCollectingTest, AGlomiteFillsTheTierWhichHoldsUntilThePowerupPick) {
    StartLevel();
    ASSERT_NE(level, nullptr);
    const float requirement = collecting->GetCurrentTierRequirement();
    ASSERT_GT(requirement, 0.0f);
    const platform::Vector3 at = PlayerAt();
    // Half a unit away, the distance at which the first test sees drops collected, so the player
    // does not have to move.
    auto glomite = drops->SpawnLoot("ExtraLargeGlomite", {at.x + 0.5f, at.y}, false);
    ASSERT_TRUE(glomite.Get());
    Frames(90);
    EXPECT_TRUE(Gone(glomite));
    // Fatal, since the rest of the test is about a tier that is being held.
    ASSERT_TRUE(collecting->IsTierCompleted()) << "an extra-large glomite outweighs the first tier";
    EXPECT_EQ(tiersCompleted, std::vector<int32_t>{0});
    // Has to be read before the progress is zeroed below, as the overflow is worked out from it.
    const float total = level->playerRelatedData->playerCurrentTierProgress;
    EXPECT_GE(total, requirement);

    // The wave's power-up choice: opening it advances the tier, the pick releases the hold.
    Frames(30);
    EXPECT_TRUE(collecting->IsTierCompleted()) << "the tier holds until the pick";
    level->playerRelatedData->playerCurrentTier += 1;
    // Zeroed before the hold is released. Written after the release frames, it would wipe out the
    // overflow that they bring in.
    level->playerRelatedData->playerCurrentTierProgress = 0;
    collecting->SetTierCompletion(false, false);
    // The overflow is not expected at once; a second and a half of frames lets it arrive.
    Frames(90);
    EXPECT_FALSE(collecting->IsTierCompleted());
    EXPECT_EQ(level->playerRelatedData->playerCurrentTier, 2);
    EXPECT_FLOAT_EQ(level->playerRelatedData->playerCurrentTierProgress, total - requirement)
        << "the overflow carries into the next tier";
    EndLevel();
}

}  // namespace
