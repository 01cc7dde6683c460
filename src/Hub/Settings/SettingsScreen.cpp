/*
 * Draws the settings popup from the values it is handed and plays its opening, closing and
 * "copied" animations. It keeps no settings of its own and decides nothing about them. References
 * to scene parts may be empty, and the methods then skip that part. Show activates the object
 * before animating, and Hide deactivates it only after the animation.
 */
#include "Hub/Settings/SettingsScreen.h"

#include <utility>

#include "platform/scene/Fields.h"

#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

// A layout without this toggle is accepted: the call then does nothing.
void SetSwitch(const platform::ObjectRef<ToggleComponent>& toggle, bool state) {
    if (auto* present = toggle.Get()) present->SetIsOn(state);
}

}  // namespace

void SettingsScreen::OnAwake() {
    if (auto* flyText = _idCopiedFlyText.Get()) {
        // The callback keeps a reference and asks it on each call, so a sound requested after the
        // screen has gone is dropped; a raw this would dangle.
        const platform::ObjectRef<SettingsScreen> self = this;
        flyText->Inject([self](const std::string& id) {
            if (auto* screen = self.Get()) screen->PlaySound(id);
        });
    }
}

// The flag is turned round, since the parent takes "active": disabled true hides the whole row and
// not just its switch.
void SettingsScreen::HapticsAreDisabled(bool disabled) { SetActiveIfPresent(_hapticsParent, !disabled); }
void SettingsScreen::CameraShakeIsDisabled(bool disabled) { SetActiveIfPresent(_shakeParent, !disabled); }

void SettingsScreen::ToggleMusic(bool state) { SetSwitch(_musicToggle, state); }
void SettingsScreen::ToggleFx(bool state) { SetSwitch(_fxToggle, state); }
void SettingsScreen::ToggleHaptics(bool state) { SetSwitch(_hapticsToggle, state); }
void SettingsScreen::ToggleCameraShake(bool state) { SetSwitch(_shakeToggle, state); }

void SettingsScreen::UpdatePlayerId(const std::string& id) { SetTextIfPresent(_playerIdText, id); }
void SettingsScreen::UpdateGameVersion(const std::string& version) { SetTextIfPresent(_gameVersionText, version); }

void SettingsScreen::UpdateGooglePlayGamesConnection(bool isConnected) {
    if (isConnected) {
        if (auto* icon = _googlePlayGamesIcon.Get()) icon->sprite = _googlePlayGamesConnectedSprite;
    }
    SetActiveIfPresent(_loggedInText, isConnected);
    SetActiveIfPresent(_loggedOutText, !isConnected);
}

platform::Task<> SettingsScreen::Show(platform::CancellationToken token) {
    // Keeps the screen alive while the coroutine is suspended, as its owner may let go of it
    // during the animation.
    auto self = KeepAlive<SettingsScreen>();
    // The object must be active before the animator runs. Without an animator the popup simply
    // appears.
    ShowImmediate();
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> SettingsScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<SettingsScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // Comes last so that the closing animation can be seen; if the animator throws, this line is
    // not reached.
    HideImmediate();
}

void SettingsScreen::ShowImmediate() { gameObject()->SetActive(true); }

void SettingsScreen::HideImmediate() {
    // Stopped before the object goes inactive, so a copy animation still playing does not outlast
    // the popup.
    if (auto* flyText = _idCopiedFlyText.Get()) flyText->Stop();
    gameObject()->SetActive(false);
}

platform::Task<> SettingsScreen::PlayCopyIDAnimation(float xPosition, platform::CancellationToken token) {
    auto self = KeepAlive<SettingsScreen>();
    auto* flyText = _idCopiedFlyText.Get();
    if (!flyText) co_return;
    // Only x follows the tap; the height set in the layout stays.
    if (auto* rect = flyText->rectTransform()) rect->anchoredPosition.x = xPosition;
    co_await flyText->Play(std::move(token));
}

void SettingsScreen::DescribeFields(platform::Fields<SettingsScreen>& fields) {
    using C = SettingsScreen;
    // Pairs each reference field of the class with its name as text. A new one has to be added
    // here as well, and a renamed one changed in both places of its entry.
    fields.Add("_windowAnimator", &C::_windowAnimator)
        .Add("_musicToggle", &C::_musicToggle)
        .Add("_fxToggle", &C::_fxToggle)
        .Add("_hapticsToggle", &C::_hapticsToggle)
        .Add("_hapticsParent", &C::_hapticsParent)
        .Add("_shakeToggle", &C::_shakeToggle)
        .Add("_shakeParent", &C::_shakeParent)
        .Add("_playerIdText", &C::_playerIdText)
        .Add("_idCopiedFlyText", &C::_idCopiedFlyText)
        .Add("_gameVersionText", &C::_gameVersionText)
        .Add("_googlePlayGamesIcon", &C::_googlePlayGamesIcon)
        .Add("_googlePlayGamesConnectedSprite", &C::_googlePlayGamesConnectedSprite)
        .Add("_loggedInText", &C::_loggedInText)
        .Add("_loggedOutText", &C::_loggedOutText);
}

PLATFORM_REGISTER_TYPE(SettingsScreen)

}  // namespace quorvex
