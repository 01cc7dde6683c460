/*
 * Builds the result of a product grant and formats it as one line of text. The strings and the
 * analytics map are taken by value and moved into the members, so a caller that passes temporaries
 * avoids copies.
 */
#include "Data/Purchases/PurchaseServicePurchaseResult.h"

#include <utility>

namespace quorvex {

// The initialisers follow the declaration order of the members, in which AnalyticsData comes
// first. ExternalOrderId is not listed and starts empty.
PurchaseServicePurchaseResult::PurchaseServicePurchaseResult(std::string transactionId, PurchaseStatusCode statusCode,
                                                             std::string message, PurchaseStep step,
                                                             AnyMap analyticsData)
    : AnalyticsData(std::move(analyticsData)),
      _transactionId(std::move(transactionId)),
      _statusCode(statusCode),
      _message(std::move(message)),
      _step(step) {}

// The quorvex:: prefix is needed because this member function hides the free ToString for status
// codes. The step and the analytics data are left out of the text.
std::string PurchaseServicePurchaseResult::ToString() const {
    return "TransactionId: " + _transactionId + ", " + "StatusCode: " + quorvex::ToString(_statusCode) + ", " +
           "Message: " + _message + ", ExternalOrderId: " + ExternalOrderId;
}

}  // namespace quorvex
