#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Base/OrderedMap.h"
#include "SellX/SellXSystem/ISellXEventModule.h"
#include "SellX/SellXSystem/SellXEventReactions.h"
#include "SellX/SellXSystem/SellXPopupPlacement.h"

namespace quorvex {

class SellXEvent;

// Answers whether its event wants a placement now, within each placement's limits, and
// triggers it: the limits are charged before the reaction exists.
class PopupPlacementEventModule : public ISellXEventModule {
public:
    using ProcessPlacement = std::function<platform::Task<std::shared_ptr<ISellXEventReaction>>(
        PopupPlacement placement, std::string placementName, platform::CancellationToken cancellationToken)>;
    using CanDisplayPlacement = std::function<bool(PopupPlacement)>;

    PopupPlacementEventModule(SellXEvent& owner, std::shared_ptr<SellXTimeHandler> timeHandler, ProcessPlacement processPlacementTask,
                              CanDisplayPlacement canDisplayPlacement = {});

    // Unknown or repeated placement names throw; the records made before the failing entry stay.
    void InitializeData(const SellX_Event& data) override;
    void OnStart() override {}
    void OnEnd() override {}
    void OnRestart() override;

    bool IsInterestedInPlacement(PopupPlacement placement, bool filterForStartedEvents) const;
    platform::Task<std::shared_ptr<ISellXEventReaction>> TriggerPlacement(PopupPlacement placement,
                                                                         platform::CancellationToken cancellationToken);
    int32_t GetPlacementLifetimeTriggersCount(PopupPlacement placement) const;

protected:
    virtual bool OnIsInterestedInPlacement(PopupPlacement) const { return false; }

private:
    SellXEvent* _owner;
    std::shared_ptr<SellXTimeHandler> _timeHandler;
    ProcessPlacement _processPlacementTask;
    CanDisplayPlacement _canDisplayPlacement;
    OrderedMap<PopupPlacement, std::unique_ptr<SellXPopupPlacement>> _placementLocks;
};

}  // namespace quorvex
