#include "Game/Startup/StandIns/StandInAdConsentSystem.h"

#include <memory>

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInAdConsentSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInAdConsentSystem>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAdConsentSystem>();
           })
        .As<IAdConsentSystemRequests, platform::IRequestHandler<GatherAdConsentRequest, GatherAdConsentResponse>,
            platform::IRequestHandler<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>,
            platform::IRequestHandler<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>,
            platform::IRequestHandler<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>, IAdConsentSystem>();
}

void StandInAdConsentSystem::GetConsent(std::function<void(const std::string&)> onComplete) {
    if (onComplete) onComplete(std::string());
}

GatherAdConsentResponse StandInAdConsentSystem::Invoke(const GatherAdConsentRequest& request) {
    GetConsent(request.onComplete);
    return {};
}

}  // namespace quorvex
