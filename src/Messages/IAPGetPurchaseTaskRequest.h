#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"
#include "src/Data/AnyMap.h"
#include "src/Data/ProductData.h"

namespace quorvex {

struct IAPGetPurchaseTaskRequest {
    ProductData product;
    std::string purchaseContext;
    platform::CancellationToken cancellationToken;
    AnyMap analyticsData;
};

}  // namespace quorvex
