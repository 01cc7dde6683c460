#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Contracts/IResourceItem.h"

namespace quorvex {

// A named trigger: no amount, never shown.
class TriggerResourceItem final : public IResourceItem {
public:
    ResourceType GetResourceType() const override { return ResourceType::Trigger; }
    bool IsAmountHidden() const override { return true; }
    void SetIsAmountHidden(bool) override {}
    bool IsHidden() const override { return true; }
    void SetIsHidden(bool) override {}
    int64_t Amount() const override { return 0; }
    void SetAmount(int64_t) override {}
    int64_t AmountBeforeRounding() const override { return 0; }
    void SetAmountBeforeRounding(int64_t) override {}
    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    int64_t MinRange() const override { return _minRange; }
    void SetMinRange(int64_t minRange) override { _minRange = minRange; }
    int64_t MaxRange() const override { return _maxRange; }
    void SetMaxRange(int64_t maxRange) override { _maxRange = maxRange; }
    std::string RandomWeightKey() const override { return _randomWeightKey; }
    void SetRandomWeightKey(std::string randomWeightKey) override { _randomWeightKey = std::move(randomWeightKey); }

    std::string TriggerName;

private:
    std::string _key;
    int64_t _minRange = 0;
    int64_t _maxRange = 0;
    std::string _randomWeightKey;
};

}  // namespace quorvex
