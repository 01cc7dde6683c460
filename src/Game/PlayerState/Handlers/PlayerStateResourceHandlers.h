#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/PlayerState/Energy.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Resources.h"

namespace quorvex {

// The profile's wallet fields, lifetime counters, gear-duplicate counts and energy bookkeeping.
// Amounts are worked out in 64 bits and saturate into the width of the field that keeps them.
class PlayerStateResourceHandlers final
    : public platform::IRequestHandler<PlayerStateUpdateWalletsRequest, PlayerStateUpdateWalletsResponse>,
      public platform::IRequestHandler<PlayerStateUpdateResourcesRequest, PlayerStateUpdateResourcesResponse>,
      public platform::IRequestHandler<PlayerStateIncrementLifetimeRequest, PlayerStateIncrementLifetimeResponse>,
      public platform::IRequestHandler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>,
      public platform::IRequestHandler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>,
      public platform::IRequestHandler<PlayerStateGetAllGearDuplicatesRequest, PlayerStateGetAllGearDuplicatesResponse>,
      public platform::IRequestHandler<PlayerStateUpdateGearDuplicatesRequest, PlayerStateUpdateGearDuplicatesResponse>,
      public platform::IRequestHandler<PlayerStateUpdateAllGearDuplicatesRequest,
                                       PlayerStateUpdateAllGearDuplicatesResponse>,
      public platform::IRequestHandler<PlayerStateCanAddEnergyRequest, PlayerStateCanAddEnergyResponse>,
      public platform::IRequestHandler<PlayerStateSetEnergyOptionUsesRequest, PlayerStateSetEnergyOptionUsesResponse>,
      public platform::IRequestHandler<PlayerStateRefillEnergyRequest, PlayerStateRefillEnergyResponse>,
      public platform::IRequestHandler<PlayerStateGetLastEnergyRefillRequest, PlayerStateGetLastEnergyRefillResponse>,
      public platform::IRequestHandler<PlayerStateEnergyResetTimerRequest, PlayerStateEnergyResetTimerResponse> {
public:
    PlayerStateResourceHandlers(IPlayerStateRecord& system, std::shared_ptr<ITimeSystem> timeSystem)
        : _system(system), _timeSystem(std::move(timeSystem)) {}

    int64_t GetCurrentXp() const { return _system.MutableState().experience; }

    PlayerStateUpdateWalletsResponse Invoke(const PlayerStateUpdateWalletsRequest& request) override;
    PlayerStateUpdateResourcesResponse Invoke(const PlayerStateUpdateResourcesRequest& request) override;
    PlayerStateIncrementLifetimeResponse Invoke(const PlayerStateIncrementLifetimeRequest& request) override;
    PlayerStateGetResourcesResponse Invoke(const PlayerStateGetResourcesRequest& request) override;
    PlayerStateGetGearDuplicatesResponse Invoke(const PlayerStateGetGearDuplicatesRequest& request) override;
    PlayerStateGetAllGearDuplicatesResponse Invoke(const PlayerStateGetAllGearDuplicatesRequest& request) override;
    PlayerStateUpdateGearDuplicatesResponse Invoke(const PlayerStateUpdateGearDuplicatesRequest& request) override;
    PlayerStateUpdateAllGearDuplicatesResponse Invoke(const PlayerStateUpdateAllGearDuplicatesRequest& request) override;
    PlayerStateCanAddEnergyResponse Invoke(const PlayerStateCanAddEnergyRequest& request) override;
    PlayerStateSetEnergyOptionUsesResponse Invoke(const PlayerStateSetEnergyOptionUsesRequest& request) override;
    PlayerStateRefillEnergyResponse Invoke(const PlayerStateRefillEnergyRequest& request) override;
    PlayerStateGetLastEnergyRefillResponse Invoke(const PlayerStateGetLastEnergyRefillRequest& request) override;
    PlayerStateEnergyResetTimerResponse Invoke(const PlayerStateEnergyResetTimerRequest& request) override;

private:
    int64_t UtcNowMilliseconds() const;

    IPlayerStateRecord& _system;
    std::shared_ptr<ITimeSystem> _timeSystem;
};

}  // namespace quorvex
