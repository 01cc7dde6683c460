/*
 * Runs the store's review prompt in two steps: it requests a flow, waits for it to finish, then
 * launches the prompt with the review info received. The response holds the running task, so the
 * handler returns without waiting for the store.
 */
#include "App/Device/StoreRateService.h"

#include <utility>

#include "platform/tasks/Waits.h"

namespace quorvex {

StoreRateService::StoreRateService(std::shared_ptr<platform::IReviewKit> reviewKit) : _reviewKit(std::move(reviewKit)) {}

RateUsResponse StoreRateService::HandleStoreRateRequest(const RateUsRequest& request) {
    return {Rate(_reviewKit, request.cancellationToken)};
}

platform::Task<bool> StoreRateService::Rate(std::shared_ptr<platform::IReviewKit> reviewKit,
                                            platform::CancellationToken cancellationToken) {
    auto flow = reviewKit->RequestReviewFlow();
    auto untilDone = platform::WaitUntil([flow] { return flow->isDone; }, platform::Phase::Update, cancellationToken);
    try {
        co_await untilDone;
    } catch (const platform::OperationCanceledException&) {
    }
    // Covers a failed request as well as a cancellation that came before the info arrived.
    if (!flow->reviewInfo) co_return false;
    // The prompt is not awaited: the store shows it on its own.
    auto launch = reviewKit->LaunchReviewFlow(*flow->reviewInfo);
    co_return cancellationToken.IsCancellationRequested() || !launch->error.has_value();
}

}  // namespace quorvex
