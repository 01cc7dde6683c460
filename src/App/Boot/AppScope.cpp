/*
 * Builds the application's root container and starts the app flow in it. OnCreate takes the device
 * configuration and starts the app timer; OnStart launches StartUp, which builds the container,
 * waits a frame, resolves the core services and then starts AppManager. Configure only records
 * factories, group by group, and most services come into being when they are first resolved, so a
 * factory may depend on a service registered further down. The exceptions are the eager services,
 * the ready-made instances and the assets loaded while registering.
 */
#include "App/Boot/AppScope.h"

#include <optional>

#include "UI/UIRootService.h"

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/kits/attribution/StandInAdAttribution.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/kits/device/StandInCameraShaker.h"
#include "platform/kits/device/StandInHaptics.h"
#include "platform/kits/device/StandInNotifications.h"
#include "platform/kits/device/StandInReview.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Waits.h"
#include "platform/messaging/HandlerOf.h"

#include "App/AdConsent/AdConsentSystem.h"
#include "App/AdSystem/AdSystem.h"
#include "App/AdSystem/MediationAdAdaptor.h"
#include "App/AdvertisingSystem/AdvertisingIDService.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/LoadingAnalyticsService.h"
#include "App/Attribution/AttributionService.h"
#include "App/BackButtonService.h"
#include "App/ChildScope/ChildScopeService.h"
#include "App/Debug/AppScopeDebugOptions.h"
#include "App/Device/MemoryProfilingService.h"
#include "App/Device/NotificationOSService.h"
#include "App/Device/StoreRateService.h"
#include "App/DeviceIdentificationService.h"
#include "App/Dialog/GenericMessageScreenService.h"
#include "App/DisplayResolutionService.h"
#include "App/FatalException/AppFatalExceptionService.h"
#include "App/Haptics/CameraShakeService.h"
#include "App/Haptics/HapticService.h"
#include "App/IAP/PurchaseService.h"
#include "App/Lifetime/LifetimeService.h"
#include "App/Loading/LoadingScreenService.h"
#include "App/Localization/ExtendedLocalizationScriptableSource.h"
#include "App/Localization/LocalizationService.h"
#include "App/PreferencesDeviceStateService.h"
#include "App/Quality/QualityLevelService.h"
#include "App/SessionTimeService.h"
#include "App/States/AppStateError.h"
#include "App/States/AppStateRegistration.h"
#include "App/States/AppStateInitial.h"
#include "App/States/AppStateLoading.h"
#include "App/States/AppStatePlaying.h"
#include "App/States/AppStateRestarting.h"
#include "App/States/AppStateShutdown.h"
#include "AssetManagement/AssetManagementRegistration.h"
#include "AssetManagement/AssetService.h"
#include "Constants/ForgetContexts.h"
#include "Constants/Rules.h"
#include "DataSource/Remote/BackendConfiguration.h"
#include "Game/HTTPRequestSystem/HTTPRequestSystem.h"
#include "Contracts/IAdvertisingIDService.h"
#include "Contracts/IAttributionService.h"
#include "App/CloudSave/CloudSaveRegistration.h"
#include "App/SignInProviders/SocialLoginRegistration.h"
#include "Contracts/ISocialLoginManagementService.h"
#include "Messages/Analytics/Attribution.h"
#include "Messages/App/DisplayResolution.h"
#include "Messages/Game/States.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Social/Login.h"
#include "Messages/Store/Products.h"
#include "Profiling/TimingService.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "UI/Screens/RootScreenSystem.h"
#include "UI/UIRootService.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::ObjectRef;
using platform::Task;

