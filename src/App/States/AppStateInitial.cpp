/*
 * Brings up the process-wide services in a fixed order, giving up a frame between groups so that
 * the work is spread out. Later steps use what earlier ones found: the quality level and its
 * reason, then the device identity, all end up in the initial analytics properties. The low-memory
 * subscription is kept in a member, so OnLowMemory can still be called after Execute has returned.
 */
#include "App/States/AppStateInitial.h"

#include <string>

#include "platform/kits/OnlineServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "App/Analytics/AnalyticsServiceExtension.h"
#include "Constants/ForgetContexts.h"
#include "Utils/AppVersionExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void AppStateInitial::OnLowMemory() {
    AnalyticsReportEventRequest report;
    report.eventName = "low_memory_warning";
    report.immediate = true;
    if (_deps.memoryProfileHandler) report.properties = _deps.memoryProfileHandler->Invoke({}).stats;
    _deps.reportEvent->Invoke(report);
}

Task<> AppStateInitial::Execute(CancellationToken token) {
    co_await platform::NextFrame(token);
    _lowMemory = platform::Runtime::Current().lowMemory.Subscribe([this] { OnLowMemory(); });
    _deps.lifetimeService->Initialize();
    _deps.sessionTimeService->Initialize();
    co_await platform::NextFrame(token);

    co_await platform::OnlineServices::InitializeAsync();
    // InitializeAsync is given no token, so a cancellation that came during it is noticed here,
    // before any sign-in starts.
    token.ThrowIfCancellationRequested();
    TaskExtensions::Forget(_deps.socialLoginManagementService->Initialize(), "");
    LoginWithSocialLoginManagerServiceRequest login;
    login.loginMethod = SocialLoginMethod::AUTO_LOGIN;
    login.socialLoginType = SocialLoginType::Google;
    login.cancellationToken = token;
    auto signIn = _deps.socialLoginHandler->Invoke(login);
    // The start waits for the sign-in to end but does not read its result, so a player who is not
    // signed in goes on through the same steps.
    co_await signIn.loginTask;
    co_await platform::NextFrame(token);

    _deps.resolutionService->Initialize();
    // Detected and applied before the analytics part, because both values are reported there as
    // user properties.
    auto [level, reason] = _deps.qualityLevelService->DetectOptimalQualityLevel();
    _deps.qualityLevelService->ApplyQualityLevel(level, reason);
    co_await platform::NextFrame(token);

    auto& identity = *_deps.identificationService;
    const std::string sessionId = identity.GetSessionId();
    const std::string deviceId = identity.GetDeviceId();
    const AppVersion version = identity.GetVersion();
    const auto [language, languageCode] = identity.GetDeviceLanguage();
    const std::string installer = identity.GetInstallerName();
    const std::string installMode = identity.GetApplicationInstallMode();

    auto& analytics = *_deps.analyticsService;
    analytics.Initialize(sessionId);
    // A device seen for the first time stays unidentified until the game layer identifies the
    // player by the profile's id: a stand-in identity now would split the first session in two.
    analytics.TryIdentifyFromCache();
    co_await platform::NextFrame(token);

    AnalyticsServiceExtension::SetInitialUserProperties(analytics, deviceId, sessionId, AppVersionExtension::GetFullVersion(version),
                                                        language, languageCode, level, reason, installer, installMode);
    co_await platform::NextFrame(token);

    // Nobody waits for the advertising id, so a slow answer does not hold up the start. The
    // wrapper keeps a cancellation from surfacing as a failure of the forgotten task.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(_deps.advertisingIDService->RequestAdvertisingID()),
                           ForgetContexts::AppStateInitial1);
}

}  // namespace quorvex
