/*
 * Checks what a tap or the back key on an offer leads to: what is bought, granted, presented and
 * reported, and whether the popup closes. The fixture shows and activates the offer, and tests
 * pass one of its components, or the template itself, to the button system, which turns to the
 * purchase service for grants. The answer is then compared with the records of the fake store,
 * wallet, reward views and analytics. Some tests call the purchase service directly. Records add
 * up within a test, so later counts include earlier steps.
 */
#include "SellX/Popups/SellXPopupSystem.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Components/TextComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/SellX/Popups/PopupWorld.h"

namespace quorvex::tests::SellXPopupSystemTest {

namespace {

using popupworld::Child;
using popupworld::OfferBag;
using popupworld::Text;
using Result = ISellXPopupSystem::ClickResult;

constexpr const char* Offer = "sellx_offer_popup";

struct SellXPopupSystemTest : ::testing::Test {
    popupworld::World world;

    // Returns the template of this showing. Showing the offer again or closing it ends that
    // template, so tests fetch components anew after either. The bag is taken by value and can be
    // altered freely beforehand.
    DynamicTemplate* ShowOffer(TemplateDataBag bag = OfferBag()) {
        auto errors = world.Show(Offer, std::move(bag));
        EXPECT_TRUE(errors.empty());
        world.Run(world.popups->ActivatePopup(Offer, false, false, {}));
        return world.popups->GetTemplate(Offer);
    }
    // Hands the component straight to the button system, so the tap does not pass through
    // GetComponentClick. With closeOnPurchase false a successful grant leaves the popup open.
    Result Click(DynamicComponent* component, bool closeOnPurchase = true) {
        return world.Run(world.buttons->HandleComponentClick(component, nullptr, "AutoMainScreen", Offer, false, false, closeOnPurchase, nullptr,
                                                             nullptr, nullptr, nullptr, {}, {}, {}, {}));
    }
    // The back key has no component of its own; the button system receives the template and picks
    // the button to act on.
    Result Back(DynamicTemplate* dynamicTemplate) {
        return world.Run(world.buttons->HandleBackButtonClick(dynamicTemplate, nullptr, "AutoMainScreen", Offer, false, nullptr, nullptr,
                                                              nullptr, nullptr, {}, {}, {}, {}));
    }
    // Goes past the buttons to the purchase service. `animate` chooses whether the reward
    // presentation runs, and the frames are stepped until the grant ends or throws.
    ISellXPurchaseService::PurchaseResult Grant(bool animate, platform::CancellationToken token = {}) {
        return world.Run(world.purchases->ExecutePurchase("offer_pack_1", "coins:500+gems:20", "AutoMainScreen", Offer, false, false, "BuyButton",
                                                          "OFFER.CLAIM", true, false, animate, nullptr, nullptr, nullptr, nullptr, {}, {}, {},
                                                          {}, token));
    }
    // A missing entry is created as zero, so this reads 0 before any coins were granted.
    int64_t Coins() { return world.wallet->balance[{ResourceType::Coins, "Coins"}]; }
};

TEST_F(SellXPopupSystemTest, ATapOnATextIsReportedWithEmptyButtonKeysAndDoesNothing) {
    auto* title = Child<TextComponent>(ShowOffer(), "Title");
    auto result = Click(title);
    EXPECT_FALSE(result.close);
    EXPECT_FALSE(result.granted);
    EXPECT_EQ(result.reaction, nullptr);
    auto reported = world.Reported("popup event interaction");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(Text(reported[0].properties, "button key"), "");
    EXPECT_EQ(Text(reported[0].properties, "button associated key"), "");
    EXPECT_EQ(Text(reported[0].properties, "placement"), "AutoMainScreen");
    EXPECT_FALSE(reported[0].immediate);
    EXPECT_TRUE(world.store->requests.empty());
}

TEST_F(SellXPopupSystemTest, ACloseButtonWithResourcesGrantsThemAsAFreeClaim) {
    auto bag = OfferBag();
    // The close button has no SKU in the bag, only a resource. The claim therefore goes to the
    // store under "FREE" and not under a product of the offer.
    bag["CloseButton.Resource"] = "coins:100";
    auto* close = Child<ButtonComponent>(ShowOffer(bag), "CloseButton");
    auto result = Click(close);
    EXPECT_TRUE(result.close);
    EXPECT_TRUE(result.granted);
    ASSERT_EQ(world.store->requests.size(), 1u);
    EXPECT_EQ(world.store->requests[0].product.sku, "FREE");
    ASSERT_EQ(world.wallet->requests.size(), 1u);
    EXPECT_EQ(world.wallet->requests[0].source, "free purchase");
    EXPECT_TRUE(world.wallet->requests[0].deferred);
    // The request was deferred, so the 100 coins are in the balance only because the purchase
    // service completed the handle.
    EXPECT_EQ(Coins(), 100);
    ASSERT_EQ(world.rewards->presented.size(), 1u);
    EXPECT_EQ(world.rewards->presented[0]->titleText, "<SELLX_GENERAL_PURCHASE>");
    EXPECT_EQ(world.Played("ui_button_tap"), 1);
    EXPECT_NE(world.popups->GetTemplate(Offer), nullptr) << "the close itself is the caller's";
}

TEST_F(SellXPopupSystemTest, TheBackKeyClaimsAFreeGiftWhenTheCloseButtonCannotBeUsed) {
    auto bag = OfferBag();
    bag["BuyButton.SKU"] = "free_gift";
    auto* offer = ShowOffer(bag);
    // The close button stays in place and active but cannot be pressed. The back key then turns to
    // the buy button, whose SKU marks a free gift.
    for (auto& button : Child<ButtonComponent>(offer, "CloseButton")->_buttons) button->interactable = false;

    auto result = Back(offer);
    EXPECT_TRUE(result.close);
    EXPECT_TRUE(result.granted);
    auto reported = world.Reported("popup event interaction");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(Text(reported[0].properties, "button associated key"), "free_gift");
    EXPECT_EQ(Text(reported[0].properties, "button key"), "BuyButton");
    ASSERT_EQ(world.store->requests.size(), 1u);
    EXPECT_EQ(world.store->requests[0].purchaseContext, "sellx offer");
    EXPECT_EQ(Text(world.store->requests[0].analyticsData, "popup template name"), Offer);
    EXPECT_EQ(world.wallet->requests[0].source, "purchase") << "only \"FREE\" is a free purchase";
    EXPECT_EQ(world.rewards->presented[0]->titleText, "<OFFER.CLAIM>");
    // This differs from a tap, where closing is left to the caller: after Back returns, the
    // template is already gone and its asset released.
    EXPECT_EQ(world.popups->GetTemplate(Offer), nullptr) << "a grant from the back key closes the popup";
    EXPECT_EQ(world.assets->Held(), 0);
}

// The reward is built before the price is taken: an offer whose reward does not read, or names a
// gear the gear data lacks, is not sold, and nothing is paid or granted.
TEST_F(SellXPopupSystemTest, AnOfferWhoseRewardCannotBeBuiltIsNotSoldAndCostsNothing) {
    // Set on the parser of the purchase service, so the name reads as gear but is refused when the
    // reward is built.
    world.parser->unknownGear = {"retired_hat"};
    GameLoggerCapture log;
    // The two rewards fail in different ways: the first reads but names a gear that is unknown,
    // the second has a word where the amount belongs. The valid 500 coins of the first must not be
    // granted on their own.
    const std::pair<const char*, const char*> rewards[] = {
        {"coins:500+gear:common(retired_hat, plant)", "names the unknown gear retired_hat"},
        {"coins:lots", "does not read: "},
    };
    for (const auto& [reward, fault] : rewards) {
        SCOPED_TRACE(reward);
        // No popup is shown here; the offer name only has to appear in the logged message.
        const auto result = world.Run(world.purchases->ExecutePurchase("offer_pack_1", reward, "AutoMainScreen", Offer, false, false, "BuyButton",
                                                                       "OFFER.CLAIM", true, false, true, nullptr, nullptr, nullptr, nullptr, {},
                                                                       {}, {}, {}, {}));
        EXPECT_FALSE(result.granted);
        EXPECT_TRUE(log.Contains(std::string("[SellXPurchaseService] The offer ") + Offer + " (offer_pack_1) is not sold: its reward \"" +
                                 reward + "\" " + fault));
    }
    // Checked after the loop, so these totals cover both rewards at once.
    EXPECT_TRUE(world.store->requests.empty()) << "no purchase started";
    EXPECT_TRUE(world.wallet->requests.empty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(world.rewards->presented.empty());
}

TEST_F(SellXPopupSystemTest, TheBackKeyDoesNothingWhenOnlyPaidOffersAreLeft) {
    auto* offer = ShowOffer();
    // With the close button hidden only the buy button is left, and its "offer_pack_1" is a paid
    // product. The back key must not start a purchase the player pays for, so nothing is bought
    // and nothing is reported.
    Child<ButtonComponent>(offer, "CloseButton")->gameObject()->SetActive(false);
    auto result = Back(offer);
    EXPECT_FALSE(result.close);
    EXPECT_FALSE(result.granted);
    EXPECT_TRUE(world.store->requests.empty());
    EXPECT_TRUE(world.Reported("popup event interaction").empty());
}

// A link has three possible ends: opened through openUrl, handed to the caller as a reaction, or
// refused with a log line. The popup closes in all three.
TEST_F(SellXPopupSystemTest, LinkButtons) {
    struct Case {
        const char* link;
        bool openedHere;
        bool handedOn;
    };
    // The third link contains "discord" but is no web address. It shows that the word alone does
    // not get a link opened.
    const Case cases[] = {
        {"https://discord.gg/quorvex", true, false},
        {"https://quorvex.example/news", false, true},
        {"javascript:alert('discord')", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
    };
    for (const auto& c : cases) {
        // All cases share one world, so the link records are cleared for each. The log is not, but
        // the expected message contains the link and so cannot match an earlier case.
        world.openedLinks.clear();
        world.popupShownAtOpen.clear();
        auto bag = OfferBag();
        bag["CloseButton.Action"] = std::string("OpenURL|") + c.link;
        auto result = Click(Child<ButtonComponent>(ShowOffer(bag), "CloseButton"));
        EXPECT_TRUE(result.close) << c.link;
        EXPECT_EQ(world.popups->GetTemplate(Offer), nullptr) << c.link;
        EXPECT_EQ(world.openedLinks.size(), c.openedHere ? 1u : 0u) << c.link;
        if (c.openedHere) {
            // Together with the missing template above this fixes the order: the popup was still
            // up when the link opened and was gone when the click returned.
            EXPECT_EQ(world.popupShownAtOpen, std::vector<bool>{true}) << "opened before the popup closes";
        }
        // Gives null both for a missing reaction and for one of another type, so a single check
        // covers the links that are not handed on.
        auto* handed = dynamic_cast<OpenURLReaction*>(result.reaction.get());
        EXPECT_EQ(handed != nullptr, c.handedOn) << c.link;
        if (handed) {
            EXPECT_EQ(handed->url, c.link);
        }
        if (!c.openedHere && !c.handedOn) {
            EXPECT_TRUE(world.log.Contains(std::string("not a web address: ") + c.link));
        }
    }
}

TEST_F(SellXPopupSystemTest, AGrantThatKeepsThePopupOpenOrFails) {
    auto bag = OfferBag();
    auto* buy = Child<PurchaseButtonComponent>(ShowOffer(bag), "BuyButton");
    // The popup stays open after this grant, which is why the same button pointer can be used for
    // the second purchase below.
    auto kept = Click(buy, false);
    EXPECT_FALSE(kept.close);
    EXPECT_TRUE(kept.granted);
    EXPECT_NE(world.popups->GetTemplate(Offer), nullptr);
    ASSERT_EQ(world.consumed->requests.size(), 1u);
    EXPECT_EQ(world.consumed->requests[0].SKU, "offer_pack_1");
    // "tx1" is the id the fake store gives its first request, so the consumed transaction is the
    // one that was paid.
    EXPECT_EQ(world.consumed->requests[0].TransactionId, "tx1");

    world.store->status = PurchaseStatusCode::Failed;
    // Closing is allowed this time, yet the failure keeps the popup open. The wallet still holds
    // the single request of the first purchase.
    auto failed = Click(buy, true);
    EXPECT_FALSE(failed.close);
    EXPECT_FALSE(failed.granted);
    ASSERT_EQ(world.failedDialogs->requests.size(), 1u);
    EXPECT_EQ(world.failedDialogs->requests[0].status, PurchaseStatusCode::Failed);
    EXPECT_EQ(world.wallet->requests.size(), 1u) << "nothing more is dispensed";
    EXPECT_NE(world.popups->GetTemplate(Offer), nullptr);
}

// Three grants of 500 coins and 20 gems end differently: without a presentation, with one that
// fails, and with one that is cancelled. After each, all handles made so far must be completed
// once, which makes 2, then 4, then 6 of them.
TEST_F(SellXPopupSystemTest, EveryDeferredChangeEndsCompletedHoweverThePresentationEnds) {
    ShowOffer();
    EXPECT_TRUE(Grant(false).granted) << "no presentation";
    EXPECT_TRUE(world.rewards->presented.empty());
    EXPECT_TRUE(world.wallet->AllCompletedOnce());
    EXPECT_EQ(Coins(), 500);

    ShowOffer();
    world.rewards->ending = fakes::RewardViews::Ending::Fails;
    // The failure of the presentation reaches the caller, but the goods were paid for and must
    // land all the same: the balance goes from 500 to 1000.
    EXPECT_THROW(Grant(true), platform::InvalidOperationException);
    EXPECT_TRUE(world.wallet->AllCompletedOnce());
    EXPECT_EQ(Coins(), 1000);

    ShowOffer();
    world.rewards->ending = fakes::RewardViews::Ending::LastsUntilCancelled;
    platform::CancellationTokenSource cancel;
    // Not called through Grant, which would step frames until the task ended. The test must keep
    // the open task so it can cancel it midway.
    auto granting = world.purchases->ExecutePurchase("offer_pack_1", "coins:500+gems:20", "AutoMainScreen", Offer, false, false, "BuyButton",
                                                     "OFFER.CLAIM", true, false, true, nullptr, nullptr, nullptr, nullptr, {}, {}, {}, {},
                                                     cancel.Token());
    for (int i = 0; i < 10; ++i) world.runtime.Step(0.05);
    EXPECT_FALSE(granting.IsCompleted());
    cancel.Cancel();
    // One frame lets the cancellation travel through the waiting tasks. Completion is asserted
    // before GetResult, so that the exception checked is the outcome of a finished task.
    world.runtime.Step();
    ASSERT_TRUE(granting.IsCompleted());
    EXPECT_THROW(granting.GetResult(), platform::OperationCanceledException);
    EXPECT_TRUE(world.wallet->AllCompletedOnce());
    EXPECT_EQ(Coins(), 1500);
    // The added parentheses keep the comma inside the braces from splitting the arguments of the
    // macro. Three grants of 20 gems make 60.
    EXPECT_EQ(world.wallet->balance[(ResourceKey{ResourceType::Gems, "Gems"})], 60);
}

TEST(SellXPopupLinks, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {{"https://a.example", true}, {"HTTP://a.example", true}, {"javascript:x", false},
                                                  {"intent://x", false},       {"discord", false},         {"", false}};
    for (const auto& [url, web] : cases) EXPECT_EQ(SellXPopupSystem::IsWebLink(url), web) << url;
}

}  // namespace

}  // namespace quorvex::tests::SellXPopupSystemTest
