#pragma once

#include <vector>

#include "platform/input/PointerEventData.h"
#include "platform/input/RaycastResult.h"
#include "platform/scene/Component.h"

namespace platform {

// Finds what lies under a pointer for the event system.
class BaseRaycaster : public Component {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) = default;

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

}  // namespace platform
