/*
 * Builds level scopes over a small hand-made parent container and checks what they register, how
 * instances are shared, when developer options appear and what ends with the scope. A second
 * fixture lays recorders over such a scope and drives the debug page by option name, reading the
 * effect from the recorders. The last test starts the running app instead, enters a level from the
 * hub and asks its lucky chest for a weapon segment. In the scope fixtures, configuration and
 * parent must be set before Build, and teardown destroys the scopes before disposing the parent
 * they resolve from.
 */
#include "App/Scopes/QuorvexScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/di/Container.h"
#include "platform/di/TypeName.h"
#include "platform/messaging/AddBroker.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Runtime.h"

#include "../../Level/Run/Gameplay/GameplayFakes.h"
#include "App/Scopes/QuorvexScopeDebugOptions.h"
#include "Constants/Rules.h"
#include "FlyText/FlyTextSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Enemies/EnemyIntroSystem.h"
#include "Level/Enemies/EnemySpawnSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Interfaces/IQuorvexTutorialSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Powerups/ActivePowerupComponent.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/IQuorvexPauseSystem.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Powerups/PowerupInitializerSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "Level/State/GameStateQuorvex.h"
#include "Level/Weapons/IPlayerCombatSystem.h"
#include "Messages/App/CameraShake.h"
#include "Messages/Level/Clock.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Combat.h"
#include "Messages/Level/Enemies.h"
#include "Messages/Level/Gameplay.h"
#include "Messages/Level/Powerups.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/UI/ScreenLocator.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/UIRootService.h"
#include "src/App/Scopes/RunningGame.h"
#include "src/App/Startup/RunningApp.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::QuorvexScopeTest {

namespace {

// Exposes the registrations the scope makes.
class InspectedScope : public QuorvexScope {
public:
    // Runs Configure on a fresh builder and hands that builder back, so the registrations can be
    // read without building a container from them.
    platform::ContainerBuilder Registrations() {
        platform::ContainerBuilder builder;
        Configure(builder);
        return builder;
    }
};

// Makes a resolver that hides T behind a shared_ptr<void>, so services of unrelated types fit into
// one table. Two results for the same T can still be compared, since equality then means the same
// address.
template <typename T>
std::function<std::shared_ptr<void>(platform::Container&)> Service() {
    return [](platform::Container& c) -> std::shared_ptr<void> { return c.Resolve<T>(); };
}

// Members are destroyed in reverse order, so the runtime declared first outlives the containers,
// the configuration and the kept objects.
struct QuorvexScopeTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::Container> game;
    platform::ObjectRef<QuorvexScopeConfiguration> config;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The game layer's messages and the interface root; every other parent service is absent.
        game = platform::Container::Build([](platform::ContainerBuilder& builder) {
            RegisterUIRootService(builder, nullptr);
            platform::AddBroker<ButtonClickedMessage>(builder);
            platform::AddBroker<GamePausedMessage>(builder);
            platform::AddBroker<GameResumedMessage>(builder);
            platform::AddBroker<GameFrozenMessage>(builder);
            platform::AddBroker<GameUnfrozenMessage>(builder);
            platform::AddBroker<GlomiteTierCompletedMessage>(builder);
            platform::AddBroker<QuestTrackingMessage>(builder);
        });
        auto shipped = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with an empty configuration. TearDown still runs.
        ASSERT_FALSE(shipped.IsNull());
        config = shipped;
    }

    // Stores a second owner in the fixture and returns the bare pointer, which stays valid until
    // the fixture itself is destroyed.
    template <typename T>
    T* Keep(std::shared_ptr<T> object) {
        kept.push_back(object);
        return object.get();
    }
    std::vector<std::shared_ptr<platform::Object>> kept;
    // Level containers resolve from the game container, so the scopes go first, a frame runs, and
    // then the parent is disposed. A scope that a test has already destroyed reads as null and is
    // passed over.
    void TearDown() override {
        for (auto& scope : scopes)
            if (auto* live = scope.Get()) platform::Object::Destroy(live->gameObject());
        runtime.Step();
        if (game) game->Dispose();
    }

    // Fills in configuration, debugger switch and parent before Build, which works from them. With
    // build set to false the scope is returned without a container, for a test that wants nothing
    // but its registrations. Either way it is noted for teardown.
    template <typename Scope = QuorvexScope>
    Scope* MakeScope(bool enableDebugger, bool build = true) {
        auto* scope = platform::GameObject::Create(QuorvexScope::ScopeName)->AddComponent<Scope>();
        scope->_config = config;
        scope->_enableDebugger = enableDebugger;
        scope->SetParentContainer(game);
        if (build) scope->Build();
        scopes.emplace_back(scope);
        return scope;
    }
    // Runs one frame after the request, so callers can check the effects at once. The scope
    // pointer must not be used afterwards.
    void Destroy(QuorvexScope* scope) {
        platform::Object::Destroy(scope->gameObject());
        runtime.Step();
    }

    // Object references and not bare pointers, because they turn null once their object is
    // destroyed and teardown depends on that.
    std::vector<platform::ObjectRef<QuorvexScope>> scopes;
};

