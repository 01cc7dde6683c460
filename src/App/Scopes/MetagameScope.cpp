/*
 * Builds the hub's dependency container and ties service clean-up to the scope's life.
 * CreateTemplate makes a detached object whose scope component carries the configuration;
 * Configure later reads that configuration and registers the services as singletons whose
 * factories pull their dependencies from the resolver. Factories use Resolve for what a service
 * cannot do without and TryResolve for what may be absent. Two services are also handed to
 * HubLifetime, which calls their Dispose when it is itself disposed. Build callbacks then create
 * the view system and, in debug builds, the developer options, and OnDestroy disposes the
 * container before withdrawing those options.
 */
#include "App/Scopes/MetagameScope.h"

#include <functional>
#include <vector>

#include "AssetManagement/IAssetBundleService.h"
#include "Constants/Rules.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "FlyText/FlyTextSystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Hub/Chapters/MetaChapterSystem.h"
#include "Hub/View/MetaGameViewSystem.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "Hub/CustomerSupport/CustomerSupportSystem.h"
#include "Hub/RateUs/RateUsSystem.h"
#include "Hub/Tutorial/MetagameTutorialSystem.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/di/IObjectResolver.h"
#include "platform/messaging/HandlerOf.h"
#include "platform/scene/Fields.h"

#ifndef NDEBUG
#include "App/Scopes/MetagameScopeDebugOptions.h"
#include "platform/devpanel/DeveloperPanel.h"
#endif

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

// HasDebugOptions follows NDEBUG while the rule is a separate constant, so a build with NDEBUG
// defined and the rule still true stops here at compile time.
static_assert(MetagameScope::HasDebugOptions == Rules::shouldEnableDebugger,
              "the hub's developer options follow the build's debugger switch");

