/*
 * Pins down how a selector chooses among its sources. Reads go to the most recently added source
 * that is available, while change notices are passed on from the most recently added source alone,
 * whether it is available or not. The fixture tests use stub sources that answer one record, and
 * the Contains test uses keyed tables, also read through a ConfigKindSource laid over the
 * selector.
 */
#include "DataSource/DataSourceSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

#include "DataSource/Remote/DataX/ConfigKindSource.h"
#include "support/FakeDataSource.h"

using namespace quorvex;

namespace quorvex::tests::DataSourceSelectorTest {

namespace {

// A source whose availability, value and length the test sets, and which raises its change.
using StubSource = fakes::OneRecord<int, std::string>;

// Members are initialised in the order they are declared, so builtIn must stand before the
// selector that takes it, and the selector before the subscription made on it.
struct SelectorFixture : ::testing::Test {
    std::shared_ptr<StubSource> builtIn = std::make_shared<StubSource>();
    std::shared_ptr<StubSource> adaptor = std::make_shared<StubSource>();
    DataSourceSelector<std::string, int> selector{builtIn};
    std::vector<IDataCollectionSource<std::string, int>*> notified;
    platform::Subscription subscription =
        selector.SubscribeOnDataChanged([this](IDataCollectionSource<std::string, int>& source) { notified.push_back(&source); });

    SelectorFixture() {
        builtIn->record = 1;
        builtIn->length = 3;
        adaptor->record = 2;
        adaptor->length = 7;
        // The second source starts unavailable, so adding it does not change what is read until a
        // test switches it on.
        adaptor->available = false;
    }
};

}  // namespace

TEST_F(SelectorFixture, ReadsComeFromTheFirstAvailableSourceOnEveryRead) {
    selector.AddDataSource(adaptor);
    EXPECT_EQ(selector.GetData("any"), 1);
    EXPECT_EQ(selector.GetDataCollectionLength(), 3);

    // No call tells the selector about the switch. It asks for availability at the read itself, so
    // the answer goes from 1 to 2 and back again.
    adaptor->available = true;
    EXPECT_EQ(selector.GetData("any"), 2);
    EXPECT_EQ(selector.GetDataCollectionLength(), 7);

    adaptor->available = false;
    EXPECT_EQ(selector.GetData("any"), 1);
}

// Contains answers whether GetData would answer the key: a source's own default asks GetData, the
// selector asks its first available source, and with none answers yes, as GetData then gives a
// default record; the config kind passes it to its selector.
TEST(DataSourceSelectorContains, AnswersWhetherGetDataWouldAnswer) {
    auto builtIn = std::make_shared<fakes::DataTable<std::string, int>>();
    builtIn->rows = {{"built", 1}};
    auto remote = std::make_shared<fakes::DataTable<std::string, int>>();
    remote->rows = {{"remote", 2}};
    auto selector = std::make_shared<DataSourceSelector<std::string, int>>(builtIn);
    selector->AddDataSource(remote);
    ConfigKindSource<std::string, int> kind(selector);
    // Turns a read into yes or no, so that Contains can be compared with what GetData really does
    // for the same key.
    const auto answers = [](IDataCollectionSource<std::string, int>& source, const std::string& key) {
        try {
            (void)source.GetData(key);
            return true;
        } catch (const platform::Exception&) {
            return false;
        }
    };
    struct Case {
        bool remoteAvailable;
        bool builtInAvailable;
        const char* key;
        bool contains;
    };
    // With both sources available, "built" is not found: the selector asks the remote table alone
    // and does not go on to the next source when a key is absent there. With neither available,
    // both keys count as contained.
    const Case cases[] = {
        {true, true, "remote", true},   {true, true, "built", false},   {false, true, "built", true},
        {false, true, "remote", false}, {false, false, "remote", true}, {false, false, "built", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.remoteAvailable ? " remote" : "") +
                     (c.builtInAvailable ? " built-in" : ""));
        remote->available = c.remoteAvailable;
        builtIn->available = c.builtInAvailable;
        EXPECT_EQ(selector->Contains(c.key), c.contains);
        EXPECT_EQ(kind.Contains(c.key), c.contains);
        EXPECT_EQ(answers(*selector, c.key), c.contains);
    }
    // Asked directly, a table looks only at its own rows, though it was last set unavailable.
    EXPECT_TRUE(remote->Contains("remote"));
    EXPECT_FALSE(remote->Contains("built"));
}

TEST_F(SelectorFixture, OnlyTheNewestSourceIsForwardedAndSubscribersReceiveTheSelector) {
    builtIn->RaiseChanged();
    EXPECT_EQ(notified.size(), 1u);

    selector.AddDataSource(adaptor);
    // Reads still come from builtIn here, as the adaptor is unavailable, yet its change is no
    // longer passed on and the count stays at 1.
    builtIn->RaiseChanged();
    EXPECT_EQ(notified.size(), 1u);

    adaptor->RaiseChanged();
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1], &selector);

    // The newest source is unavailable, so reads pass over it to the adaptor and give 2, but the
    // adaptor's change is no longer forwarded.
    auto newest = std::make_shared<StubSource>();
    newest->available = false;
    adaptor->available = true;
    selector.AddDataSource(newest);
    EXPECT_EQ(selector.GetData("any"), 2);
    adaptor->RaiseChanged();
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(SelectorFixture, WithoutAnAvailableSourceReadsGiveTheDefault) {
    builtIn->available = false;
    EXPECT_FALSE(selector.IsAvailable());
    EXPECT_EQ(selector.GetDataCollectionLength(), 0);
    EXPECT_EQ(selector.GetData("any"), 0);
    builtIn->available = true;
    EXPECT_TRUE(selector.IsAvailable());
}

}  // namespace quorvex::tests::DataSourceSelectorTest
