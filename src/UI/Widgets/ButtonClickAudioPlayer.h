#pragma once

#include <memory>
#include <string>

#include "Messages/Audio/Sound.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Plays the click sound of the button on its object, apart from the button's own listeners.
class ButtonClickAudioPlayer : public platform::Component, public platform::IPointerClickHandler {
public:
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    ButtonClickAudioPlayer() = default;
    ButtonClickAudioPlayer(const ButtonClickAudioPlayer& other)
        : Component(other), _currentSoundId(other._currentSoundId) {}

    void Initialize(std::shared_ptr<PlaySoundHandler> playSoundHandler);
    void SetSoundId(std::string soundId) { _currentSoundId = std::move(soundId); }
    const std::string& soundId() const { return _currentSoundId; }

    // Nothing for a drag, without a button, on a button that is not interactable or before
    // Initialize.
    void OnPointerClick(platform::PointerEventData& eventData) override;

    static void DescribeFields(platform::Fields<ButtonClickAudioPlayer>& fields);

private:
    std::shared_ptr<PlaySoundHandler> _playSoundHandler;
    platform::ObjectRef<platform::Button> _button;
    std::string _currentSoundId = AudioNames::UI_BUTTON_TAP;
};

}  // namespace quorvex
