#pragma once

#include "platform/input/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// A click on an active, interactable button invokes onClick; otherwise nothing happens.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // As a click would.
    void Press();

    static void DescribeFields(Fields<Button>& fields);
};

}  // namespace platform
