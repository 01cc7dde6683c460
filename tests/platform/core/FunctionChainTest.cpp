/*
 * Checks a list of callables that is invoked like one function: they run in the order added, and
 * the last result is the answer. Add returns an id that Remove takes, and copies of a chain can be
 * changed independently.
 */
#include "platform/core/FunctionChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(FunctionChain, RunsAllInOrderAndAnswersTheLast) {
    std::vector<std::string> calls;
    FunctionChain<int(int)> chain;
    EXPECT_EQ(chain(5), 0);  // empty: the default value
    chain.Add([&](int v) { calls.push_back("a" + std::to_string(v)); return v + 1; });
    chain.Add([&](int v) { calls.push_back("b" + std::to_string(v)); return v * 10; });
    EXPECT_EQ(chain(3), 30);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
}

TEST(FunctionChain, RemoveTakesOutExactlyTheOneAdded) {
    std::vector<std::string> calls;
    FunctionChain<void()> chain;
    auto same = [&] { calls.push_back("same"); };
    auto first = chain.Add(same);
    chain.Add([&] { calls.push_back("other"); });
    chain.Add(same);
    // The same callable was added twice, so removal must go by id: only the first entry goes, and
    // "other" now runs before "same".
    EXPECT_TRUE(chain.Remove(first));
    EXPECT_FALSE(chain.Remove(first));
    EXPECT_FALSE(chain.Remove(0));
    // Id 0 stands for nothing added, which is why Remove(0) above finds nothing.
    EXPECT_EQ(chain.Add(nullptr), 0u);
    chain();
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "same"}));
}

TEST(FunctionChain, CopiesAreValuesAndIdsWorkOnLaterCopies) {
    FunctionChain<int()> stored;
    auto id = stored.Add([] { return 1; });
    FunctionChain<int()> copy = stored;
    copy.Add([] { return 2; });
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(copy(), 2);
    EXPECT_TRUE(copy.Remove(id));
    EXPECT_EQ(copy.Count(), 1u);
    EXPECT_EQ(stored.Count(), 1u);
}

TEST(FunctionChain, ACallRunsOverTheFunctionsPresentWhenItBegan) {
    FunctionChain<int()> chain;
    FunctionChain<int()>::Id self = 0;
    self = chain.Add([&] {
        chain.Remove(self);
        chain.Add([] { return 99; });
        return 1;
    });
    chain.Add([] { return 2; });
    // Both original functions run, giving 2. Afterwards the chain holds the second function and
    // the new one, so the next call gives 99.
    EXPECT_EQ(chain(), 2);
    EXPECT_EQ(chain(), 99);
}
