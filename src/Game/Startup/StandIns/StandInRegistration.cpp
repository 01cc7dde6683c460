#include "Game/Startup/StandIns/StandInRegistration.h"

#include <memory>

#include "platform/di/IObjectResolver.h"

#include "Game/Startup/StandIns/StandInBadgeSystem.h"
#include "Game/Startup/StandIns/StandInHubPopups.h"
#include "Game/Startup/StandIns/StandInQuestsHost.h"
#include "Game/Startup/StandIns/StandInStartupProfile.h"
#include "Metagame/StandIns/StandInCustomerSupportSystem.h"

namespace quorvex {

void RegisterRootStandIns([[maybe_unused]] platform::ContainerBuilder& builder,
                           [[maybe_unused]] const std::filesystem::path& cloudFolder) {}

void RegisterGameStandIns(platform::ContainerBuilder& builder, [[maybe_unused]] const StandInSettings& settings) {
    StandInStartupProfile::Register(builder);
    StandInBadgeSystem::Register(builder);
    StandInQuestsHost::Register(builder);
    StandInHubPopups::Register(builder);
    // The terms popup of a level opens its pages through it: the hub scope, which has its own, is gone then.
    builder.Register<StandInCustomerSupportSystem>(platform::Lifetime::Singleton, [](platform::IObjectResolver&) {
               return std::make_shared<StandInCustomerSupportSystem>();
           })
        .As<ICustomerSupportSystem>();
}

}  // namespace quorvex
