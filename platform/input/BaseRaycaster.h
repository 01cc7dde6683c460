#pragma once

#include <vector>

#include "platform/input/PointerEventData.h"
#include "platform/input/RaycastResult.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneRegistry.h"

namespace platform {

// Finds what lies under a pointer for the event system.
class BaseRaycaster : public Component {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) = default;

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;

protected:
    // Lists it for EventSystem::RaycastAll; a subclass that overrides these calls them.
    void OnEnable() override { SceneRegistry<BaseRaycaster>::Join(this, _listed); }
    void OnDisable() override { _listed.Leave(); }

private:
    SceneRegistry<BaseRaycaster>::Membership _listed;
};

}  // namespace platform
