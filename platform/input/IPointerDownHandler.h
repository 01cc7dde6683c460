/*
 * Hears a press on its object, or on a descendant without a handler.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace platform