namespace {

// Fails with the template's name when the object is missing. When that happens depends on the
// caller: inside a factory it is at first resolve, as for the loading screen, but as a direct
// argument, as for the UI root, it is during registration.
template <typename T>
ObjectRef<T> TemplateOf(const char* name) {
    auto object = platform::BuiltinAssets::Load<platform::GameObject>(name);
    if (object.IsNull()) throw platform::InvalidOperationException(std::string("The template ") + name + " is missing");
    return object->GetComponent<T>();
}

// One slot for the whole process, created on first use. It bridges the gap between
// ProvideDeviceConfiguration, which is called without a scope, and OnCreate, which copies the
// value into its own scope.
std::optional<AppScopeConfiguration>& DeviceConfiguration() {
    static std::optional<AppScopeConfiguration> configuration;
    return configuration;
}

// The factories in this file resolve publishers and subscribers for several of these message
// types. A service that starts to publish or subscribe to another type needs a broker for it in
// the container as well, or its resolve has nothing to find.
void RegisterRootBrokers(platform::ContainerBuilder& builder) {
    platform::AddBroker<AppLifetimeEventMessage>(builder);
    platform::AddBroker<GameStateChangedMessage>(builder);
    platform::AddBroker<ButtonClickedMessage>(builder);
    platform::AddBroker<ToggleSwitchedMessage>(builder);
    platform::AddBroker<AppRestartRequestedMessage>(builder);
    platform::AddBroker<LanguageChangedMessage>(builder);
    platform::AddBroker<DisplayResolutionChangedMessage>(builder);
    platform::AddBroker<AttributionDataMessage>(builder);
    platform::AddBroker<ConversionDataMessage>(builder);
    platform::AddBroker<ProductPurchasedMessage>(builder);
    platform::AddBroker<TrackingStatusUpdatedMessage>(builder);
    platform::AddBroker<SocialLoginStateChangedMessage>(builder);
    platform::AddBroker<UnexpectedSocialLoginStateChange>(builder);
    platform::AddBroker<QuestTrackingMessage>(builder);
}

// The groups below register in the order the scope always has: the container builds eager
// instances and resolves duplicates by it, so a group moves only as a whole and in place.

// The app's lifetime events, the session clock, the fatal-error record and the screen's resolution.
void RegisterLifetimeAndDisplay(platform::ContainerBuilder& builder) {
    // Pulls in the timing service, which is registered two groups further down and in turn asks
    // for the session and device handlers of DeviceIdentificationService. That service's factory
    // resolves nothing, so the chain ends there.
    builder.Register<LifetimeService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<LifetimeService>(r.Resolve<ITimingService>(),
                                                        r.Resolve<platform::IPublisher<AppLifetimeEventMessage>>());
           })
        .As<ILifetimeService>();
    builder.Register<SessionTimeService>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<SessionTimeService>(); })
        .As<ISessionTimeService>();
    builder.Register<AppFatalExceptionService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<AppFatalExceptionService>();
           })
        .As<IAppFatalExceptionService>();
    // Eager, so it is built with the container and does not wait for someone to ask for it. It is
    // also a frame tick, and the quality level below depends on both its interface and the message
    // it publishes.
    builder.Register<DisplayResolutionService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<DisplayResolutionService>(r.Resolve<platform::IPublisher<DisplayResolutionChangedMessage>>());
           })
        .As<IDisplayResolutionService, platform::IFrameTick, platform::IRequestHandler<DisplayResolutionRequest, DisplayResolutionResponse>>()
        .Eager();
}

// The asset bundles, from the backend's environment, and the assets inside them.
void RegisterAssets(platform::ContainerBuilder& builder) {
    // Loaded at once, while registering, because the bundle service takes the configuration as a
    // finished argument. The asset is copied, so the service holds an object of its own and not
    // the loaded asset.
    auto backend = platform::BuiltinAssets::Load<BackendConfiguration>("RemoteX/BackendConfiguration");
    auto backendConfiguration = backend.IsNull() ? std::make_shared<BackendConfiguration>()
                                                 : std::make_shared<BackendConfiguration>(*backend.Get());
    // Without the asset the environment is production. RegisterAdsAndAttribution makes the same
    // choice, and the two must agree, or bundles and ad keys would come from different
    // environments.
    if (backend.IsNull()) backendConfiguration->environment = BackendEnvironment::Prod;
    RegisterAssetBundleService(builder, std::move(backendConfiguration), platform::Runtime::Current().packageDataFolder() / "Settings");
    RegisterAssetService(builder);
}

