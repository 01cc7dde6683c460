/*
 * Checks that the exception types keep their identity and texts while they travel as
 * std::exception_ptr. GetTypeName reads the name from the pointer, ToException turns the pointer
 * into an exception object, and Throw raises that object again with its dynamic type. The other
 * tests fix the default messages, the inner exception links and which errors count as
 * cancellation.
 */
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace platform;

TEST(Exceptions, TypeNamesSurviveRethrowAndClone) {
    struct Case {
        std::exception_ptr error;
        const char* name;
    };
    // Errors from the standard library get a name too: bad_alloc is reported as
    // OutOfMemoryException, and runtime_error, which has no counterpart here, as plain Exception.
    const Case cases[] = {
        {std::make_exception_ptr(InvalidOperationException("x")), "InvalidOperationException"},
        {std::make_exception_ptr(TaskCanceledException()), "TaskCanceledException"},
        {std::make_exception_ptr(ArgumentNullException("p")), "ArgumentNullException"},
        {std::make_exception_ptr(FileNotFoundException("gone", "a.txt")), "FileNotFoundException"},
        {std::make_exception_ptr(ObjectDisposedException("Scope")), "ObjectDisposedException"},
        {std::make_exception_ptr(AssetCachingException()), "AssetCachingException"},
        {std::make_exception_ptr(std::bad_alloc()), "OutOfMemoryException"},
        {std::make_exception_ptr(std::runtime_error("boom")), "Exception"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetTypeName(c.error), c.name);
        auto converted = ToException(c.error);
        EXPECT_STREQ(converted->TypeName(), c.name);
        // Throw() keeps the dynamic type, so a clone can be caught by its kind.
        EXPECT_EQ(GetTypeName([&] {
                      try {
                          converted->Throw();
                      } catch (...) {
                          return std::current_exception();
                      }
                      // Reached only if Throw returns without throwing; the null pointer then goes
                      // into the comparison in place of a caught error.
                      return std::exception_ptr{};
                  }()),
                  c.name);
    }
}

TEST(Exceptions, ArgumentMessagesAndDefaults) {
    EXPECT_EQ(ArgumentException("No root for type Foo").Message(), "No root for type Foo");
    EXPECT_EQ(ArgumentException("Bad value", "amount").Message(), "Bad value (Parameter 'amount')");
    // A single argument is the parameter name here, while for ArgumentException above it is the
    // message itself.
    EXPECT_EQ(ArgumentNullException("key").Message(), "Value cannot be null. (Parameter 'key')");
    EXPECT_EQ(ArgumentNullException().Message(), "Value cannot be null.");
    EXPECT_EQ(ArgumentOutOfRangeException().Message(), "Specified argument was out of the range of valid values.");
    EXPECT_EQ(ArgumentOutOfRangeException("index").Message(),
              "Specified argument was out of the range of valid values. (Parameter 'index')");
    EXPECT_EQ(OperationCanceledException().Message(), "The operation was canceled.");
    EXPECT_EQ(InvalidOperationException("x").ToString(), "InvalidOperationException: x");
}

TEST(Exceptions, InnerChainAndCancellationKind) {
    auto inner = std::make_shared<KeyNotFoundException>("missing");
    InvalidOperationException outer("wrapped", inner);
    ASSERT_TRUE(outer.InnerException());
    // The inner exception keeps its own type name although it is read through the outer one.
    EXPECT_STREQ(outer.InnerException()->TypeName(), "KeyNotFoundException");
    // Cancellation is decided by type: a canceled task counts, a timeout does not.
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(TaskCanceledException())));
    EXPECT_FALSE(IsCancellation(std::make_exception_ptr(TimeoutException())));
}

TEST(Exceptions, AssetCachingIsAStorageFailureCarryingTheWriteFailure) {
    auto write = std::make_shared<IOException>("Disk Full: no space left on device");
    const std::exception_ptr error = std::make_exception_ptr(AssetCachingException("Caching Asset Failed", write));
    try {
        std::rethrow_exception(error);
    } catch (const IOException& e) {
        // Catching by reference to the base keeps the derived name, and ToString leaves out the
        // inner exception, which has to be read separately.
        EXPECT_EQ(e.ToString(), "AssetCachingException: Caching Asset Failed");
        ASSERT_TRUE(e.InnerException());
        EXPECT_EQ(e.InnerException()->ToString(), "IOException: Disk Full: no space left on device");
    }
    auto copy = ToException(error);
    EXPECT_NE(dynamic_cast<const AssetCachingException*>(copy.get()), nullptr);
    // This compares pointers: the converted exception shares the same inner object instead of
    // holding a copy of it.
    EXPECT_EQ(copy->InnerException(), write);
    EXPECT_EQ(AssetCachingException().Message(), "Caching Asset Failed");
}