TEST_F(QuorvexScopeTest, RegistersTheLevelsClassesInOrderEachOncePerScopeAndTheRunLoopOnlyAsItself) {
    auto* scope = MakeScope<InspectedScope>(false, false);
    auto builder = scope->Registrations();
    std::vector<std::string> order;
    for (auto& registration : builder.registrations()) {
        // A transient registration would give a new object at each resolve, and the systems of one
        // level would then not share state.
        EXPECT_NE(registration.lifetime, platform::Lifetime::Transient) << registration.implementationName;
        order.push_back(registration.implementationName);
        // The run loop may be reachable by its own class alone, so exactly one service type is
        // expected, and that type is the class.
        if (registration.implementationName == platform::TypeNameOf<QuorvexGameplaySystem>()) {
            ASSERT_EQ(registration.services.size(), 1u);
            EXPECT_EQ(registration.services[0].type, std::type_index(typeid(QuorvexGameplaySystem)));
        }
    }
    // Gives the position of a name in the registration order. A missing name gives order.size(),
    // one past the last valid position, which the checks below make use of.
    auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    // These names need not be neighbours in the registration order; their positions only have to
    // rise from one entry to the next.
    const std::vector<std::string> table{
        platform::TypeNameOf<QuorvexGameplaySystem>(), platform::TypeNameOf<GameplayFreezeService>(),
        platform::TypeNameOf<EnemySpawnSystem>(),      platform::TypeNameOf<QuorvexFlyTextSystem>(),
        platform::TypeNameOf<PassivePowerupComponent>(), platform::TypeNameOf<EnemyIntroSystem>()};
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(at(table[i - 1]), at(table[i])) << table[i];
    // Completes the proof that all six are present. With 40 registrations a missing name would sit
    // at 40: in the middle of the table the next position could not be higher, and at the end it
    // would fail this bound.
    EXPECT_LT(at(table.back()), static_cast<std::ptrdiff_t>(order.size()));
}

