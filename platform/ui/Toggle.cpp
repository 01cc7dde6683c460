/*
 * Holds the on/off state, mirrors it in the mark's enabled flag and notifies listeners. Clicks go
 * through SetIsOn, the path that raises the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ContentEnums.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    // Stored before the listeners run, so one that reads isOn sees the new value and one that sets
    // the same value again returns at once.
    _isOn = value;
    ShowGraphic();
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnSilently(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}

// The described isOn field refers to _isOn directly, bypassing the setters, so the mark catches up
// here.
void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::DescribeFields(Fields<Toggle>& fields) {
    fields.Add("interactable", &Toggle::interactable)
        .Add("targetGraphic", &Toggle::targetGraphic)
        .Add("graphic", &Toggle::graphic)
        .Add("isOn", &Toggle::_isOn)
        .Add("toggleTransition", &Toggle::toggleTransition)
        .Add("onValueChanged", &Toggle::onValueChanged);
}

static_assert(DescribedRecord<Toggle>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Toggle)

}  // namespace platform
