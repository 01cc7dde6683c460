/*
 * Maps each app state's type to a factory that collects its services from the container. Nothing
 * is resolved while registering: a factory runs when its state is requested, so a missing service
 * shows up at that moment and not at start-up. The states share no object of their own. Loading,
 * playing and restarting are tied together through the scope requests, which create, fetch and
 * dispose the game scope by name.
 */
#include "App/States/AppStateRegistration.h"

#include "platform/di/IObjectResolver.h"
#include "platform/messaging/HandlerOf.h"

#include "App/States/AppStateError.h"
#include "App/Analytics/IAnalyticsService.h"
#include "App/States/AppStateInitial.h"
#include "App/States/AppStateLoading.h"
#include "App/States/AppStatePlaying.h"
#include "App/States/AppStateRestarting.h"
#include "App/States/AppStateShutdown.h"
#include "Contracts/IAdvertisingIDService.h"
#include "Contracts/IAttributionService.h"
#include "Contracts/ISocialLoginManagementService.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

// The root scope is handed in because the loading factory needs it as the parent for the scope it
// creates; the other factories work from the resolver alone.
void RegisterAppStates(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> rootScope) {
    builder.Register<AppStateInitial>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<AppStateInitial>(AppStateInitial::Dependencies{
                   r.Resolve<ILifetimeService>(), r.Resolve<ISessionTimeService>(), r.Resolve<ISocialLoginManagementService>(),
                   HandlerOf<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>(r),
                   r.Resolve<IDisplayResolutionService>(), r.Resolve<IQualityLevelService>(),
                   HandlerOf<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>(r),
                   HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r),
                   HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r), r.Resolve<IDeviceIdentificationService>(),
                   r.Resolve<IAdvertisingIDService>(), r.Resolve<IAnalyticsService>(),
                   HandlerOf<GetMemoryProfileRequest, GetMemoryProfileResponse>(r)});
           })
        .AsSelf();
    // The lambda captures the scope reference by value because it runs after this function has
    // returned, when a captured reference to the parameter would dangle.
    builder.Register<AppStateLoading>(Lifetime::Transient, [rootScope](IObjectResolver& r) {
               // The braces fill the struct by position, so these arguments must stay in the order
               // of the fields in AppStateLoading::Dependencies; a new field needs its argument at
               // the same place.
               return std::make_shared<AppStateLoading>(AppStateLoading::Dependencies{
                   rootScope, r.Resolve<IPurchaseService>(), r.Resolve<IAttributionService>(),
                   HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r),
                   HandlerOf<CreateScopeRequest, CreateScopeResponse>(r), r.Resolve<ILocalizationService>(),
                   r.Resolve<IDeviceIdentificationService>(), r.Resolve<IAssetBundleService>(), r.Resolve<IDeviceStateRequests>()});
           })
        .AsSelf();
    // This state receives the handler that finds the game scope, not a service out of it. The
    // scope is replaced on a restart, so a game service resolved from it and kept here could
    // belong to a disposed scope.
    builder.Register<AppStatePlaying>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<AppStatePlaying>(HandlerOf<FetchScopeRequest, FetchScopeResponse>(r));
           })
        .AsSelf();
    builder.Register<AppStateError>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<AppStateError>(AppStateError::Dependencies{
                   r.Resolve<IAppFatalExceptionService>(), HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
                   r.Resolve<ILoadingScreenService>(), HandlerOf<ShowDialogRequest, ShowDialogResponse>(r),
                   HandlerOf<LocalizedBatchRequest, LocalizedBatchResponse>(r)});
           })
        .AsSelf();
    // The disposer must act on the same scope name that the playing state fetches.
    builder.Register<AppStateRestarting>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<AppStateRestarting>(r.Resolve<ILoadingScreenService>(),
                                                           HandlerOf<DisposeScopeRequest, DisposeScopeResponse>(r));
           })
        .AsSelf();
    builder.Register<AppStateShutdown>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<AppStateShutdown>(r.Resolve<ISessionTimeService>(),
                                                         HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r));
           })
        .AsSelf();
}

}  // namespace quorvex
