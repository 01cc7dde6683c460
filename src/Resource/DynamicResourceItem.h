#pragma once

#include <string>

#include "Resource/ResourceItemBase.h"

namespace quorvex {

// An amount whose meaning is given by its key; its conversion travels with it.
class DynamicResourceItem final : public ResourceItemBase {
public:
    ResourceType GetResourceType() const override { return ResourceType::Dynamic; }
    bool IsAmountHidden() const override { return _isAmountHidden; }
    void SetIsAmountHidden(bool isAmountHidden) override { _isAmountHidden = isAmountHidden; }
    bool IsHidden() const override { return _isHidden; }
    void SetIsHidden(bool isHidden) override { _isHidden = isHidden; }

    // Shown in place of a formatted amount.
    std::string CustomText;

private:
    bool _isAmountHidden = false;
    bool _isHidden = false;
};

}  // namespace quorvex