// The quality level, the loading screen over the splash, and the timing and memory profiles.
void RegisterQualityLoadingAndProfiling(platform::ContainerBuilder& builder, const ObjectRef<SplashScreen>& splash) {
    builder
        .Register<QualityLevelService>(Lifetime::Singleton,
                                       [](IObjectResolver& r) {
                                           // Takes the current resolution from the service and
                                           // later changes from the subscriber, so it needs the
                                           // broker for DisplayResolutionChangedMessage. StartUp
                                           // resolves it before the other core services.
                                           return std::make_shared<QualityLevelService>(
                                               r.Resolve<IDisplayResolutionService>(),
                                               r.Resolve<platform::ISubscriber<DisplayResolutionChangedMessage>>());
                                       })
        .As<IQualityLevelService, platform::IRequestHandler<GetQualityLevelRequest, GetQualityLevelResponse>,
            platform::IRequestHandler<SetQualityLevelRequest, SetQualityLevelResponse>>();
    // The splash reference is captured by value, since the factory runs after this function has
    // returned. The loading screen's template is loaded only then, so a missing one fails the
    // first resolve and not the registration.
    builder.Register<LoadingScreenService>(Lifetime::Singleton, [splash](IObjectResolver& r) {
               return std::make_shared<LoadingScreenService>(TemplateOf<LoadingScreen>("App/LoadingScreen"), splash,
                                                             r.Resolve<IUIRootService>());
           })
        .As<ILoadingScreenService, platform::IRequestHandler<LoadingScreenRequest, LoadingScreenResponse>>();
    builder.Register<TimingService>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The profiling settings are the defaults; AppScopeConfiguration has no say in them
               // here.
               return std::make_shared<TimingService>(ProfilingConfiguration{}, HandlerOf<SessionIdRequest, SessionIdResponse>(r),
                                                      HandlerOf<DeviceInfoRequest, DeviceInfoResponse>(r));
           })
        .As<ITimingService>();
    builder.Register<MemoryProfilingService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<MemoryProfilingService>();
           })
        .As<platform::IRequestHandler<GetMemoryProfileRequest, GetMemoryProfileResponse>>();
}

// The store's purchases and rating, the device's stored keys and identity, and the dialogs.
void RegisterStoreAndDevice(platform::ContainerBuilder& builder) {
    builder.Register<PurchaseService>(Lifetime::Singleton, [](IObjectResolver& r) {
               // Needs the localised texts and the dialog service through their request handlers,
               // not their classes. Those come from LocalizationService and
               // GenericMessageScreenService, both registered after this one, which works because
               // the factory runs later.
               return std::make_shared<PurchaseService>(HandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r),
                                                        HandlerOf<ShowDialogRequest, ShowDialogResponse>(r));
           })
        .As<IPurchaseService, IPurchaseServiceRequests, platform::IRequestHandler<IAPHasItemRequest, IAPHasItemResponse>,
            platform::IRequestHandler<IAPLocalizedPriceRequest, IAPLocalizedPriceResponse>,
            platform::IRequestHandler<IAPGetPurchaseTaskRequest, IAPGetPurchaseTaskResponse>,
            platform::IRequestHandler<IAPConsumeRequest, IAPConsumeResponse>,
            platform::IRequestHandler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>>();
    builder.Register<PreferencesDeviceStateService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<PreferencesDeviceStateService>();
           })
        .As<IDeviceStateService, IDeviceStateRequests, platform::IRequestHandler<DeviceHasKeyRequest, DeviceHasKeyResponse>,
            platform::IRequestHandler<DeviceGetKeyRequest, DeviceGetKeyResponse>,
            platform::IRequestHandler<DeviceSetKeyRequest, DeviceSetKeyResponse>>();
    builder.Register<GenericMessageScreenService>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The dialog learns of its button presses from the shared click messages, the same
               // stream that BackButtonService publishes to. A back press therefore reaches this
               // subscriber too.
               return std::make_shared<GenericMessageScreenService>(TemplateOf<GenericMessageScreen>("App/GenericMessageScreen"),
                                                                    r.Resolve<IUIRootService>(),
                                                                    r.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
           })
        .As<GenericMessageScreenService, platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>>();
    builder.Register<StoreRateService>(Lifetime::Singleton, [](IObjectResolver&) {
               // The review kit is fixed here, as are the haptics, camera shake and notification
               // kits below; the attribution, consent and ad kits can be replaced through
               // AppScopeConfiguration.
               return std::make_shared<StoreRateService>(std::make_shared<platform::StandInReview>());
           })
        .As<IStoreRateService, platform::IRequestHandler<RateUsRequest, RateUsResponse>>();
    builder.Register<DeviceIdentificationService>(Lifetime::Singleton, [](IObjectResolver&) {
               // Resolves nothing from the container, which lets the timing, localisation and
               // analytics services depend on it without a cycle. Keep it that way when adding
               // arguments.
               return std::make_shared<DeviceIdentificationService>(BuildRuntimeConfiguration{});
           })
        .As<IDeviceIdentificationService, platform::IRequestHandler<SessionIdRequest, SessionIdResponse>,
            platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>,
            platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>>();
}

