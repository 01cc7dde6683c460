#pragma once

#include <any>
#include <string_view>

#include "Utils/IResourceLocatorsController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Fixed places of the hub's interface that rewards fly to and tutorial bubbles sit at: the
// resource counters, the navigation buttons and four bubble anchors. It lives under the Meta
// page's visuals, so it is active in the hierarchy exactly while that page shows.
class MetaLocatorsController : public platform::Component, public IResourceLocatorsController {
public:
    MetaLocatorsController() = default;
    MetaLocatorsController(const MetaLocatorsController& other) = default;

    bool _isInUISpace = false;
    platform::ObjectRef<platform::Transform> _centerLocator;
    platform::ObjectRef<platform::Transform> _coinsLocator;
    platform::ObjectRef<platform::Transform> _gemsLocator;
    platform::ObjectRef<platform::Transform> _energyLocator;
    platform::ObjectRef<platform::Transform> _experienceLocator;
    platform::ObjectRef<platform::Transform> _remnantLocator;
    platform::ObjectRef<platform::Transform> _metaButtonLocator;
    platform::ObjectRef<platform::Transform> _characterButtonLocator;
    platform::ObjectRef<platform::Transform> _storeButtonLocator;
    platform::ObjectRef<platform::Transform> _evolveButtonLocator;
    platform::ObjectRef<platform::RectTransform> _tutorialWelcomeToQuorvexLocator;
    platform::ObjectRef<platform::RectTransform> _tutorialWelcomeToMetaLocator;
    platform::ObjectRef<platform::RectTransform> _tutorialQuorvexMovementLocator;
    platform::ObjectRef<platform::RectTransform> _tutorialRookieCalendarLocator;

    bool IsInUISpace() const override { return _isInUISpace; }
    // The hub's interface is already where the particles fly: only z is replaced.
    platform::Vector3 TransformWorldToUICamera(platform::Vector3 pos, float zLayer) const override;
    platform::Vector3 TransformWorldToUICanvas(platform::RectTransform* uiParent, platform::Vector3 pos,
                                               float zLayer) const override;
    platform::Vector3 GetCenterPosition() const override;
    platform::Transform* GetEnergyLocator() const override { return _energyLocator.Get(); }
    platform::Transform* GetCoinsLocator() const override { return _coinsLocator.Get(); }
    platform::Transform* GetGemsLocator() const override { return _gemsLocator.Get(); }
    platform::Transform* GetExperienceLocator() const override { return _experienceLocator.Get(); }
    platform::Transform* GetRemnantLocator() const override { return _remnantLocator.Get(); }
    platform::Transform* GetCharacterButtonLocator() const override { return _characterButtonLocator.Get(); }
    platform::Transform* GetStoreButtonLocator() const override { return _storeButtonLocator.Get(); }
    platform::Transform* GetMetaButtonLocator() const override { return _metaButtonLocator.Get(); }
    platform::Transform* GetEvolveButtonLocator() const override { return _evolveButtonLocator.Get(); }
    // The hub has no dynamic locators: always NotImplementedException.
    platform::Transform* GetLocator(std::string_view locatorId, std::string_view context) const override;

    platform::Transform* GetCenterLocator() const { return _centerLocator.Get(); }
    // The bubble anchor of a boxed TutorialTooltipType; none for the kinds without one, for an
    // empty context and for a context of any other type.
    platform::ObjectRef<platform::Transform> GetTooltipLocator(const std::any& tooltipContext) const;

    static void DescribeFields(platform::Fields<MetaLocatorsController>& fields);
};

}  // namespace quorvex
