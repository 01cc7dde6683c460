/*
 * Hears every frame of a begun drag in which the pointer moved.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
