#pragma once

#include <memory>

#include "Messages/App/Haptics.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

namespace quorvex {

// Gives the haptic tap of the button on its object, apart from the button's own listeners.
class HapticFeedbackComponent : public platform::Component, public platform::IPointerClickHandler {
public:
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

    HapticFeedbackComponent() = default;
    HapticFeedbackComponent(const HapticFeedbackComponent& other) : Component(other) {}

    void Initialize(std::shared_ptr<HapticHandler> hapticFeedbackHandler);

    // Nothing for a drag, without a button, on a button that is not interactable or before
    // Initialize.
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    std::shared_ptr<HapticHandler> _hapticFeedbackHandler;
    platform::ObjectRef<platform::Button> _button;
};

}  // namespace quorvex
