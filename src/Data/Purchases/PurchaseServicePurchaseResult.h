/*
 * Keeps the outcome of a grant in two parts: the id, status, message and step are fixed by the
 * constructor and readable only through accessors, while the external order id and analytics data
 * stay open to change.
 */
#pragma once

#include <string>

#include "Data/AnyMap.h"
#include "Data/Purchases/PurchaseStatusCode.h"
#include "Data/Purchases/PurchaseStep.h"

namespace quorvex {

// The outcome of one product grant.
class PurchaseServicePurchaseResult {
public:
    PurchaseServicePurchaseResult(std::string transactionId, PurchaseStatusCode statusCode, std::string message,
                                  PurchaseStep step, AnyMap analyticsData);

    // Returns a reference into this object, so it must not outlive the result; the same holds for
    // Message().
    const std::string& TransactionId() const { return _transactionId; }
    PurchaseStatusCode StatusCode() const { return _statusCode; }
    const std::string& Message() const { return _message; }
    PurchaseStep Step() const { return _step; }

    // "TransactionId: {id}, StatusCode: {code}, Message: {message}, ExternalOrderId: {order id}"
    std::string ToString() const;

    // Not a constructor argument: it is empty until assigned, and ToString then prints nothing
    // after its label.
    std::string ExternalOrderId;
    AnyMap AnalyticsData;

private:
    std::string _transactionId;
    PurchaseStatusCode _statusCode;
    std::string _message;
    PurchaseStep _step;
};

}  // namespace quorvex
