/*
 * Shows one message dialog and suspends until it is answered, cancelled or destroyed. Show hands
 * over to the static coroutine Run, which fills the labels, creates an answer button, activates
 * the view and polls a shared flag that the click listeners set. Afterwards Run hides the view and
 * removes the button, so the same view can serve the next call. Calls must not overlap, since they
 * would share the labels and the active state. The view also plays its own popup and tap sounds
 * and copies the message to the clipboard when it is tapped.
 */
#include "App/Dialog/GenericMessageScreen.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"
#include "platform/audio/AudioMixer.h"
#include "platform/compat/FloatMath.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Takes the destroy token before anything else, as Run checks it first, and hides the view until
// Run activates it.
void GenericMessageScreen::OnCreate() {
    _destroyToken = DestroyToken();
    gameObject()->SetActive(false);
}

void GenericMessageScreen::Inject(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber) {
    _clickSubscriber = std::move(clickSubscriber);
}

platform::Task<int32_t> GenericMessageScreen::Show(std::string header, std::string message, std::string footer,
                                                   bool showDialogCloseButton, std::string buttonText,
                                                   platform::CancellationToken cancellationToken) {
    // The coroutine gets a shared handle to the view instead of using this, so the members it
    // reads after a suspension remain valid.
    return Run(KeepAlive<GenericMessageScreen>(), std::move(header), std::move(message), std::move(footer),
               showDialogCloseButton, std::move(buttonText), std::move(cancellationToken));
}

platform::Task<int32_t> GenericMessageScreen::Run(std::shared_ptr<GenericMessageScreen> self, std::string header,
                                                  std::string message, std::string footer, bool showDialogCloseButton,
                                                  std::string buttonText, platform::CancellationToken cancellationToken) {
    if (self->_destroyToken.IsCancellationRequested() || self->IsDestroyed()) co_return -1;
    // Either source ends the wait: the caller's token or the destruction of the view. Which one it
    // was is settled after the wait by looking at the destroy state.
    auto waitSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, self->_destroyToken});

    if (auto label = self->_headerLabel.Lock()) label->SetText(header);
    if (auto label = self->_messageLabel.Lock()) label->SetText(message);
    if (auto label = self->_footerLabel.Lock()) label->SetText(footer);
    if (auto close = self->_closeButton.Lock()) close->SetActive(showDialogCloseButton);
    self->MakeMessageTappable();

    // Shared because the listeners hold it too and may outlive this coroutine; a late click then
    // sets a flag that nobody reads, not a variable that is gone.
    auto answered = std::make_shared<bool>(false);
    platform::ObjectRef<platform::GameObject> answerButton;
    if (auto prototype = self->_buttonPrototype.Lock()) {
        // A new button per call starts with the prototype's state and this call's listener alone,
        // so no listener of an earlier dialog is left on it.
        auto* button = platform::Instantiate(prototype.get(), self->_buttonsContainer.Get());
        button->SetActive(true);
        button->name = AnswerButtonName;
        if (auto* caption = button->FindInChildren<platform::TextLabel>(true)) caption->SetText(buttonText);
        if (auto* press = button->FindInChildren<platform::Button>(true)) press->onClick.AddListener([answered] { *answered = true; });
        answerButton = button;
    }

    // Screens and popups opened since the view was made share its root; a modal dialog goes over them.
    self->transform()->SetAsLastSibling();
    // Activation comes before the sound, because the sound handler skips a player that is not
    // active and enabled.
    self->gameObject()->SetActive(true);
    self->Invoke(PlaySoundRequest{AudioNames::UI_POPUP_OPEN, 0, 0, {}});
    if (auto animator = self->_windowAnimator.Lock()) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(animator->Show(cancellationToken)),
                               ForgetContexts::GenericMessageScreen1);
    }
    if (auto scroll = self->_scrollComponent.Lock()) scroll->SetScrollMode(true);

    platform::Subscription anyClick;
    // With the close button shown, any published ButtonClickedMessage answers the dialog,
    // whichever button sent it: the message's content is not looked at. Without it, the answer
    // button is the way to answer.
    if (showDialogCloseButton && self->_clickSubscriber) {
        anyClick = self->_clickSubscriber->Subscribe([answered](const ButtonClickedMessage&) { *answered = true; });
    }

    auto untilAnswered = platform::WaitUntil([answered] { return *answered; }, platform::Phase::Update, waitSource.Token());
    try {
        co_await untilAnswered;
    } catch (const platform::OperationCanceledException&) {
    }
    // Ends the subscription before the view is hidden, so clicks after this dialog no longer reach
    // its flag.
    anyClick.Dispose();
    waitSource.Dispose();

    // Cancellation was swallowed above, so the two cases part here: a destroyed view gives -1 and
    // is not touched again, while a caller's cancellation goes on to hide the dialog and gives 0,
    // like an answer.
    if (self->_destroyToken.IsCancellationRequested() || self->IsDestroyed()) co_return -1;
    self->gameObject()->SetActive(false);
    platform::Object::Destroy(answerButton.Get());
    co_return 0;
}

