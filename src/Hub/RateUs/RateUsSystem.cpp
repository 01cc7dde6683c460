/*
 * Decides when the player may be asked for a rating and carries out what follows from the answer.
 * Settings come from row 0 of the remote table, while dates and answers are read from and written
 * to the player state through Ask. ShouldTriggerFlow checks the feature, then an earlier rating,
 * then the cooldown that StartRateUsCooldown stored. Store review, feedback mail and reward
 * pricing are passed on to other services.
 */
#include "Hub/RateUs/RateUsSystem.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/TimeSpan.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/web/UrlEncoding.h"

#include "Shared/Templates/Utils/ResourceHelper.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// The player state answers all rate-us requests through one handle; this picks the answer. A
// scope without a player state answers nothing and stores nothing.
template <typename Resp, typename Req>
Resp Ask(IPlayerStateRateUsMessages* messages, const Req& request) {
    // The error is logged and a default response returned, so callers that only store something
    // need no check of their own. ShouldTriggerFlow still tests the handle first, because a
    // default answer would look like a real one.
    if (!messages) {
        GameLogger::LogError("[RateUsSystem] No player state answers the rate-us requests");
        return {};
    }
    // The cast picks the handler base for this one request type, so the matching Invoke is called.
    return static_cast<platform::IRequestHandler<Req, Resp>&>(*messages).Invoke(request);
}

// A coroutine of its own that holds the player state handle by value, so recording the result does
// not depend on the system object still existing when the review ends.
platform::Task<bool> RunStoreReview(platform::Task<bool> review, platform::CancellationToken cancellationToken,
                                    std::shared_ptr<IPlayerStateRateUsMessages> messages) {
    const auto [cancelled, ran] = co_await platform::SuppressCancellationThrow(std::move(review));
    // The store service may answer for a review it abandoned on cancellation: that is no rating.
    if (cancelled || cancellationToken.IsCancellationRequested()) co_return false;
    if (ran) Ask<PlayerStateSetRateUsCompletedResponse>(messages.get(), PlayerStateSetRateUsCompletedRequest{});
    co_return ran;
}

}  // namespace

RateUsSystem::RateUsSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// Off when there is no table, whatever the player state says.
bool RateUsSystem::IsFeatureActive() { return _deps.rateUsData && _deps.rateUsData->GetData(0).isRateUsEnabledAndroid; }

platform::DateTime RateUsSystem::Now() {
    if (!_deps.timeRequest) throw platform::InvalidOperationException("[RateUsSystem] No time service answers GetTimeRequest");
    return _deps.timeRequest->Invoke(GetTimeRequest{platform::DateTimeKind::Unspecified}).time;
}

bool RateUsSystem::ShouldTriggerFlow() {
    auto* messages = _deps.playerStateRateUsSystemMessages.get();
    // Without the player state nothing of an answer would be kept, so the player would be asked
    // again and again.
    if (!IsFeatureActive() || !messages) return false;
    if (Ask<PlayerStateGetRateUsWasRatedResponse>(messages, PlayerStateGetRateUsWasRatedRequest{}).wasGameRated) return false;
    const int64_t cooldown = Ask<PlayerStateGetRateUsCooldownResponse>(messages, PlayerStateGetRateUsCooldownRequest{}).rateUsNextCooldown;
    // The stored value is the moment the cooldown ends. The comparison is strict, so at exactly
    // that moment the answer is still no.
    return platform::DateTime(cooldown) < Now();
}