TEST_F(QuorvexScopeTest, EveryLevelServiceIsOneInstancePerScope) {
    // Request handlers and publishers are listed beside the systems, because they too have to
    // belong to one scope.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<void>(platform::Container&)>>> services{
        {"IScreenSystem", Service<IScreenSystem>()},
        {"QuorvexGameplaySystem", Service<QuorvexGameplaySystem>()},
        {"IGameplayFreezeService", Service<IGameplayFreezeService>()},
        {"IPlayerSystem", Service<IPlayerSystem>()},
        {"PlayerRun", Service<PlayerRun>()},
        {"PlayerTargeting", Service<PlayerTargeting>()},
        {"PlayerWeaponSetup", Service<PlayerWeaponSetup>()},
        {"PlayerVitality", Service<PlayerVitality>()},
        {"PlayerBuffs", Service<PlayerBuffs>()},
        {"IQuorvexSceneSystem", Service<IQuorvexSceneSystem>()},
        {"IEnemySystem", Service<IEnemySystem>()},
        {"GetEnemyListRequest", Service<platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>>()},
        {"IEnemySpawnSystem", Service<IEnemySpawnSystem>()},
        {"IQuorvexTutorialSystem", Service<IQuorvexTutorialSystem>()},
        {"IFlyTextSystem", Service<IFlyTextSystem>()},
        {"IPlayerDropSystem", Service<IPlayerDropSystem>()},
        {"GetScreenLocatorRequest",
         Service<platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>>()},
        {"IPlayerCollectingSystem", Service<IPlayerCollectingSystem>()},
        {"IPlayerCombatSystem", Service<IPlayerCombatSystem>()},
        {"IPlayerPowerupSystem", Service<IPlayerPowerupSystem>()},
        {"IPowerupInitializerSystem", Service<IPowerupInitializerSystem>()},
        {"ILuckyChestSystem", Service<ILuckyChestSystem>()},
        {"IPickupDropChestSystem", Service<IPickupDropChestSystem>()},
        {"IPlayerCameraSystem", Service<IPlayerCameraSystem>()},
        {"ITimerSystem", Service<ITimerSystem>()},
        {"GetCurrentLevelTimeRequest",
         Service<platform::IRequestHandler<GetCurrentLevelTimeRequest, GetCurrentLevelTimeResponse>>()},
        {"IWaveSystem", Service<IWaveSystem>()},
        {"IPlayerStatsSystem", Service<IPlayerStatsSystem>()},
        {"IQuorvexPauseSystem", Service<IQuorvexPauseSystem>()},
        {"PowerupComponentBaseClass", Service<PowerupComponentBaseClass>()},
        {"IActivePowerupComponent", Service<IActivePowerupComponent>()},
        {"IPassivePowerupComponent", Service<IPassivePowerupComponent>()},
        {"IEnemyIntroSystem", Service<IEnemyIntroSystem>()},
        {"BulletHitMessage", Service<platform::IPublisher<BulletHitMessage>>()},
        {"PowerupChosenMessage", Service<platform::IPublisher<PowerupChosenMessage>>()},
        {"GenericComponentCollectedMessage", Service<platform::IPublisher<GenericComponentCollectedMessage>>()},
    };
    // Both scopes have the same parent and stay alive until teardown. A service that came from
    // that parent would be the same object in both and fail the last comparison in the loop.
    auto& first = *MakeScope(false)->container();
    auto& second = *MakeScope(false)->container();
    for (const auto& [name, resolve] : services) {
        // Holding the first result keeps its address in use, so a different object cannot turn up
        // at the same place and pass for it.
        auto one = resolve(first);
        ASSERT_NE(one, nullptr) << name;
        EXPECT_EQ(resolve(first), one) << name;
        EXPECT_NE(resolve(second), one) << name;
    }
    // The registered instance is the one inside the level configuration, not the scope's own.
    EXPECT_EQ(first.Resolve<PowerupSystemConfiguration>().get(), config->quorvexConfiguration->powerupSystemConfiguration.Get());
    // The level brokers stay inside the level.
    EXPECT_EQ(game->TryResolve<platform::IPublisher<BulletHitMessage>>(), nullptr);
}

// The player system plays with the scope's own parts: what a part of the container does (a hit on
// its vitality, the run it fills) is what the player system sees.
TEST_F(QuorvexScopeTest, ThePlayerSystemIsHandedTheScopesPartsOfThePlayer) {
    auto& container = *MakeScope(false)->container();
    // The accessors for the parts belong to the concrete class, so the interface has to be cast
    // back first.
    auto player = std::dynamic_pointer_cast<PlayerSystem>(container.Resolve<IPlayerSystem>());
    ASSERT_NE(player, nullptr);
    // Addresses are compared, not contents: an equal copy would pass a value check and yet miss
    // changes made through the container.
    EXPECT_EQ(&player->targeting(), container.Resolve<PlayerTargeting>().get());
    EXPECT_EQ(&player->weapon(), container.Resolve<PlayerWeaponSetup>().get());
    EXPECT_EQ(&player->vitality(), container.Resolve<PlayerVitality>().get());
    EXPECT_EQ(&player->buffs(), container.Resolve<PlayerBuffs>().get());
    auto levelState =
        std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                                     std::make_shared<PowerupRelatedData>());
    player->Inject(nullptr, levelState, "pistol", nullptr);
    EXPECT_EQ(container.Resolve<PlayerRun>()->levelState, levelState);
    EXPECT_EQ(container.Resolve<PlayerRun>()->weaponName, "pistol");
}

