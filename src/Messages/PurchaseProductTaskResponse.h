#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "src/Data/PurchaseServicePurchaseResult.h"

namespace quorvex {

struct PurchaseProductTaskResponse {
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseTask;
};

}  // namespace quorvex
