/*
 * Answers stat queries from one of two sources: the configured base values, or a pair of override
 * values while debug mode is on. One debug request only stores the pair and the other only sets
 * the mode, so the two may come in either order.
 */
#include "Game/Startup/StandIns/StandInCharacterStats.h"

#include <memory>

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInCharacterStats::Register(platform::ContainerBuilder& builder, const PlayerStatsConfiguration& stats) {
    // The configuration is captured by value, so the factory does not depend on the caller's
    // reference after Register has returned.
    builder.Register<StandInCharacterStats>(Lifetime::Singleton, [stats](IObjectResolver&) {
               return std::make_shared<StandInCharacterStats>(stats);
           })
        .As<ICharacterStatsRequests, platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
            platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
            platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse>>();
}

GetCharacterStatResponse StandInCharacterStats::Invoke(const GetCharacterStatRequest& request) {
    // With the mode on and no pair stored yet, health and attack both read as 0, the fields'
    // initial value.
    if (_isDebug) {
        if (request.powerupId == PowerupId::MaxHealth) return {_debugHp};
        if (request.powerupId == PowerupId::Attack) return {_debugAtk};
        return {0};
    }
    if (request.powerupId == PowerupId::MaxHealth) return {_stats.basePlayerHealth};
    if (request.powerupId == PowerupId::Attack) return {_stats.basePlayerAtk};
    return {0};
}

SetCharacterStatDebugResponse StandInCharacterStats::Invoke(const SetCharacterStatDebugRequest& request) {
    _debugHp = request.hpValue;
    _debugAtk = request.atkValue;
    return {};
}

UpdateDebugModeForStatsResponse StandInCharacterStats::Invoke(const UpdateDebugModeForStatsRequest& request) {
    _isDebug = request.isDebugMode;
    return {};
}

}  // namespace quorvex
