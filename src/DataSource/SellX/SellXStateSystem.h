#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "Contracts/ISellXStorage.h"
#include "Messages/Analytics/Reporting.h"
#include "DataSource/SellX/ISellXStateSystem.h"

namespace quorvex {

class SellXStateSystem final : public ISellXStateSystem {
public:
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

    static constexpr const char* UNREADABLE_STATE_FILENAME = "sellx_state_unreadable.json";

    // A stored text that does not read is logged, reported as "error message", kept aside in
    // unreadableStateFolder (before any save can replace it) and replaced by an empty list, so a
    // damaged profile cannot stop every later start.
    SellXStateSystem(std::shared_ptr<ISellXStorage> stateStorage, std::shared_ptr<AnalyticsHandler> analyticsHandler = nullptr,
                     std::filesystem::path unreadableStateFolder = {});

    const CampaignStates& GetSellXState() const override { return _campaignStates; }
    bool HasCampaign(const std::string& campaignName) const override;
    std::shared_ptr<SellXCampaignState> GetCampaign(const std::string& campaignName) const override;
    void RegisterCampaign(std::shared_ptr<SellXCampaignState> state) override;
    void DiscardCampaign(const std::string& campaignName) override;
    void Save() override;
    void Clear() override { _campaignStates.clear(); }

private:
    void SetAsideUnreadable(const std::string& stored, const std::exception& error);
    // Writes the stored text beside the profile, so that what was not read can be looked at.
    void KeepAside(const std::string& stored);

    std::shared_ptr<ISellXStorage> _stateStorage;
    std::shared_ptr<AnalyticsHandler> _analyticsHandler;
    std::filesystem::path _unreadableStateFolder;
    CampaignStates _campaignStates;
    // Reused by every save.
    std::string _text;
};

}  // namespace quorvex
