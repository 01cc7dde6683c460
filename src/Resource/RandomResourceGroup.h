#pragma once

#include <cstdint>
#include <string>

#include "Resource/ResourceGroupBase.h"

namespace quorvex {

// A random group: its entries, the group's total range and the name of the weight table.
class RandomResourceGroup final : public ResourceGroupBase {
public:
    int64_t MinRange = 0;
    int64_t MaxRange = 0;
    std::string Weight;
};

}  // namespace quorvex
