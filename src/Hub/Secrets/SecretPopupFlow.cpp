/*
 * Holds the logic that both secret popups drive through their screens. A click lands in _click
 * from the subscription, and RunInputLoop polls that slot, awaits the state's handler and empties
 * it again. The questions panel runs inside such a handler, so the loop stands still until the
 * panel has closed. The remaining methods wrap optional services, and each has a quiet result when
 * its service is absent.
 */
#include "Hub/Secrets/SecretPopupFlow.h"

#include <utility>

#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Hub/Secrets/SecretPopupScreen.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Scene/QuorvexInput.h"

namespace quorvex {

platform::Task<> WaitForSecretPopupTap(platform::CancellationToken token) {
    auto tapped = platform::WaitUntil([] { return QuorvexInput::AnyTouchOrBackButton(); }, std::move(token));
    co_await std::move(tapped);
}

// The callback captures this, so the flow must stay at the same address while subscribed. Without
// a subscriber no click is ever stored, and the input loop ends only by cancellation.
void SecretPopupFlow::SubscribeClicks() {
    if (!_services.buttonSubscriber) return;
    _clickSubscription = _services.buttonSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _click = message; });
}

namespace {

platform::Task<> WaitForClick(const std::optional<ButtonClickedMessage>* click, platform::CancellationToken token) {
    auto clicked = platform::WaitUntil([click] { return click->has_value(); }, std::move(token));
    co_await std::move(clicked);
}

}  // namespace

platform::Task<> SecretPopupFlow::RunInputLoop(std::function<platform::Task<bool>(std::string buttonName)> handler,
                                               platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Cancellation comes back as true instead of an exception. The break must come before
        // _click is read, as the slot may still be empty then.
        platform::Task<bool> clicked = platform::SuppressCancellationThrow(WaitForClick(&_click, token));
        if (co_await std::move(clicked)) break;
        // The handler gets its own copy of the name, so a click that overwrites _click meanwhile
        // cannot change it.
        platform::Task<bool> handled = handler(_click->buttonName);
        const bool close = co_await std::move(handled);
        // Emptied after the handler, not before: clicks made while it ran are dropped too. If A is
        // being handled and B arrives, B is erased here and the loop waits for a new click.
        _click.reset();
        if (close) break;
    }
}

platform::Task<> SecretPopupFlow::RunQuestionsPanel(platform::ObjectRef<SecretPopupScreen> screen, platform::CancellationToken token) {
    if (_questionsPopupOpen) co_return;
    _questionsPopupOpen = true;
    try {
        if (auto* live = screen.Get()) {
            platform::Task<> opened = live->ShowQuestionsPopup(token);
            co_await std::move(opened);
        }
        platform::Task<> tap = WaitForSecretPopupTap(token);
        co_await std::move(tap);
        // The screen is looked up again because it may have been destroyed during the wait for the
        // tap.
        if (auto* live = screen.Get()) {
            platform::Task<> closed = live->HideQuestionsPopup(token);
            co_await std::move(closed);
        }
    } catch (...) {
        // Clears the flag on cancellation or error as well; otherwise the panel could not be
        // opened again in this flow.
        _questionsPopupOpen = false;
        throw;
    }
    _questionsPopupOpen = false;
}

std::vector<int32_t> SecretPopupFlow::FoundSecrets() const {
    if (!_services.getSecretsHandler) return {};
    return _services.getSecretsHandler->Invoke(PlayerStateGetSecretsRequest{}).secrets;
}

// The pointer refers into the shared configuration and must not outlive it. ContainsKey comes
// first so that At is never asked for an unknown id.
const SecretData* SecretPopupFlow::FindSecret(int32_t secretId) const {
    if (!_services.secretsConfiguration) return nullptr;
    const auto& secrets = _services.secretsConfiguration->_secretsData;
    return secrets.ContainsKey(secretId) ? &secrets.At(secretId) : nullptr;
}

// Without a localization handler the key itself is the text, so a label shows the key rather than
// nothing.
std::string SecretPopupFlow::Localize(const std::string& key) const {
    if (!_services.localizationHandler) return key;
    return _services.localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
}

std::string SecretPopupFlow::Description(const SecretData& secret) const {
    return LocXFormatter::Format(secret.totemDescLocXKey, Localize(secret.totemDescLocXKey), secret.abilityValue);
}

void SecretPopupFlow::Report(std::string eventName, AnyMap properties) const {
    if (_services.analyticsHandler)
        _services.analyticsHandler->Invoke(AnalyticsReportEventRequest{std::move(eventName), std::move(properties), false});
}

void SecretPopupFlow::Haptic(HapticFeedbackData::ActionsUsingHaptic action, platform::CancellationToken token) const {
    if (_services.hapticHandler) _services.hapticHandler->Invoke(HapticServiceActivateRequest{action, 0, std::move(token)});
}

}  // namespace quorvex
