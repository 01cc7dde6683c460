#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/HapticFeedbackData.h"
#include "Data/Secrets/SecretsConfiguration.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class SecretPopupScreen;

// What the two secret popups are built with; the found-secret popup alone records secrets and
// plays sounds.
struct SecretPopupServices {
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using SetSecretsHandler = platform::IRequestHandler<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>;
    using GetSecretsHandler = platform::IRequestHandler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonSubscriber;
    std::shared_ptr<AnalyticsHandler> analyticsHandler;
    std::shared_ptr<HapticHandler> hapticHandler;
    std::shared_ptr<LocalizationHandler> localizationHandler;
    std::shared_ptr<SetSecretsHandler> setSecretsHandler;
    std::shared_ptr<GetSecretsHandler> getSecretsHandler;
    std::shared_ptr<PlaySoundHandler> playSoundHandler;
    std::shared_ptr<const SecretsConfiguration> secretsConfiguration;
};

// The part both secret popups run alike: the one remembered click and the loop that hands it to
// the state, the questions panel, the found list and the secrets' localised texts.
class SecretPopupFlow {
public:
    explicit SecretPopupFlow(SecretPopupServices services) : _services(std::move(services)) {}

    const SecretPopupServices& services() const { return _services; }

    // Each click replaces the one remembered.
    void SubscribeClicks();
    void DisposeClicks() { _clickSubscription.reset(); }

    // Waits for a remembered click, hands its button name to the handler, forgets it, and stops
    // when the handler answers true or the token is cancelled.
    platform::Task<> RunInputLoop(std::function<platform::Task<bool>(std::string buttonName)> handler,
                                  platform::CancellationToken token);

    // Opens the questions panel unless it is open, waits for a tap anywhere and closes it again.
    platform::Task<> RunQuestionsPanel(platform::ObjectRef<SecretPopupScreen> screen, platform::CancellationToken token);

    // The found list; empty when nobody answers.
    std::vector<int32_t> FoundSecrets() const;
    // The configured secret of the id, or none.
    const SecretData* FindSecret(int32_t secretId) const;
    std::string Localize(const std::string& key) const;
    // The reward description, its {0} filled with the ability's value.
    std::string Description(const SecretData& secret) const;
    void Report(std::string eventName, AnyMap properties) const;
    void Haptic(HapticFeedbackData::ActionsUsingHaptic action, platform::CancellationToken token) const;

private:
    SecretPopupServices _services;
    std::optional<platform::Subscription> _clickSubscription;
    std::optional<ButtonClickedMessage> _click;
    bool _questionsPopupOpen = false;
};

// Ends in the first later frame in which the primary pointer or the back key went down.
platform::Task<> WaitForSecretPopupTap(platform::CancellationToken token);

}  // namespace quorvex
