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

class QuickPatrolScreen;

// The extra shift of the patrol: pays at once the reward of the chapter's quick seconds, bought
// with energy or a rewarded advertisement. It only takes the payment; the patrol state grants.
// Nothing is charged while the shift would pay nothing.
class GameStateQuickPatrol final : public GameStateBase<GameStateQuickPatrolContext> {
public:
    using Context = GameStateQuickPatrolContext;
    using Dependencies = GameStateQuickPatrolDependencies;

    explicit GameStateQuickPatrol(Dependencies dependencies);

    void SetupQuickPatrolScreen();
    std::shared_ptr<IResourceGroup> BuildQuickPatrolRewardGroup(int64_t quickSeconds);
    // An activated patrol that has run at least a second and a shift that pays something.
    bool CanQuickClaim();

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunState(platform::CancellationToken cancellationToken);
    platform::Task<> RunPopup(platform::CancellationToken cancellationToken);
    // Whether the state must end.
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken);
    platform::Task<bool> WatchAd(platform::CancellationToken cancellationToken);
    bool SpendEnergy();
    void Deny();
    void Granted(bool paid);
    int64_t EnergyAmount();
    void DisposePopup();

    Dependencies _deps;
    PatrolRewards _rewards;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<QuickPatrolScreen> _screen;
    std::optional<std::string> _lastButton;
    const PatrolConfiguration* _patrolConfig = nullptr;
};

}  // namespace quorvex
