/*
 * Declares the handler for rating-prompt history and advertisement rewards. Most of its messages
 * come from two contract interfaces, and the last-rating query is added as a handler base of its
 * own. All of them work on the one player state behind the record reference, so the object itself
 * holds no data.
 */
#pragma once

#include "platform/compat/DateTime.h"
#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IPlayerStateAdRewardRequests.h"
#include "Contracts/IPlayerStateRateUsMessages.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Messages/PlayerState/AdReward.h"
#include "Messages/PlayerState/RateUs.h"

namespace quorvex {

// The rate-us bookkeeping and the advertisement-reward counter. Their times are stored as ticks
// of the time service's local time.
class PlayerStateRateUsHandlers final
    : public IPlayerStateRateUsMessages,
      public IPlayerStateAdRewardRequests,
      public platform::IRequestHandler<PlayerStateGetRateUsLastRatingRequest, PlayerStateGetRateUsLastRatingResponse> {
public:
    // The record must outlive this object, which keeps only a reference to it.
    explicit PlayerStateRateUsHandlers(IPlayerStateRecord& system) : _system(system) {}

    // Replaces the counter with the given value; a caller that wants to count up has to read it
    // and add first.
    void SetAdRewardCounter(uint32_t counter);
    void SetLastAdRewardDate(platform::DateTime date);

    PlayerStateGetRateUsWasRatedResponse Invoke(const PlayerStateGetRateUsWasRatedRequest& request) override;
    PlayerStateGetRateUsCooldownResponse Invoke(const PlayerStateGetRateUsCooldownRequest& request) override;
    // Saves the star rating together with the next cooldown.
    PlayerStateSetRateUsCooldownResponse Invoke(const PlayerStateSetRateUsCooldownRequest& request) override;
    PlayerStateSetRateUsCompletedResponse Invoke(const PlayerStateSetRateUsCompletedRequest& request) override;
    // Also resets the saved star rating to 0, so read the last rating before sending this.
    PlayerStateRateUsRegisterOpenResponse Invoke(const PlayerStateRateUsRegisterOpenRequest& request) override;
    PlayerStateRateUsRegisterCloseResponse Invoke(const PlayerStateRateUsRegisterCloseRequest& request) override;
    PlayerStateGetRateUsOpenClosedTimesResponse Invoke(const PlayerStateGetRateUsOpenClosedTimesRequest& request) override;
    // Whole hours, truncated, from the later of the last open and close to now.
    PlayerStateGetRateUsLastRatingResponse Invoke(const PlayerStateGetRateUsLastRatingRequest& request) override;

    PlayerStateGetAdRewardCounterResponse Invoke(const PlayerStateGetAdRewardCounterRequest& request) override;
    PlayerStateSetAdRewardCounterResponse Invoke(const PlayerStateSetAdRewardCounterRequest& request) override;
    PSGetLastAdRewardDateResponse Invoke(const PSGetLastAdRewardDateRequest& request) override;
    PSSetLastAdRewardDateResponse Invoke(const PSSetLastAdRewardDateRequest& request) override;

private:
    // The reference is writable and nothing tracks changes made through it, so every write needs a
    // MarkDirty call after it.
    PlayerState& State() { return _system.MutableState(); }

    IPlayerStateRecord& _system;
};

}  // namespace quorvex
