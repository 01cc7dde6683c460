#pragma once

#include <cstdint>
#include <string>

#include "platform/compat/Decimal.h"
#include "Resource/ResourceItemBase.h"

namespace quorvex {

// An allowance entry: the written decimal is converted into an amount by the allowance table.
class AllowanceResourceItem final : public ResourceItemBase {
public:
    int64_t Amount() const override { return 0; }
    void SetAmount(int64_t) override {}
    int64_t AmountBeforeRounding() const override { return 0; }
    void SetAmountBeforeRounding(int64_t) override {}
    std::string Key() const override { return ToString(GetResourceType()); }
    void SetKey(std::string) override {}

    // The base-ten number as written, never a floating-point approximation.
    platform::Decimal AllowanceAmount;
};

}  // namespace quorvex
