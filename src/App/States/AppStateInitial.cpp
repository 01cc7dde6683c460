#include "App/States/AppStateInitial.h"

#include <string>

#include "platform/kits/OnlineServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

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
    token.ThrowIfCancellationRequested();
    TaskExtensions::Forget(_deps.socialLoginManagementService->Initialize(), "");
    LoginWithSocialLoginManagerServiceRequest login;
    login.loginMethod = SocialLoginMethod::AUTO_LOGIN;
    login.socialLoginType = SocialLoginType::Google;
    login.cancellationToken = token;
    auto signIn = _deps.socialLoginHandler->Invoke(login);
    co_await signIn.loginTask;
    co_await platform::NextFrame(token);

    _deps.resolutionService->Initialize();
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

    AnalyticsSetPropertyRequest session;
    session.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    session.properties["session_id"] = sessionId;
    _deps.setProperty->Invoke(session);
    _deps.identify->Invoke(AnalyticsIdentifyRequest{deviceId});
    co_await platform::NextFrame(token);

    AnalyticsSetPropertyRequest initial;
    initial.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    initial.properties["device_id"] = deviceId;
    initial.properties["session_id"] = sessionId;
    initial.properties["app_version"] = AppVersionExtension::GetFullVersion(version);
    initial.properties["language"] = std::string(platform::ToString(language));
    initial.properties["language_code"] = languageCode;
    initial.properties["quality_level"] = std::to_string(static_cast<int32_t>(level));
    initial.properties["quality_reason"] = reason;
    initial.properties["installer"] = installer;
    initial.properties["install_mode"] = installMode;
    _deps.setProperty->Invoke(initial);
    co_await platform::NextFrame(token);

    TaskExtensions::Forget(platform::SuppressCancellationThrow(_deps.advertisingIDService->RequestAdvertisingID()),
                           ForgetContexts::AppStateInitial1);
}

}  // namespace quorvex
