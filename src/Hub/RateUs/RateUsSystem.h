#pragma once

#include <memory>

#include "Contracts/IPlayerStateRateUsMessages.h"
#include "Data/RemoteX/RateUsData.h"
#include "DataSource/IDataSource.h"
#include "Messages/App/StoreRate.h"
#include "Messages/Game/Time.h"
#include "Messages/PlayerState/State.h"
#include "Messages/Resource/Conversion.h"
#include "Hub/CustomerSupport/ICustomerSupportSystem.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Decides from the player state and the remote rate-us table when the rating flow may be offered.
// Every date and answer lives in the player state; only the external trigger is kept here, so a
// new hub scope starts with it lowered.
class RateUsSystem final : public IRateUsSystem {
public:
    using TimeHandler = platform::IRequestHandler<GetTimeRequest, GetTimeResponse>;
    using AllowanceConvertHandler = platform::IRequestHandler<AllowanceConvertRequest, AllowanceConvertResponse>;
    using StoreRateHandler = platform::IRequestHandler<RateUsRequest, RateUsResponse>;
    using PlayerIdHandler = platform::IRequestHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>;

    struct Dependencies {
        std::shared_ptr<ICustomerSupportSystem> customerSupportSystem;
        // None: the feature is off.
        std::shared_ptr<IDataSource<RateUsData>> rateUsData;
        std::shared_ptr<TimeHandler> timeRequest;
        std::shared_ptr<AllowanceConvertHandler> allowanceConvertHandler;
        std::shared_ptr<StoreRateHandler> rateUsRequest;
        std::shared_ptr<PlayerIdHandler> playerStateGetPlayerIdRequest;
        std::shared_ptr<IPlayerStateRateUsMessages> playerStateRateUsSystemMessages;
    };

    explicit RateUsSystem(Dependencies dependencies);

    bool ShouldExternalTriggerFlow() override { return _shouldExternalTriggerFlow; }
    void SetExternalTriggerFlow(bool shouldTrigger) override { _shouldExternalTriggerFlow = shouldTrigger; }
    bool ShouldTriggerFlow() override;
    void StartRateUsCooldown(uint8_t numberOfStars) override;
    // False when cancelled, and then nothing is recorded.
    platform::Task<bool> TriggerStoreRate(platform::CancellationToken cancellationToken) override;
    void TriggerFeedback() override;
    void RegisterRateUsOpen() override;
    void RegisterRateUsClose() override;
    platform::DateTime GetLastOpenTime() override;
    platform::DateTime GetLastClosedTime() override;
    int64_t GetCoinRewardValue() override;

    // The feedback mail's body before escaping.
    static std::string FeedbackText(const std::string& playerId, const std::string& deviceModel);

private:
    bool IsFeatureActive();
    platform::DateTime Now();
    PlayerStateGetRateUsOpenClosedTimesResponse OpenClosedTimes();

    Dependencies _deps;
    bool _shouldExternalTriggerFlow = false;
};

}  // namespace quorvex
