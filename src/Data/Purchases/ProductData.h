#pragma once

#include <string>
#include <utility>

namespace quorvex {

// One store product; its contents are a resource string.
class ProductData {
public:
    ProductData() = default;
    ProductData(std::string sku, std::string serializedContent)
        : sku(std::move(sku)), serializedContent(std::move(serializedContent)) {}

    static ProductData FromResourceString(std::string sku, std::string resourceString) {
        return ProductData(std::move(sku), std::move(resourceString));
    }

    std::string sku;
    std::string serializedContent;
};

}  // namespace quorvex
