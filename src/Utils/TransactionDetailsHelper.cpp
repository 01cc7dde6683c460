/*
 * Builds wallet change records in which the sign tells the direction: spending is stored as
 * negative and gains as positive. The public methods all go through one helper that fills the
 * common fields and the time, then add what is particular to them.
 */
#include "Utils/TransactionDetailsHelper.h"

#include "platform/compat/DateTime.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

namespace {

TransactionDetails Stamped(int64_t amount, int64_t amountBeforeRounding, std::string source) {
    TransactionDetails details;
    details.amount = amount;
    details.amountBeforeRounding = amountBeforeRounding;
    details.transactionTime = DateTimeExtension::AsMillisecondsFromEpoch(platform::DateTime::Now());
    details.transactionSource = std::move(source);
    return details;
}

}  // namespace

TransactionDetails TransactionDetailsHelper::Spend(int64_t amount, int64_t amountBeforeRounding, std::string source) {
    // Callers pass a positive cost: 100 is stored as -100, while -100 would be recorded as a gain.
    return Stamped(-amount, -amountBeforeRounding, std::move(source));
}

TransactionDetails TransactionDetailsHelper::SpendWithDiscount(int64_t amount, int64_t amountBeforeRounding,
                                                               float discountPercent, std::string source) {
    TransactionDetails details = Stamped(-amount, -amountBeforeRounding, std::move(source));
    // The percentage is only recorded; the amounts are stored as given, apart from the sign.
    details.discountPercent = discountPercent;
    return details;
}

TransactionDetails TransactionDetailsHelper::Gain(int64_t amount, int64_t amountBeforeRounding, std::string source,
                                                  AnyMap extraData) {
    TransactionDetails details = Stamped(amount, amountBeforeRounding, std::move(source));
    details.extraData = std::move(extraData);
    return details;
}

}  // namespace quorvex
