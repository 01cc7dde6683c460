/*
 * Answers a shake request by passing four numbers from the configuration asset to the camera
 * shaker. A request goes through the player's setting, then the asset, then the preset for its
 * action; failing at any of these steps ends it quietly with the same empty response as a shake
 * that was started. The setting is queried per request, so a change applies from the next one.
 */
#include "App/Haptics/CameraShakeService.h"

#include <utility>

namespace quorvex {

CameraShakeService::CameraShakeService(platform::ObjectRef<CameraShakeConfiguration> configuration,
                                       std::shared_ptr<platform::ICameraShaker> shaker)
    : _configuration(std::move(configuration)), _shaker(std::move(shaker)) {}

void CameraShakeService::Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) {
    _getSettingsHandler = std::move(getSettingsHandler);
}

CameraShakeServiceActivateResponse CameraShakeService::Invoke(const CameraShakeServiceActivateRequest& request) {
    // Without a settings source there is no consent to shake.
    if (!_getSettingsHandler || !_getSettingsHandler->Invoke({}).enableShake) return {};
    const CameraShakeConfiguration* config = _configuration.Get();
    if (!config) return {};
    using Action = CameraShakeData::ActionsUsingCameraShake;
    // Stays null for an action value that the switch does not list, and the check below then drops
    // the request.
    const CameraShakeData::Options* preset = nullptr;
    switch (request.action) {
        case Action::DefaultOption: preset = &config->DefaultOption; break;
        case Action::PlayerHit: preset = &config->PlayerHit; break;
        case Action::PlayerDeath: preset = &config->PlayerDeath; break;
        case Action::PlayerRespawn: preset = &config->PlayerRespawn; break;
        case Action::PlayerShooting: preset = &config->PlayerShooting; break;
        case Action::PlayerDeathAnimation: preset = &config->PlayerDeathAnimation; break;
    }
    if (!preset) return {};
    _shaker->ShakeOnce(preset->intensity, preset->roughness, preset->fadeInTime, preset->fadeOutTime);
    return {};
}

}  // namespace quorvex
