/*
 * Hears a drag start, on the object whose IDragHandler takes the drag.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
