/*
 * Drives the game's store through its daily shop, special slot, crate, coin pack, reward and
 * polling calls inside a StoreWorld whose clocks, random draws, wallets and ads the tests control.
 * A typical test sets tables or profile state, calls the store and reads what it left in the
 * profile, the wallets and the recorded grants, analytics and notifications. Daily slots are
 * generated before they are priced or sold, and the order stored in the profile links a slot to
 * its data case. The store clock and the device clock move separately, which the cooldown test
 * depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "UI/Widgets/ShopPurchaseButtonComponent.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/Store/StoreWorld.h"
#include "support/CountingWallet.h"

using namespace storeworld;

namespace quorvex::tests::StoreSystemTest {

namespace {

int32_t CountTrue(const std::vector<bool>& flags) { return static_cast<int32_t>(std::count(flags.begin(), flags.end(), true)); }

// Takes a copy, so the caller's order stays as stored for the slot checks that follow.
std::vector<int32_t> Sorted(std::vector<int32_t> values) {
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

// A new profile's first store entry, a check one millisecond short of a day and the renewal a
// full day after, with one case bought and the free claim taken in between.
TEST(StoreSystemDailyShop, GeneratesOnceAndRenewsAfterAFullDay) {
    // The expectations below are computed from the order the store saved, so they hold for
    // whichever permutation the draws produce.
    for (const std::deque<int32_t>& draws : {std::deque<int32_t>{}, std::deque<int32_t>{3, 1, 2, 1}, std::deque<int32_t>{4, 3, 2, 1}}) {
        StoreWorld world;
        world.shuffleRandom->intDraws = draws;
        world.store->CheckAndResetDailyShopIfNeeded();

        EXPECT_EQ(world.analytics->Count("daily_cases_generated"), 1);
        EXPECT_EQ(world.analytics->Count("daily_shop_reset"), 0);
        const auto order = world.profile->GetDailyCaseShuffledIndices();
        // Only data cases 1 to 5 are shuffled; data case 0 is tied to slot 0, which is why six
        // cases give an order of five.
        ASSERT_EQ(Sorted(order), (std::vector<int32_t>{1, 2, 3, 4, 5}));
        std::string joined;
        for (int32_t value : order) joined += (joined.empty() ? "" : ",") + std::to_string(value);
        const AnyMap* generated = world.analytics->Last("daily_cases_generated");
        EXPECT_EQ(Property<std::string>(generated, "shuffled_order"), joined);
        EXPECT_EQ(Property<int32_t>(generated, "total_count"), 6);
        const auto saved = world.profile->GetSavedDailyData();
        ASSERT_EQ(saved.size(), 6u);
        EXPECT_EQ(saved[0].amount, 250) << "the special slot always shows data case 0";
        for (int32_t slot = 1; slot <= 5; ++slot) {
            // The order has no entry for slot 0, so slot n reads entry n - 1. If order[0] is 4,
            // slot 1 holds 4 * 101 = 404 and costs 4 * 11 = 44, with true for a price in coins.
            const int32_t dataCase = order[static_cast<size_t>(slot - 1)];
            EXPECT_EQ(saved[static_cast<size_t>(slot)].amount, dataCase * 101) << "slot " << slot;
            EXPECT_EQ(world.store->GetDailyCaseCostInfo(slot), (std::pair<int32_t, bool>{dataCase * 11, dataCase % 2 == 0}));
        }
        EXPECT_EQ(CountTrue(world.profile->GetDailyCaseOpenStates()), 0);
        EXPECT_EQ(CountTrue(world.profile->GetDailyCaseAcquiredStates()), 0);
        EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotChargesUsed(), 0);
        EXPECT_EQ(world.profile->GetDailyCaseLastResetTime(), T0);

        // A day is 86,400,000 ms, and this is the last millisecond before the renewal; comparing
        // the whole saved list shows that nothing was drawn again.
        world.clock->nowMs = T0 + 86'399'999;
        world.store->CheckAndResetDailyShopIfNeeded();
        EXPECT_EQ(world.analytics->Count("daily_cases_generated"), 1);
        EXPECT_EQ(world.profile->GetSavedDailyData(), saved);

        // Gives the renewal something to report and to clear: one opened slot, one bought slot and
        // one used charge. Both wallets are filled because the shuffle decides which currency slot
        // 2 costs.
        world.profile->SetDailyCaseOpen(2, true);
        world.wallets->Of(ResourceType::Gems).amount = 1000;
        world.wallets->Of(ResourceType::Coins).amount = 1000;
        ASSERT_TRUE(world.store->ProcessDailyCaseReward(2, true).first);
        world.profile->SetDailyCaseSpecialSlotChargesUsed(1);

        world.clock->nowMs = T0 + 86'400'000;
        world.store->CheckAndResetDailyShopIfNeeded();
        const AnyMap* reset = world.analytics->Last("daily_shop_reset");
        ASSERT_TRUE(reset);
        // The counts are those from before the reset, although the profile reads zero by the time
        // the call returns; reporting after clearing would send zeros.
        EXPECT_EQ(Property<int32_t>(reset, "opened_count"), 1);
        EXPECT_EQ(Property<int32_t>(reset, "acquired_count"), 1);
        EXPECT_EQ(Property<int32_t>(reset, "special_slot_charges_used"), 1);
        EXPECT_EQ(Property<int32_t>(reset, "total_count"), 6);
        const auto seq = world.analytics->CallNames();
        const auto resetAt = std::find(seq.begin(), seq.end(), "request daily_shop_reset");
        // Both checks must stop the test on failure, since the line after them reads the element
        // behind the found one.
        ASSERT_NE(resetAt, seq.end());
        ASSERT_NE(resetAt + 1, seq.end());
        EXPECT_EQ(*(resetAt + 1), "request daily_cases_generated") << "the renewal reports first and then generates";
        EXPECT_EQ(world.analytics->Count("daily_cases_generated"), 2);
        EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotChargesUsed(), 0);
        EXPECT_EQ(CountTrue(world.profile->GetDailyCaseAcquiredStates()), 0);
        EXPECT_EQ(world.profile->GetDailyCaseLastResetTime(), T0 + 86'400'000);
        EXPECT_EQ(world.profile->GetSavedDailyData().size(), 6u);
    }
}

// A case without a reward text stops only its own slot; the rest of the shop is generated.
TEST(StoreSystemDailyShop, AnEmptyCaseTextLeavesOnlyItsSlotClosed) {
    for (const char* text : {"  ", "coins:"}) {
        SCOPED_TRACE(text);
        StoreWorld world;
        world.global->record.caseFourReward = text;
        GameLoggerCapture log;
        world.store->CheckAndResetDailyShopIfNeeded();

        EXPECT_TRUE(log.Contains("[StoreSystem] No daily case data found for dataIndex: 3"));
        const auto order = world.profile->GetDailyCaseShuffledIndices();
        const auto saved = world.profile->GetSavedDailyData();
        ASSERT_EQ(saved.size(), 6u);
        for (int32_t slot = 0; slot < 6; ++slot) {
            // The check for slot > 0 comes first because slot 0 has no entry in the order, and
            // slot - 1 would wrap around to a huge index.
            const bool empty = slot > 0 && order[static_cast<size_t>(slot - 1)] == 3;
            // The closed slot keeps a default record, so the list still has six entries and the
            // slots after it keep their positions.
            EXPECT_EQ(saved[static_cast<size_t>(slot)] == SavedDailyCaseRewardData{}, empty) << "slot " << slot;
            EXPECT_EQ(world.store->BuildDailyCaseResourceGroup(slot) == nullptr, empty) << "slot " << slot;
            if (empty) {
                world.wallets->Of(ResourceType::Coins).amount = 1000;
                EXPECT_FALSE(world.store->ProcessDailyCaseReward(slot, true).first);
                EXPECT_EQ(world.wallets->TransactionCount(), 0u) << "a closed slot is not sold";
            }
        }
    }
}

// Two gear slots draw apart; a slot whose every draw hits a used model keeps the tenth.
TEST(StoreSystemDailyShop, GearSlotsNeverShareAModelUnlessTenDrawsCollide) {
    struct Case {
        std::vector<std::string> pool;
        std::deque<int32_t> assetDraws;
        bool duplicate;
    };
    // In the first row the draws repeat 0, which is axe, before a 1 offers bat, so the second gear
    // slot has to draw again until the models differ. The second row has only one model, so no
    // draw can avoid the duplicate.
    for (const Case& c : {Case{{"axe", "bat"}, {0, 0, 0, 0, 1}, false}, Case{{"axe"}, {}, true}}) {
        StoreWorld world;
        world.tables.allGears->gearAssetIds = c.pool;
        world.global->record.caseOneReward = "gearweight:daily_case";
        world.global->record.caseThreeReward = "gearweight:daily_case";
        world.parserRandom->intDraws = c.assetDraws;
        GameLoggerCapture log;
        world.store->GenerateAndSaveDailyCaseRewards();

        const auto order = world.profile->GetDailyCaseShuffledIndices();
        // caseThreeReward is data case 2, counted from 0. Its slot is its position in the order
        // plus one: in 4, 2, 5, 1, 3 it stands at index 1, so the slot is 2.
        const size_t gearSlot = static_cast<size_t>(std::find(order.begin(), order.end(), 2) - order.begin()) + 1;
        const auto saved = world.profile->GetSavedDailyData();
        EXPECT_EQ(saved[0].gearType, "Weapon");
        EXPECT_EQ(saved[0].assetId, "axe");
        EXPECT_EQ(saved[gearSlot].resourceType, "Gear");
        EXPECT_EQ(saved[gearSlot].amount, 1);
        EXPECT_EQ(saved[gearSlot].rarity, "common");
        EXPECT_EQ(saved[gearSlot].elementType, "plant");
        EXPECT_EQ(saved[gearSlot].assetId == saved[0].assetId, c.duplicate);
        EXPECT_EQ(log.Contains("[StoreSystem] Max retries reached for daily case " + std::to_string(gearSlot) + ". Using duplicate gear: axe"),
                  c.duplicate);
    }
}

// Paid slots: already bought, each currency, short of money, and gear no longer on the device.
TEST(StoreSystemDailyShop, PaidSlotsChargeOnlyForARewardThatIsGranted) {
    StoreWorld world;
    world.global->record.caseTwoReward = "gear:common(cap, fire)";
    world.store->CheckAndResetDailyShopIfNeeded();
    const auto order = world.profile->GetDailyCaseShuffledIndices();
    // Inverse of the lookup order[slot - 1]. A data case outside 1 to 5 is not in the order and
    // would come out as slot 6, past the last one.
    const auto slotOf = [&](int32_t dataCase) {
        return static_cast<int32_t>(std::find(order.begin(), order.end(), dataCase) - order.begin()) + 1;
    };

    // The gear case's model left the device: nothing is charged and nothing granted.
    world.wallets->Of(ResourceType::Gems).amount = 100;
    std::erase(world.bundles->onDevice, "cap");
    // The 100 gems cover this case's price of 11, so the refusal can only come from the missing
    // model.
    EXPECT_FALSE(world.store->ProcessDailyCaseReward(slotOf(1), true).first);
    EXPECT_EQ(world.wallets->TransactionCount(), 0u);
    EXPECT_FALSE(world.profile->IsDailyCaseAcquired(slotOf(1)));

    struct Price {
        int32_t dataCase;
        ResourceType currency;
    };
    // Data case 2 costs 22 coins and data case 3 costs 33 gems, so the rows cover both currencies.
    for (const Price& price : {Price{2, ResourceType::Coins}, Price{3, ResourceType::Gems}}) {
        SCOPED_TRACE(price.dataCase);
        const int32_t slot = slotOf(price.dataCase);
        fakes::CountingWallet& wallet = world.wallets->Of(price.currency);
        // One below the price, 21 or 32, and the refusal must come before a transaction is begun.
        wallet.amount = price.dataCase * 11 - 1;
        EXPECT_FALSE(world.store->ProcessDailyCaseReward(slot, true).first) << "one short";
        EXPECT_TRUE(wallet.transactions.empty());

        wallet.amount = price.dataCase * 11;
        // Drops the grants of the row before, so that the count of one belongs to this sale.
        world.granted->requests.clear();
        const auto [group, handles] = world.store->ProcessDailyCaseReward(slot, true);
        ASSERT_TRUE(group);
        ASSERT_EQ(wallet.transactions.size(), 1u);
        EXPECT_EQ(wallet.transactions[0].amount, -price.dataCase * 11);
        EXPECT_EQ(wallet.transactions[0].transactionSource, "gems to coins purchase") << "left as dashboards read it";
        // Zero even when paying in coins: the 202 coins of the reward are only recorded as a grant
        // request here, not added to the wallet.
        EXPECT_EQ(wallet.amount, 0);
        ASSERT_EQ(world.granted->requests.size(), 1u);
        EXPECT_EQ(world.granted->requests[0].details.amount, price.dataCase * 101);
        EXPECT_EQ(world.granted->requests[0].details.transactionSource, "purchase");
        EXPECT_TRUE(world.granted->requests[0].deferred);
        EXPECT_TRUE(world.profile->IsDailyCaseAcquired(slot));
        const AnyMap* claimed = world.analytics->Last("daily_case_reward_claimed");
        EXPECT_EQ(Property<int32_t>(claimed, "case_index"), slot);
        EXPECT_EQ(Property<std::string>(claimed, "reward_type"), "Coins");
        EXPECT_EQ(Property<int32_t>(claimed, "reward_amount"), price.dataCase * 101);
        EXPECT_TRUE(Property<bool>(claimed, "had_cost"));
        EXPECT_FALSE(Property<bool>(claimed, "is_special_slot"));
        const AnyMap* in = world.analytics->Last("resource in");
        EXPECT_EQ(Property<std::string>(in, "source"), "special_slot_reward") << "left as dashboards read it";
        EXPECT_EQ(Property<int64_t>(in, "coins"), price.dataCase * 101);
        EXPECT_EQ(world.quests->published.back().eventType, QuestTrackingMessage::QuestEventType::DailyShopItemPurchased);

        // Bought already: none, and nothing spent.
        wallet.amount = 1000;
        // With 1000 in the wallet, money is no reason to refuse; the acquired mark is.
        EXPECT_FALSE(world.store->ProcessDailyCaseReward(slot, true).first);
        EXPECT_EQ(wallet.transactions.size(), 1u);
    }

    // The special slot is never marked bought: each claim grants its reward again.
    EXPECT_TRUE(world.store->ProcessDailyCaseReward(0, false).first);
    EXPECT_TRUE(world.store->ProcessDailyCaseReward(0, false).first);
    EXPECT_FALSE(world.profile->IsDailyCaseAcquired(0));
}

TEST(StoreSystemDailyShop, APriceThatDoesNotReadOrPaysThePlayerSellsNothing) {
    // The texts are an amount that is no number, a negative one that would pay the player, one
    // past the 32-bit range of the price, and none.
    for (const char* cost : {"gems:lots", "gems:-50", "gems:9223372036854775807", ""}) {
        SCOPED_TRACE(cost);
        StoreWorld world;
        world.global->record.caseThreeCost = cost;
        world.store->CheckAndResetDailyShopIfNeeded();
        const auto order = world.profile->GetDailyCaseShuffledIndices();
        const int32_t slot = static_cast<int32_t>(std::find(order.begin(), order.end(), 2) - order.begin()) + 1;
        // Capturing starts after the shop is generated, so the single error counted below comes
        // from the price query and the sale.
        GameLoggerCapture log;
        world.wallets->Of(ResourceType::Coins).amount = 1000;
        world.wallets->Of(ResourceType::Gems).amount = 1000;
        // A price of 0 here marks an unreadable cost and must not turn the slot into a gift, which
        // the refused sale below proves.
        EXPECT_NO_THROW(EXPECT_EQ(world.store->GetDailyCaseCostInfo(slot), (std::pair<int32_t, bool>{0, false})));
        EXPECT_FALSE(world.store->ProcessDailyCaseReward(slot, true).first);
        EXPECT_EQ(world.wallets->TransactionCount(), 0u);
        EXPECT_TRUE(world.granted->requests.empty());
        EXPECT_FALSE(world.profile->IsDailyCaseAcquired(slot));
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u) << "asked twice, told once";
    }
}

// A damaged profile's gear record names no safe bundle, or a resource kind that does not exist.
TEST(StoreSystemDailyShop, ADamagedSlotRecordRebuildsNothing) {
    // Both records must end in a null group and a logged error; the first has a path where the
    // asset id belongs, and it has to be refused before the bundles are asked.
    for (const SavedDailyCaseRewardData& record : {SavedDailyCaseRewardData{"Gear", 1, "common", "../../etc/passwd", "plant", "Weapon"},
                                                   SavedDailyCaseRewardData{"Diamonds", 5, "", "", "", ""}}) {
        StoreWorld world;
        world.profile->AddSavedDailyData(record);
        GameLoggerCapture log;
        EXPECT_EQ(world.store->BuildDailyCaseResourceGroup(0), nullptr);
        EXPECT_TRUE(world.bundles->checked.empty()) << "no bundle lookup for a name that is not an asset id";
        EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
    }
    StoreWorld world;
    GameLoggerCapture log;
    // Index and list are both unusable here: -1 is below the first slot, and the new profile has
    // no saved cases, hence length 0 in the message.
    EXPECT_EQ(world.store->BuildDailyCaseResourceGroup(-1), nullptr);
    EXPECT_TRUE(log.Contains("[StoreSystem] Invalid caseIndex -1 or null savedDailyCases. Array length: 0"));
}

TEST(StoreSystemSpecialSlot, TheSecondAdClaimOpensAfterFiveMinutesOnTheDeviceClock) {
    StoreWorld world;
    // A new profile has its free claim open, which lights the store button, and no timer has
    // started, which MinValue stands for.
    EXPECT_TRUE(world.store->ShouldShowStoreButtonExclaimer());
    EXPECT_EQ(world.store->GetSpecialSlotState().second, platform::DateTime::MinValue);

    // One charge means that the free claim is taken and an ad claim is open, which lights the
    // daily case but no longer the store button.
    world.profile->SetDailyCaseSpecialSlotChargesUsed(1);
    EXPECT_FALSE(world.store->ShouldShowStoreButtonExclaimer());
    EXPECT_TRUE(world.store->ShouldShowDailyCase1Exclaimer());
    // Comparing exact ticks works only because the device clock stands still unless Advance is
    // called.
    const platform::DateTime started = platform::DateTime::UtcNow();
    EXPECT_TRUE(world.Run(world.store->ProcessSpecialSlotWithAd({})));
    EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotChargesUsed(), 2);
    EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotTimerStart(), started.Ticks()) << "ticks of the device clock";
    EXPECT_EQ(world.store->GetSpecialSlotState().second, started);
    EXPECT_EQ(Property<int32_t>(world.analytics->Last("special_slot_ad_reward_claimed"), "charge_number"), 2);
    EXPECT_EQ(world.spinner->shows, 1);
    EXPECT_EQ(world.spinner->hides, 1);
    EXPECT_EQ(world.ads->shownWithTimeout, std::vector<float>{7.5f});

    // The store clock's developer offset does not move the cooldown.
    world.clock->nowMs += 3'600'000;
    // 299 s plus 1 s make the 300 s of the cooldown, so the two checks sit on either side of its
    // end. The hour added above would already have opened the claim if the store clock counted.
    world.deviceClock->Advance(platform::TimeSpan::FromSeconds(299));
    EXPECT_FALSE(world.store->ShouldShowDailyCase1Exclaimer());
    world.deviceClock->Advance(platform::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(world.store->ShouldShowDailyCase1Exclaimer());

    EXPECT_TRUE(world.Run(world.store->ProcessSpecialSlotWithAd({})));
    EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotChargesUsed(), 3);
    EXPECT_FALSE(world.store->ShouldShowDailyCase1Exclaimer());
}

// At 0 the claim is the free one and at 3 the slot is used up: no ad plays and nothing changes.
TEST(StoreSystemSpecialSlot, AdClaimsAreRefusedAtNoChargesAndAtThree) {
    for (int32_t charges : {0, 3}) {
        StoreWorld world;
        world.profile->SetDailyCaseSpecialSlotChargesUsed(charges);
        EXPECT_FALSE(world.Run(world.store->ProcessSpecialSlotWithAd({})));
        EXPECT_TRUE(world.ads->shownWithTimeout.empty());
        EXPECT_EQ(world.profile->GetDailyCaseSpecialSlotChargesUsed(), charges);
        EXPECT_EQ(world.analytics->Count("special_slot_ad_reward_claimed"), 0);
    }
}

// The golden crate's ad period and its notification, and the limit kept by the store itself.
TEST(StoreSystemCrateAds, TheGoldenLimitSchedulesTheNotificationAndRefusesAThirdAd) {
    StoreWorld world;
    const int64_t t = world.clock->nowMs;
    EXPECT_TRUE(world.Run(world.store->TryProcessCrateOpeningWithAd(true, {})));
    EXPECT_EQ(world.profile->GetLastCrateAdsResetTime(), t) << "the first ad starts the period";
    // One ad is below the limit of two, so the old notification is cancelled and none is
    // scheduled.
    ASSERT_EQ(world.notifications->requests.size(), 1u);
    EXPECT_EQ(world.notifications->requests[0].action, NotificationAction::Cancel);
    EXPECT_EQ(world.notifications->requests[0].notificationId, "gold_chest_ready");
    EXPECT_EQ(world.analytics->Count("golden crate opened with ad"), 1);

    // 3,600,500 ms into the period leave 86,400,000 - 3,600,500 = 82,799,500 ms, which whole
    // seconds cut to a delay of 82,799.
    world.clock->nowMs = t + 3'600'500;
    EXPECT_TRUE(world.Run(world.store->TryProcessCrateOpeningWithAd(true, {})));
    ASSERT_EQ(world.notifications->requests.size(), 3u);
    // The cancel has to come before the schedule, as both use the same notification id and a later
    // cancel would remove the new one.
    EXPECT_EQ(world.notifications->requests[1].action, NotificationAction::Cancel);
    const auto& scheduled = world.notifications->requests[2];
    EXPECT_EQ(scheduled.action, NotificationAction::Schedule);
    EXPECT_EQ(scheduled.notificationId, "gold_chest_ready");
    EXPECT_EQ(scheduled.delaySeconds, 82'799);
    EXPECT_EQ(scheduled.title, "L(NOTIFICATION_TITLE_GCHEST.READY)");
    EXPECT_EQ(scheduled.message, "L(NOTIFICATION_DESC_GCHEST.READY)");

    EXPECT_FALSE(world.Run(world.store->TryProcessCrateOpeningWithAd(true, {})));
    EXPECT_EQ(world.ads->shownWithTimeout.size(), 2u) << "no third ad is shown";
    EXPECT_EQ(world.profile->GetCrateAdsWatched(true), 2);
    EXPECT_EQ(world.notifications->requests.size(), 3u);

    // The period is measured from its first ad, not from the second one an hour later.
    world.clock->nowMs = t + 86'399'999;
    EXPECT_FALSE(world.store->CheckAndResetCrateAdsIfNeeded());
    world.clock->nowMs = t + 86'400'000;
    GameLoggerCapture log;
    EXPECT_TRUE(world.store->CheckAndResetCrateAdsIfNeeded());
    EXPECT_TRUE(log.Contains("[StoreSystem] Daily crate ad watch limits have been reset"));
    EXPECT_EQ(world.profile->GetCrateAdsWatched(true), 0);
    EXPECT_EQ(world.profile->GetLastCrateAdsResetTime(), t + 86'400'000) << "the next period starts at the reset";
}

TEST(StoreSystemCrateAds, TheNotificationNeedsTheLimitAndAMinuteLeft) {
    struct Case {
        int32_t watched;
        int64_t msLeft;
        int32_t scheduledDelay;  // 0: only cancelled
    };
    // The delay is the time left in whole seconds and must exceed 60: 60,999 ms give 60 and
    // schedule nothing, while 61,000 and 61,999 both give 61. One watched ad is below the limit,
    // and three count as reached just like two.
    for (const Case& c : {Case{1, 3'600'000, 0}, Case{2, 60'999, 0}, Case{2, 61'000, 61}, Case{3, 61'999, 61}}) {
        SCOPED_TRACE(c.msLeft);
        StoreWorld world;
        for (int32_t i = 0; i < c.watched; ++i) world.profile->IncrementCrateAdsWatched(true);
        // Places the start of the period so that exactly msLeft remain: with 61,000 it lies
        // 86,339,000 ms in the past.
        world.profile->SetLastCrateAdsResetTime(world.clock->nowMs - 86'400'000 + c.msLeft);
        world.store->ScheduleGoldChestNotification();
        ASSERT_FALSE(world.notifications->requests.empty());
        EXPECT_EQ(world.notifications->requests[0].action, NotificationAction::Cancel);
        EXPECT_EQ(world.notifications->requests.size(), c.scheduledDelay ? 2u : 1u);
        if (c.scheduledDelay) {
            EXPECT_EQ(world.notifications->requests[1].delaySeconds, c.scheduledDelay);
        }
    }
}

// An ad that is not there or does not finish changes no counter; one that does not finish says why.
TEST(StoreSystemCrateAds, AnAdNotWatchedToTheEndCountsNothing) {
    struct Case {
        bool loaded;
        AdStatusCode status;
        const char* logged;
    };
    // In the first row the status is Success, but no ad is loaded and none is shown, so that
    // outcome must not be counted.
    for (const Case& c : {Case{false, AdStatusCode::Success, nullptr}, Case{true, AdStatusCode::Cancelled, "Cancelled, closed early"},
                          Case{true, AdStatusCode::NoAds, "NoAds, closed early"},
                          Case{true, AdStatusCode::UndefinedError, "UndefinedError, closed early"}}) {
        StoreWorld world;
        world.ads->loaded = c.loaded;
        world.ads->outcome = AdResponse{c.status, "closed early", {}};
        GameLoggerCapture log;
        EXPECT_FALSE(world.Run(world.store->TryProcessCrateOpeningWithAd(false, {})));
        EXPECT_EQ(world.profile->GetCrateAdsWatched(false), 0);
        EXPECT_EQ(world.profile->GetLastCrateAdsResetTime(), 0);
        EXPECT_EQ(world.ads->shownWithTimeout.size(), c.loaded ? 1u : 0u);
        // Comparing the two counts also covers the row where no ad is shown, and catches a spinner
        // left open after a failed ad.
        EXPECT_EQ(world.spinner->shows, world.spinner->hides);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("[StoreSystem] Video Ad didn't complete: ") + c.logged));
        } else {
            EXPECT_FALSE(log.Contains("Video Ad didn't complete"));
        }
    }
}

TEST(StoreSystemCrates, KeycardsAndGemsPayForOneCrateEach) {
    StoreWorld world;
    // true asks for the golden crate and false for the silver one, as the silver purchase below
    // shows.
    EXPECT_FALSE(world.store->TryProcessCrateOpeningWithKey(true));
    EXPECT_FALSE(world.store->TryProcessCrateOpeningWithKey(false));
    EXPECT_EQ(world.wallets->TransactionCount(), 0u) << "no keycard begins no transaction";

    world.wallets->Of(ResourceType::SilverKeycard).amount = 2;
    EXPECT_TRUE(world.store->TryProcessCrateOpeningWithKey(false));
    EXPECT_EQ(world.wallets->Of(ResourceType::SilverKeycard).amount, 1);
    EXPECT_EQ(world.wallets->Of(ResourceType::SilverKeycard).transactions[0].transactionSource, "silver crate opened with key");
    EXPECT_EQ(world.analytics->Count("silver crate opened with key"), 1);

    // The price comes from the caller: 29 gems are refused, and 30 are spent to the last.
    world.wallets->Of(ResourceType::Gems).amount = 29;
    EXPECT_FALSE(world.store->ProcessCrateOpeningWithGems(30));
    world.wallets->Of(ResourceType::Gems).amount = 30;
    EXPECT_TRUE(world.store->ProcessCrateOpeningWithGems(30));
    EXPECT_EQ(world.wallets->Of(ResourceType::Gems).amount, 0);
    EXPECT_EQ(world.wallets->Of(ResourceType::Gems).transactions[0].transactionSource, "silver crate opened with gems");

    world.store->TrackCrateOpened();
    EXPECT_EQ(world.quests->published.back().eventType, QuestTrackingMessage::QuestEventType::CrateOpened);
}

// A pack worth 1,187 coins before rounding grants the 1,200 its button shows.
TEST(StoreSystemCoinPacks, APackGrantsItsRoundedAmount) {
    StoreWorld world;
    world.tables.allowances->_data = {{"default", ResourceType::Coins, 0, 1187}};
    // Each row gives a lower bound and a step: 1187 lies above 1000 and rounds in hundreds to
    // 1200, while the step of 10 would make 1190.
    world.tables.rounding->allowanceRoundingData = {{"default", 0, 10}, {"default", 1000, 100}};
    world.Rebuild();

    world.wallets->Of(ResourceType::Gems).amount = 49;
    auto [refused, none, noHandles] = world.store->TryProcessCoinsTransaction(50, 1);
    EXPECT_FALSE(refused);
    EXPECT_EQ(world.wallets->TransactionCount(), 0u);

    world.wallets->Of(ResourceType::Gems).amount = 50;
    auto [bought, group, handles] = world.store->TryProcessCoinsTransaction(50, 1);
    ASSERT_TRUE(bought);
    EXPECT_EQ(world.wallets->Of(ResourceType::Gems).transactions[0].transactionSource, "gems to coins purchase");
    ASSERT_EQ(world.granted->requests.size(), 1u);
    // Grant, purchase event and reward text must carry the same rounded number; a raw 1187 in one
    // of them would make the reports disagree with the grant.
    EXPECT_EQ(world.granted->requests[0].details.amount, 1200);
    const AnyMap* purchase = world.analytics->Last("store coins purchase");
    EXPECT_EQ(Property<int64_t>(purchase, "coins_amount"), 1200);
    EXPECT_EQ(Property<int64_t>(purchase, "gem_cost"), 50);
    const AnyMap* in = world.analytics->Last("resource in");
    EXPECT_EQ(Property<int64_t>(in, "coins"), 1200);
    EXPECT_EQ(Property<std::string>(in, "source"), "store coins purchase");
    EXPECT_EQ(Property<std::string>(in, "reward syntax"), "coins:1200");
}

TEST(StoreSystemCoinPacks, ButtonsShowTheShortestAmountFromAHundredMillion) {
    StoreWorld world;
    world.tables.allowances->_data = {{"default", ResourceType::Coins, 0, 1}};
    world.Rebuild();
    // The object's name decides the pack: the endings GOLD_ONE to GOLD_THREE map to packs 0 to 2,
    // and Pack_OTHER maps to none.
    const auto button = [](const char* name) {
        auto* object = platform::GameObject::Create(name);
        auto* component = object->AddComponent<ShopPurchaseButtonComponent>();
        component->_costText = platform::GameObject::Create("Cost")->AddComponent<platform::TextLabel>();
        component->_amountText = platform::GameObject::Create("Amount")->AddComponent<platform::TextLabel>();
        return component;
    };
    std::vector<ShopPurchaseButtonComponent*> buttons{button("Pack_GOLD_ONE"), button("Pack_GOLD_TWO"), button("Pack_GOLD_THREE"),
                                                      button("Pack_OTHER")};
    world.store->InitializeShopPurchaseButtons(buttons);
    const std::vector<int64_t> values{99'999'999, 100'000'000, 250};
    // The lambda indexes the three values directly, so it relies on being asked only for packs 0
    // to 2.
    world.store->UpdateCoinPurchaseButtonsVisuals([&](int32_t pack) { return std::pair<int64_t, int32_t>{values[static_cast<size_t>(pack)], 10 + pack}; });

    // One below a hundred million stays in plain digits; only the next value goes through the
    // formatter, whose answer begins with "short " here.
    EXPECT_EQ(buttons[0]->_amountText->text(), "99999999");
    EXPECT_EQ(buttons[1]->_amountText->text(), "short 100000000");
    EXPECT_EQ(buttons[2]->_amountText->text(), "250");
    EXPECT_EQ(buttons[1]->_costText->text(), "<sprite=2>11");
    EXPECT_EQ(buttons[3]->_amountText->text(), "") << "a button of no pack is left alone";
    ASSERT_EQ(world.format->requests.size(), 1u);
    EXPECT_EQ(world.format->requests[0].formatType, ResourceFormatType::Shortest);
}

// A product's reward through the store: parsed, converted, squashed and granted deferred, and the
// analytics identity sent again afterwards.
TEST(StoreSystemGrants, AProductRewardIsGrantedAsPurchaseThenTheIdentityIsResent) {
    StoreWorld world;
    world.tables.allowances->_data = {{"default", ResourceType::Coins, 0, 80}};
    world.tables.rounding->allowanceRoundingData = {{"default", 0, 10}};
    world.Rebuild();

    // The allowance part is 1.3125 * 80 = 105, halfway between two steps of 10, and goes down to
    // 100; the fixed 7 is added after rounding, which gives 107. Rounding the sum of 112 would
    // give 110.
    world.store->DispenseResources("coins:7+allowance(coins:1.3125)");
    // One request, not two: both parts are coins and are merged before granting.
    ASSERT_EQ(world.granted->requests.size(), 1u);
    const auto& grant = world.granted->requests[0];
    EXPECT_EQ(grant.wallet, ResourceType::Coins);
    EXPECT_EQ(grant.details.amount, 107);
    EXPECT_EQ(grant.details.amountBeforeRounding, 107);
    EXPECT_EQ(grant.details.transactionSource, "purchase");
    EXPECT_TRUE(grant.deferred);
    EXPECT_EQ(world.analytics->resends, 1);
    const auto calls = world.analytics->CallNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "resend with state"), 1);
}

TEST(StoreSystemGrants, PresentedRewardsUseTheGenericScreen) {
    StoreWorld world;
    auto [group, handles] = world.store->DispenseResources("coins:30");
    // The screen takes the group and handles returned by DispenseResources, so the grant has to
    // come first.
    world.Run(world.store->PresentRewards(nullptr, nullptr, true, nullptr, group, nullptr, handles, nullptr, nullptr, {}));
    ASSERT_EQ(world.presentations->presented.size(), 1u);
    const auto& shown = *world.presentations->presented[0];
    EXPECT_EQ(shown.titleText, "L(STORE.PURCHASE_COMPLETE.TITLE)");
    EXPECT_EQ(shown.GetPresentationAnimationType(), ResourcePresentationAnimationType::GenericWithScreen);
    EXPECT_EQ(shown.resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(shown.resourcePresentationType, ResourcePresentationType::TwoD);
    EXPECT_TRUE(shown.isHudVisible);
    EXPECT_EQ(shown.resourceGroup, group);
}

TEST(StoreSystemDailyShop, TitlesComeFromTheGearOrTheResourceKind) {
    StoreWorld world;
    auto gear = std::make_shared<GearResourceItem>();
    gear->SetKey("uncommon");
    gear->AssetId = "axe";
    auto gearGroup = std::make_shared<GearResourceGroup>();
    gearGroup->SetItems({gear});
    EXPECT_EQ(world.store->GetDailyCaseTitle(gearGroup), "L(GEAR.axe.UNCOMMON)");
    // Changes the item the group already holds, since both share one pointer; the group need not
    // be built again.
    gear->SetKey("mythical");
    EXPECT_EQ(world.store->GetDailyCaseTitle(gearGroup), "") << "the model has no title of that rarity";
    // Coins have a title of their own and gems do not: a kind without a text gives an empty title,
    // not the raw key.
    EXPECT_EQ(world.store->GetDailyCaseTitle(world.tables.Parser(world.parserRandom)->Parse("coins:5")), "L(STORE.DAILY_CASE.COINS)");
    EXPECT_EQ(world.store->GetDailyCaseTitle(world.tables.Parser(world.parserRandom)->Parse("gems:5")), "");
    EXPECT_EQ(world.store->GetDailyCaseTitle(nullptr), "");
}

TEST(StoreSystemPolling, ASecondStartCancelsTheFirstPair) {
    StoreWorld world;
    std::vector<platform::CancellationToken> tokens;
    // Never holds the task open until its token is cancelled, so a callback here stays alive until
    // the store or the page ends it.
    const auto record = [&tokens](platform::CancellationToken token) -> platform::Task<> {
        tokens.push_back(token);
        co_await platform::Never(token);
    };
    platform::CancellationTokenSource page;
    world.store->StartAdResetPolling(record, record, page.Token());
    world.store->StartAdResetPolling(record, record, page.Token());
    // Checked without stepping a runtime, so both callbacks of a start must run up to their first
    // wait inside StartAdResetPolling.
    ASSERT_EQ(tokens.size(), 4u);
    // The page's token is still live here, so only the second start can have ended the first pair.
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_TRUE(tokens[1].IsCancellationRequested());
    EXPECT_FALSE(tokens[2].IsCancellationRequested());
    page.Cancel();
    EXPECT_TRUE(tokens[3].IsCancellationRequested()) << "the page's token ends them too";
}

}  // namespace quorvex::tests::StoreSystemTest
