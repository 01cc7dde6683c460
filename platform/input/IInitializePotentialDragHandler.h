/*
 * Hears a press on a draggable object, after OnPointerDown and before any movement.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