// The interface's root, the back button, the child scopes, the texts and the web requests.
void RegisterInterfaceAndScopes(platform::ContainerBuilder& builder, const ChildScopeConfiguration& childScopes) {
    // The template is an argument, so it is loaded now, and a missing UI root stops the
    // registration before the later groups are reached.
    RegisterUIRootService(builder, TemplateOf<UIRootController>("UI/UIRoot"));
    builder.Register<BackButtonService>(Lifetime::Singleton, [](IObjectResolver& r) {
               // Eager because nothing in this file resolves the back button by its interface; it
               // is built with the container for the sake of its frame tick.
               return std::make_shared<BackButtonService>(r.Resolve<platform::IPublisher<ButtonClickedMessage>>());
           })
        .As<IBackButtonService, platform::IFrameTick>()
        .Eager();
    // The parameter refers to a local of Configure that is gone when the factory runs, so the
    // capture has to be a copy.
    builder.Register<ChildScopeService>(Lifetime::Singleton, [childScopes](IObjectResolver&) {
               return std::make_shared<ChildScopeService>(childScopes);
           })
        .As<IChildScopeService, platform::IRequestHandler<CreateScopeRequest, CreateScopeResponse>,
            platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>,
            platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse>>();
    builder.Register<LocalizationService>(Lifetime::Singleton, [](IObjectResolver& r) {
               auto table = platform::BuiltinAssets::Load<ExtendedLocalizationScriptableSource>("App/ExtendedLocalizationScriptableSource");
               // Checked inside the factory, so a missing table surfaces at the first request for
               // a text, a language or the service itself, not while the container is being
               // configured.
               if (table.IsNull()) throw platform::InvalidOperationException("The localisation table is missing");
               // Language changes go out as a message, and events go to analytics through its
               // handler. The analytics factory must not resolve localisation in return, or the
               // two would need each other to be built.
               return std::make_shared<LocalizationService>(table->GetDictionary(), HandlerOf<DeviceInfoRequest, DeviceInfoResponse>(r),
                                                            r.Resolve<platform::IPublisher<LanguageChangedMessage>>(),
                                                            HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r));
           })
        .As<ILocalizationService, platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>,
            platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>,
            platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
            platform::IRequestHandler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>,
            platform::IRequestHandler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>>();
}

// The device's vibration, camera shake and local notifications.
void RegisterFeedback(platform::ContainerBuilder& builder) {
    builder.Register<HapticService>(Lifetime::Singleton, [](IObjectResolver&) {
               // The configuration asset is handed over as loaded, without the null check that the
               // localisation table gets. The camera shake service below is built the same way.
               return std::make_shared<HapticService>(
                   platform::BuiltinAssets::Load<HapticServiceConfiguration>("App/HapticServiceConfiguration"),
                   std::make_shared<platform::StandInHaptics>());
           })
        .As<IHapticService, platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>>();
    builder.Register<CameraShakeService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<CameraShakeService>(
                   platform::BuiltinAssets::Load<CameraShakeConfiguration>("App/CameraShakeConfiguration"),
                   std::make_shared<platform::StandInCameraShaker>());
           })
        .As<ICameraShakeService, platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>>();
    builder.Register<NotificationOSService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<NotificationOSService>(std::make_shared<platform::StandInNotifications>());
           })
        .As<INotificationOSService, platform::IRequestHandler<LocalNotificationOSRequest, LocalNotificationOSResponse>>();
}

