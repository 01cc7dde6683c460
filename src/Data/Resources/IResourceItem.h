#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/ResourceType.h"

namespace quorvex {

// One entry of a parsed reward, price or cost. Each item class fixes some of these answers
// whatever is written to them.
class IResourceItem {
public:
    virtual ~IResourceItem() = default;

    virtual ResourceType GetResourceType() const = 0;
    virtual bool IsAmountHidden() const = 0;
    virtual void SetIsAmountHidden(bool isAmountHidden) = 0;
    virtual bool IsHidden() const = 0;
    virtual void SetIsHidden(bool isHidden) = 0;
    virtual int64_t Amount() const = 0;
    virtual void SetAmount(int64_t amount) = 0;
    virtual int64_t AmountBeforeRounding() const = 0;
    virtual void SetAmountBeforeRounding(int64_t amountBeforeRounding) = 0;
    // With the type, tells items of one type apart: a wallet, a complete handle, a screen target.
    virtual std::string Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    virtual int64_t MinRange() const = 0;
    virtual void SetMinRange(int64_t minRange) = 0;
    // Above 0: the amount is random and still has to be drawn.
    virtual int64_t MaxRange() const = 0;
    virtual void SetMaxRange(int64_t maxRange) = 0;
    virtual std::string RandomWeightKey() const = 0;
    virtual void SetRandomWeightKey(std::string randomWeightKey) = 0;
};

using ResourceItemList = std::vector<std::shared_ptr<IResourceItem>>;

}  // namespace quorvex
