#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DataSource/SellX/SellXStateRecords.h"

namespace quorvex {

// The stored records of the live-ops campaigns, loaded once when the game scope is built.
class ISellXStateSystem {
public:
    using CampaignStates = std::vector<std::shared_ptr<SellXCampaignState>>;

    virtual ~ISellXStateSystem() = default;

    virtual const CampaignStates& GetSellXState() const = 0;
    virtual bool HasCampaign(const std::string& campaignName) const = 0;
    virtual std::shared_ptr<SellXCampaignState> GetCampaign(const std::string& campaignName) const = 0;
    // InvalidOperationException when a record of that name exists.
    virtual void RegisterCampaign(std::shared_ptr<SellXCampaignState> state) = 0;
    // KeyNotFoundException when no record has that name.
    virtual void DiscardCampaign(const std::string& campaignName) = 0;
    virtual void Save() = 0;
    // Empties the list in memory only; the stored text stays until the next save.
    virtual void Clear() = 0;
};

}  // namespace quorvex
