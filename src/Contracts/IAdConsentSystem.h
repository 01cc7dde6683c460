#pragma once

#include <functional>
#include <string>

namespace quorvex {

// Consent for personalised advertisements.
class IAdConsentSystem {
public:
    virtual ~IAdConsentSystem() = default;
    virtual bool CanRequestAds() = 0;
    // Calls onComplete once, with an error text or an empty one.
    virtual void GetConsent(std::function<void(const std::string&)> onComplete) = 0;
    virtual bool IsConsentRequired() = 0;
};

}  // namespace quorvex
