#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game/GameManager/GameStateBase.h"
#include "Hub/Patrol/PatrolDependencies.h"
#include "Hub/Patrol/PatrolRewards.h"
#include "platform/core/Subscription.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class PatrolScreen;

// The hub's idle reward: once opened, the patrol runs; after the chapter's minimum time a claim
// pays its rates for the time since the last claim, up to 24 hours. The extra shift is the quick
// patrol popup pushed over this one.
class GameStatePatrol final : public GameStateBase<GameStatePatrolContext> {
public:
    using Context = GameStatePatrolContext;
    using Dependencies = GameStatePatrolDependencies;

    explicit GameStatePatrol(Dependencies dependencies);
    ~GameStatePatrol() override;
    GameStatePatrol(const GameStatePatrol&) = delete;
    GameStatePatrol& operator=(const GameStatePatrol&) = delete;

    void SetupPatrolScreen();
    std::string GetCurrentTimerText();
    void TryPresentPendingRewardsPreview(const PatrolConfiguration* config);
    void UpdatePatrolButtonsState();
    void UpdateClaimButtonState(const PatrolConfiguration* config);
    std::shared_ptr<IResourceGroup> BuildPatrolRewardGroup(int64_t elapsedSeconds, const PatrolConfiguration& config);
    platform::Task<bool> TryCollectPatrolRewards(bool isQuickClaim, platform::CancellationToken cancellationToken);

    // "hh:mm:ss" of the seconds, hours not capped at 23.
    static std::string FormatSeconds(int64_t seconds);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunState(platform::CancellationToken cancellationToken);
    platform::Task<> RunPopup(platform::CancellationToken cancellationToken);
    platform::Task<> UpdatePatrolTimer(std::shared_ptr<bool> alive, platform::CancellationToken cancellationToken);
    // Whether the state must end.
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken);
    platform::Task<> QuickPatrol(platform::CancellationToken cancellationToken);
    platform::Task<> PresentPatrolReward(std::shared_ptr<IResourceGroup> rewardGroup, platform::CancellationToken cancellationToken);
    const PatrolConfiguration* SelectedConfiguration();
    void ClearPreview();
    platform::Task<> Close(platform::CancellationToken cancellationToken);
    void StopRefreshing();
    void DisposePopup();

    Dependencies _deps;
    PatrolRewards _rewards;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<PatrolScreen> _patrolScreen;
    std::optional<std::string> _lastButton;
    int64_t _patrolStartTimeInMilliseconds = 0;
    int64_t _activationTimestampSeconds = 0;
    int64_t _lastRewardsClaimedTimestampSeconds = 0;
    const PatrolConfiguration* _currentPatrolConfiguration = nullptr;
    // Read by the refresh loop, which may outlive the state by a frame.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::CancellationTokenSource _refreshes;
};

}  // namespace quorvex