// A part of the player holds the parts it reaches by reference: whatever order the ending scope
// lets go of them in, none ends before a part that reaches it.
TEST_F(QuorvexScopeTest, APartOfThePlayerOutlivesNoneOfThePartsItReaches) {
    auto* scope = MakeScope(false);
    auto& container = *scope->container();
    container.Resolve<IPlayerSystem>();
    // Only the buffs are held by an owning pointer and the other parts are merely watched.
    // Whatever is still there after the scope has gone is therefore kept by the buffs, directly or
    // through another part.
    std::shared_ptr<PlayerBuffs> buffs = container.Resolve<PlayerBuffs>();
    const std::weak_ptr<PlayerRun> run = container.Resolve<PlayerRun>();
    const std::weak_ptr<PlayerTargeting> targeting = container.Resolve<PlayerTargeting>();
    const std::weak_ptr<PlayerWeaponSetup> weapon = container.Resolve<PlayerWeaponSetup>();
    const std::weak_ptr<PlayerVitality> vitality = container.Resolve<PlayerVitality>();
    // The container reference above ends with the scope and must not be touched after this line.
    Destroy(scope);
    EXPECT_FALSE(run.expired());
    EXPECT_FALSE(vitality.expired());
    EXPECT_FALSE(weapon.expired()) << "the vitality hides and shows the weapon";
    EXPECT_FALSE(targeting.expired()) << "the weapon aims with the targeting";
    // Letting go of the last owner has to free the whole chain at once. A part still alive
    // afterwards would be held by something else, such as a ring.
    buffs.reset();
    EXPECT_TRUE(run.expired() && vitality.expired() && weapon.expired() && targeting.expired());
}

TEST_F(QuorvexScopeTest, WithoutTheDebuggerNoDeveloperOptionsAreCreatedOrRemoved) {
    auto* panel = platform::DeveloperPanel::Instance();
    // The panel can hold containers from elsewhere, so the test compares with the count before and
    // not with zero. Without a panel, only the scope's own pointer is checked.
    const size_t before = panel ? panel->ContainerCount() : 0;
    auto* scope = MakeScope(false);
    EXPECT_EQ(scope->_debugOptions, nullptr);
    if (panel) {
        EXPECT_EQ(panel->ContainerCount(), before);
    }
    Destroy(scope);
    if (panel) {
        EXPECT_EQ(panel->ContainerCount(), before);
    }
}

// The scope's switch and the panel's presence both follow the build kind, so a release build
// neither has a panel nor asks for one.
static_assert(Rules::shouldEnableDebugger == platform::DeveloperPanel::available);

TEST_F(QuorvexScopeTest, LeftAtItsDefaultTheScopeCreatesDeveloperOptionsOnlyInADebugBuild) {
    // Built by hand because MakeScope writes the debugger switch, and the value it has when left
    // alone is what this test is about.
    auto* scope = platform::GameObject::Create(QuorvexScope::ScopeName)->AddComponent<QuorvexScope>();
    // Noted before the checks, so teardown still finds the scope if one of them ends the test
    // early.
    scopes.emplace_back(scope);
    EXPECT_EQ(scope->_enableDebugger, Rules::shouldEnableDebugger);
    auto* panel = platform::DeveloperPanel::Instance();
    const size_t before = panel ? panel->ContainerCount() : 0;
    scope->_config = config;
    scope->SetParentContainer(game);
    scope->Build();
    EXPECT_EQ(scope->_debugOptions != nullptr, Rules::shouldEnableDebugger);
    if (panel) {
        // The count grows by 1 where the rule enables the debugger and by 0 where it does not, so
        // the same line holds for both kinds of build.
        EXPECT_EQ(panel->ContainerCount(), before + (Rules::shouldEnableDebugger ? 1 : 0));
    }
    Destroy(scope);
    if (panel) {
        EXPECT_EQ(panel->ContainerCount(), before);
    }
}

TEST_F(QuorvexScopeTest, WithTheDebuggerTheLevelPageLivesAsLongAsTheScope) {
    auto* panel = platform::DeveloperPanel::Instance();
    // The skip returns from the test, so the lines below can use the panel without asking again.
    if (!panel) GTEST_SKIP() << "no developer panel in this build";
    const size_t before = panel->ContainerCount();
    auto* scope = MakeScope(true);
    ASSERT_NE(scope->_debugOptions, nullptr);
    EXPECT_TRUE(panel->isInitialized());
    EXPECT_EQ(panel->ContainerCount(), before + 1);
    Destroy(scope);
    EXPECT_EQ(panel->ContainerCount(), before);
}