// Returns the given kit, or a new Fallback when it is null. Both types must be named by the
// caller: Fallback cannot be deduced, and it has to derive from T and have a default constructor.
template <typename T, typename Fallback>
std::shared_ptr<T> KitOr(std::shared_ptr<T> kit) {
    return kit ? kit : std::make_shared<Fallback>();
}

// Attribution, consent, the advertising id and rewarded ads over the device's kits.
void RegisterAdsAndAttribution(platform::ContainerBuilder& builder, const AppScopeConfiguration& config, bool disableAnalytics) {
    // The analytics switch reaches attribution as well. With no analytics settings in the
    // configuration, disableAnalytics is true here, and AttributionService then returns from its
    // event and revenue calls before using the kit.
    AttributionService::Register(builder, KitOr<platform::IAttributionKit, platform::StandInAttribution>(config.attributionKit),
                                 disableAnalytics);
    AdConsentSystem::Register(builder, KitOr<platform::IConsentKit, platform::StandInConsent>(config.consentKit));
    AdvertisingIDService::Register(builder,
                                   KitOr<platform::IAdvertisingIdClient, platform::StandInAdvertisingId>(config.advertisingIdClient));
    // Held in a local because two users share this one object: the container hands it out as
    // IAdMediationKit, and the adaptor factory below captures it. Calling KitOr twice could give
    // them different kits.
    auto mediation = KitOr<platform::IAdMediationKit, platform::StandInAdMediation>(config.adMediationKit);
    auto adAttribution = KitOr<platform::IAdAttributionKit, platform::StandInAdAttribution>(config.adAttributionKit);
    builder.RegisterInstance(mediation).As<platform::IAdMediationKit>();
    // The backend's environment picks the production or the development keys.
    AdSystemConfiguration ads = config.ads;
    auto backend = platform::BuiltinAssets::Load<BackendConfiguration>("RemoteX/BackendConfiguration");
    // Overwrites whatever environment the caller put into config.ads, so the backend asset has the
    // final word. With no asset it is production, as for the bundles.
    ads.environment = backend.IsNull() ? BackendEnvironment::Prod : backend->environment;
    // AdSystem calls this factory with the user id, the audio system and the callback, which are
    // not known while registering. A call makes a new adaptor over the same two captured kits. The
    // lambda's ads is its own parameter, not the local moved into Register.
    AdSystem::Register(builder, std::move(ads),
                       [mediation, adAttribution](const AdSystemConfiguration& ads, const std::string& userId,
                                                  std::shared_ptr<IAudioSystem> audio,
                                                  AdSystem::AnalyticsCallback started) -> std::shared_ptr<IAdAdaptor> {
                           // Filled by position, so the order here must match the order of the
                           // fields in Settings.
                           MediationAdAdaptor::Settings settings{ads.GetMediationAppKey(), ads.GetAdAttributionDevKey(),
                                                                 ads.GetAdAttributionAppleAppID()};
                           return std::make_shared<MediationAdAdaptor>(mediation, adAttribution, std::move(settings),
                                                                       userId, std::move(audio), std::move(started));
                       });
}

