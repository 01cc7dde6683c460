/*
 * Hears a release over the same object that took the press.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
