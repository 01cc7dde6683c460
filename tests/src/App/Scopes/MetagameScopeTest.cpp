#include "App/Scopes/MetagameScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/di/TypeName.h"
#include "platform/runtime/Runtime.h"

#include "App/ChildScope/ChildScopeService.h"
#include "App/Scopes/MetagameScopeDebugOptions.h"
#include "Constants/LocatorsNames.h"
#include "Constants/Rules.h"
#include "FlyText/FlyTextSystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Chapters/MetaChapterSystem.h"
#include "Hub/CustomerSupport/CustomerSupportSystem.h"
#include "Hub/Quit/QuitScreen.h"
#include "Hub/RateUs/RateUsSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/MetagameTutorialSystem.h"
#include "Hub/View/MetaGameViewSystem.h"
#include "Messages/App/Reset.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/UI/ScreenLocator.h"
#include "MetagameFakes.h"
#include "UI/UIRootService.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::MetagameScopeTest {

namespace {

// Stands for "GameScope": what the hub's services take from their parents.
class HubParentScope : public platform::ScopeComponent {
public:
    // Must be set before Build(), because Configure calls it unchecked and an empty std::function
    // throws std::bad_function_call.
    std::function<void(platform::ContainerBuilder&)> configure;

protected:
    void Configure(platform::ContainerBuilder& builder) override { configure(builder); }
};

// Exposes the registrations the scope makes.
class HubInspectedScope : public MetagameScope {
public:
    // Runs Configure on a builder of its own, so the registrations can be read without building a
    // container or creating a service.
    platform::ContainerBuilder Registrations() {
        platform::ContainerBuilder builder;
        Configure(builder);
        return builder;
    }
};

using SetChapterHandler = fakes::Handler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>;
using ResetHandler = fakes::Handler<AppResetRequest, AppResetResponse>;

// The member order matters: runtime is constructed first and destroyed last, and hubTemplate
// outlives scopes, whose configuration points at a component of that template.
struct MetagameScopeTest : ::testing::Test {
    platform::Runtime runtime;
    metafakes::CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<metafakes::ParticleSystem> particles = std::make_shared<metafakes::ParticleSystem>();
    // Bundles named in onDevice are there already; every preload is logged as "preload <location>".
    std::shared_ptr<fakes::AssetBundles> bundles = [this] {
        auto bundles = std::make_shared<fakes::AssetBundles>();
        bundles->everyBundleOnDevice = false;
        // The lambda takes its own copy of the log pointer, which works because log is declared
        // before bundles and is already set when this initialiser runs.
        bundles->onPreload = [log = log](const AssetBundleLocation& location) {
            log->push_back("preload " + location.ToString());
        };
        return bundles;
    }();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<SetChapterHandler> setChapter = std::make_shared<SetChapterHandler>();
    std::shared_ptr<ResetHandler> reset = std::make_shared<ResetHandler>();
    std::shared_ptr<platform::GameObject> hubTemplate;
    std::unique_ptr<ChildScopeService> scopes;
    // Not owned here: the component belongs to its GameObject, which TearDown destroys.
    HubParentScope* game = nullptr;

