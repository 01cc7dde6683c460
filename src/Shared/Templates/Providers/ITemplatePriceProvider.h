#pragma once

#include <string>

namespace quorvex {

class ITemplatePriceProvider {
public:
    virtual ~ITemplatePriceProvider() = default;

    // The display price of a product identifier.
    virtual std::string GetLocalizedPriceString(const std::string& sku) = 0;
};

}  // namespace quorvex
