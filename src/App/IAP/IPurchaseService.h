#pragma once

#include <memory>
#include <span>

#include "platform/tasks/CancellationToken.h"

#include "Data/Purchases/SKUData.h"

namespace quorvex {

// The product service behind the store and offer requests.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual void Initialize(std::span<const SKUData> skus, platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
