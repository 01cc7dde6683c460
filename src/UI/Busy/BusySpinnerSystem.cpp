/*
 * Shows at most one busy spinner under the camera UI root and destroys it again; _viewInstance
 * alone records whether one is up.
 */
#include "UI/Busy/BusySpinnerSystem.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void BusySpinnerConfiguration::DescribeFields(platform::Fields<BusySpinnerConfiguration>& fields) {
    fields.Add("spinnerTemplate", &BusySpinnerConfiguration::spinnerTemplate);
}

PLATFORM_REGISTER_TYPE(BusySpinnerConfiguration)

BusySpinnerSystem::BusySpinnerSystem(std::shared_ptr<UIRootHandler> uiRootHandler,
                                     platform::ObjectRef<BusySpinnerConfiguration> config)
    : _uiRootHandler(std::move(uiRootHandler)), _config(std::move(config)) {}

void BusySpinnerSystem::Show() {
    // Calls are not counted: after two Show calls, one Hide removes the spinner.
    if (_viewInstance.Get()) return;
    platform::Transform* root = _uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform.Get();
    const BusySpinnerConfiguration* config = _config.Get();
    _viewInstance = platform::Instantiate(config ? config->spinnerTemplate.Get() : nullptr, root, false);
}

void BusySpinnerSystem::Hide() {
    // Destroys the whole game object, not just the view component; clearing the reference then
    // lets the next Show create a new one.
    if (BusySpinnerView* view = _viewInstance.Get()) platform::Object::Destroy(view->gameObject());
    _viewInstance = nullptr;
}

void BusySpinnerSystem::Dispose() { Hide(); }

}  // namespace quorvex