// Analytics with its reporters, the ads and attribution, and the device's own remote
// configuration and probe.
void RegisterAnalyticsAndDeviceServices(platform::ContainerBuilder& builder, const AppScopeConfiguration& config) {
    AnalyticsConfiguration analytics;
    // No analytics settings means analytics is off, not on with defaults. The local is copied into
    // the factories below, so it may end with this function.
    if (config.analytics) analytics = *config.analytics;
    else analytics.disableAnalytics = true;
    // Analytics is the one sender of the request system, so its limits are the system's.
    builder.Register<HTTPRequestSystem>(Lifetime::Singleton, [limits = analytics.requestLimits](IObjectResolver&) {
               return std::make_shared<HTTPRequestSystem>(limits);
           })
        .As<IHTTPRequestSystem, platform::IRequestHandler<IHTTPRequest, IHTTPResponse>>();
    builder.Register<AnalyticsService>(Lifetime::Singleton, [analytics](IObjectResolver& r) {
               // Uses the stored device state, the identity and the request system registered just
               // above. It is also offered under its own class name, for callers that need more
               // than the interface.
               return std::make_shared<AnalyticsService>(r.Resolve<IDeviceIdentificationService>(), analytics,
                                                         r.Resolve<IDeviceStateService>(), r.Resolve<IHTTPRequestSystem>());
           })
        .As<AnalyticsService, IAnalyticsService, platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
            platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
            platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>,
            platform::IRequestHandler<AnalyticsGetReportSessionStartRequest, AnalyticsGetReportSessionStartResponse>,
            platform::IRequestHandler<AnalyticsSetReportSessionStartRequest, AnalyticsSetReportSessionStartResponse>>();
    // Kept between analytics and the screens because registration order counts in this scope.
    LoadingAnalyticsService::Register(builder);
    builder.Register<RootScreenSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The sound handlers live in the game scope, below this one.
               return std::make_shared<RootScreenSystem>(
                   r.TryResolve<MenuScreen::ClickPublisher>(), r.TryResolve<MenuScreen::TogglePublisher>(), nullptr, nullptr,
                   r.Resolve<IUIRootService>(), r.TryResolve<MenuScreen::LocalizationHandler>(),
                   r.TryResolve<MenuScreen::LanguageChangedSubscriber>(), r.TryResolve<MenuScreen::HapticHandler>());
           })
        .As<IScreenSystem>();
    // Takes the switch after the choice above, so a configuration without analytics silences
    // attribution too.
    RegisterAdsAndAttribution(builder, config, analytics.disableAnalytics);
    // Registered as given, with no fallback like the kits have, so the configuration has to supply
    // both the remote configuration and the internet probe.
    builder.RegisterInstance(config.remoteConfig).As<platform::IRemoteConfigService>();
    builder.RegisterInstance(config.internet).As<platform::IInternetProbe>();
}

void RegisterAppManager(platform::ContainerBuilder& builder, const AppScopeConfiguration& config) {
    // Copied out of the configuration, which is a local of Configure and gone when the factory
    // runs. An empty quit function is allowed and leaves AppManager with the runtime's quit.
    auto quit = config.quit;
    auto observer = config.onAppStateEntered;
    builder.Register<AppManager>(Lifetime::Singleton, [quit, observer](IObjectResolver& r) {
               // The six states are passed by position and convert to the same IAppState pointer,
               // so two swapped arguments would still compile and run the wrong state. The order
               // is initial, loading, playing, error, restarting, shutdown. They are resolved by
               // class because they share that interface.
               auto manager = std::make_shared<AppManager>(
                   r.Resolve<IAppFatalExceptionService>(), r.Resolve<AppStateInitial>(), r.Resolve<AppStateLoading>(),
                   r.Resolve<AppStatePlaying>(), r.Resolve<AppStateError>(), r.Resolve<AppStateRestarting>(),
                   r.Resolve<AppStateShutdown>(), r.Resolve<platform::IPublisher<AppRestartRequestedMessage>>(), quit);
               // Set before the manager is handed out, and so before StartUp calls Start; the
               // observer therefore sees the initial state as well.
               if (observer) manager->SetStateObserver(observer);
               return manager;
           })
        .As<AppManager, platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
}

}  // namespace

void AppScope::Configure(platform::ContainerBuilder& builder) {
    platform::Runtime::Current().targetFrameRate = 60;
    // A local copy, shared by the groups below. Factories outlive it, so the groups capture by
    // value what they need and never hold a reference to it.
    const AppScopeConfiguration config = _config;

    // The calls follow the fixed registration order. A new service belongs in the group it fits,
    // and a factory may use services of later groups, but code that runs while registering may
    // not.
    RegisterLifetimeAndDisplay(builder);
    RegisterAssets(builder);
    RegisterQualityLoadingAndProfiling(builder, _splash);
    RegisterStoreAndDevice(builder);
    RegisterInterfaceAndScopes(builder, config.childScopeConfiguration);
    RegisterFeedback(builder);
    RegisterAnalyticsAndDeviceServices(builder, config);
    RegisterSignIn(builder, config.gamesService, config.playerAuthentication);
    RegisterCloudSaves(builder, config.cloudStorage, config.cloudFolder, config.cloudSave);
    RegisterRootBrokers(builder);
    // The states receive a reference to this scope component, not a container, which is still
    // being configured at this point.
    RegisterAppStates(builder, ObjectRef<platform::ScopeComponent>(this));
    RegisterAppManager(builder, config);
}

