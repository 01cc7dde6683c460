#include "DataSource/DataSourceSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

#include "support/FakeDataSource.h"

using namespace quorvex;

namespace quorvex::tests::DataSourceSelectorTest {

namespace {

// A source whose availability, value and length the test sets, and which raises its change.
using StubSource = fakes::OneRecord<int, std::string>;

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
        adaptor->available = false;
    }
};

}  // namespace

TEST_F(SelectorFixture, ReadsComeFromTheFirstAvailableSourceOnEveryRead) {
    selector.AddDataSource(adaptor);
    EXPECT_EQ(selector.GetData("any"), 1);
    EXPECT_EQ(selector.GetDataCollectionLength(), 3);

    adaptor->available = true;
    EXPECT_EQ(selector.GetData("any"), 2);
    EXPECT_EQ(selector.GetDataCollectionLength(), 7);

    adaptor->available = false;
    EXPECT_EQ(selector.GetData("any"), 1);
}

TEST_F(SelectorFixture, OnlyTheNewestSourceIsForwardedAndSubscribersReceiveTheSelector) {
    builtIn->RaiseChanged();
    EXPECT_EQ(notified.size(), 1u);

    selector.AddDataSource(adaptor);
    builtIn->RaiseChanged();
    EXPECT_EQ(notified.size(), 1u);

    adaptor->RaiseChanged();
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1], &selector);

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
