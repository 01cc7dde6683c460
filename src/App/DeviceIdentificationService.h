/*
 * Offers the same identity data in two ways: through direct calls on the interface and through
 * three request handlers that the message types tell apart. The handlers reuse the direct methods
 * or the stored members, so a change to the id format or the version reaches both.
 */
#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "App/BuildRuntimeConfiguration.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "Messages/App/DeviceIdentification.h"

namespace quorvex {

class DeviceIdentificationService final : public IDeviceIdentificationService,
                                          public platform::IRequestHandler<SessionIdRequest, SessionIdResponse>,
                                          public platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>,
                                          public platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse> {
public:
    // Copies the build number and appendix out of the configuration, which need not outlive the
    // call.
    explicit DeviceIdentificationService(const BuildRuntimeConfiguration& configuration);

    std::string GetSessionId() override { return _sessionId; }
    std::string GetDeviceId() override;
    // A random GUID's bytes in base 36, in groups of five separated by "-".
    std::string GenerateUserId() override;
    bool GetIsDebug() override { return false; }
    std::string GetDeviceName() override;
    std::string GetDeviceModel() override;
    std::string GetOperatingSystem() override;
    std::string GetInstallerName() override;
    std::string GetApplicationInstallMode() override;
    std::pair<platform::SystemLanguage, std::string> GetDeviceLanguage() override;
    AppVersion GetVersion() override;

    SessionIdResponse Invoke(const SessionIdRequest& request) override;
    DeviceInfoResponse Invoke(const DeviceInfoRequest& request) override;
    GenerateIdStringResponse Invoke(const GenerateIdStringRequest& request) override;

private:
    // Created once per instance: two calls to GetSessionId agree, but a second instance has
    // another id.
    std::string _sessionId;
    std::string _buildNumber;
    std::string _versionAppendix;
};

}  // namespace quorvex
