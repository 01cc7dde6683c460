#include "Game/Startup/StandIns/StandInRegistration.h"

#include "Game/Startup/StandIns/StandInAdConsentSystem.h"
#include "Game/Startup/StandIns/StandInAdSystem.h"
#include "Game/Startup/StandIns/StandInAdvertisingIDService.h"
#include "Game/Startup/StandIns/StandInAttributionService.h"
#include "Game/Startup/StandIns/StandInBadgeSystem.h"
#include "Game/Startup/StandIns/StandInGameAnalyticsSystem.h"
#include "Game/Startup/StandIns/StandInLoadingAnalytics.h"
#include "Game/Startup/StandIns/StandInQuestsHost.h"
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"
#include "Game/Startup/StandIns/StandInSellXSystem.h"
#include "Game/Startup/StandIns/StandInStartupProfile.h"

namespace quorvex {

void RegisterRootStandIns(platform::ContainerBuilder& builder, [[maybe_unused]] const std::filesystem::path& cloudFolder) {
    StandInLoadingAnalytics::Register(builder);
    StandInAttributionService::Register(builder);
    StandInAdConsentSystem::Register(builder);
    StandInAdvertisingIDService::Register(builder);
}

void RegisterGameStandIns(platform::ContainerBuilder& builder, [[maybe_unused]] const StandInSettings& settings) {
    StandInGameAnalyticsSystem::Register(builder);
    StandInSellXStateSystem::Register(builder);
    StandInSellXSystem::Register(builder);
    StandInStartupProfile::Register(builder);
    StandInBadgeSystem::Register(builder);
    StandInAdSystem::Register(builder);
    StandInQuestsHost::Register(builder);
}

}  // namespace quorvex
