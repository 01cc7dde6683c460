/*
 * Declares the request handler for camera shakes, which joins a configuration asset, a shaker and
 * a settings source. The first two come with construction, the last through Initialize.
 */
#pragma once

#include <memory>

#include "App/Haptics/CameraShakeConfiguration.h"
#include "App/Haptics/ICameraShakeService.h"
#include "Messages/App/CameraShake.h"
#include "platform/kits/device/ICameraShaker.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Starts the configured shake of an action on the shared camera shaker.
class CameraShakeService final
    : public ICameraShakeService,
      public platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse> {
public:
    CameraShakeService(platform::ObjectRef<CameraShakeConfiguration> configuration,
                       std::shared_ptr<platform::ICameraShaker> shaker);

    // Until this is called with a non-null handler, requests are answered without shaking. A later
    // call replaces the handler.
    void Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) override;

    CameraShakeServiceActivateResponse Invoke(const CameraShakeServiceActivateRequest& request) override;

private:
    platform::ObjectRef<CameraShakeConfiguration> _configuration;
    // Dereferenced without a null check when a shake starts, so it must not be null.
    std::shared_ptr<platform::ICameraShaker> _shaker;
    std::shared_ptr<SettingsHandler> _getSettingsHandler;
};

}  // namespace quorvex
