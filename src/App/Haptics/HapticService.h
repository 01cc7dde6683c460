#pragma once

#include <memory>

#include "App/Haptics/HapticServiceConfiguration.h"
#include "App/Haptics/IHapticService.h"
#include "Data/HapticFeedbackData.h"
#include "Messages/App/Haptics.h"
#include "platform/kits/device/IHaptics.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Turns an action into the configured vibration and plays it, at once or after a delay of game
// time. The player's settings are read on every request.
class HapticService final : public IHapticService,
                            public platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse> {
public:
    using Vibrations = HapticFeedbackData::Vibrations;

    HapticService(platform::ObjectRef<HapticServiceConfiguration> hapticServiceConfiguration,
                  std::shared_ptr<platform::IHaptics> haptics);

    void Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) override;

    HapticServiceActivateResponse Invoke(const HapticServiceActivateRequest& request) override;

    // The vibration chosen by the last request that haptics allowed.
    HapticFeedbackData::HapticOption hapticFeedbackData() const { return _hapticFeedbackData; }

private:
    Vibrations VibrationOf(HapticFeedbackData::ActionsUsingHaptic action) const;
    static void Play(platform::IHaptics& haptics, Vibrations vibration);
    static platform::Task<> PlayLater(std::shared_ptr<platform::IHaptics> haptics, Vibrations vibration, float delay,
                                      platform::CancellationToken cancellationToken);

    platform::ObjectRef<HapticServiceConfiguration> _hapticServiceConfiguration;
    std::shared_ptr<platform::IHaptics> _haptics;
    HapticFeedbackData::HapticOption _hapticFeedbackData{Vibrations::None};
    std::shared_ptr<SettingsHandler> _getSettingsHandler;
};

}  // namespace quorvex
