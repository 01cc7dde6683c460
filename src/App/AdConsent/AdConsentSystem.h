#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/ads/IConsentKit.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdConsentSystem.h"
#include "Contracts/IAdConsentSystemRequests.h"

namespace quorvex {

// Ad consent through the consent-management kit: an update of the consent information, then the
// form when the kit requires one. It keeps no state of its own; the answers are the kit's.
class AdConsentSystem final : public IAdConsentSystem, public IAdConsentSystemRequests {
public:
    static void Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IConsentKit> kit);

    explicit AdConsentSystem(std::shared_ptr<platform::IConsentKit> kit) : _kit(std::move(kit)) {}

    bool CanRequestAds() override;
    platform::Task<> GetConsent(std::function<void(const std::string&)> onComplete) override;
    bool IsConsentRequired() override;
    bool HasCollectedConsent();

    GatherAdConsentResponse Invoke(const GatherAdConsentRequest& request) override;
    CanRequestConsentedAdsResponse Invoke(const CanRequestConsentedAdsRequest&) override { return {CanRequestAds()}; }
    IsAdConsentRequiredResponse Invoke(const IsAdConsentRequiredRequest&) override { return {IsConsentRequired()}; }
    HasCollectedAdConsentResponse Invoke(const HasCollectedAdConsentRequest&) override { return {HasCollectedConsent()}; }

private:
    std::shared_ptr<platform::IConsentKit> _kit;
};

}  // namespace quorvex
