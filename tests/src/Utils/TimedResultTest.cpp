/*
 * Builds one timed result from a value and one from an exception, and checks that success, error
 * code, elapsed time and the stored exception agree.
 */
#include "Utils/TimedResult.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"

using namespace quorvex;
using platform::TimeSpan;

TEST(TimedResult, SuccessDependsOnTheErrorAloneNotOnTheValue) {
    const auto falseValue = TimedResult<bool>::FromValue(false, TimeSpan::Zero);
    EXPECT_TRUE(falseValue.IsSuccess());
    EXPECT_FALSE(falseValue.value);
    EXPECT_EQ(falseValue.errorCode, 0u);

    // The given code is kept, and 1500 milliseconds read back as 1.5 seconds; the exception can be
    // rethrown with its original type.
    const auto failed = TimedResult<std::string>::FromException(
        platform::MakeExceptionPtr(platform::InvalidOperationException("offline")), TimeSpan::FromMilliseconds(1500),
        TimedResultErrorCodes::ERROR_CODE_TIMEOUT);
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.value, "");
    EXPECT_EQ(failed.errorCode, 408u);
    EXPECT_FLOAT_EQ(failed.ElapsedSeconds(), 1.5f);
    EXPECT_THROW(std::rethrow_exception(failed.exception), platform::InvalidOperationException);
}
