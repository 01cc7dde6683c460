/*
 * Hears the pointer arrive over its object or a descendant from outside.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace platform
