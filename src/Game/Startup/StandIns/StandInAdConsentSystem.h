#pragma once

#include <functional>
#include <string>

#include "platform/di/ContainerBuilder.h"

#include "Contracts/IAdConsentSystem.h"
#include "Contracts/IAdConsentSystemRequests.h"

namespace quorvex {

// No consent form on this device: consent is not required, ads may be requested, and gathering
// completes at once without an error.
class StandInAdConsentSystem final : public IAdConsentSystem, public IAdConsentSystemRequests {
public:
    static void Register(platform::ContainerBuilder& builder);

    bool CanRequestAds() override { return true; }
    void GetConsent(std::function<void(const std::string&)> onComplete) override;
    bool IsConsentRequired() override { return false; }

    GatherAdConsentResponse Invoke(const GatherAdConsentRequest& request) override;
    CanRequestConsentedAdsResponse Invoke(const CanRequestConsentedAdsRequest&) override { return {CanRequestAds()}; }
    IsAdConsentRequiredResponse Invoke(const IsAdConsentRequiredRequest&) override { return {IsConsentRequired()}; }
    HasCollectedAdConsentResponse Invoke(const HasCollectedAdConsentRequest&) override { return {false}; }
};

}  // namespace quorvex
