/*
 * Checks two small holders: a result that carries either a value or an exception, and a resource
 * reference whose state says whether waiting for it still makes sense.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "Utils/AsyncResourceReference.h"
#include "Utils/Result.h"

using namespace quorvex;

TEST(Result, SuccessNeedsAValueAndNoFailure) {
    const auto failure = platform::MakeExceptionPtr(platform::IOException("gone"));
    EXPECT_TRUE(Result<std::shared_ptr<int>>::FromValue(std::make_shared<int>(3)).IsSuccess());
    // A null pointer counts as no value even without an exception, whereas 0 and an empty string
    // below are proper values.
    EXPECT_FALSE(Result<std::shared_ptr<int>>::FromValue(nullptr).IsSuccess());
    EXPECT_FALSE(Result<std::shared_ptr<int>>::FromException(failure).IsSuccess());
    EXPECT_TRUE(Result<int>::FromValue(0).IsSuccess());
    EXPECT_TRUE(Result<std::string>::FromValue("").IsSuccess());

    const auto failed = Result<int>::FromException(failure);
    EXPECT_FALSE(failed.IsSuccess());
    // A failed result still has a readable value, the type's default, so callers need to ask
    // IsSuccess first.
    EXPECT_EQ(failed.value, 0);
    EXPECT_EQ(failed.exception, failure);
}

TEST(AsyncResourceReference, EveryStateIsEitherWaitingOrSettled) {
    AsyncResourceReference<int> reference;
    EXPECT_EQ(reference.state, AsyncResourceReferenceState::Pending);
    EXPECT_EQ(reference.referenceCount, 0);
    // Indexed by the state's number: 0, 1 and 4 are still waiting, 2, 3, 5 and 6 are settled.
    const bool waiting[] = {true, true, false, false, true, false, false};
    for (int state = 0; state <= 6; ++state) {
        SCOPED_TRACE(state);
        reference.state = static_cast<AsyncResourceReferenceState>(state);
        EXPECT_EQ(reference.IsAwaitable(), waiting[state]);
        EXPECT_NE(reference.IsAwaitable(), reference.IsComplete());
    }
}
