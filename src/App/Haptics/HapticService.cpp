/*
 * Plays the vibration configured for an action, provided the player's settings allow haptics.
 * Invoke looks the action up through VibrationOf, records the result, and then either calls Play
 * directly or starts PlayLater, which calls Play after its wait. The response is the same empty
 * value in each case, so callers cannot tell whether anything was played.
 */
#include "App/Haptics/HapticService.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

using Action = HapticFeedbackData::ActionsUsingHaptic;

HapticService::HapticService(platform::ObjectRef<HapticServiceConfiguration> hapticServiceConfiguration,
                             std::shared_ptr<platform::IHaptics> haptics)
    : _hapticServiceConfiguration(std::move(hapticServiceConfiguration)), _haptics(std::move(haptics)) {}

void HapticService::Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) {
    _getSettingsHandler = std::move(getSettingsHandler);
}

HapticService::Vibrations HapticService::VibrationOf(Action action) const {
    const HapticServiceConfiguration* config = _hapticServiceConfiguration.Get();
    // A missing asset is treated like an action without vibration: the request still runs through
    // to Play, which only logs.
    if (!config) return Vibrations::None;
    switch (action) {
        case Action::ButtonTap: return config->ButtonTap;
        case Action::ButtonHold: return config->ButtonHold;
        case Action::RewardClaimed: return config->RewardClaimed;
        case Action::ActionDenied: return config->ActionDenied;
        case Action::CoinAnimations: return config->CoinAnimations;
        case Action::PlayerShooting: return config->PlayerShooting;
        case Action::PlayerDead: return config->PlayerDead;
        case Action::PlayerHit: return config->PlayerHit;
        case Action::PlayerHeartbeat: return config->PlayerHeartbeat;
        // These two actions have no field in the configuration and end at the shared None below.
        case Action::ResourcesChanged:
        case Action::SecretFound: break;
    }
    return Vibrations::None;
}

HapticServiceActivateResponse HapticService::Invoke(const HapticServiceActivateRequest& request) {
    // Without a settings source there is no consent to vibrate.
    if (!_getSettingsHandler || !_getSettingsHandler->Invoke({}).enableHaptics) return {};
    const Vibrations vibration = VibrationOf(request.action);
    // Recorded before playing, so hapticFeedbackData() may already show a vibration that is still
    // waiting or is later cancelled. None is recorded too.
    _hapticFeedbackData.vibration = vibration;
    // A delay of 0 or less plays before Invoke returns; 0.5 goes through the detached task.
    // Cancelling the wait is an ordinary outcome, so it is suppressed before the task is
    // forgotten.
    if (request.delay > 0) {
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(PlayLater(_haptics, vibration, request.delay, request.cancellationToken)),
            ForgetContexts::HapticService1);
    } else {
        Play(*_haptics, vibration);
    }
    return {};
}

// Static, with its arguments taken by value, so the waiting coroutine keeps the haptics device
// alive itself and does not depend on the service still existing. The vibration and the consent
// are those of the request; settings changed during the wait are not read again.
platform::Task<> HapticService::PlayLater(std::shared_ptr<platform::IHaptics> haptics, Vibrations vibration, float delay,
                                          platform::CancellationToken cancellationToken) {
    auto wait = platform::Delay(delay, platform::DelayType::Scaled, cancellationToken);
    // Cancellation leaves the coroutine here, so Play is not reached.
    co_await wait;
    Play(*haptics, vibration);
}

void HapticService::Play(platform::IHaptics& haptics, Vibrations vibration) {
    switch (vibration) {
        case Vibrations::Light:
            GameLogger::LogInformation("[HapticService] : Light haptic feedback.");
            haptics.Play(platform::HapticImpact::Light);
            return;
        case Vibrations::Medium:
            GameLogger::LogInformation("[HapticService] : Medium haptic feedback.");
            haptics.Play(platform::HapticImpact::Medium);
            return;
        case Vibrations::Heavy:
            GameLogger::LogInformation("[HapticService] : Heavy haptic feedback.");
            haptics.Play(platform::HapticImpact::Heavy);
            return;
        // None leaves the switch and is only logged; the device is not called.
        case Vibrations::None: break;
    }
    GameLogger::LogInformation("[HapticService] : No haptic feedback.");
}

}  // namespace quorvex
