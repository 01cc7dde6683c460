/*
 * Declares the service behind the busy spinner and the data asset that tells it which view to
 * clone. The asset refers to the template; the system holds that asset, a handler for the UI root
 * request and one view reference. With a single reference there is room for one tracked spinner,
 * in line with the interface's rule that shows are not counted.
 */
#pragma once

#include <memory>

#include "Messages/UI/Root.h"
#include "UI/Busy/BusySpinnerView.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "platform/assets/DataAsset.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class BusySpinnerConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<BusySpinnerView> spinnerTemplate;

    static void DescribeFields(platform::Fields<BusySpinnerConfiguration>& fields);
};

// Clones the spinner under the camera root on Show and destroys it on Hide.
class BusySpinnerSystem final : public IBusySpinnerSystem, public platform::IDisposable {
public:
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;

    BusySpinnerSystem(std::shared_ptr<UIRootHandler> uiRootHandler,
                      platform::ObjectRef<BusySpinnerConfiguration> config);

    void Show() override;
    void Hide() override;
    void Dispose() override;

    // Null while no view is referenced or once it has been destroyed, so check the result before
    // using it.
    BusySpinnerView* viewInstance() const { return _viewInstance.Get(); }

private:
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    platform::ObjectRef<BusySpinnerConfiguration> _config;
    platform::ObjectRef<BusySpinnerView> _viewInstance;
};

}  // namespace quorvex
