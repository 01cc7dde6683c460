#include "UI/Widgets/HapticFeedbackComponent.h"

#include <utility>

#include "platform/input/PointerEventData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void HapticFeedbackComponent::Initialize(std::shared_ptr<HapticHandler> hapticFeedbackHandler) {
    _button = GetComponent<platform::Button>();
    _hapticFeedbackHandler = std::move(hapticFeedbackHandler);
}

void HapticFeedbackComponent::OnPointerClick(platform::PointerEventData& eventData) {
    const platform::Button* button = _button.Get();
    if (eventData.dragging || !button || !button->IsInteractable() || !_hapticFeedbackHandler) return;
    HapticServiceActivateRequest request;
    request.action = HapticFeedbackData::ActionsUsingHaptic::ButtonTap;
    _hapticFeedbackHandler->Invoke(request);
}

PLATFORM_REGISTER_TYPE(HapticFeedbackComponent)

}  // namespace quorvex
