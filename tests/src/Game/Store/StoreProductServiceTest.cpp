/*
 * Checks that the store's product service passes prices and purchases on to a purchase service and
 * announces a product only after a successful purchase. Two kinds of purchase service stand behind
 * it: a PurchaseService given only a text handler, which completes the free product at once, and a
 * paid one whose purchases stay open until the test completes them. The announcements go to a
 * recording publisher held by the fixture, where the tests read them back.
 */
#include "Game/Store/StoreProductService.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/IAP/PurchaseService.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace quorvex::tests::StoreProductServiceTest {

namespace {

using ProductPriceTexts = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;
using ProductPurchaseOutcome = std::shared_ptr<PurchaseServicePurchaseResult>;

// A product service with a paid catalogue: prices are its own and purchases wait for the store.
struct PaidStore final : IPurchaseServiceRequests {
    std::vector<IAPGetPurchaseTaskRequest> purchases;
    // One completion serves all purchases of an instance and can be completed once, so a test
    // needs a new PaidStore for each outcome.
    platform::TaskCompletionSource<ProductPurchaseOutcome> completion;

    IAPHasItemResponse Invoke(const IAPHasItemRequest&) override { return {}; }
    // The price text is built from the requested sku, so an expectation on it also proves which
    // sku was asked for.
    IAPLocalizedPriceResponse Invoke(const IAPLocalizedPriceRequest& request) override {
        return {platform::Decimal::Parse("4.99"), "EUR", request.sku + " 4,99 €"};
    }
    IAPGetPurchaseTaskResponse Invoke(const IAPGetPurchaseTaskRequest& request) override {
        purchases.push_back(request);
        return {completion.GetTask()};
    }
    IAPConsumeResponse Invoke(const IAPConsumeRequest&) override { return {}; }
};

std::shared_ptr<PurchaseService> FreeProductService() {
    auto texts = std::make_shared<ProductPriceTexts>();
    // A key other than GENERIC.FREE yields a marker, so a lookup under a wrong key shows up in the
    // price text.
    texts->answer = [](const LocalizedStringRequest& request) {
        return LocalizedStringResponse{request.key == "GENERIC.FREE" ? "Gratis" : "$_UNDEFINED_$"};
    };
    return std::make_shared<PurchaseService>(texts);
}

// Content, context, token and analytics all carry recognisable values, so that the tests can
// follow them to the purchase service or into the result.
PurchaseProductTaskRequest ProductPurchase(std::string sku, platform::CancellationToken token = {}) {
    PurchaseProductTaskRequest request;
    request.product = ProductData(std::move(sku), "gems:50");
    request.purchaseContext = "sellx offer";
    request.cancellationToken = token;
    request.analyticsData["placement"] = std::string("hub");
    return request;
}

struct StoreProducts : ::testing::Test {
    std::shared_ptr<fakes::Publisher<ProductPurchasedMessage>> purchased = std::make_shared<fakes::Publisher<ProductPurchasedMessage>>();

    std::vector<std::string> Announced() const {
        std::vector<std::string> skus;
        for (const auto& message : purchased->published) skus.push_back(message.sku);
        return skus;
    }
};

}  // namespace

TEST_F(StoreProducts, PricesAreTheProductServicesDisplayPrices) {
    StoreProductService free(FreeProductService(), purchased);
    auto gift = free.Invoke(StorePriceRequest{"FREE"});
    EXPECT_EQ(gift.localizedPriceString, "Gratis");
    EXPECT_EQ(gift.localAmount, platform::Decimal());
    EXPECT_TRUE(gift.currencyCode.empty());

    StoreProductService paid(std::make_shared<PaidStore>(), purchased);
    auto pack = paid.Invoke(StorePriceRequest{"gems_medium"});
    EXPECT_EQ(pack.localizedPriceString, "gems_medium 4,99 €");
    EXPECT_EQ(pack.localAmount, platform::Decimal::Parse("4.99"));
    EXPECT_EQ(pack.currencyCode, "EUR");
}

TEST_F(StoreProducts, AFreeProductIsBoughtAtOnceWithAFreshTransactionEachTime) {
    StoreProductService service(FreeProductService(), purchased);
    std::vector<std::string> transactions;
    // The second round shows that the free product can be bought again and that its transaction id
    // is not reused.
    for (int i = 0; i < 2; ++i) {
        auto task = service.Invoke(ProductPurchase("FREE")).PurchaseTask;
        ASSERT_TRUE(task.IsCompleted());
        ProductPurchaseOutcome result = task.GetResult();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->StatusCode(), PurchaseStatusCode::Success);
        EXPECT_EQ(result->TransactionId().size(), 36u);
        EXPECT_EQ(std::any_cast<std::string>(result->AnalyticsData.at("placement")), "hub");
        transactions.push_back(result->TransactionId());
    }
    EXPECT_NE(transactions[0], transactions[1]);
    EXPECT_EQ(Announced(), (std::vector<std::string>{"FREE", "FREE"}));
}

TEST_F(StoreProducts, APaidProductEndsWhenTheStoreCompletesIt) {
    struct Case {
        PurchaseStatusCode status;
        std::vector<std::string> announced;
    } cases[] = {{PurchaseStatusCode::Success, {"gems_large"}}, {PurchaseStatusCode::Failed, {}}};
    for (const auto& c : cases) {
        // The publisher belongs to the fixture and still holds the messages of the row before.
        purchased->published.clear();
        auto store = std::make_shared<PaidStore>();
        StoreProductService service(store, purchased);
        platform::CancellationTokenSource cancel;

        auto task = service.Invoke(ProductPurchase("gems_large", cancel.Token())).PurchaseTask;
        ASSERT_EQ(store->purchases.size(), 1u);
        const auto& sent = store->purchases[0];
        EXPECT_EQ(sent.product.sku, "gems_large");
        EXPECT_EQ(sent.product.serializedContent, "gems:50");
        EXPECT_EQ(sent.purchaseContext, "sellx offer");
        EXPECT_EQ(std::any_cast<std::string>(sent.analyticsData.at("placement")), "hub");
        // Cancelling reaches the store through the token it was given, but does not end the
        // purchase: the task stays open until the store answers, and a success reported after the
        // cancellation is still announced.
        cancel.Cancel();
        EXPECT_TRUE(sent.cancellationToken.IsCancellationRequested());
        EXPECT_FALSE(task.IsCompleted()) << "the store has not answered yet";
        EXPECT_TRUE(Announced().empty());

        auto answer = std::make_shared<PurchaseServicePurchaseResult>("order-1", c.status, "", PurchaseStep::Finished, AnyMap{});
        store->completion.TrySetResult(answer);
        // No runtime is stepped here, so the completion must run through to the task before
        // TrySetResult returns.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.GetResult(), answer);
        EXPECT_EQ(Announced(), c.announced) << ToString(c.status);
    }
}

}  // namespace quorvex::tests::StoreProductServiceTest
