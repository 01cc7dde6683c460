/*
 * Answers both outgoing actions of the rating flow with a logged warning; the store review also
 * returns a finished task holding false.
 */
#include "Metagame/StandIns/StandInRateUsSystem.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<bool> StandInRateUsSystem::TriggerStoreRate(platform::CancellationToken) {
    GameLogger::LogWarning("[RateUsSystem] The store review is not available yet");
    return platform::Task<bool>::FromResult(false);
}

void StandInRateUsSystem::TriggerFeedback() { GameLogger::LogWarning("[RateUsSystem] The feedback mail is not available yet"); }

}  // namespace quorvex
