#pragma once

#include <string>
#include <utility>

#include "platform/runtime/SystemLanguage.h"

#include "Data/AppVersion.h"

namespace quorvex {

// Identifiers of the session, the device and new users, the app version and the device facts.
class IDeviceIdentificationService {
public:
    virtual ~IDeviceIdentificationService() = default;
    // Fixed for the process, different in every run.
    virtual std::string GetSessionId() = 0;
    virtual std::string GetDeviceId() = 0;
    virtual std::string GenerateUserId() = 0;
    // Always false: debug behaviour follows the build rules instead.
    virtual bool GetIsDebug() = 0;
    virtual std::string GetDeviceName() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetOperatingSystem() = 0;
    virtual std::string GetInstallerName() = 0;
    virtual std::string GetApplicationInstallMode() = 0;
    // The system language and its two-letter code; "??" for a language without one.
    virtual std::pair<platform::SystemLanguage, std::string> GetDeviceLanguage() = 0;
    virtual AppVersion GetVersion() = 0;
};

}  // namespace quorvex
