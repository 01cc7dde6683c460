#pragma once

#include <any>
#include <memory>

#include "Messages/UI/ScreenLocator.h"
#include "UI/IUIRootService.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The two places on the level's interface that the level tutorial anchors its tooltips to.
class QuorvexScreenLocatorsController : public platform::Component {
public:
    QuorvexScreenLocatorsController() = default;
    QuorvexScreenLocatorsController(const QuorvexScreenLocatorsController& other) = default;

    platform::ObjectRef<platform::Transform> _tutorialWelcomeToQuorvexLocator;
    platform::ObjectRef<platform::Transform> _tutorialQuorvexMovementLocators;

    // None for a context that is not a level tooltip type, and for no context.
    platform::ObjectRef<platform::Transform> GetTooltipLocator(const std::any& tooltipContext) const;

    static void DescribeFields(platform::Fields<QuorvexScreenLocatorsController>& fields);
};

// Keeps a copy of the locators template under the interface root for the level's life.
class QuorvexScreenLocatorsSystem : public platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>,
                                    public platform::IDisposable {
public:
    QuorvexScreenLocatorsSystem(platform::ObjectRef<platform::GameObject> locatorsTemplate,
                                const std::shared_ptr<IUIRootService>& uiRootService);

    GetScreenLocatorResponse Invoke(const GetScreenLocatorRequest& request) override;
    void Dispose() override;

    const platform::ObjectRef<QuorvexScreenLocatorsController>& instance() const {
        return _quorvexScreenLocatorsControllerInstance;
    }

private:
    platform::ObjectRef<QuorvexScreenLocatorsController> _quorvexScreenLocatorsControllerInstance;
};

}  // namespace quorvex
