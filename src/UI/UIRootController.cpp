/*
 * Describes the fields of the interface root by name and registers its type with the platform, so
 * that its references can be set in content.
 */
#include "UI/UIRootController.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// The strings repeat the member names exactly. A layer added to the class needs an entry here too,
// or it is missing from the described fields.
void UIRootController::DescribeFields(platform::Fields<UIRootController>& fields) {
    fields.Add("_root", &UIRootController::_root)
        .Add("_resourceHudRoot", &UIRootController::_resourceHudRoot)
        .Add("_bottomHudRoot", &UIRootController::_bottomHudRoot)
        .Add("_overlayRoot", &UIRootController::_overlayRoot)
        .Add("_backgroundRoot", &UIRootController::_backgroundRoot)
        .Add("_storeVisualsRoot", &UIRootController::_storeVisualsRoot)
        .Add("_characterVisualsRoot", &UIRootController::_characterVisualsRoot)
        .Add("_metaVisualsRoot", &UIRootController::_metaVisualsRoot)
        .Add("_evolveVisualsRoot", &UIRootController::_evolveVisualsRoot)
        .Add("_trialsVisualsRoot", &UIRootController::_trialsVisualsRoot)
        .Add("_screenSpaceRoot", &UIRootController::_screenSpaceRoot)
        .Add("_eventSystem", &UIRootController::_eventSystem)
        .Add("_uiCamera", &UIRootController::_uiCamera);
}

PLATFORM_REGISTER_TYPE(UIRootController)

}  // namespace quorvex
