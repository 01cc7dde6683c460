#pragma once

#include <functional>
#include <string>

namespace quorvex {

// Answered by AdConsentSystem (IAdConsentSystemRequests).

struct GatherAdConsentRequest {
    std::function<void(const std::string&)> onComplete;
};

struct GatherAdConsentResponse {};

struct CanRequestConsentedAdsRequest {};

struct CanRequestConsentedAdsResponse {
    bool canRequestConsentedAds = false;
};

struct IsAdConsentRequiredRequest {};

struct IsAdConsentRequiredResponse {
    bool isAdConsentRequired = false;
};

struct HasCollectedAdConsentRequest {};

struct HasCollectedAdConsentResponse {
    bool hasCollectedAdConsent = false;
};

}  // namespace quorvex
