#pragma once

#include <string>

namespace quorvex {

// Hands the player over to the device's mail app and browser.
class ICustomerSupportSystem {
public:
    virtual ~ICustomerSupportSystem() = default;

    // The texts go into the mail link unchanged: callers escape them for a URL.
    virtual void OpenContactSupport(const std::string& subject, const std::string& body) = 0;
    virtual void ShowTerms() = 0;
    virtual void ShowPrivacyPolicy() = 0;
};

}  // namespace quorvex