TEST_F(QuorvexScopeTest, DestroyingTheScopeDisposesItsSystemsAndTheLevelHierarchy) {
    auto* scope = MakeScope(false);
    // This owning pointer outlives the scope, so the container can still be asked whether it was
    // disposed.
    auto container = scope->container();
    container->Resolve<QuorvexGameplaySystem>();
    // Asking for the root makes sure the scene object exists. Its absence after the scope ends
    // would otherwise prove nothing.
    container->Resolve<IQuorvexSceneSystem>()->GetRootNode();
    ASSERT_NE(platform::GameObject::FindByName("QuorvexScene"), nullptr);
    Destroy(scope);
    EXPECT_TRUE(container->IsDisposed());
    EXPECT_EQ(platform::GameObject::FindByName("QuorvexScene"), nullptr);
    // Further frames give anything still scheduled by the level the chance to run and fail against
    // systems that are gone.
    for (int i = 0; i < 5; ++i) runtime.Step();
}

// A glue trap thrown when the level ends has left the player's hierarchy; it ends with the level
// instead of tossing glue (and its sound) on in the hub.
TEST_F(QuorvexScopeTest, DestroyingTheScopeDestroysThePowerupEffectsThatLeftThePlayer) {
    auto* scope = MakeScope(false);
    auto container = scope->container();
    auto* player = platform::GameObject::Create("Player");
    // The player hangs below the level's root, so whatever stays attached to it goes when that
    // hierarchy goes.
    player->transform()->SetParent(container->Resolve<IQuorvexSceneSystem>()->GetRootNode().Get(), false);
    auto initializer = std::dynamic_pointer_cast<PowerupInitializerSystem>(container->Resolve<IPowerupInitializerSystem>());
    ASSERT_TRUE(initializer);
    initializer->Inject(player->transform(), nullptr);
    initializer->Initialize();
    initializer->InitializePowerup(PowerupId::SlowDown, PowerupLevel::Level1);
    initializer->InitializePowerup(PowerupId::SpikeTrap, PowerupLevel::Level1);
    platform::ObjectRef<platform::GameObject> glue = initializer->GetPowerupObject(PowerupId::SlowDown);
    platform::ObjectRef<platform::GameObject> spikes = initializer->GetPowerupObject(PowerupId::SpikeTrap);
    ASSERT_FALSE(glue.IsNull());
    ASSERT_FALSE(spikes.IsNull());
    // Moves the glue to the top level, out of reach of the hierarchy's destruction. The spikes are
    // left where they were, so the test covers both an attached and a detached effect.
    glue->transform()->SetParent(nullptr, true);
    runtime.Step();
    Destroy(scope);
    EXPECT_TRUE(spikes.IsNull());
    EXPECT_TRUE(glue.IsNull());
    for (int i = 0; i < 5; ++i) runtime.Step();
}

class RecordingEnemySystem final : public levelfakes::FakeEnemySystem {
public:
    // Stops and restarts are only counted, so a test can tell how many presses got through the
    // page's own checks.
    void StopEnemySpawning() override { ++stops; }
    void RestartEnemySpawning(platform::CancellationToken) override { ++restarts; }
    void SetGlomiteChances(BakedDropType type, float chance) override { chances[type] = chance; }
    float GetGlomiteChances(BakedDropType type) override {
        // A kind without a set chance throws instead of giving a default, so the page has to cope
        // with it. At the start SmallGlomite alone has an entry, with 0.25.
        if (!chances.contains(type)) throw platform::KeyNotFoundException("no debug chance");
        return chances[type];
    }
    platform::Task<> SpawnSwarm(SwarmSpawnData swarm) override {
        swarms.push_back(swarm);
        return levelfakes::Done();
    }
    int stops = 0, restarts = 0;
    std::map<BakedDropType, float> chances{{BakedDropType::SmallGlomite, 0.25f}};
    std::vector<SwarmSpawnData> swarms;
};

class RecordingCameraShake final
    : public platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse> {
public:
    // Keeps just the requested action, in order of arrival, and answers with an empty response.
    CameraShakeServiceActivateResponse Invoke(const CameraShakeServiceActivateRequest& request) override {
        actions.push_back(request.action);
        return {};
    }
    std::vector<CameraShakeData::ActionsUsingCameraShake> actions;
};

class RecordingIntroSystem final : public IEnemyIntroSystem {
public:
    // Records the id and the type the page worked out for it; style and element are ignored.
    void IntroduceEnemy(const std::string& enemyId, EnemyStyle, EnemyType enemyType, ElementType) override {
        introduced.emplace_back(enemyId, enemyType);
    }
    // Reports ready at each call, so no introduction is held back for want of it.
    bool IsReadyForIntroNewEnemy() override { return true; }
    void SetReadyForNewIntro() override {}
    void InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen>) override {}
    void DisableFeature() override {}
    void Dispose() override {}
    std::vector<std::pair<std::string, EnemyType>> introduced;
};

