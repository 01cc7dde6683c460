/*
 * Connects a screen's controls to messaging. On creation it puts listeners on the buttons and
 * toggles below the screen, and these look up the publishers and handlers at the moment of use, so
 * they can be registered before Inject has run. The sound, haptic and localisation helpers forward
 * to the injected handlers and do nothing while theirs is missing. Teardown ends the language
 * subscription, then cancels the view token, then lets the derived screen clean up.
 */
#include "UI/Screens/MenuScreen.h"

#include <utility>

#include "UI/Toggles/ToggleComponent.h"
#include "UI/Widgets/ButtonClickAudioPlayer.h"
#include "UI/Widgets/HapticFeedbackComponent.h"
#include "UI/Widgets/LocalizeLabelHelper.h"
#include "UI/Widgets/LocalizedLabel.h"
#include "platform/scene/GameObject.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Only stores the references. Buttons registered earlier get their sound and haptic handlers from
// RegisterAudioPlayers and RegisterHapticFeedback, which therefore have to run after this.
void MenuScreen::Inject(std::shared_ptr<ClickPublisher> clickPublisher, std::shared_ptr<TogglePublisher> togglePublisher,
                        std::shared_ptr<PlaySoundHandler> playSoundHandler,
                        std::shared_ptr<StopSoundHandler> stopSoundHandler,
                        std::shared_ptr<LocalizationHandler> localizationHandler,
                        std::shared_ptr<LanguageChangedSubscriber> languageChangedSubscriber,
                        std::shared_ptr<HapticHandler> hapticFeedbackHandler) {
    _clickPublisher = std::move(clickPublisher);
    _togglePublisher = std::move(togglePublisher);
    _playSoundHandler = std::move(playSoundHandler);
    _stopSoundHandler = std::move(stopSoundHandler);
    _localizationHandler = std::move(localizationHandler);
    _languageChangedSubscriber = std::move(languageChangedSubscriber);
    _hapticFeedbackHandler = std::move(hapticFeedbackHandler);
}

void MenuScreen::OnCreate() {
    // The controls are registered before OnAwake, so buttons that OnAwake creates are not covered
    // and need their own RegisterButton call.
    if (RegistersControlsOnCreate()) {
        RegisterAllButtons(false);
        RegisterAllToggles();
    }
    OnAwake();
    // Until this line ViewToken returns a default token, during OnAwake too. A task that must end
    // with the screen has to take its token later.
    _viewCts = std::make_unique<platform::CancellationTokenSource>();
}

void MenuScreen::OnDestroy() {
    // Goes first so that no language change reaches a screen that is being torn down. The reset
    // also makes HasLanguageSubscription answer false.
    if (_languageChangedSubscription) {
        _languageChangedSubscription->Dispose();
        _languageChangedSubscription.reset();
    }
    // Cancelled before the derived hook runs, so OnDestroying already sees the view token as
    // cancelled.
    if (_viewCts) _viewCts->Cancel();
    OnDestroying();
}

void MenuScreen::RegisterAllButtons(bool forceCleanRegistration) {
    for (platform::Button* button : FindAllInChildren<platform::Button>(true)) RegisterButton(button, forceCleanRegistration);
}

// Without forceCleanRegistration each call adds one more listener: a button registered twice
// publishes every tap twice.
void MenuScreen::RegisterButton(platform::Button* button, bool forceCleanRegistration) {
    if (!button) return;
    if (forceCleanRegistration) button->onClick.RemoveAllListeners();
    // Handles, not pointers: the listener may outlive either object.
    platform::ObjectRef<MenuScreen> screen(this);
    platform::ObjectRef<platform::Button> clicked(button);
    button->onClick.AddListener([screen, clicked] {
        // Both objects are held while the message is published, and a tap after either is gone is
        // dropped.
        auto self = screen.Lock();
        auto source = clicked.Lock();
        if (!self || !source || !self->_clickPublisher) return;
        self->_clickPublisher->Publish(ButtonClickedMessage{self->gameObject()->name, source->gameObject()->name});
    });
    // At creation nothing is injected yet; the screen system's set-up reaches these buttons then.
    if (_playSoundHandler) {
        if (auto* player = button->GetComponent<ButtonClickAudioPlayer>()) player->Initialize(_playSoundHandler);
    }
    if (_hapticFeedbackHandler) {
        if (auto* haptic = button->GetComponent<HapticFeedbackComponent>()) haptic->Initialize(_hapticFeedbackHandler);
    }
}

void MenuScreen::RegisterAllToggles() {
    // The screen's listener goes on first, so a switch is published before the widget follows it.
    for (platform::Toggle* toggle : FindAllInChildren<platform::Toggle>(true)) {
        // There is no clean variant for toggles, so a second pass over the same ones would publish
        // and sound each switch twice.
        RegisterToggle(toggle);
        if (auto* widget = toggle->GetComponent<ToggleComponent>()) widget->SetInteractable(true);
    }
}

