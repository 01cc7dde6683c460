/*
 * Gives purchase status codes their names through a constexpr table.
 */
#include "Data/Purchases/PurchaseStatusCode.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kPurchaseStatusCodeNames = platform::MakeEnumNames<PurchaseStatusCode>({
    {PurchaseStatusCode::Success, "Success"}, {PurchaseStatusCode::Failed, "Failed"}
});

// 0 gives "Success" and 7 gives "Failed"; a number between them has no entry, so 3 gives "3".
std::string ToString(PurchaseStatusCode code) { return kPurchaseStatusCodeNames.NameOrNumber(code); }

}  // namespace quorvex
