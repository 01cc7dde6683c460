#pragma once

#include <memory>
#include <utility>

#include "SellX/SellXSystem/SellXCampaign.h"
#include "SellX/SellXSystem/SellXEventFactory.h"

namespace quorvex {

// Creates a campaign from configuration, restores one from configuration plus its record, and
// patches a running one with a newer configuration, matching events by name.
class SellXCampaignFactory {
public:
    SellXCampaignFactory(const SellXEventFactory* eventFactory, std::shared_ptr<SellXTimeHandler> timeHandler,
                         ISellXStateDirtyReceiver* stateDirtyReceiver)
        : _eventFactory(eventFactory), _timeHandler(std::move(timeHandler)), _stateDirtyReceiver(stateDirtyReceiver) {}

    std::pair<std::shared_ptr<SellXCampaign>, std::shared_ptr<SellXCampaignState>> Create(std::shared_ptr<SellX_Campaign> data) const;
    // Stored event records that the configuration no longer lists are settled as Ended, so they
    // cannot keep an ending campaign from its end.
    std::shared_ptr<SellXCampaign> Restore(std::shared_ptr<SellX_Campaign> data, std::shared_ptr<SellXCampaignState> record) const;
    void PatchCampaign(const std::shared_ptr<SellXCampaign>& campaign, std::shared_ptr<SellX_Campaign> data) const;

private:
    void AddNewEvent(const std::shared_ptr<SellXCampaign>& campaign, const SellX_Event& data) const;

    const SellXEventFactory* _eventFactory;
    std::shared_ptr<SellXTimeHandler> _timeHandler;
    ISellXStateDirtyReceiver* _stateDirtyReceiver;
};

}  // namespace quorvex
