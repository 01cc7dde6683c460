#pragma once

#include "platform/di/ContainerBuilder.h"

#include "Contracts/ICharacterStatsRequests.h"
#include "Data/Player/PlayerStatsConfiguration.h"

namespace quorvex {

// The character's stats without gear, evolve skills or secrets: the base health and attack, and
// 0 for the other stats; the developer override is kept as the real system keeps it.
class StandInCharacterStats final : public ICharacterStatsRequests {
public:
    static void Register(platform::ContainerBuilder& builder, const PlayerStatsConfiguration& stats);

    explicit StandInCharacterStats(PlayerStatsConfiguration stats) : _stats(stats) {}
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override;
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest& request) override;
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest& request) override;

private:
    PlayerStatsConfiguration _stats;
    bool _isDebug = false;
    float _debugHp = 0;
    float _debugAtk = 0;
};

}  // namespace quorvex
