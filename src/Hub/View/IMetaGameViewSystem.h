#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Data/Presentation/ICompleteHandle.h"
#include "FlyText/FlyTextEmissionData.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class Transform;
}

namespace quorvex {

class MetaLocatorsController;

// The hub's view lookups: its locators object, fly texts at a place, the coin fly-to of the
// rate-us reward, and whether the Meta page's visuals show.
class IMetaGameViewSystem {
public:
    virtual ~IMetaGameViewSystem() = default;

    virtual MetaLocatorsController* GetLocatorsController() = 0;
    // Every emission is a Text one, whatever the type says: Text is the only controller built.
    virtual platform::Task<> EmitFlyTextTask(std::string text, FlyTextControllerType type,
                                             platform::CancellationToken cancellationToken,
                                             platform::Transform* startLocation) = 0;
    // Ten coins from the start to the coins counter. The handle completes once: at the first
    // landing, or when the emission ends without one, cancelled or not.
    virtual platform::Task<> PlayCoinsGainedRateUs(platform::Transform* startPosition,
                                                   std::shared_ptr<ICompleteHandle> completeHandle,
                                                   std::function<void()> particleDiedCallback,
                                                   platform::CancellationToken cancellationToken) = 0;
    virtual bool IsActiveScreenMeta() = 0;
};

}  // namespace quorvex
