/*
 * Declares the state that runs the one-time set-up of the process. Its services arrive together in
 * Dependencies, Execute walks through them in order, and the low-memory subscription made on the
 * way stays with the state after that run.
 */
#pragma once

#include <memory>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"

#include "App/Analytics/IAnalyticsService.h"
#include "App/IAppState.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "App/IDisplayResolutionService.h"
#include "App/ISessionTimeService.h"
#include "App/Lifetime/ILifetimeService.h"
#include "App/Quality/IQualityLevelService.h"
#include "Contracts/IAdvertisingIDService.h"
#include "Contracts/ISocialLoginManagementService.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/MemoryProfile.h"
#include "Messages/Social/LoginManagement.h"

namespace quorvex {

// Once per process: lifetime and session, the online services and sign-in, resolution and quality,
// device identity, the analytics session with its initial user properties and, in the background,
// the advertising id.
class AppStateInitial final : public IAppState {
public:
    // Shared pointers, so the services live at least as long as the state. Those that Execute and
    // OnLowMemory use must be set, as only memoryProfileHandler is tested for null.
    struct Dependencies {
        std::shared_ptr<ILifetimeService> lifetimeService;
        std::shared_ptr<ISessionTimeService> sessionTimeService;
        std::shared_ptr<ISocialLoginManagementService> socialLoginManagementService;
        std::shared_ptr<platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>>
            socialLoginHandler;
        std::shared_ptr<IDisplayResolutionService> resolutionService;
        std::shared_ptr<IQualityLevelService> qualityLevelService;
        std::shared_ptr<platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>> identify;
        std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> setProperty;
        std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reportEvent;
        std::shared_ptr<IDeviceIdentificationService> identificationService;
        std::shared_ptr<IAdvertisingIDService> advertisingIDService;
        std::shared_ptr<IAnalyticsService> analyticsService;
        // May be absent: the low-memory report then carries no properties.
        std::shared_ptr<platform::IRequestHandler<GetMemoryProfileRequest, GetMemoryProfileResponse>> memoryProfileHandler;
    };

    // Only stores the bundle; no service is called before Execute.
    explicit AppStateInitial(Dependencies dependencies) : _deps(std::move(dependencies)) {}
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

private:
    // Runs on a low-memory signal, which can come at any point after Execute has subscribed, even
    // in the middle of its later steps.
    void OnLowMemory();

    Dependencies _deps;
    // Empty until Execute subscribes. Declared after _deps and therefore destroyed before it,
    // which matters because the callback reaches _deps through a bare this pointer.
    platform::Subscription _lowMemory;
};

}  // namespace quorvex
