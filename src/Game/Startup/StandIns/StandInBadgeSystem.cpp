#include "Game/Startup/StandIns/StandInBadgeSystem.h"

#include <memory>

#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInBadgeSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInBadgeSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInBadgeSystem>(); })
        .As<IBadgeSystem>();
}

platform::Task<SellXEventScopeId> StandInBadgeSystem::GetBadgeClick(platform::CancellationToken token) {
    co_await platform::Never(token);
    throw platform::OperationCanceledException();
}

platform::ObjectRef<BadgeView> StandInBadgeSystem::Emplace(const SellXEventScopeId& eventScopedId, const BadgeData&, BadgePlacement,
                                                         const TemplateDataBag&, const EventData&, AnalyticsSource, StateBag*, StateBag*,
                                                         std::function<void()>, ITemplateSellXEventProvider*, platform::CancellationToken) {
    GameLogger::LogInformation("[BadgeSystem] No badge placed for " + eventScopedId.ToString());
    return {};
}

void StandInBadgeSystem::HideAllImmediate() {
    ++_hideCount;
    GameLogger::LogInformation("[BadgeSystem] All badges hidden");
}

}  // namespace quorvex
