/*
 * Keeps the history of the rating prompt and the advertisement-reward values in the player state.
 * Each write sets its fields and then marks the record dirty. Times are stored as tick counts, and
 * opening and closing are stamped with the record's local clock at the moment the request arrives.
 */
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"

#include <algorithm>

#include "platform/compat/TimeSpan.h"

namespace quorvex {

void PlayerStateRateUsHandlers::SetAdRewardCounter(uint32_t counter) {
    State().adRewardCounter = counter;
    _system.MarkDirty();
}

// Takes the date from the caller instead of reading the clock. Only the ticks are stored, and the
// matching getter builds a DateTime from them again.
void PlayerStateRateUsHandlers::SetLastAdRewardDate(platform::DateTime date) {
    State().lastAdRewardDate = date.Ticks();
    _system.MarkDirty();
}

PlayerStateGetRateUsWasRatedResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateGetRateUsWasRatedRequest&) {
    return {State().rateUsWasGameRated};
}

PlayerStateGetRateUsCooldownResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateGetRateUsCooldownRequest&) {
    return {State().rateUsNextCooldown};
}

PlayerStateSetRateUsCooldownResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateSetRateUsCooldownRequest& request) {
    State().rateUsNextCooldown = request.rateUsNextCooldown.Ticks();
    // The rating travels with the cooldown: this is where a received star count is saved, to be
    // reported until the prompt is next opened.
    State().starsFromPreviousRateFlow = request.starRatingReceived;
    _system.MarkDirty();
    return {};
}

PlayerStateSetRateUsCompletedResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateSetRateUsCompletedRequest&) {
    State().rateUsWasGameRated = true;
    _system.MarkDirty();
    return {};
}

PlayerStateRateUsRegisterOpenResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateRateUsRegisterOpenRequest&) {
    State().rateUsLastOpenTime = _system.LocalNow().Ticks();
    // Opening clears the previous rating, so a prompt closed without a new one reports 0 stars.
    // Closing leaves the count alone.
    State().starsFromPreviousRateFlow = 0;
    _system.MarkDirty();
    return {};
}

PlayerStateRateUsRegisterCloseResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateRateUsRegisterCloseRequest&) {
    State().rateUsLastClosedTime = _system.LocalNow().Ticks();
    _system.MarkDirty();
    return {};
}

PlayerStateGetRateUsOpenClosedTimesResponse PlayerStateRateUsHandlers::Invoke(
    const PlayerStateGetRateUsOpenClosedTimesRequest&) {
    const auto& state = State();
    return {platform::DateTime(state.rateUsLastOpenTime), platform::DateTime(state.rateUsLastClosedTime),
            state.starsFromPreviousRateFlow};
}

PlayerStateGetRateUsLastRatingResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateGetRateUsLastRatingRequest&) {
    const auto& state = State();
    // The later stamp wins, whether the prompt was last opened or closed. With an open at 10:00, a
    // close at 10:05 and the time now 12:50, 2 hours 45 minutes have passed and the result is 2.
    const auto latest = std::max(state.rateUsLastOpenTime, state.rateUsLastClosedTime);
    const auto hours = (_system.LocalNow().Ticks() - latest) / platform::TimeSpan::TicksPerHour;
    return {hours, state.starsFromPreviousRateFlow};
}

PlayerStateGetAdRewardCounterResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateGetAdRewardCounterRequest&) {
    return {State().adRewardCounter};
}

PlayerStateSetAdRewardCounterResponse PlayerStateRateUsHandlers::Invoke(const PlayerStateSetAdRewardCounterRequest& request) {
    SetAdRewardCounter(request.Counter);
    return {};
}

PSGetLastAdRewardDateResponse PlayerStateRateUsHandlers::Invoke(const PSGetLastAdRewardDateRequest&) {
    return {platform::DateTime(State().lastAdRewardDate)};
}

PSSetLastAdRewardDateResponse PlayerStateRateUsHandlers::Invoke(const PSSetLastAdRewardDateRequest& request) {
    SetLastAdRewardDate(request.Date);
    return {};
}

}  // namespace quorvex
