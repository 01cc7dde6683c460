#pragma once

#include <string>

#include "Metagame/Systems/CustomerSupportSystem/ICustomerSupportSystem.h"

namespace quorvex {

// Stands in for customer support until it is built: it opens nothing and says so in the log.
class StandInCustomerSupportSystem final : public ICustomerSupportSystem {
public:
    void OpenContactSupport(const std::string& subject, const std::string& body) override;
    void ShowTerms() override;
    void ShowPrivacyPolicy() override;
};

}  // namespace quorvex
