/*
 * Answers requests for the place a level tutorial tooltip points at. The system's constructor
 * instantiates the locators template under the interface root and keeps a reference to its
 * controller; Invoke then passes each request's context to that controller, which maps the tooltip
 * type to one of two transforms. Dispose destroys the copy's game object, so the system owns that
 * object from construction to disposal.
 */
#include "Level/Screens/QuorvexScreenLocators.h"

#include "Constants/LocatorsNames.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/scene/Fields.h"

namespace quorvex {

platform::ObjectRef<platform::Transform> QuorvexScreenLocatorsController::GetTooltipLocator(
    const std::any& tooltipContext) const {
    // The pointer form of any_cast gives null for an empty any or another held type instead of
    // throwing. The type must match exactly: a plain int with the same numeric value is not
    // accepted.
    const auto* type = std::any_cast<TutorialTooltipType>(&tooltipContext);
    if (!type) return {};
    if (*type == TutorialTooltipType::TutorialQuorvexMovement) return _tutorialQuorvexMovementLocators;
    if (*type == TutorialTooltipType::TutorialWelcomeToQuorvex) return _tutorialWelcomeToQuorvexLocator;
    return {};
}

void QuorvexScreenLocatorsController::DescribeFields(platform::Fields<QuorvexScreenLocatorsController>& fields) {
    fields.Add("_tutorialWelcomeToQuorvexLocator", &QuorvexScreenLocatorsController::_tutorialWelcomeToQuorvexLocator)
        .Add("_tutorialQuorvexMovementLocators", &QuorvexScreenLocatorsController::_tutorialQuorvexMovementLocators);
}

PLATFORM_REGISTER_TYPE(QuorvexScreenLocatorsController)

QuorvexScreenLocatorsSystem::QuorvexScreenLocatorsSystem(platform::ObjectRef<platform::GameObject> locatorsTemplate,
                                                         const std::shared_ptr<IUIRootService>& uiRootService) {
    platform::GameObject* copy = platform::Instantiate(locatorsTemplate.Get(), uiRootService->GetRootTransform(), false);
    copy->name = LocatorsNames::QUORVEX_SCREEN_LOCATORS;
    _quorvexScreenLocatorsControllerInstance = copy->GetComponent<QuorvexScreenLocatorsController>();
}

GetScreenLocatorResponse QuorvexScreenLocatorsSystem::Invoke(const GetScreenLocatorRequest& request) {
    GetScreenLocatorResponse response;
    if (auto* controller = _quorvexScreenLocatorsControllerInstance.Get())
        response.locator = controller->GetTooltipLocator(request.tooltipContext);
    // Set even when no locator was found, so a caller has to look at the locator itself to tell a
    // miss.
    response.inScreenSpace = true;
    return response;
}

void QuorvexScreenLocatorsSystem::Dispose() {
    if (auto* controller = _quorvexScreenLocatorsControllerInstance.Get())
        platform::Object::Destroy(controller->gameObject());
}

}  // namespace quorvex