// The level's page over a real level scope whose enemy and intro systems are recorders.
struct QuorvexScopeDebugOptionsTest : QuorvexScopeTest {
    // Shared pointers, because each recorder is registered in the container as an instance while
    // the test reads the same object.
    std::shared_ptr<RecordingEnemySystem> enemies = std::make_shared<RecordingEnemySystem>();
    std::shared_ptr<RecordingIntroSystem> intro = std::make_shared<RecordingIntroSystem>();
    std::shared_ptr<RecordingCameraShake> shakes = std::make_shared<RecordingCameraShake>();
    std::shared_ptr<platform::Container> level;
    std::unique_ptr<QuorvexScopeDebugOptions> options;

    void SetUp() override {
        // The base set-up comes first, since MakeScope below needs the game container and the
        // configuration it prepares.
        QuorvexScopeTest::SetUp();
        // A child container over the scope's own: the three recorders registered here are found
        // first, and everything else is resolved from the real level below.
        level = platform::Container::Build(
            [this](platform::ContainerBuilder& builder) {
                builder.RegisterInstance<RecordingEnemySystem>(enemies).As<IEnemySystem>();
                builder.RegisterInstance<RecordingIntroSystem>(intro).As<IEnemyIntroSystem>();
                builder.RegisterInstance<RecordingCameraShake>(shakes)
                    .As<platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>>();
            },
            MakeScope(false)->container());
        options = std::make_unique<QuorvexScopeDebugOptions>(level);
    }
    // Undoes the set-up from the top down: the page that uses the level container, then that
    // container, then the scope beneath it.
    void TearDown() override {
        options.reset();
        level->Dispose();
        QuorvexScopeTest::TearDown();
    }
    // FAIL returns from this helper but not from the calling test, which goes on and is reported
    // as failed.
    void Press(const std::string& name) {
        for (auto& option : options->options())
            if (option.name() == name) return option.Press();
        FAIL() << "no option " << name;
    }
    // Has to return a reference, which rules out FAIL because that needs a void function. The
    // exception ends the test instead.
    platform::DevOption& Option(const std::string& name) {
        for (auto& option : options->options())
            if (option.name() == name) return option;
        throw std::out_of_range("no option " + name);
    }
};

TEST_F(QuorvexScopeDebugOptionsTest, RestartingSpawningOnlyFollowsAStopFromThePanel) {
    // The first restart comes before a stop and is ignored. After the stop one restart goes
    // through and uses it up, so three presses in all give a single restart.
    Press("RestartEnemySpawning");
    EXPECT_EQ(enemies->restarts, 0);
    Press("StopEnemySpawning");
    Press("RestartEnemySpawning");
    Press("RestartEnemySpawning");
    EXPECT_EQ(enemies->stops, 1);
    EXPECT_EQ(enemies->restarts, 1);
}

TEST_F(QuorvexScopeDebugOptionsTest, WinningTheChapterMarksTheGameWon) {
    Press("WinChapter");
    EXPECT_TRUE(enemies->gameWon);
}

TEST_F(QuorvexScopeDebugOptionsTest, IntroducedEnemiesAreClassedByTheirId) {
    // The cases fix which word wins: swarm beats boss and elite, and boss beats elite, wherever
    // the word stands in the id. Part of a word is enough, so "bossy" counts as a boss, and an id
    // with none of the three is basic.
    const std::vector<std::pair<std::string, EnemyType>> cases{
        {"golem_boss_elite", EnemyType::Boss}, {"bat_elite", EnemyType::Elite},  {"boss_bat_swarm", EnemyType::Swarm},
        {"bat_swarm_elite", EnemyType::Swarm}, {"slime", EnemyType::Basic},      {"bossy", EnemyType::Boss}};
    for (const auto& [id, type] : cases) {
        options->SetEnemyId(id);
        Press("IntroduceEnemy");
    }
    // Comparing the whole list also shows that the ids arrive unchanged, in order and once per
    // press.
    EXPECT_EQ(intro->introduced, cases);
}

