/*
 * Offers the enemy operations both as direct calls and as messages, the trial operations as direct
 * calls only, and the patrol times as messages only. The class holds no progress of its own:
 * direct calls and messages work on the same record, so a change made one way is seen at once by
 * the other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"

#include "Data/Gear/ElementType.h"
#include "Data/Level/TrialDifficulty.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Messages/PlayerState/Enemies.h"
#include "Messages/PlayerState/Patrol.h"

namespace quorvex {

// Trial completion and claim bit sets, the enemies already introduced per element, and the patrol
// time stamps.
class PlayerStateTrialHandlers final
    : public platform::IRequestHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>,
      public platform::IRequestHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>,
      public platform::IRequestHandler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>,
      public platform::IRequestHandler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>,
      public platform::IRequestHandler<PlayerStateSetPatrolTimesRequest, PlayerStateSetPatrolTimesResponse>,
      public platform::IRequestHandler<PlayerStateResetPatrolRewardsRequest, PlayerStateResetPatrolRewardsResponse>,
      public platform::IRequestHandler<PlayerStateResetPatrolTimerRequest, PlayerStateResetPatrolTimerResponse> {
public:
    // 188 bytes hold 1504 bits, enough at three bits a trial for trials 0 to 500 in full. It is
    // the length after a reset, not an upper limit.
    static constexpr size_t TRIAL_BYTES = 188;

    // The record is borrowed, not owned, and must outlive this object.
    explicit PlayerStateTrialHandlers(IPlayerStateRecord& system) : _system(system) {}

    // A bit past a shorter stored array reads false; setting one grows the array.
    bool IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) const;
    void SetTrialCompleted(int32_t trial, TrialDifficulty difficulty);
    bool IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) const;
    // True between completion and claim: the completion bit is set and the claim bit is not.
    bool IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) const;
    void MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty);
    // Clears completions as well as claims, despite the name.
    void ResetTrialRewards();

    bool HasIntroducedEnemy(const std::string& enemyId, ElementType elementType) const;
    // An empty id is ignored; a known id gains the element in its existing mask instead of a
    // second entry.
    void MarkEnemyIntroduced(const std::string& enemyId, ElementType elementType);
    // Lists an id once however many elements it was met with, in the order of first introduction.
    std::vector<std::string> GetAllIntroducedEnemyIds() const;

    PlayerStateHasIntroducedEnemyResponse Invoke(const PlayerStateHasIntroducedEnemyRequest& request) override;
    PlayerStateIntroduceIntroEnemyResponse Invoke(const PlayerStateIntroduceIntroEnemyRequest& request) override;
    PlayerStateGetAllIntroducedEnemiesResponse Invoke(const PlayerStateGetAllIntroducedEnemiesRequest& request) override;
    PlayerStateGetPatrolTimesResponse Invoke(const PlayerStateGetPatrolTimesRequest& request) override;
    PlayerStateSetPatrolTimesResponse Invoke(const PlayerStateSetPatrolTimesRequest& request) override;
    PlayerStateResetPatrolRewardsResponse Invoke(const PlayerStateResetPatrolRewardsRequest& request) override;
    PlayerStateResetPatrolTimerResponse Invoke(const PlayerStateResetPatrolTimerRequest& request) override;

private:
    IPlayerStateRecord& _system;
};

}  // namespace quorvex
