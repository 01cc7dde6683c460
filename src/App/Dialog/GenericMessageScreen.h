/*
 * Declares a view whose parts are references filled from outside and whose run-time state is set
 * in steps: OnCreate takes the destroy token, Inject supplies the click messages, and Show may
 * follow. Show forwards to a static coroutine that keeps the view's handle.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Messages/Audio/Sound.h"
#include "Messages/UI/Screens.h"
#include "UI/ScrollComponent.h"
#include "UI/WindowAnimator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// The one modal message dialog: header, scrolling message, footer and a single answer button.
// It hides itself when created and shows only while a Show call waits for its answer.
class GenericMessageScreen : public platform::Component,
                             public platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse> {
public:
    // Given to the answer button in every dialog, whatever its caption says.
    static constexpr const char* AnswerButtonName = "Restart_Button";

    GenericMessageScreen() = default;
    // Copies the run-time members along with the references; OnCreate then gives an instance its
    // own destroy token.
    GenericMessageScreen(const GenericMessageScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _headerLabel;
    platform::ObjectRef<platform::TextLabel> _messageLabel;
    platform::ObjectRef<platform::TextLabel> _footerLabel;
    platform::ObjectRef<platform::GameObject> _closeButton;
    platform::ObjectRef<platform::Transform> _buttonsContainer;
    // Serves as the pattern for the answer button: Run activates and captions the copy, not this
    // object.
    platform::ObjectRef<platform::GameObject> _buttonPrototype;
    platform::ObjectRef<ScrollComponent> _scrollComponent;
    platform::ObjectRef<platform::AudioSource> _buttonClickPlayer;
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::AudioClip> _audioClipPopupOpen;
    platform::ObjectRef<platform::AudioClip> _audioClipPopupClose;
    platform::ObjectRef<platform::AudioClip> _audioClipButtonClick;

    // Call before Show: without a subscriber, published clicks cannot answer the dialog, though
    // the answer button still can.
    void Inject(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber);

    // 0 once answered or cancelled by the caller; -1 when the view is or gets destroyed.
    platform::Task<int32_t> Show(std::string header, std::string message, std::string footer,
                                 bool showDialogCloseButton, std::string buttonText,
                                 platform::CancellationToken cancellationToken);

    // Copies the text the label holds at that moment, and does nothing if the label is gone.
    void CopyMessageToClipboard();

    // Handles the popup open, popup close and button tap sounds; other ids are ignored and get the
    // same empty response.
    PlaySoundResponse Invoke(const PlaySoundRequest& request) override;

    static void DescribeFields(platform::Fields<GenericMessageScreen>& fields);

protected:
    void OnCreate() override;

private:
    static platform::Task<int32_t> Run(std::shared_ptr<GenericMessageScreen> self, std::string header,
                                       std::string message, std::string footer, bool showDialogCloseButton,
                                       std::string buttonText, platform::CancellationToken cancellationToken);
    void MakeMessageTappable();
    static void Play(platform::AudioSource& player, platform::AudioClip* clip);

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clickSubscriber;
    platform::CancellationToken _destroyToken;
    // Set once the copy listener is on the message label, and never reset, since the listener
    // stays for the life of the view.
    bool _messageTappable = false;
};

}  // namespace quorvex
