#pragma once

#include <cstdint>
#include <string>

#include "Resource/ResourceItemBase.h"

namespace quorvex {

// One gear item: always a single piece, told apart by its rarity word in the key.
class GearResourceItem final : public ResourceItemBase {
public:
    ResourceType GetResourceType() const override { return ResourceType::Gear; }
    int64_t Amount() const override { return 1; }
    void SetAmount(int64_t) override {}
    int64_t AmountBeforeRounding() const override { return 1; }
    void SetAmountBeforeRounding(int64_t) override {}

    ResourceItemList Items;
    std::string AssetId;
    std::string ElementType;
    std::string WeightName;
};

}  // namespace quorvex
