/*
 * Hears the release that ends a drag, if one really began.
 */
#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