    void SetUp() override {
        // Comes before the template and the screens are made, since the tests create screens from
        // the shipped templates.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        hubTemplate = MetagameScope::CreateTemplate();
        scopes = std::make_unique<ChildScopeService>(
            ChildScopeConfiguration{{hubTemplate->GetComponent<MetagameScope>()}});
        setChapter->answer = [this](const PlayerStateSetChapterRequest& request) {
            log->push_back("set chapter " + std::to_string(request.chapterNumber));
            return PlayerStateSetChapterResponse{};
        };
        reset->answer = [this](const AppResetRequest&) {
            log->push_back("reset");
            return AppResetResponse{};
        };
        game = platform::GameObject::Create("GameScope")->AddComponent<HubParentScope>();
        // Only stored at this point; it runs inside Build() below, so the fakes assigned above are
        // complete by then. Registering them as instances lets a test go on steering the same
        // objects after the hub exists.
        game->configure = [this](platform::ContainerBuilder& builder) {
            RegisterUIRootService(builder, nullptr);
            // The parent gets a screen system of its own under the same interface, so a test can
            // tell whether the hub resolves its own or falls back to the parent's.
            RegisterGameScreenSystem(builder, std::make_shared<GameScreenConfiguration>());
            builder.RegisterInstance<metafakes::ParticleSystem>(particles).As<IParticleSystem>();
            builder.RegisterInstance<fakes::AssetBundles>(bundles).As<IAssetBundleService>();
            builder.RegisterInstance<metafakes::ChapterTable>(chapters).As<IDataSource<ChapterData>>();
            builder.RegisterInstance<SetChapterHandler>(setChapter)
                .As<platform::IRequestHandler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>>();
            builder.RegisterInstance<ResetHandler>(reset).As<platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
        };
        game->Build();
    }
    void TearDown() override {
        // The child scope goes before its parent. This also runs after tests that never made a hub
        // or have already disposed it.
        scopes->DisposeScope(MetagameScope::ScopeName, false);
        if (game && !game->IsDestroyed()) platform::Object::Destroy(game->gameObject());
        runtime.Step();
    }

    // The pointer is borrowed from the scope service and must not be used after DisposeHub. It is
    // null if the created scope is not a MetagameScope.
    MetagameScope* CreateHub() {
        auto created = scopes->CreateChildScope(game, MetagameScope::ScopeName, {}, {});
        return dynamic_cast<MetagameScope*>(created.Get());
    }
    void DisposeHub() {
        scopes->DisposeScope(MetagameScope::ScopeName, true);
        // The step follows the disposal so that destroyed objects are gone before a test looks for
        // them.
        runtime.Step();
    }
    static platform::GameObject* Locators() { return platform::GameObject::FindByName(LocatorsNames::META_VIEW_LOCATORS); }
};

}  // namespace

TEST_F(MetagameScopeTest, RegistersTheSevenHubServicesInTheirOrder) {
    auto* scope = platform::GameObject::Create("Inspected")->AddComponent<HubInspectedScope>();
    // A component added to a bare object lacks the template's configuration, so it is copied over
    // before Configure runs.
    scope->_config = hubTemplate->GetComponent<MetagameScope>()->_config;
    auto builder = scope->Registrations();
    std::vector<std::string> order;
    for (auto& registration : builder.registrations()) {
        EXPECT_EQ(registration.lifetime, platform::Lifetime::Singleton) << registration.implementationName;
        order.push_back(registration.implementationName);
    }
    const std::vector<std::string> rows{platform::TypeNameOf<MetagameScreenSystem>(), platform::TypeNameOf<MetaGameViewSystem>(),
                                        platform::TypeNameOf<MetagameTutorialSystem>(),  platform::TypeNameOf<MetagameFlyTextSystem>(),
                                        platform::TypeNameOf<RateUsSystem>(),           platform::TypeNameOf<MetaChapterSystem>(),
                                        platform::TypeNameOf<CustomerSupportSystem>()};
    std::vector<ptrdiff_t> at;
    // Positions in the full registration list. A missing service gets order.size(), one past the
    // last index, which the check below reports by name. Only relative order counts: positions 0,
    // 2, 5 pass even with other registrations between them, while 2, 0 fails.
    for (const auto& row : rows) at.push_back(std::find(order.begin(), order.end(), row) - order.begin());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LT(at[i], static_cast<ptrdiff_t>(order.size())) << rows[i];
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << rows[i];
        }
    }
    platform::Object::Destroy(scope->gameObject());
}