TEST_F(QuorvexScopeDebugOptionsTest, TypedEnemyIdsGoThroughTheRegistrysCheck) {
    // Empty text, a space, a slash and a path to a parent folder are refused by both setters.
    for (const char* bad : {"", "bat elite", "bat/elite", "../bat"}) {
        EXPECT_THROW(options->SetEnemyId(bad), platform::ArgumentException) << bad;
        EXPECT_THROW(options->SetSwarmEnemyId(bad), platform::ArgumentException) << bad;
    }
    // Both fields still hold their starting values, so a refused id leaves no trace. The id
    // accepted next shows that digits, hyphens and underscores are fine.
    EXPECT_EQ(options->_enemyId, "antrax");
    EXPECT_EQ(options->_swarmEnemyId, "skullbat_swarm");
    options->SetSwarmEnemyId("bat-2_swarm");
    EXPECT_EQ(options->_swarmEnemyId, "bat-2_swarm");
}

TEST_F(QuorvexScopeDebugOptionsTest, ThePageListsEveryOptionInItsOrder) {
    // The complete page in exact order. Adding, renaming or moving an option means changing this
    // list, and the other tests look options up by these same names.
    const std::vector<std::string> expected{
        "SetEnemyId", "StopEnemySpawning", "RestartEnemySpawning", "Spawn_1_Enemy", "Spawn_10_Enemies", "Spawn_100_Enemies",
        "Spawn_1000_Enemies", "KillAllEnemies", "FreezeGameplay", "UnfreezeGameplay", "SetWaveNumber", "SetWaveNow",
        "CompleteCurrentWave", "OpenPowerupSelection", "SetPowerup", "ClearPowerupData", "SetMaxLevelPowerup",
        "SetNearlyMaxLevelPowerup", "SetPowerupLevel", "UpdatePowerupLevel", "StopPlayerCombat", "SuicidePlayer",
        "ToggleInvincibility", "WinChapter", "LoseChapter", "AbortChapter", "SpawnLuckyChest", "SpawnPickupDropChest",
        "ShakeCamera", "SetCameraShakeAction", "ShouldUseDebugGlomiteDropChance", "SelectGlomiteDropChance",
        "SetGlomiteDropChance", "SetSwarmEnemyId", "SetSpawnType", "SetSwarmSize", "SetSwarmSpacing", "SetSwarmSpeed",
        "SpawnSwarm", "SetIntroEnemyId", "SetIntroEnemyStyle", "SetIntroElementType", "IntroduceEnemy",
        "StopEnemyIntroduction"};
    std::vector<std::string> names;
    for (const auto& option : options->options()) names.push_back(option.name());
    EXPECT_EQ(names, expected);
}

TEST_F(QuorvexScopeDebugOptionsTest, TypedValuesOutsideTheirRangeAreRefusedAndKeepThePreviousValue) {
    // Refused are unknown names, numbers given in place of a choice, empty text and values out of
    // range. For the power-up level, -1 and 7 lie just outside a range whose top value, 6, is
    // accepted further down.
    const std::vector<std::pair<const char*, const char*>> refused{
        {"SetPowerup", "NoSuchPowerup"}, {"SetPowerup", "0"},          {"SetPowerupLevel", "-1"},
        {"SetPowerupLevel", "7"},        {"SetSpawnType", "Diagonal"}, {"SetCameraShakeAction", "5"},
        {"SelectGlomiteDropChance", ""}, {"SetGlomiteDropChance", "-0.5"}, {"SetIntroEnemyStyle", "3"},
        {"SetIntroElementType", "Water"}};
    for (const auto& [name, text] : refused) {
        // Read afresh for each case, so the check holds whatever value the option starts with.
        const std::string before = Option(name).GetText();
        EXPECT_THROW(Option(name).SetText(text), platform::ArgumentException) << name << " " << text;
        EXPECT_EQ(Option(name).GetText(), before) << name;
    }
    EXPECT_EQ(Option("SetPowerup").GetText(), "MiniDrone");
    // The negative chance was turned away before it reached the enemy system, whose single entry
    // is unchanged.
    EXPECT_EQ(enemies->chances, (std::map<BakedDropType, float>{{BakedDropType::SmallGlomite, 0.25f}}));
    Option("SetPowerupLevel").SetText("6");
    EXPECT_EQ(options->_powerupLevel, 6);
}