void GenericMessageScreen::MakeMessageTappable() {
    auto label = _messageLabel.Lock();
    // The view is reused between dialogs, so the flag keeps a second Show from adding a second
    // copy listener.
    if (!label || _messageTappable) return;
    auto* press = label->GetComponent<platform::Button>();
    if (!press) press = label->gameObject()->AddComponent<platform::Button>();
    // The listener holds an object reference, not this, and does nothing once the screen is gone.
    platform::ObjectRef<GenericMessageScreen> screen(this);
    press->onClick.AddListener([screen] {
        if (auto alive = screen.Lock()) alive->CopyMessageToClipboard();
    });
    _messageTappable = true;
}

void GenericMessageScreen::CopyMessageToClipboard() {
    if (auto label = _messageLabel.Lock()) StringExtension::CopyToClipboard(label->text());
}

void GenericMessageScreen::Play(platform::AudioSource& player, platform::AudioClip* clip) {
    player.SetClip(clip);
    player.Play();
}

PlaySoundResponse GenericMessageScreen::Invoke(const PlaySoundRequest& request) {
    auto player = _buttonClickPlayer.Lock();
    // The close sound is played at a position and not through the player, so it does not depend on
    // the player being active. It needs a mixer whose effects volume can be read and is about 0;
    // at -20, or with no player, group or mixer, it is skipped.
    if (request.id == AudioNames::UI_POPUP_CLOSE) {
        platform::AudioMixerGroup* group = player ? player->outputGroup.Get() : nullptr;
        platform::AudioMixer* mixer = group ? group->mixer() : nullptr;
        float volume = 0.0f;
        if (mixer && mixer->GetFloat(AudioNames::SFX_VOLUME_PARAMETER, volume) && platform::FloatMath::Approximately(volume, 0.0f)) {
            platform::AudioSource::PlayAtPosition(_audioClipPopupClose.Get(), platform::Vector3::zero());
        }
    } else if (request.id == AudioNames::UI_POPUP_OPEN) {
        if (player && player->isActiveAndEnabled()) Play(*player, _audioClipPopupOpen.Get());
    } else if (request.id == AudioNames::UI_BUTTON_TAP) {
        if (player && player->isActiveAndEnabled()) Play(*player, _audioClipButtonClick.Get());
    }
    return PlaySoundResponse{};
}

// Registers the references under their own names. The subscriber, the destroy token and the
// tappable flag are left out, because Inject, OnCreate and MakeMessageTappable set them at run
// time.
void GenericMessageScreen::DescribeFields(platform::Fields<GenericMessageScreen>& fields) {
    fields.Add("_headerLabel", &GenericMessageScreen::_headerLabel)
        .Add("_messageLabel", &GenericMessageScreen::_messageLabel)
        .Add("_footerLabel", &GenericMessageScreen::_footerLabel)
        .Add("_closeButton", &GenericMessageScreen::_closeButton)
        .Add("_buttonsContainer", &GenericMessageScreen::_buttonsContainer)
        .Add("_buttonPrototype", &GenericMessageScreen::_buttonPrototype)
        .Add("_scrollComponent", &GenericMessageScreen::_scrollComponent)
        .Add("_buttonClickPlayer", &GenericMessageScreen::_buttonClickPlayer)
        .Add("_windowAnimator", &GenericMessageScreen::_windowAnimator)
        .Add("_audioClipPopupOpen", &GenericMessageScreen::_audioClipPopupOpen)
        .Add("_audioClipPopupClose", &GenericMessageScreen::_audioClipPopupClose)
        .Add("_audioClipButtonClick", &GenericMessageScreen::_audioClipButtonClick);
}

PLATFORM_REGISTER_TYPE(GenericMessageScreen)

}  // namespace quorvex
