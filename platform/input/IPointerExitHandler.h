/*
 * Hears the pointer leave its object and descendants, or the press end.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace platform