void RateUsSystem::StartRateUsCooldown(uint8_t numberOfStars) {
    const platform::DateTime now = Now();
    const RateUsData data = _deps.rateUsData ? _deps.rateUsData->GetData(0) : RateUsData{};
    // Starts from the cooldown for 4 stars and up, then overrides it for lower values. 0 means the
    // main popup was skipped, and 1 to 3 count as a negative rating. With 3 stars, the first test
    // fails, the second holds and the negative cooldown is used; with 4, both fail and the
    // positive one stays.
    int32_t hours = data.cooldownAfterPositiveRatingSkipped;
    if (numberOfStars == 0) hours = data.cooldownAfterMainPopupIsSkipped;
    else if (numberOfStars <= 3) hours = data.cooldownAfterNegativeRatingSkipped;
    PlayerStateSetRateUsCooldownRequest request;
    request.rateUsNextCooldown = now + platform::TimeSpan::FromHours(hours);
    request.starRatingReceived = numberOfStars;
    Ask<PlayerStateSetRateUsCooldownResponse>(_deps.playerStateRateUsSystemMessages.get(), request);
}

platform::Task<bool> RateUsSystem::TriggerStoreRate(platform::CancellationToken cancellationToken) {
    // A missing store service gives a finished task with false, the same answer as a review that
    // did not run, so the caller can await it as usual.
    if (!_deps.rateUsRequest) {
        GameLogger::LogError("[RateUsSystem] No store review service answers RateUsRequest");
        return platform::Task<bool>::FromResult(false);
    }
    auto review = _deps.rateUsRequest->Invoke(RateUsRequest{cancellationToken}).sendStoreRateTask;
    return RunStoreReview(std::move(review), cancellationToken, _deps.playerStateRateUsSystemMessages);
}

std::string RateUsSystem::FeedbackText(const std::string& playerId, const std::string& deviceModel) {
    return "[your_text_here]\n\nPlayer id: " + playerId + "\nDevice: " + deviceModel;
}

void RateUsSystem::TriggerFeedback() {
    const std::string id =
        _deps.playerStateGetPlayerIdRequest ? _deps.playerStateGetPlayerIdRequest->Invoke(PlayerStateGetPlayerIdRequest{}).userId : "";
    const std::string& model = platform::Runtime::Current().device().deviceModel;
    // Percent-escaped throughout: a mail app reads "+" as a plus sign, not a blank.
    _deps.customerSupportSystem->OpenContactSupport("", platform::UrlEncoding::Encode(FeedbackText(id, model)));
}

void RateUsSystem::RegisterRateUsOpen() {
    Ask<PlayerStateRateUsRegisterOpenResponse>(_deps.playerStateRateUsSystemMessages.get(), PlayerStateRateUsRegisterOpenRequest{});
}

void RateUsSystem::RegisterRateUsClose() {
    Ask<PlayerStateRateUsRegisterCloseResponse>(_deps.playerStateRateUsSystemMessages.get(), PlayerStateRateUsRegisterCloseRequest{});
}

// One request returns both times, and the two getters below each pick their own field from it.
// Without a player state, both get the default of the response.
PlayerStateGetRateUsOpenClosedTimesResponse RateUsSystem::OpenClosedTimes() {
    return Ask<PlayerStateGetRateUsOpenClosedTimesResponse>(_deps.playerStateRateUsSystemMessages.get(),
                                                            PlayerStateGetRateUsOpenClosedTimesRequest{});
}

platform::DateTime RateUsSystem::GetLastOpenTime() { return OpenClosedTimes().rateUsLastOpenTime; }

platform::DateTime RateUsSystem::GetLastClosedTime() { return OpenClosedTimes().rateUsLastClosedTime; }

int64_t RateUsSystem::GetCoinRewardValue() {
    const int32_t amount = _deps.rateUsData ? _deps.rateUsData->GetData(0).rateUsCoinRewardAllowance : 0;
    // The amount is checked before the converter, so a reward of 0 or less works without one. From
    // 1 upwards the converter is required, and the number returned is the converted amount, not
    // the one in the table.
    if (amount < 1) return 0;
    if (!_deps.allowanceConvertHandler) throw platform::InvalidOperationException("[RateUsSystem] No converter prices the rating reward");
    AllowanceConvertRequest request;
    request.item = ResourceHelper::CreateAllowance(platform::Decimal(amount));
    return _deps.allowanceConvertHandler->Invoke(request).amount;
}

}  // namespace quorvex
