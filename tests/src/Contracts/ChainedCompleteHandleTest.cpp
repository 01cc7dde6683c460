/*
 * Checks that a chain completes its handles in the order they were added, drops each one that
 * succeeds and keeps a failing one for the next attempt. The handles made by Recorder append a
 * letter to a string owned by the test, so that string shows both the order and the number of
 * completions.
 */
#include "Contracts/ChainedCompleteHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Exceptions.h"

#include "support/CountingHandle.h"

using namespace quorvex;

namespace quorvex::tests::ChainedCompleteHandleTest {

namespace {

// A handle that writes its name into the log on each completion and, if it fails, throws then.
std::shared_ptr<fakes::CountingHandle> Recorder(std::string& log, char name, bool fails = false) {
    auto handle = std::make_shared<fakes::CountingHandle>();
    // The log is captured by reference and has to outlive the handle, which is why the tests
    // declare it before the chain.
    handle->onComplete = [&log, name] { log += name; };
    handle->throws = fails;
    return handle;
}

}  // namespace

TEST(ChainedCompleteHandle, CompletesEveryHandleInOrderOnceAndLaterOnesOnTheNextCompletion) {
    std::string log;
    auto h1 = Recorder(log, '1');
    auto h2 = Recorder(log, '2');
    ChainedCompleteHandle chain;
    // Completing an empty chain is allowed and does nothing.
    chain.Complete();
    EXPECT_EQ(log, "");
    chain.AddCompleteHandle(h1);
    chain.AddCompleteHandle(h2);
    // The same handle may be added twice and is then completed twice, giving "121".
    chain.AddCompleteHandle(h1);
    chain.Complete();
    EXPECT_EQ(log, "121");
    chain.Complete();
    EXPECT_EQ(log, "121") << "a second completion completes nothing again";
    chain.AddCompleteHandle(Recorder(log, '3'));
    chain.Complete();
    EXPECT_EQ(log, "1213");
}

TEST(ChainedCompleteHandle, AFailingHandleStopsTheChainAndPassesOn) {
    std::string log;
    ChainedCompleteHandle chain;
    chain.AddCompleteHandle(Recorder(log, 'a'));
    chain.AddCompleteHandle(Recorder(log, 'x', true));
    chain.AddCompleteHandle(Recorder(log, 'b'));
    EXPECT_THROW(chain.Complete(), std::runtime_error);
    EXPECT_EQ(log, "ax");
    // The failing handle is still first in line, so the second attempt writes only another x and
    // never reaches b.
    EXPECT_THROW(chain.Complete(), std::runtime_error);
    EXPECT_EQ(log, "axx") << "the handles before the failing one are not completed again";
}

TEST(ChainedCompleteHandle, NestedChainsCompleteDepthFirst) {
    std::string log;
    auto inner = std::make_shared<ChainedCompleteHandle>();
    inner->AddCompleteHandle(Recorder(log, 'i'));
    ChainedCompleteHandle outer;
    outer.AddCompleteHandle(Recorder(log, 'o'));
    // A chain is itself a handle, so the inner one runs as a whole between o and p.
    outer.AddCompleteHandle(inner);
    outer.AddCompleteHandle(Recorder(log, 'p'));
    outer.Complete();
    EXPECT_EQ(log, "oip");
}

TEST(ChainedCompleteHandle, NullIsRefusedWhenAddedAndTheChainStillCompletes) {
    std::string log;
    ChainedCompleteHandle chain;
    chain.AddCompleteHandle(Recorder(log, 'a'));
    try {
        // The refusal comes on adding, not on completion, so the chain still holds just the first
        // handle.
        chain.AddCompleteHandle(nullptr);
        FAIL() << "null was accepted";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "completeHandle");
    }
    chain.Complete();
    EXPECT_EQ(log, "a");
}

}  // namespace quorvex::tests::ChainedCompleteHandleTest
