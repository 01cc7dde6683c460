#pragma once

#include <string>

#include "platform/Exceptions.h"
#include "platform/runtime/SystemLanguage.h"

#include "App/Analytics/IAnalyticsService.h"
#include "Data/AnyMap.h"
#include "Data/GameQualityLevel.h"

namespace quorvex {

// The reports of the application shell over the analytics service.
class AnalyticsServiceExtension {
public:
    // The device's start-up user properties, one SetUserProperty each, from the runtime's device
    // facts and the values given. appVersion is taken and not used.
    static void SetInitialUserProperties(IAnalyticsService& service, const std::string& deviceId, const std::string& sessionId,
                                         const std::string& appVersion, platform::SystemLanguage language,
                                         const std::string& languageCode, GameQualityLevel qualityLevel,
                                         const std::string& qualityLevelReason, const std::string& installerName,
                                         const std::string& installMode);
    // "session end" at once, with "session duration" in whole seconds.
    static void ReportSessionEnd(IAnalyticsService& service, int32_t elapsedSeconds);
    // "error message" with the failure's chain of types and messages and its innermost stack trace;
    // null reports a bare "Exception".
    static void ReportException(IAnalyticsService& service, const platform::Exception* exception);
    static AnyMap ExceptionProperties(const platform::Exception* exception);
};

}  // namespace quorvex
