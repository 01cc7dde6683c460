#include "Game/Startup/StandIns/StandInBadgeSystem.h"

#include <memory>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInBadgeSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInBadgeSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInBadgeSystem>(); })
        .As<IBadgeSystem>();
}

void StandInBadgeSystem::HideAllImmediate() {
    ++_hideCount;
    GameLogger::LogInformation("[BadgeSystem] All badges hidden");
}

}  // namespace quorvex
