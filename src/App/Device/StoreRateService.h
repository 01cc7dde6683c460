#pragma once

#include <memory>

#include "App/Device/IStoreRateService.h"
#include "platform/kits/device/IReviewKit.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Asks the store for a review flow and launches it; the task yields whether the prompt started.
class StoreRateService final : public IStoreRateService, public platform::IRequestHandler<RateUsRequest, RateUsResponse> {
public:
    explicit StoreRateService(std::shared_ptr<platform::IReviewKit> reviewKit);

    RateUsResponse HandleStoreRateRequest(const RateUsRequest& request) override;
    RateUsResponse Invoke(const RateUsRequest& request) override { return HandleStoreRateRequest(request); }

private:
    static platform::Task<bool> Rate(std::shared_ptr<platform::IReviewKit> reviewKit,
                                     platform::CancellationToken cancellationToken);

    std::shared_ptr<platform::IReviewKit> _reviewKit;
};

}  // namespace quorvex
