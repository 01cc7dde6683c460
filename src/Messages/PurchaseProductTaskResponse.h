/*
 * Hands back the purchase as a task, so the response itself can arrive before the purchase has
 * finished.
 */
#pragma once

#include <memory>

#include "Data/PurchaseServicePurchaseResult.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct PurchaseProductTaskResponse {
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseTask;
};

}  // namespace quorvex
