#include "UI/Widgets/ButtonClickAudioPlayer.h"

#include <utility>

#include "platform/input/PointerEventData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void ButtonClickAudioPlayer::Initialize(std::shared_ptr<PlaySoundHandler> playSoundHandler) {
    _button = GetComponent<platform::Button>();
    _playSoundHandler = std::move(playSoundHandler);
}

void ButtonClickAudioPlayer::OnPointerClick(platform::PointerEventData& eventData) {
    const platform::Button* button = _button.Get();
    if (eventData.dragging || !button || !button->IsInteractable() || !_playSoundHandler) return;
    PlaySoundRequest request;
    request.id = _currentSoundId;
    _playSoundHandler->Invoke(request);
}

void ButtonClickAudioPlayer::DescribeFields(platform::Fields<ButtonClickAudioPlayer>& fields) {
    fields.Add("_currentSoundId", &ButtonClickAudioPlayer::_currentSoundId);
}

PLATFORM_REGISTER_TYPE(ButtonClickAudioPlayer)

}  // namespace quorvex