void MenuScreen::RegisterToggle(platform::Toggle* toggle) {
    if (!toggle) return;
    platform::ObjectRef<MenuScreen> screen(this);
    platform::ObjectRef<platform::Toggle> switched(toggle);
    toggle->onValueChanged.AddListener([screen, switched](bool state) {
        auto self = screen.Lock();
        auto source = switched.Lock();
        if (!self || !source) return;
        // The publisher and the sound are checked separately, so a switch still sounds when
        // nothing can be published. The state travels as 1 for on and 0 for off.
        if (self->_togglePublisher) {
            self->_togglePublisher->Publish(
                ToggleSwitchedMessage{self->gameObject()->name, source->gameObject()->name, state ? 1 : 0});
        }
        if (self->_playSoundHandler) self->_playSoundHandler->Invoke(PlaySoundRequest{state ? AudioNames::UI_TOGGLE_ON : AudioNames::UI_TOGGLE_OFF, 0, 0, {}});
    });
}

void MenuScreen::PlaySound(const std::string& id) { PlaySoundWithDelay(id, 0, {}); }

void MenuScreen::StopSound(const std::string& id) {
    if (_stopSoundHandler) _stopSoundHandler->Invoke(StopSoundRequest{id});
}

void MenuScreen::PlaySoundWithDelay(const std::string& id, float delay, platform::CancellationToken token) {
    if (_playSoundHandler) _playSoundHandler->Invoke(PlaySoundRequest{id, delay, 0, std::move(token)});
}

void MenuScreen::GiveHapticFeedbackWithDelay(HapticFeedbackData::ActionsUsingHaptic action, float delay,
                                             platform::CancellationToken token) {
    if (_hapticFeedbackHandler) _hapticFeedbackHandler->Invoke(HapticServiceActivateRequest{action, delay, std::move(token)});
}

// The argument is the key to look up, not text to show.
std::string MenuScreen::LocalizeString(const std::string& text) {
    if (!_localizationHandler) return {};
    return _localizationHandler->Invoke(LocalizedStringRequest(text)).localizedText;
}

void MenuScreen::LocalizeLabel(LocalizedLabel* label) {
    if (_localizationHandler) LocalizeLabelHelper::LocalizeLabel(*_localizationHandler, label);
}

void MenuScreen::Localize() {
    for (LocalizedLabel* label : FindAllInChildren<LocalizedLabel>(true)) {
        // Labels without a key are skipped, which keeps text that was set from code.
        if (!label->GetKey().empty()) LocalizeLabel(label);
    }
}

// Passes the handler on without a null check, unlike RegisterButton, so a call before Inject hands
// every player a null one.
void MenuScreen::RegisterAudioPlayers() {
    for (platform::Button* button : FindAllInChildren<platform::Button>(true)) {
        if (auto* player = button->GetComponent<ButtonClickAudioPlayer>()) player->Initialize(_playSoundHandler);
    }
}

void MenuScreen::RegisterHapticFeedback() {
    for (platform::Button* button : FindAllInChildren<platform::Button>(true)) {
        if (auto* haptic = button->GetComponent<HapticFeedbackComponent>()) haptic->Initialize(_hapticFeedbackHandler);
    }
}

// The rectangle must not be null. With the anchors on the parent's corners, the offsets are
// distances from its edges, so zero offsets in a 1920 by 1080 parent give a 1920 by 1080 screen.
void MenuScreen::StretchScreen(platform::RectTransform* rect) {
    rect->anchoredPosition = platform::Vector2(0, 0);
    rect->anchorMin = platform::Vector2(0, 0);
    rect->anchorMax = platform::Vector2(1, 1);
    rect->pivot = platform::Vector2(0.5f, 0.5f);
    rect->SetOffsetMin(platform::Vector2(0, 0));
    rect->SetOffsetMax(platform::Vector2(0, 0));
}

void MenuScreen::RegisterLanguageChangeListener() {
    // A second subscription would localise everything twice per change. With no subscriber
    // injected nothing is recorded, so the call can be repeated after Inject.
    if (_languageChangedSubscription || !_languageChangedSubscriber) return;
    platform::ObjectRef<MenuScreen> screen(this);
    _languageChangedSubscription = _languageChangedSubscriber->Subscribe([screen](const LanguageChangedMessage&) {
        auto self = screen.Lock();
        if (!self) return;
        // The labels are done before the hook, so a screen can replace their text with its own in
        // OnAfterLanguageChange.
        self->Localize();
        self->OnAfterLanguageChange();
    });
}

}  // namespace quorvex
