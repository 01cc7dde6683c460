/*
 * Collects the app's identity for callers and message handlers. Device facts are read from the
 * current runtime at the time of the call, while the session id and the build values are fixed in
 * the constructor, so they stay the same for the life of the instance.
 */
#include "App/DeviceIdentificationService.h"

#include "platform/compat/Guid.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Base36Encode.h"
#include "Utils/LanguageUtils.h"

namespace quorvex {

namespace {

// Returns a reference into the current runtime, so callers use it within one call and do not store
// it.
const platform::DeviceFacts& Device() { return platform::Runtime::Current().device(); }

}  // namespace

DeviceIdentificationService::DeviceIdentificationService(const BuildRuntimeConfiguration& configuration)
    : _sessionId(platform::Guid::NewGuid().ToString()),
      _buildNumber(configuration.buildNumber),
      _versionAppendix(configuration.versionAppendix) {}

std::string DeviceIdentificationService::GetDeviceId() { return Device().deviceUniqueIdentifier; }

std::string DeviceIdentificationService::GenerateUserId() {
    auto bytes = platform::Guid::NewGuid().ToByteArray();
    std::string digits = Base36Encode::ToBase36String(bytes);
    std::string id;
    // The dash goes before digits 5, 10, 15 and so on, counted from 0: twelve digits
    // "abcdefghijkl" become "abcde-fghij-kl". Testing i > 0 avoids a leading dash, and ten digits
    // give no trailing one, because a dash is written only when another digit follows.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 5 == 0) id += '-';
        id += digits[i];
    }
    return id;
}

std::string DeviceIdentificationService::GetDeviceName() { return Device().deviceName; }
std::string DeviceIdentificationService::GetDeviceModel() { return Device().deviceModel; }
std::string DeviceIdentificationService::GetOperatingSystem() { return Device().operatingSystem; }
std::string DeviceIdentificationService::GetInstallerName() { return Device().installerName; }
std::string DeviceIdentificationService::GetApplicationInstallMode() { return Device().installMode; }

// A language without a code must not stop the app from starting, so it reads as Unknown's code.
std::pair<platform::SystemLanguage, std::string> DeviceIdentificationService::GetDeviceLanguage() {
    return LanguageUtils::GetDeviceLanguage();
}

// Joins the runtime's version with the build number and appendix taken from the configuration at
// construction.
AppVersion DeviceIdentificationService::GetVersion() { return {Device().version, _buildNumber, _versionAppendix}; }

SessionIdResponse DeviceIdentificationService::Invoke(const SessionIdRequest&) { return {_sessionId}; }

DeviceInfoResponse DeviceIdentificationService::Invoke(const DeviceInfoRequest&) {
    const auto& device = Device();
    // The values are matched by position, so their order must follow the response's fields. The
    // language is the raw system value here, without the code that GetDeviceLanguage pairs with
    // it.
    return {GetVersion(),           device.engineVersion, false,
            device.deviceName,      device.deviceModel,   device.operatingSystem,
            device.systemLanguage,  device.installerName, device.installMode};
}

GenerateIdStringResponse DeviceIdentificationService::Invoke(const GenerateIdStringRequest&) { return {GenerateUserId()}; }

}  // namespace quorvex
