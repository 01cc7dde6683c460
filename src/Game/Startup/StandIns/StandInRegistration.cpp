#include "Game/Startup/StandIns/StandInRegistration.h"

#include "Game/Startup/StandIns/StandInBadgeSystem.h"
#include "Game/Startup/StandIns/StandInCloudSaveSystem.h"
#include "Game/Startup/StandIns/StandInQuestsHost.h"
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"
#include "Game/Startup/StandIns/StandInSellXSystem.h"
#include "Game/Startup/StandIns/StandInSocialLoginManagement.h"
#include "Game/Startup/StandIns/StandInSocialLoginSystem.h"
#include "Game/Startup/StandIns/StandInStartupProfile.h"

namespace quorvex {

void RegisterRootStandIns(platform::ContainerBuilder& builder, const std::filesystem::path& cloudFolder) {
    StandInSocialLoginManagement::Register(builder);
    StandInCloudSaveSystem::Register(builder, cloudFolder);
}

void RegisterGameStandIns(platform::ContainerBuilder& builder, const StandInSettings& settings) {
    StandInSellXStateSystem::Register(builder);
    StandInSellXSystem::Register(builder);
    StandInStartupProfile::Register(builder);
    StandInSocialLoginSystem::Register(builder, settings.persistentDataFolder);
    StandInBadgeSystem::Register(builder);
    StandInQuestsHost::Register(builder);
}

}  // namespace quorvex
