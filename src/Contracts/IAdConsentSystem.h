#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace quorvex {

// Consent for personalised advertisements.
class IAdConsentSystem {
public:
    virtual ~IAdConsentSystem() = default;
    virtual bool CanRequestAds() = 0;
    // Calls onComplete with the error's text when the flow fails, and not on success; the task
    // ends when the flow ends, whatever its outcome.
    virtual platform::Task<> GetConsent(std::function<void(const std::string&)> onComplete) = 0;
    virtual bool IsConsentRequired() = 0;
};

}  // namespace quorvex
