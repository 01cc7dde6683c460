/*
 * Gives reward animations their end points: a caller takes a locator for the resource or button,
 * then converts positions for the interface. Locators are object references rather than fixed
 * positions, so a position is read from the transform when it is needed.
 */
#pragma once

#include <any>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// The targets that rewards fly to on a hub or level view, and the conversions into its
// interface space.
class IResourceLocatorsController {
public:
    using Locator = platform::ObjectRef<platform::Transform>;

    virtual ~IResourceLocatorsController() = default;

    virtual bool IsInUISpace() = 0;
    // The z layer is passed apart from the position, here and in the canvas conversion.
    virtual platform::Vector3 TransformWorldToUICamera(platform::Vector3 pos, float zLayer) = 0;
    virtual platform::Vector3 TransformWorldToUICanvas(platform::ObjectRef<platform::RectTransform> uiParent,
                                                       platform::Vector3 pos, float zLayer) = 0;
    virtual platform::Vector3 GetCenterPosition() = 0;
    virtual Locator GetEnergyLocator() = 0;
    virtual Locator GetCoinsLocator() = 0;
    virtual Locator GetGemsLocator() = 0;
    virtual Locator GetExperienceLocator() = 0;
    virtual Locator GetRemnantLocator() = 0;
    virtual Locator GetCharacterButtonLocator() = 0;
    virtual Locator GetStoreButtonLocator() = 0;
    virtual Locator GetMetaButtonLocator() = 0;
    virtual Locator GetEvolveButtonLocator() = 0;
    // The context is type-erased: std::any_cast needs the exact stored type, so an int32_t put in
    // cannot be read back as an int64_t.
    virtual Locator GetLocator(const std::string& locatorId, const std::any& context) = 0;
};

}  // namespace quorvex
