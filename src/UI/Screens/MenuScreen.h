#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Screens.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace quorvex {

class LocalizedLabel;

// The base of every screen. Each tap on a button below it is published as ButtonClickedMessage
// {the screen object's name, the button object's name} and each switched toggle as
// ToggleSwitchedMessage plus its toggle sound; both names are read at the moment of the tap.
// Until a screen system injects its messaging references, taps publish nothing.
class MenuScreen : public platform::Component {
public:
    using ClickPublisher = platform::IPublisher<ButtonClickedMessage>;
    using TogglePublisher = platform::IPublisher<ToggleSwitchedMessage>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using StopSoundHandler = platform::IRequestHandler<StopSoundRequest, StopSoundResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using LanguageChangedSubscriber = platform::ISubscriber<LanguageChangedMessage>;

    MenuScreen() = default;
    // A clone starts with nothing injected and no subscription.
    MenuScreen(const MenuScreen& other) : Component(other) {}

    void Inject(std::shared_ptr<ClickPublisher> clickPublisher, std::shared_ptr<TogglePublisher> togglePublisher,
                std::shared_ptr<PlaySoundHandler> playSoundHandler, std::shared_ptr<StopSoundHandler> stopSoundHandler,
                std::shared_ptr<LocalizationHandler> localizationHandler,
                std::shared_ptr<LanguageChangedSubscriber> languageChangedSubscriber,
                std::shared_ptr<HapticHandler> hapticFeedbackHandler);

    // Screens that rebuild their content call RegisterAllButtons(true) afterwards, which drops
    // every run-time click listener of every button (whoever added it) before adding its own.
    void RegisterAllButtons(bool forceCleanRegistration);
    void RegisterButton(platform::Button* button, bool forceCleanRegistration);
    void RegisterAllToggles();
    void RegisterToggle(platform::Toggle* toggle);

    void PlaySound(const std::string& id);
    void StopSound(const std::string& id);
    void PlaySoundWithDelay(const std::string& id, float delay, platform::CancellationToken token);
    void GiveHapticFeedbackWithDelay(HapticFeedbackData::ActionsUsingHaptic action, float delay,
                                     platform::CancellationToken token);
    // The localised text of the key; empty while no localisation handler is injected.
    std::string LocalizeString(const std::string& text);
    void LocalizeLabel(LocalizedLabel* label);
    // Every label below the screen with a key, inactive ones included.
    void Localize();

    // Hand the injected handlers to the tap sound and haptic tap of every button below the screen.
    void RegisterAudioPlayers();
    void RegisterHapticFeedback();

    // Makes the rectangle fill its parent.
    static void StretchScreen(platform::RectTransform* rect);

    // Subscribes once: every later LanguageChangedMessage re-localises the labels, then calls
    // OnAfterLanguageChange.
    void RegisterLanguageChangeListener();
    bool HasLanguageSubscription() const { return _languageChangedSubscription.has_value(); }

protected:
    virtual void OnAwake() = 0;
    virtual void OnDestroying() = 0;
    virtual void OnAfterLanguageChange() {}
    // A screen that registers its buttons and toggles itself, once its content exists, answers false.
    virtual bool RegistersControlsOnCreate() const { return true; }

    // Cancelled when the screen is torn down; for the screen's own view tasks.
    platform::CancellationToken ViewToken() const { return _viewCts ? _viewCts->Token() : platform::CancellationToken(); }

    void OnCreate() final;
    void OnDestroy() final;

private:
    std::shared_ptr<ClickPublisher> _clickPublisher;
    std::shared_ptr<TogglePublisher> _togglePublisher;
    std::shared_ptr<PlaySoundHandler> _playSoundHandler;
    std::shared_ptr<StopSoundHandler> _stopSoundHandler;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
    std::shared_ptr<HapticHandler> _hapticFeedbackHandler;
    std::shared_ptr<LanguageChangedSubscriber> _languageChangedSubscriber;
    std::optional<platform::Subscription> _languageChangedSubscription;
    std::unique_ptr<platform::CancellationTokenSource> _viewCts;
};

}  // namespace quorvex
