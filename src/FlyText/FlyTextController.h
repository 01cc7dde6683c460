#pragma once

#include <memory>
#include <vector>

#include "FlyText/FlyTextConfiguration.h"
#include "FlyText/FlyTextEmissionData.h"
#include "FlyText/FlyTextView.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace quorvex {

class IFlyTextController {
public:
    virtual ~IFlyTextController() = default;
    virtual platform::Task<> EmitFlyText(FlyTextEmissionData emissionData, platform::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

// A pool of text views that grows to the most texts shown at once; views are reused, never
// destroyed before disposal.
class FlyTextControllerBase : public IFlyTextController, public std::enable_shared_from_this<FlyTextControllerBase> {
public:
    FlyTextControllerBase(const FlyTextControllerConfigurationBase* config, platform::Transform* flyTextViewsRoot);

    platform::Task<> EmitFlyText(FlyTextEmissionData emissionData, platform::CancellationToken token) override;
    void Dispose() override;

    // Every view ever made, in creation order.
    const std::vector<platform::ObjectRef<FlyTextView>>& views() const { return _views; }

protected:
    virtual void OnPrepareViewForAnimation(FlyTextView& /*view*/, const FlyTextEmissionData& /*emissionData*/) {}

private:
    FlyTextView* GetFlyTextView();
    void PrepareViewForAnimation(FlyTextView& view, const FlyTextEmissionData& emissionData);

    platform::ObjectRef<platform::Transform> _flyTextViewsRoot;
    std::vector<platform::ObjectRef<FlyTextView>> _views;
    platform::ObjectRef<platform::GameObject> _viewTemplate;
    const FlyTextControllerConfigurationBase* _config;
};

class FlyTextControllerText : public FlyTextControllerBase {
public:
    // A missing configuration fails here, as a missing reference.
    FlyTextControllerText(const FlyTextTextControllerConfiguration* config, platform::Transform* flyTextViewsRoot);

protected:
    void OnPrepareViewForAnimation(FlyTextView& view, const FlyTextEmissionData& emissionData) override;
};

}  // namespace quorvex
