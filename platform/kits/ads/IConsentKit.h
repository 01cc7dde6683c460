#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus : uint8_t { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus : uint8_t { Unknown, NotRequired, Required };

// The consent-management kit. Each call with a callback calls it exactly once, with an error
// text or none.
class IConsentKit {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~IConsentKit() = default;
    virtual void RequestConsentInfoUpdate(Completion completion) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion completion) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
};

}  // namespace platform
