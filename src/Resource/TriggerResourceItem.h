/*
 * Fixes the base item's type, amounts and visibility for triggers, leaving the name as their own
 * data.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Resource/ResourceItemBase.h"

namespace quorvex {

// A named trigger: no amount, never shown.
class TriggerResourceItem final : public ResourceItemBase {
public:
    // Ignores whatever SetResourceType stored in the base.
    ResourceType GetResourceType() const override { return ResourceType::Trigger; }
    bool IsAmountHidden() const override { return true; }
    void SetIsAmountHidden(bool) override {}
    bool IsHidden() const override { return true; }
    void SetIsHidden(bool) override {}
    int64_t Amount() const override { return 0; }
    // Writes are dropped: after SetAmount(5), Amount() is still 0.
    void SetAmount(int64_t) override {}
    int64_t AmountBeforeRounding() const override { return 0; }
    void SetAmountBeforeRounding(int64_t) override {}

    std::string TriggerName;
};

}  // namespace quorvex
