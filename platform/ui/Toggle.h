#pragma once

#include <cstdint>

#include "platform/input/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// An on/off switch. A click on an active, interactable toggle flips it; a change of state through
// a click or SetIsOn notifies onValueChanged, while SetIsOnSilently notifies no one.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition : uint8_t { None, Fade };

    Toggle() = default;
    Toggle(const Toggle& other) = default;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    ObjectRef<Graphic> graphic;  // the check mark, enabled while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value);

    void OnPointerClick(PointerEventData& eventData) override;

    static void DescribeFields(Fields<Toggle>& fields);

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool _isOn = true;
};

}  // namespace platform
