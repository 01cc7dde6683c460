#include "Game/Startup/StandIns/StandInRegistration.h"

#include "Game/Startup/StandIns/StandInStartupProfile.h"

namespace quorvex {

void RegisterRootStandIns([[maybe_unused]] platform::ContainerBuilder& builder,
                           [[maybe_unused]] const std::filesystem::path& cloudFolder) {}

void RegisterGameStandIns(platform::ContainerBuilder& builder, [[maybe_unused]] const StandInSettings& settings) {
    StandInStartupProfile::Register(builder);
}

}  // namespace quorvex