// Must be called before the scope's OnCreate, which is where the value is read. A second call
// replaces the first.
platform::Subscription AppScope::ProvideDeviceConfiguration(AppScopeConfiguration configuration) {
    DeviceConfiguration() = std::move(configuration);
    // Ending the subscription empties the slot whoever filled it last. A scope that has already
    // been created keeps its own copy and is not affected.
    return platform::Subscription([] { DeviceConfiguration().reset(); });
}

void AppScope::OnCreate() {
    // The first monitor call makes this the main thread, whose frame numbers the timers write.
    TimeWatcher::Instance()->MonitorFrameTime();
    // Started after the first monitor call, since that call settles the main thread for the
    // timers. It begins here and not in StartUp, so the app timer includes the wait until OnStart.
    TimeWatcher::Instance()->StartTimer(TimeWatcher::TIMER_APP);
    // Without a provided configuration, _config keeps the value it already has.
    if (const auto& device = DeviceConfiguration()) _config = *device;
    // Only an object at the top of its hierarchy is marked; a child is left to the lifetime of its
    // parent.
    if (!gameObject()->transform()->parent()) platform::SceneManager::Current().MarkPersistent(gameObject());
}

void AppScope::OnStart() {
    // Nobody awaits the start-up, so it is handed to Forget with a context that identifies it. The
    // test saves starting a coroutine that would return at once.
    if (!_started) TaskExtensions::Forget(StartUp(), ForgetContexts::AppScope1);
}

Task<> AppScope::StartUp() {
    if (_started) co_return;
    // Set before the first wait, so a second call made while the first is suspended returns and
    // does not build another container. That second call does not wait for the first to finish.
    _started = true;
    // Taken before Build, so the recorded time covers the container and both waited frames. The
    // static call is needed because the timing service cannot be resolved yet.
    const double initializeStartTime = TimingService::GetTime();
    Build();
    // The token ends the start-up when this component is destroyed during the wait, so the
    // services below are not resolved from a scope that is going away.
    co_await platform::NextFrame(DestroyToken());
    auto& root = *container();
    // The results are dropped: these calls are here to have the services built now, in this order,
    // before the first app state runs. Later resolves of the quality level get the same singleton.
    root.Resolve<IQualityLevelService>();
    root.Resolve<IUIRootService>();
    root.Resolve<IAssetBundleService>();
    root.Resolve<IAssetService>();
    if (Rules::shouldEnableDebugger) {
        // The panel can be absent even with the debugger enabled, and then no options are made and
        // OnDestroy has nothing to remove.
        if (auto* panel = platform::DeveloperPanel::Instance()) {
            panel->Init();
            // Kept in a member because the panel has to be given the very same object again when
            // it is removed.
            _debugOptions = std::make_shared<AppScopeDebugOptions>(container());
            panel->AddOptionContainer(_debugOptions);
        }
    }
    // The panel's frame passes in every build: the start-up takes the same frames with or
    // without it, so a seeded run plays the same game in a debug and a release build.
    co_await platform::NextFrame(DestroyToken());
    // Comes after the core services and the second frame. Start returns at once, so the lines
    // below run while the app flow is under way and do not wait for its first state to finish.
    root.Resolve<AppManager>()->Start();
    auto timing = root.Resolve<ITimingService>();
    // The end of initialisation is recorded before the flush, so that it is part of the start-up
    // data sent on.
    timing->RecordAppInitializeEnd(initializeStartTime);
    timing->FlushStartupData();
}

// Only the splash is described as a field; the configuration reaches the scope through OnCreate
// instead.
void AppScope::DescribeFields(platform::Fields<AppScope>& fields) { fields.Add("_splash", &AppScope::_splash); }

PLATFORM_REGISTER_TYPE(AppScope)

void AppScope::OnDestroy() {
    // Null unless StartUp got as far as adding the options, which covers disabled debuggers, an
    // absent panel and a scope destroyed early.
    if (!_debugOptions) return;
    // Looked up again because the panel may have gone before this scope; the options are released
    // either way.
    if (auto* panel = platform::DeveloperPanel::Instance()) panel->RemoveOptionContainer(_debugOptions);
    _debugOptions.reset();
}

}  // namespace quorvex