TEST_F(MetagameScopeTest, TheLocatorsExistOnceBuiltAndEachServiceIsOnePerHubScope) {
    auto* hub = CreateHub();
    ASSERT_NE(hub, nullptr);
    // Before anything is resolved from the hub.
    platform::GameObject* locators = Locators();
    ASSERT_NE(locators, nullptr);

    auto& container = *hub->container();
    auto view = container.Resolve<IMetaGameViewSystem>();
    // The object found by name before the first resolve is the one the view holds, so building the
    // scope already created the view's locators.
    EXPECT_EQ(view->GetLocatorsController(), locators->GetComponent<MetaLocatorsController>());
    using LocatorHandler = platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>;
    // Both interfaces must lead to one object. The cast is needed because the two base subobjects
    // may have different addresses.
    EXPECT_EQ(container.Resolve<LocatorHandler>().get(), dynamic_cast<LocatorHandler*>(view.get()));

    auto screens = container.Resolve<IScreenSystem>();
    EXPECT_EQ(container.Resolve<IScreenSystem>(), screens);
    EXPECT_NE(std::dynamic_pointer_cast<MetagameScreenSystem>(screens), nullptr);
    // The game scope keeps its own.
    EXPECT_NE(std::dynamic_pointer_cast<GameScreenSystem>(game->container()->Resolve<IScreenSystem>()), nullptr);

    EXPECT_EQ(container.Resolve<IFlyTextSystem>(), container.Resolve<IFlyTextSystem>());
    EXPECT_NE(std::dynamic_pointer_cast<MetagameFlyTextSystem>(container.Resolve<IFlyTextSystem>()), nullptr);
    EXPECT_EQ(container.Resolve<IMetagameTutorialSystem>(), container.Resolve<IMetagameTutorialSystem>());
    EXPECT_EQ(container.Resolve<IRateUsSystem>(), container.Resolve<IRateUsSystem>());
    EXPECT_EQ(container.Resolve<IMetaChapterSystem>(), container.Resolve<IMetaChapterSystem>());
    EXPECT_EQ(container.Resolve<ICustomerSupportSystem>(), container.Resolve<ICustomerSupportSystem>());
    // The hub's own services stay inside the hub.
    EXPECT_EQ(game->container()->TryResolve<IMetaGameViewSystem>(), nullptr);
}

TEST_F(MetagameScopeTest, AScreenTypeOutsideTheHubsSevenIsRefusedByNameAndNothingIsMade) {
    auto* hub = CreateHub();
    auto screens = std::dynamic_pointer_cast<MetagameScreenSystem>(hub->container()->Resolve<IScreenSystem>());
    ASSERT_NE(screens, nullptr);
    try {
        // Has to throw; if it returns, the next line fails the test.
        screens->CreateScreen<QuitScreen>();
        FAIL() << "created a game-scope screen in the hub";
    } catch (const platform::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Undefined metagame screen of type QuitScreen");
    }
    // The refusal comes before anything is spawned, so the count has not moved.
    EXPECT_EQ(screens->spawnedCount(), 0u);
    // One of the seven, from the shipped template.
    EXPECT_NE(screens->CreateScreen<VanScreen>(), nullptr);
    EXPECT_EQ(screens->spawnedCount(), 1u);
}

TEST_F(MetagameScopeTest, DisposingTheHubTakesItsScreensAndLocatorsAndTheNextVisitMakesThemAnew) {
    auto* hub = CreateHub();
    auto view = hub->container()->Resolve<IMetaGameViewSystem>();
    auto screens = hub->container()->Resolve<IScreenSystem>();
    // These references report null once their object is destroyed, so they can still be asked
    // after the disposal, unlike a raw pointer.
    const platform::ObjectRef<VanScreen> van = screens->CreateScreen<VanScreen>();
    const platform::ObjectRef<BottomHudScreen> bar = screens->CreateScreen<BottomHudScreen>();
    const platform::ObjectRef<MetaLocatorsController> locators = view->GetLocatorsController();
    EXPECT_TRUE(view->IsActiveScreenMeta());

    DisposeHub();
    EXPECT_TRUE(van.IsNull());
    EXPECT_TRUE(bar.IsNull());
    EXPECT_TRUE(locators.IsNull());
    EXPECT_EQ(Locators(), nullptr);
    // The shared pointer keeps the old view alive past its scope, so its state can be read here.
    // It also keeps its address from being reused, which makes the comparison with the second view
    // below meaningful.
    EXPECT_FALSE(view->IsActiveScreenMeta());

    auto* second = CreateHub();
    auto secondView = second->container()->Resolve<IMetaGameViewSystem>();
    EXPECT_NE(secondView, view);
    ASSERT_NE(Locators(), nullptr);
    EXPECT_TRUE(secondView->IsActiveScreenMeta());
    EXPECT_NE(second->container()->Resolve<IScreenSystem>(), screens);
    EXPECT_NE(second->container()->Resolve<IScreenSystem>()->CreateScreen<VanScreen>(), nullptr);
}

