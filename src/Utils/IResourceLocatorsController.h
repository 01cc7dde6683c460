#pragma once

#include <string_view>

#include "platform/math/Vector3.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace quorvex {

// Where rewards fly to on a screen: the targets of the hub's or the level's displays, and the
// conversion of world positions into the interface.
class IResourceLocatorsController {
public:
    virtual ~IResourceLocatorsController() = default;

    virtual bool IsInUISpace() const = 0;
    virtual platform::Vector3 TransformWorldToUICamera(platform::Vector3 pos, float zLayer) const = 0;
    virtual platform::Vector3 TransformWorldToUICanvas(platform::RectTransform* uiParent, platform::Vector3 pos,
                                                       float zLayer) const = 0;
    virtual platform::Vector3 GetCenterPosition() const = 0;
    virtual platform::Transform* GetEnergyLocator() const = 0;
    virtual platform::Transform* GetCoinsLocator() const = 0;
    virtual platform::Transform* GetGemsLocator() const = 0;
    virtual platform::Transform* GetExperienceLocator() const = 0;
    virtual platform::Transform* GetRemnantLocator() const = 0;
    virtual platform::Transform* GetCharacterButtonLocator() const = 0;
    virtual platform::Transform* GetStoreButtonLocator() const = 0;
    virtual platform::Transform* GetMetaButtonLocator() const = 0;
    virtual platform::Transform* GetEvolveButtonLocator() const = 0;
    virtual platform::Transform* GetLocator(std::string_view locatorId, std::string_view context) const = 0;
};

}  // namespace quorvex
