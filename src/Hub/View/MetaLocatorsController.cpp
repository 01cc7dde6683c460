/*
 * Answers where things sit in the hub's interface, from references filled in through the field
 * table at the end. Positions pass through the two transforms with just their depth changed, and a
 * tooltip context is matched against a short list of tutorial kinds. A missing reference gives the
 * origin or an empty result, whereas a lookup by id throws.
 */
#include "Hub/View/MetaLocatorsController.h"

#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// Moves a point to the given depth: (3, 4, 9) with zLayer 7 becomes (3, 4, 7).
platform::Vector3 MetaLocatorsController::TransformWorldToUICamera(platform::Vector3 pos, float zLayer) const {
    return {pos.x, pos.y, zLayer};
}

// The canvas parent plays no part, so the result equals that of TransformWorldToUICamera and a
// null parent is fine.
platform::Vector3 MetaLocatorsController::TransformWorldToUICanvas(platform::RectTransform*, platform::Vector3 pos,
                                                                   float zLayer) const {
    return {pos.x, pos.y, zLayer};
}

// An unset centre gives the origin, which a caller cannot tell from a centre that really lies
// there.
platform::Vector3 MetaLocatorsController::GetCenterPosition() const {
    auto* center = _centerLocator.Get();
    return center ? center->position() : platform::Vector3::zero();
}

platform::Transform* MetaLocatorsController::GetLocator(std::string_view, std::string_view) const {
    throw platform::NotImplementedException("[MetaLocatorsController] Dynamic locators not implemented.");
}

platform::ObjectRef<platform::Transform> MetaLocatorsController::GetTooltipLocator(const std::any& tooltipContext) const {
    // The pointer form of any_cast gives null for an empty or differently typed context, where the
    // reference form would throw. The match is exact: an int holding the same number as the enum
    // is refused.
    const auto* type = std::any_cast<TutorialTooltipType>(&tooltipContext);
    if (!type) return {};
    // A new tooltip kind needs a case here as well as a locator field. Until then it falls to the
    // default and gets no anchor.
    switch (*type) {
        case TutorialTooltipType::TutorialWelcomeToQuorvex: return _tutorialWelcomeToQuorvexLocator.Get();
        case TutorialTooltipType::TutorialWelcomeToMeta: return _tutorialWelcomeToMetaLocator.Get();
        case TutorialTooltipType::TutorialQuorvexMovement: return _tutorialQuorvexMovementLocator.Get();
        case TutorialTooltipType::TutorialRookieCalendarEvent: return _tutorialRookieCalendarLocator.Get();
        default: return {};
    }
}

void MetaLocatorsController::DescribeFields(platform::Fields<MetaLocatorsController>& fields) {
    using L = MetaLocatorsController;
    // The keys are plain strings, so renaming a member does not rename its key, and a locator left
    // out of this list is not described to the platform.
    fields.Add("_isInUISpace", &L::_isInUISpace)
        .Add("_centerLocator", &L::_centerLocator)
        .Add("_coinsLocator", &L::_coinsLocator)
        .Add("_gemsLocator", &L::_gemsLocator)
        .Add("_energyLocator", &L::_energyLocator)
        .Add("_experienceLocator", &L::_experienceLocator)
        .Add("_remnantLocator", &L::_remnantLocator)
        .Add("_metaButtonLocator", &L::_metaButtonLocator)
        .Add("_characterButtonLocator", &L::_characterButtonLocator)
        .Add("_storeButtonLocator", &L::_storeButtonLocator)
        .Add("_evolveButtonLocator", &L::_evolveButtonLocator)
        .Add("_tutorialWelcomeToQuorvexLocator", &L::_tutorialWelcomeToQuorvexLocator)
        .Add("_tutorialWelcomeToMetaLocator", &L::_tutorialWelcomeToMetaLocator)
        .Add("_tutorialQuorvexMovementLocator", &L::_tutorialQuorvexMovementLocator)
        .Add("_tutorialRookieCalendarLocator", &L::_tutorialRookieCalendarLocator);
}

PLATFORM_REGISTER_TYPE(MetaLocatorsController)

}  // namespace quorvex
