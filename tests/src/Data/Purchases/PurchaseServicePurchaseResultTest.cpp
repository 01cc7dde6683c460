/*
 * Fixes the exact text a purchase result prints, including what stands there when the order id was
 * never set, when it is set afterwards, and when the status code has no name.
 */
#include "Data/Purchases/PurchaseServicePurchaseResult.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(PurchaseServicePurchaseResult, TextFormNamesEveryPart) {
    PurchaseServicePurchaseResult granted("t-1", PurchaseStatusCode::Success, "granted", PurchaseStep::Finished, {});
    EXPECT_EQ(granted.ToString(), "TransactionId: t-1, StatusCode: Success, Message: granted, ExternalOrderId: ");

    PurchaseServicePurchaseResult failed("t-2", PurchaseStatusCode::Failed, "no product", PurchaseStep::Prepare, {});
    failed.ExternalOrderId = "order-9";
    EXPECT_EQ(failed.ToString(), "TransactionId: t-2, StatusCode: Failed, Message: no product, ExternalOrderId: order-9");

    // A status without a name prints as its bare number, 3.
    PurchaseServicePurchaseResult other("t-3", static_cast<PurchaseStatusCode>(3), "", PurchaseStep::Prepare, {});
    EXPECT_EQ(other.ToString(), "TransactionId: t-3, StatusCode: 3, Message: , ExternalOrderId: ");
}