namespace {

// Disposes, last made first, the hub services whose Dispose is not the container's disposable
// interface, so that they go with the scope too.
class HubLifetime final : public platform::IDisposable {
public:
    // Hands back the same pointer it was given, so a factory can wrap its make_shared in this call
    // and return the result directly.
    template <typename T>
    std::shared_ptr<T> Track(std::shared_ptr<T> system) {
        // Held weakly so that this list never prolongs a service's life; one that has already gone
        // is skipped at disposal.
        std::weak_ptr<T> weak = system;
        _disposals.emplace_back([weak] {
            if (auto live = weak.lock()) live->Dispose();
        });
        return system;
    }
    void Dispose() override {
        // The list is moved out first, so a second Dispose finds nothing to do and a Track call
        // made during disposal cannot invalidate the iterators below. The clear matters because a
        // moved-from vector is only guaranteed to be valid, not empty.
        auto disposals = std::move(_disposals);
        _disposals.clear();
        // Reverse order: with A tracked before B, B is disposed first and may still use A while it
        // shuts down.
        for (auto it = disposals.rbegin(); it != disposals.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> _disposals;
};

// A directly registered source wins; otherwise the config system supplies its own. With neither
// registered the result is null, which the chapter system's factory turns into an exception.
std::shared_ptr<IDataSource<ChapterData>> ChapterDataOf(IObjectResolver& r) {
    if (auto source = r.TryResolve<IDataSource<ChapterData>>()) return source;
    auto datax = r.TryResolve<IDataXConfigSystem>();
    return datax ? datax->ChapterDataSource() : nullptr;
}

// Every handler is optional: without the feature flag's the tutorial is off.
std::shared_ptr<MetagameTutorialSystem> MakeTutorialSystem(IObjectResolver& r, platform::ObjectRef<TutorialConfiguration> configuration) {
    using S = MetagameTutorialSystem;
    // The arguments are positional, so their order must match the constructor's. Whichever lookup
    // finds nothing passes null in its place. The handler aliases are smart pointer types, hence
    // element_type to name the interface being resolved.
    return std::make_shared<S>(
        std::move(configuration), r.TryResolve<S::TooltipHandler::element_type>(),
        r.TryResolve<S::PointerHintHandler::element_type>(), r.TryResolve<S::GetCompletedHandler::element_type>(),
        r.TryResolve<S::SetCompletedHandler::element_type>(), r.TryResolve<S::FeatureEnabledHandler::element_type>(),
        r.TryResolve<S::LocalizationHandler::element_type>(), r.TryResolve<S::ScreenLocatorHandler::element_type>(),
        r.TryResolve<S::AnalyticsHandler::element_type>(),
        r.TryResolve<platform::ISubscriber<GlomiteTierCompletedMessage>>(),
        r.TryResolve<S::ShowFocusOverlayHandler::element_type>(), r.TryResolve<S::LiveChapterHandler::element_type>(),
        r.TryResolve<S::LiveMapAndChapterHandler::element_type>(), r.TryResolve<IDataSource<LeaderboardData>>(),
        r.TryResolve<platform::ISubscriber<TutorialStepCompleteMessage>>());
}

}  // namespace

void MetagameScope::Configure(platform::ContainerBuilder& builder) {
    // Checked before anything is registered, because the next lines lock the reference and
    // dereference the result.
    if (_config.IsNull()) throw platform::InvalidOperationException("MetagameScope has no configuration");
    const std::shared_ptr<MetagameScopeConfiguration> config = _config.Lock();
    const platform::ObjectRef<MetagameScreenConfiguration> screens = config->metagameScreenConfiguration;

    // The factories below resolve this by its concrete type, and as a singleton it gives them all
    // the same disposal list.
    builder.Register<HubLifetime>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<HubLifetime>(); })
        .AsSelf()
        .Eager();
    builder
        .Register<MetagameScreenSystem>(
            Lifetime::Singleton,
            [screens](IObjectResolver& r) { return MakeScreenSystem<MetagameScreenSystem>(screens, r); })
        .As<IScreenSystem, MetagameScreenSystem>();
    // Fly texts and particles are required here, while the UI root, sound and haptic handlers may
    // be null. Creating this service therefore creates the fly text system too.
    builder
        .Register<MetaGameViewSystem>(
            Lifetime::Singleton,
            [screens](IObjectResolver& r) {
                return std::make_shared<MetaGameViewSystem>(
                    screens, r.TryResolve<MetaGameViewSystem::UIRootHandler>(),
                    r.TryResolve<MetaGameViewSystem::PlaySoundHandler>(), r.Resolve<IFlyTextSystem>(),
                    r.Resolve<IParticleSystem>(), r.TryResolve<MetaGameViewSystem::HapticHandler>());
            })
        .As<platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>, IMetaGameViewSystem>();
    builder
        .Register<MetagameTutorialSystem>(Lifetime::Singleton,
                                          [config](IObjectResolver& r) { return MakeTutorialSystem(r, config->tutorialConfiguration); })
        .As<IMetagameTutorialSystem>();
    builder
        .Register<MetagameFlyTextSystem>(Lifetime::Singleton,
                                         [config](IObjectResolver& r) {
                                             return r.Resolve<HubLifetime>()->Track(
                                                 std::make_shared<MetagameFlyTextSystem>(config->flyTextFeatureConfiguration));
                                         })
        .As<IFlyTextSystem>();
    builder
        .Register<RateUsSystem>(Lifetime::Singleton,
                                [](IObjectResolver& r) {
                                    RateUsSystem::Dependencies d;
                                    // The only required dependency; the remaining members are null
                                    // when their handler or data source is not registered.
                                    d.customerSupportSystem = r.Resolve<ICustomerSupportSystem>();
                                    d.rateUsData = r.TryResolve<IDataSource<RateUsData>>();
                                    d.timeRequest = platform::TryHandlerOf<GetTimeRequest, GetTimeResponse>(r);
                                    d.allowanceConvertHandler = platform::TryHandlerOf<AllowanceConvertRequest, AllowanceConvertResponse>(r);
                                    d.rateUsRequest = platform::TryHandlerOf<RateUsRequest, RateUsResponse>(r);
                                    d.playerStateGetPlayerIdRequest = platform::TryHandlerOf<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>(r);
                                    d.playerStateRateUsSystemMessages = r.TryResolve<IPlayerStateRateUsMessages>();
                                    return std::make_shared<RateUsSystem>(std::move(d));
                                })
        .As<IRateUsSystem>();
    builder
        .Register<MetaChapterSystem>(Lifetime::Singleton,
                                     [](IObjectResolver& r) {
                                         MetaChapterSystem::Dependencies d;
                                         d.chapterData = ChapterDataOf(r);
                                         d.loadingScreenHandler = platform::TryHandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r);
                                         d.genericMessageRequestHandler = platform::TryHandlerOf<ShowDialogRequest, ShowDialogResponse>(r);
                                         d.appResetHandler = platform::TryHandlerOf<AppResetRequest, AppResetResponse>(r);
                                         d.analyticsHandler = platform::TryHandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
                                         d.localizationBatchHandler =
                                             platform::TryHandlerOf<LocalizedBatchRequest, LocalizedBatchResponse>(r);
                                         d.uiRootHandler = platform::TryHandlerOf<UIRootRequest, UIRootResponse>(r);
                                         d.assetBundleService = r.TryResolve<IAssetBundleService>();
                                         // Tested before the system is made and tracked, so a
                                         // failure leaves no entry in HubLifetime. The handlers
                                         // above are not tested and may reach the system as null.
                                         if (!d.chapterData || !d.assetBundleService)
                                             throw platform::InvalidOperationException("The chapter scenes need the chapter data and the bundles");
                                         return r.Resolve<HubLifetime>()->Track(std::make_shared<MetaChapterSystem>(std::move(d)));
                                     })
        .As<IMetaChapterSystem>();
    CustomerSupportSystem::Register(builder);

    // The locators exist before any screen or state asks for one; a failure fails the build.
    builder.RegisterBuildCallback([](IObjectResolver& r) { static_cast<void>(r.Resolve<IMetaGameViewSystem>()); });
