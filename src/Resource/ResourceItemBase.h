/*
 * Backs the item interface with plain private fields, so that a derived item class overrides just
 * the getters and setters it wants to fix. Values are stored exactly as given: no setter checks
 * its argument or touches another field.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Data/Resources/IResourceItem.h"

namespace quorvex {

// Keeps what is written to it and is never hidden; each item class overrides the answers it fixes.
class ResourceItemBase : public IResourceItem {
public:
    ResourceType GetResourceType() const override { return _resourceType; }
    void SetResourceType(ResourceType resourceType) { _resourceType = resourceType; }
    bool IsAmountHidden() const override { return false; }
    // The value is dropped, so a caller may write the flag through the interface on any item while
    // the getter stays constant.
    void SetIsAmountHidden(bool) override {}
    bool IsHidden() const override { return false; }
    void SetIsHidden(bool) override {}
    int64_t Amount() const override { return _amount; }
    void SetAmount(int64_t amount) override { _amount = amount; }
    // Independent of Amount(): setting one leaves the other as it was.
    int64_t AmountBeforeRounding() const override { return _amountBeforeRounding; }
    void SetAmountBeforeRounding(int64_t amountBeforeRounding) override { _amountBeforeRounding = amountBeforeRounding; }
    // Virtual and returned by value, which lets an override compute a key, as SimpleResourceItem
    // does.
    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    int64_t MinRange() const override { return _minRange; }
    void SetMinRange(int64_t minRange) override { _minRange = minRange; }
    int64_t MaxRange() const override { return _maxRange; }
    void SetMaxRange(int64_t maxRange) override { _maxRange = maxRange; }
    std::string RandomWeightKey() const override { return _randomWeightKey; }
    void SetRandomWeightKey(std::string randomWeightKey) override { _randomWeightKey = std::move(randomWeightKey); }

private:
    ResourceType _resourceType{};
    int64_t _amount = 0;
    int64_t _amountBeforeRounding = 0;
    std::string _key;
    int64_t _minRange = 0;
    int64_t _maxRange = 0;
    std::string _randomWeightKey;
};

}  // namespace quorvex