// The options exist in the build or not at all.
static_assert(MetagameScope::HasDebugOptions == Rules::shouldEnableDebugger);
// Together with the assertion above, this ties the hub's options to the panel: if one exists
// without the other, the build stops.
static_assert(Rules::shouldEnableDebugger == platform::DeveloperPanel::available);

#ifndef NDEBUG

TEST_F(MetagameScopeTest, TwoHubVisitsLeaveNoHubOptionsInTheDeveloperPanel) {
    auto* panel = platform::DeveloperPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // The baseline is measured, not assumed to be zero, as the panel may hold other containers.
    // With two visits, a container left behind by the first shows at once as before + 1.
    const size_t before = panel->ContainerCount();
    for (int visit = 0; visit < 2; ++visit) {
        auto* hub = CreateHub();
        ASSERT_NE(hub->_debugOptions, nullptr);
        EXPECT_EQ(panel->ContainerCount(), before + 1) << visit;
        DisposeHub();
        EXPECT_EQ(panel->ContainerCount(), before) << visit;
    }
}

TEST_F(MetagameScopeTest, SetCurrentChapterSetsTheChapterQueuesWhatIsMissingAndRestartsInThatOrder) {
    // Of the ten bundles of chapters 0 to 4 these two are present, so eight preloads are expected
    // between the chapter request and the reset. Chapter 5 also exists in the table but lies past
    // the target and must not be queued.
    bundles->onDevice = {"meta_1", "level_3"};
    auto* hub = CreateHub();
    auto& options = *hub->_debugOptions;
    options.SetTargetChapter(4);
    options.SetCurrentChapter();
    std::vector<std::string> expected{"set chapter 4"};
    for (int chapter = 0; chapter <= 4; ++chapter) {
        if (chapter != 1) expected.push_back("preload ChapterAssets/meta_" + std::to_string(chapter));
        if (chapter != 3) expected.push_back("preload ChapterAssets/level_" + std::to_string(chapter));
    }
    expected.push_back("reset");
    // Compared without stepping the runtime: with these fakes the whole sequence has finished when
    // SetCurrentChapter returns.
    EXPECT_EQ(*log, expected);
}

TEST_F(MetagameScopeTest, TheOptionsRefuseANegativeChapterAndRaiseTheRateUsTrigger) {
    auto* hub = CreateHub();
    auto& options = *hub->_debugOptions;
    // A valid value goes in first, so the check after the throw shows that the refused -1 left the
    // 2 in place.
    options.SetTargetChapter(2);
    EXPECT_THROW(options.SetTargetChapter(-1), platform::ArgumentException);
    EXPECT_EQ(options.TargetChapter(), 2);

    auto rateUs = hub->container()->Resolve<IRateUsSystem>();
    EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
    options.ShowRateUs();
    EXPECT_TRUE(rateUs->ShouldExternalTriggerFlow());
    // Raising the external trigger leaves the system's own condition untouched; the two are
    // separate answers.
    EXPECT_FALSE(rateUs->ShouldTriggerFlow());
}

#endif

}  // namespace quorvex::tests::MetagameScopeTest
