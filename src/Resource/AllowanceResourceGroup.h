#pragma once

#include <string>

#include "Resource/ResourceGroupBase.h"

namespace quorvex {

// An allowance: the name selects the row of the allowance table that converts its items.
class AllowanceResourceGroup final : public ResourceGroupBase {
public:
    std::string AllowanceName;
};

}  // namespace quorvex
