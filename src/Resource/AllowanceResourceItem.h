#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/compat/Decimal.h"
#include "Contracts/IResourceItem.h"

namespace quorvex {

// An allowance entry: the written decimal is converted into an amount by the allowance table.
class AllowanceResourceItem final : public IResourceItem {
public:
    ResourceType GetResourceType() const override { return _resourceType; }
    void SetResourceType(ResourceType resourceType) { _resourceType = resourceType; }
    bool IsAmountHidden() const override { return false; }
    void SetIsAmountHidden(bool) override {}
    bool IsHidden() const override { return false; }
    void SetIsHidden(bool) override {}
    int64_t Amount() const override { return 0; }
    void SetAmount(int64_t) override {}
    int64_t AmountBeforeRounding() const override { return 0; }
    void SetAmountBeforeRounding(int64_t) override {}
    std::string Key() const override { return ToString(_resourceType); }
    void SetKey(std::string) override {}
    int64_t MinRange() const override { return _minRange; }
    void SetMinRange(int64_t minRange) override { _minRange = minRange; }
    int64_t MaxRange() const override { return _maxRange; }
    void SetMaxRange(int64_t maxRange) override { _maxRange = maxRange; }
    std::string RandomWeightKey() const override { return _randomWeightKey; }
    void SetRandomWeightKey(std::string randomWeightKey) override { _randomWeightKey = std::move(randomWeightKey); }

    // The base-ten number as written, never a floating-point approximation.
    platform::Decimal AllowanceAmount;

private:
    ResourceType _resourceType{};
    int64_t _minRange = 0;
    int64_t _maxRange = 0;
    std::string _randomWeightKey;
};

}  // namespace quorvex
