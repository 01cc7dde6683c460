/*
 * Hands back a task that yields a purchase result under shared ownership.
 */
#pragma once

#include <memory>

#include "Data/Purchases/PurchaseServicePurchaseResult.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct IAPGetPurchaseTaskResponse {
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseTask;
};

}  // namespace quorvex
