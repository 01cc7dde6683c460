#pragma once

#include <string>

namespace quorvex {

// Keeps the live-ops state text.
class ISellXStorage {
public:
    virtual ~ISellXStorage() = default;

    virtual void StoreSellX(const std::string& sellX) = 0;
    virtual std::string FetchSellX() = 0;
};

}  // namespace quorvex
