/*
 * Turns a left click into onClick while the button is active, enabled and interactable. Clicks and
 * direct calls share that check in Press, so neither can get round it.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::DescribeFields(Fields<Button>& fields) {
    fields.Add("interactable", &Button::interactable).Add("targetGraphic", &Button::targetGraphic).Add("onClick", &Button::onClick);
}

static_assert(DescribedRecord<Button>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Button)

}  // namespace platform
