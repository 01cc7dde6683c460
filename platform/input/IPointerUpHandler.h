/*
 * Hears the press end, or another object's drag take it over.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace platform
