#include "App/IAP/PurchaseService.h"

#include <any>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace {

using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

std::shared_ptr<LocalizationHandler> FreeText() {
    auto handler = std::make_shared<LocalizationHandler>();
    handler->answer = [](const LocalizedStringRequest& request) {
        return LocalizedStringResponse{request.key == "GENERIC.FREE" ? "Gratis" : "$_UNDEFINED_$"};
    };
    return handler;
}

IAPGetPurchaseTaskRequest Purchase(std::string sku) {
    IAPGetPurchaseTaskRequest request;
    request.product = ProductData(std::move(sku), "coins:100");
    request.purchaseContext = "store";
    request.analyticsData["placement"] = std::string("daily_shop");
    return request;
}

}  // namespace

TEST(PurchaseService, GrantsEveryProductAtOnceWithItsOwnTransaction) {
    PurchaseService service(FreeText());
    GameLoggerCapture log;
    auto first = service.Invoke(Purchase("gold_pack")).PurchaseTask;
    auto second = service.Invoke(Purchase("gold_pack")).PurchaseTask;
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    auto result = first.GetResult();
    EXPECT_EQ(result->StatusCode(), PurchaseStatusCode::Success);
    EXPECT_EQ(result->Step(), PurchaseStep::Finished);
    EXPECT_EQ(result->Message(), "Free Purchase");
    EXPECT_EQ(result->TransactionId().size(), 36u);
    EXPECT_TRUE(result->ExternalOrderId.empty());
    EXPECT_EQ(std::any_cast<std::string>(result->AnalyticsData.at("placement")), "daily_shop");
    EXPECT_NE(result->TransactionId(), second.GetResult()->TransactionId());
    EXPECT_TRUE(log.Contains("[FreePurchaseController] : Executing free purchase."));
}

TEST(PurchaseService, AnEmptySkuFailsInPreparation) {
    PurchaseService service(FreeText());
    auto task = service.Invoke(Purchase("")).PurchaseTask;
    ASSERT_TRUE(task.IsCompleted());
    auto result = task.GetResult();
    EXPECT_EQ(result->StatusCode(), PurchaseStatusCode::Failed);
    EXPECT_EQ(result->Step(), PurchaseStep::Prepare);
    EXPECT_EQ(result->Message(), "SKU cannot be null or empty");
    EXPECT_TRUE(result->TransactionId().empty());
    EXPECT_EQ(result->AnalyticsData.size(), 1u);
}

TEST(PurchaseService, OnlyTheFreeProductCodesAreOwned) {
    PurchaseService service(nullptr);
    struct Case {
        const char* sku;
        bool owned;
    } cases[] = {{"FREE", true}, {"free_gift", true}, {"Free", false}, {"FREE ", false}, {"", false}, {"gold_pack", false}};
    for (const auto& c : cases) EXPECT_EQ(service.Invoke(IAPHasItemRequest{c.sku}).hasItem, c.owned) << c.sku;
}

TEST(PurchaseService, PriceIsTheLocalisedFreeText) {
    PurchaseService localised(FreeText());
    auto price = localised.Invoke(IAPLocalizedPriceRequest{"gold_pack"});
    EXPECT_EQ(price.localizedPriceString, "Gratis");
    EXPECT_EQ(price.localAmount, platform::Decimal());
    EXPECT_TRUE(price.currencyCode.empty());

    PurchaseService unlocalised(nullptr);
    EXPECT_TRUE(unlocalised.Invoke(IAPLocalizedPriceRequest{"gold_pack"}).localizedPriceString.empty());
}

TEST(PurchaseService, InitializeReportsTheSizeOfTheSkuTable) {
    PurchaseService service(nullptr);
    GameLoggerCapture log;
    std::vector<SKUData> skus(2);
    service.Initialize(nullptr, nullptr, nullptr, nullptr, skus, {});
    EXPECT_EQ(log.Messages(LogLevel::Information),
              std::vector<std::string>{"[PurchaseService] Initializing Purchase System with 2 skus..."});
}
