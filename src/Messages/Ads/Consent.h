#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace quorvex {

// Answered by AdConsentSystem (IAdConsentSystemRequests).

// onComplete hears errors only; the response's task ends when the flow ends, whatever its outcome.
struct GatherAdConsentRequest {
    std::function<void(const std::string&)> onComplete;
};

struct GatherAdConsentResponse {
    platform::Task<> consentTask;
};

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
