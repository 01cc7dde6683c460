#pragma once

#include <cstdint>
#include <memory>

#include "Resource/ResourceItemBase.h"

namespace quorvex {

// One entry of a random group, drawn by its weight number.
class RandomGroupResourceItem final : public ResourceItemBase {
public:
    int32_t RandomWeightNumber = 0;
    std::shared_ptr<IResourceItem> Conversion;
};

}  // namespace quorvex
