#include "DataSource/DataSourceSelector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"

using namespace quorvex;

namespace quorvex::tests::DataSourceSelectorTest {

namespace {

// A source whose availability, value and length the test sets, and which raises its change.
struct StubSource final : IDataCollectionSource<std::string, int> {
    bool available = true;
    int value = 0;
    int32_t length = 1;
    platform::Event<IDataCollectionSource<std::string, int>&> changed;

    platform::Subscription SubscribeOnDataChanged(DataChangedHandler handler) override { return changed.Subscribe(std::move(handler)); }
    int GetData(const std::string&) override { return value; }
    int32_t GetDataCollectionLength() override { return length; }
    bool IsAvailable() override { return available; }
    void RaiseChange() { changed.Invoke(*this); }
};

struct SelectorFixture : ::testing::Test {
    std::shared_ptr<StubSource> builtIn = std::make_shared<StubSource>();
    std::shared_ptr<StubSource> adaptor = std::make_shared<StubSource>();
    DataSourceSelector<std::string, int> selector{builtIn};
    std::vector<IDataCollectionSource<std::string, int>*> notified;
    platform::Subscription subscription =
        selector.SubscribeOnDataChanged([this](IDataCollectionSource<std::string, int>& source) { notified.push_back(&source); });

    SelectorFixture() {
        builtIn->value = 1;
        builtIn->length = 3;
        adaptor->value = 2;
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
    builtIn->RaiseChange();
    EXPECT_EQ(notified.size(), 1u);

    selector.AddDataSource(adaptor);
    builtIn->RaiseChange();
    EXPECT_EQ(notified.size(), 1u);

    adaptor->RaiseChange();
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1], &selector);

    auto newest = std::make_shared<StubSource>();
    newest->available = false;
    adaptor->available = true;
    selector.AddDataSource(newest);
    EXPECT_EQ(selector.GetData("any"), 2);
    adaptor->RaiseChange();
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
