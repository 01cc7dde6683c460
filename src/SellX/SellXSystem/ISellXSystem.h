#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Base/OrderedMap.h"
#include "Data/SellXEventScopeId.h"
#include "DataSource/SellX/SellXUtility.h"
#include "SellX/SellXSystem/SellXEventReactions.h"

namespace quorvex {

class SellXCampaign;
class SellXEvent;

using SellXCampaignMap = OrderedMap<std::string, std::shared_ptr<SellXCampaign>>;
// What a screen does with a reaction; the engine waits for it before it goes on.
using SellXReactionHandler = std::function<platform::Task<>(std::shared_ptr<ISellXEventReaction>, platform::CancellationToken)>;
using SellXBadgeHandler = std::function<platform::Task<std::shared_ptr<ISellXEventReaction>>(platform::CancellationToken)>;
using SellXEventFilter = std::vector<std::shared_ptr<SellXEvent>>;

// The live-ops engine as screens use it. Filters passed as null let everything through; a
// present filter, even an empty one, only its members.
class ISellXSystem {
public:
    virtual ~ISellXSystem() = default;

    // One lifecycle pass over the campaigns; it ends with a save when something changed.
    virtual void ProcessLifecycle(bool bypassEndCondition) = 0;
    // Any running campaign has an event waiting to start or to end.
    virtual bool HasPendingTransitions() = 0;
    virtual const SellXCampaignMap& Campaigns() const = 0;
    virtual platform::Task<> ProcessTransitions(PopupPlacement autoTriggerPlacementForStartedEvents, SellXReactionHandler handleSellXReaction,
                                                const SellXEventTypeFilter* eventTypeFilter, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ProcessTransitionsWhenTutorial(PopupPlacement autoTriggerPlacementForStartedEvents,
                                                            SellXReactionHandler handleSellXReaction,
                                                            const SellXEventTypeFilter* eventTypeFilter,
                                                            platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ProcessPlacement(PopupPlacement placement, const SellXEventFilter* eventFilter,
                                              SellXReactionHandler handleSellXReaction, platform::CancellationToken cancellationToken) = 0;
    // None when the campaign or event is gone or the event is not started.
    virtual SellXBadgeHandler GetBadgeHandler(const SellXEventScopeId& badgeId) = 0;
    virtual platform::Task<> WaitForAvailableSellXEventsProcessing(const SellXEventTypeFilter* eventTypeSilentTransitions,
                                                                   platform::CancellationToken cancellationToken) = 0;
    // The first event of all running campaigns that passes both filters and is of the kind asked.
    virtual std::shared_ptr<SellXEvent> FindEvent(const SellXEventTypeFilter* typeFilter, const SellXEventLifecycleFilter* stateFilter,
                                                  bool (*isKind)(const SellXEvent&)) = 0;

    template <class T>
    std::shared_ptr<T> GetEvent(const SellXEventTypeFilter* typeFilter, const SellXEventLifecycleFilter* stateFilter) {
        return std::dynamic_pointer_cast<T>(
            FindEvent(typeFilter, stateFilter, [](const SellXEvent& event) { return dynamic_cast<const T*>(&event) != nullptr; }));
    }
};

}  // namespace quorvex