TEST_F(QuorvexScopeDebugOptionsTest, TheSwarmTheDropChanceAndTheShakeTakeTheChosenValues) {
    // Only the spawn type and the size are typed in. The enemy id, the spacing of 0.2 and the
    // speed of 3.5 checked below are the page's starting values.
    Option("SetSpawnType").SetText("LeftTop");
    Option("SetSwarmSize").SetText("5");
    Press("SpawnSwarm");
    // Fatal, because the first element is read right after.
    ASSERT_EQ(enemies->swarms.size(), 1u);
    EXPECT_EQ(enemies->swarms[0].swarmSpawnType, SwarmSpawnType::LeftTop);
    EXPECT_EQ(enemies->swarms[0].enemyId, "skullbat_swarm");
    EXPECT_EQ(enemies->swarms[0].swarmSize, 5);
    EXPECT_FLOAT_EQ(enemies->swarms[0].swarmSpacing, 0.2f);
    EXPECT_FLOAT_EQ(enemies->swarms[0].swarmSpeed, 3.5f);

    // Nothing has been selected yet, so this reads the chance of the kind chosen at the start, the
    // recorder's 0.25 for SmallGlomite.
    EXPECT_FLOAT_EQ(std::stof(Option("SetGlomiteDropChance").GetText()), 0.25f);
    Option("SelectGlomiteDropChance").SetText("Armor");
    EXPECT_FLOAT_EQ(std::stof(Option("SetGlomiteDropChance").GetText()), 0.0f) << "no debug chance yet reads as none";
    Option("SetGlomiteDropChance").SetText("0.75");
    // The new chance goes to the selected kind alone: Armor gets 0.75 while SmallGlomite keeps
    // 0.25.
    EXPECT_FLOAT_EQ(enemies->chances[BakedDropType::Armor], 0.75f);
    EXPECT_FLOAT_EQ(enemies->chances[BakedDropType::SmallGlomite], 0.25f);

    // One press before an action is chosen and one after, so the recorded list shows the default
    // first and then the choice.
    Press("ShakeCamera");
    Option("SetCameraShakeAction").SetText("PlayerDeath");
    Press("ShakeCamera");
    EXPECT_EQ(shakes->actions, (std::vector<CameraShakeData::ActionsUsingCameraShake>{
                                   CameraShakeData::ActionsUsingCameraShake::DefaultOption,
                                   CameraShakeData::ActionsUsingCameraShake::PlayerDeath}));
}

}  // namespace

}  // namespace quorvex::tests::QuorvexScopeTest

// The level scope of the running app hands the player's weapon to the lucky chest: a won weapon
// segment is named after the worn gear.
namespace quorvex::tests::QuorvexScopeLuckyChestTest {

using quorvex::testing::RunningGame;

TEST_F(RunningGame, TheLuckyChestsWeaponSegmentIsNamedAfterTheWornWeapon) {
    // The profile is changed and stored before the app is created, so that the app starts with
    // this weapon already worn.
    PlayerState profile = ReturningPlayer();
    profile.gearData.front().gearAssetId = "handgun";
    profile.gearData.front().gearRarity = "rare";
    StoreProfile(profile);
    quorvex::testing::RunningApp app(data, cache);
    // Runs once the app reaches the hub and queues the switch to chapter 1, as if it had been
    // picked from the level list.
    app.onHubEntered = [&app](const GameStateMetagameContext&) {
        GameStateQuorvexContext chapter;
        chapter.runMode = QuorvexRunMode::FromLevelList;
        chapter.currentChapter = 1;
        app.Game()->Resolve<IGameManager>()->EnqueueSwitchState<GameStateQuorvex>(chapter);
        // Clears itself so that a later return to the hub does not start another chapter. It stays
        // the last statement, because the assignment gives up the callable that is still running,
        // together with its captures.
        app.onHubEntered = nullptr;
    };
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    // The state's name alone does not prove that the level container is there, and it is
    // dereferenced below, so the test waits for it separately.
    ASSERT_TRUE(app.RunUntil([&] { return app.Level() != nullptr; }));
    app.Frames(120);
    auto chest = app.Level()->Resolve<ILuckyChestSystem>();
    chest->Initialize();
    const LuckyChestWonPowerups won = chest->GetPowerupsData({PowerupId::WeaponActivePowerup}, {0});
    // Called before the assertions, since a failed ASSERT leaves the test at once and would skip
    // it.
    chest->CleanUp();
    ASSERT_EQ(won.powerups.size(), 1u) << "the weapon is not among the run's power-ups";
    // The key joins the gear id and the rarity from the stored profile in capitals: "handgun" and
    // "rare" give GEAR.HANDGUN.RARE.
    EXPECT_EQ(won.powerups[0].powerupNameLocXKey, "GEAR.HANDGUN.RARE");
}

}  // namespace quorvex::tests::QuorvexScopeLuckyChestTest
