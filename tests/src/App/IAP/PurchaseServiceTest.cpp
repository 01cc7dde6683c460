/*
 * Exercises a purchase service that completes purchases as free ones, by sending it the same
 * request types a caller would. Fake localisation and dialog handlers go in through the
 * constructor, and several tests leave them out to pin what happens without them. Purchase results
 * are read straight after Invoke, because their tasks must already be complete on return. The
 * failure notice differs: its task follows the dialog's own task, so that test holds a completion
 * source and decides when the dialog ends.
 */
#include "App/IAP/PurchaseService.h"

#include <any>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace quorvex::tests::PurchaseServiceTest {

namespace {

using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;
using DialogHandler = fakes::Handler<ShowDialogRequest, ShowDialogResponse>;

// Answers one key with a real word and the rest with the placeholder, so a test that reads
// "Gratis" also proves which key the service asked for.
std::shared_ptr<LocalizationHandler> FreeText() {
    auto handler = std::make_shared<LocalizationHandler>();
    handler->answer = [](const LocalizedStringRequest& request) {
        return LocalizedStringResponse{request.key == "GENERIC.FREE" ? "Gratis" : "$_UNDEFINED_$"};
    };
    return handler;
}

// The analytics value is wrapped in std::string on purpose: std::any_cast needs the exact stored
// type, and a bare literal would be held as const char* and make the cast in the test throw.
IAPGetPurchaseTaskRequest Purchase(std::string sku) {
    IAPGetPurchaseTaskRequest request;
    request.product = ProductData(std::move(sku), "coins:100");
    request.purchaseContext = "store";
    request.analyticsData["placement"] = std::string("daily_shop");
    return request;
}

}  // namespace

// Buying the same product twice must give two different transaction ids, so an id cannot be
// derived from the SKU alone. The analytics data sent with the request has to come back in the
// result.
TEST(PurchaseService, GrantsEveryProductAtOnceWithItsOwnTransaction) {
    PurchaseService service(FreeText());
    GameLoggerCapture log;
    auto first = service.Invoke(Purchase("gold_pack")).PurchaseTask;
    auto second = service.Invoke(Purchase("gold_pack")).PurchaseTask;
    // ASSERT rather than EXPECT, so that GetResult is not reached with an unfinished task.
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

// A bad SKU is reported through a completed task with a Failed result, not by a missing result. No
// transaction id is given out, yet the single analytics entry from the request is still returned.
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
        // The match is exact: "Free" differs in case and "FREE " has a trailing space, and neither
        // is owned. "gold_pack" can be bought but is still not reported as owned.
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

    // With no localisation handler the price text is empty, not the undefined placeholder.
    PurchaseService unlocalised(nullptr);
    EXPECT_TRUE(unlocalised.Invoke(IAPLocalizedPriceRequest{"gold_pack"}).localizedPriceString.empty());
}

TEST(PurchaseService, InitializeReportsTheSizeOfTheSkuTable) {
    PurchaseService service(nullptr);
    GameLoggerCapture log;
    // Two default-constructed entries are enough, since the message depends on the count and not
    // on their content.
    std::vector<SKUData> skus(2);
    service.Initialize(skus, {});
    // Compares the whole list of information messages, so an extra one at that level fails the
    // test too.
    EXPECT_EQ(log.Messages(LogLevel::Information),
              std::vector<std::string>{"[PurchaseService] Initializing Purchase System with 2 skus..."});
}

TEST(PurchaseService, AFailedPurchaseNoticeLastsUntilTheDialogIsDismissed) {
    auto texts = std::make_shared<LocalizationHandler>();
    // Wrapping the key in angle brackets makes the shown text reveal which key was looked up for
    // the title, the body and the button.
    texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
    auto dialog = std::make_shared<DialogHandler>();
    platform::TaskCompletionSource<int32_t> pressed;
    // Hands out the task of the completion source above, so the dialog stays open until the test
    // sets a result. The lambda holds a reference to that source, which therefore has to outlive
    // the calls.
    dialog->answer = [&](const ShowDialogRequest&) { return ShowDialogResponse{pressed.GetTask(), {}}; };
    PurchaseService service(texts, dialog);
    platform::CancellationTokenSource cancel;
    GameLoggerCapture log;

    auto notice = service.Invoke(IAPShowFailedDialogRequest{PurchaseStatusCode::Failed, cancel.Token()}).dialogTask;
    ASSERT_EQ(dialog->requests.size(), 1u);
    const auto& shown = dialog->requests[0];
    EXPECT_EQ(shown.header, "<STORE.PURCHASE_FAILED.TITLE>");
    EXPECT_EQ(shown.text, "<STORE.PURCHASE_FAILED.TEXT>");
    EXPECT_EQ(shown.buttonText, "<GENERIC.OK>");
    EXPECT_FALSE(shown.showCloseButton);
    // Cancelled after the request was recorded: the recorded token sees it only if it is tied to
    // the caller's source.
    cancel.Cancel();
    EXPECT_TRUE(shown.cancellationToken.IsCancellationRequested()) << "the dialog is shown under the caller's token";
    EXPECT_TRUE(log.Contains("[PurchaseService] Purchase failed with status Failed"));

    // The fake dialog does not react to the token, so its task is still open after the cancel, and
    // the notice must wait for that task.
    EXPECT_FALSE(notice.IsCompleted()) << "the notice is still on screen";
    pressed.TrySetResult(0);
    EXPECT_TRUE(notice.IsCompleted());
}

// With nothing to show, the task must come back completed, or a caller awaiting the notice would
// hang.
TEST(PurchaseService, WithoutADialogTheFailureNoticeEndsAtOnce) {
    PurchaseService service(nullptr);
    EXPECT_TRUE(service.Invoke(IAPShowFailedDialogRequest{PurchaseStatusCode::Failed, {}}).dialogTask.IsCompleted());
}

}  // namespace quorvex::tests::PurchaseServiceTest