#ifndef NDEBUG
    // Runs only when the resolver is a Container, since the options need shared ownership of one;
    // otherwise _debugOptions stays null and OnDestroy returns early.
    builder.RegisterBuildCallback([this](IObjectResolver& r) {
        if (auto* container = dynamic_cast<platform::Container*>(&r)) InitDebugger(container->shared_from_this());
    });
#endif
}

#ifndef NDEBUG
void MetagameScope::InitDebugger(const std::shared_ptr<platform::Container>& container) {
    auto* panel = platform::DeveloperPanel::Instance();
    // The panel is initialised before a page is added to it. Without a panel the options are still
    // created and kept.
    if (panel) panel->Init();
    _debugOptions = std::make_shared<MetagameScopeDebugOptions>(container);
    if (panel) panel->AddOptionContainer(_debugOptions);
}
#endif

void MetagameScope::OnDestroy() {
    // The container is null if the scope was never built. Disposing it comes first, while the
    // debug options still exist.
    if (container()) container()->Dispose();
#ifndef NDEBUG
    if (!_debugOptions) return;
    // The panel identifies the page by this pointer, so removal has to precede the reset.
    if (auto* panel = platform::DeveloperPanel::Instance()) panel->RemoveOptionContainer(_debugOptions);
    _debugOptions.reset();
#endif
}

std::shared_ptr<platform::GameObject> MetagameScope::CreateTemplate() {
    auto scopeTemplate = platform::GameObject::CreateDetached(ScopeName);
    auto* scope = scopeTemplate->AddComponent<MetagameScope>();
    // Stored on the template because the scope's copy constructor carries _config over to copies,
    // which is where Configure finds it; _debugOptions is not copied.
    scope->_config = platform::BuiltinAssets::Load<MetagameScopeConfiguration>("Metagame/MetagameScopeConfiguration");
    if (scope->_config.IsNull()) throw platform::InvalidOperationException("The hub scope configuration is missing");
    return scopeTemplate;
}

}  // namespace quorvex
