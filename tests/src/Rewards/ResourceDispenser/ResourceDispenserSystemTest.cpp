/*
 * Checks how the dispenser turns a tree of resource groups into wallet transactions, trigger
 * messages and gear grants, and in which order. The fixture joins the real dispenser to fakes that
 * append to one shared list, so a test can compare the order across wallets, triggers and gear.
 * Some tests replace a fake's answer or rebuild the dispenser with other dependencies, one of them
 * with a real converter over small tables. The helper that merges maps of completion handles is
 * tested without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/messaging/Broker.h"

#include "Resource/AllowanceResourceGroup.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Rewards/ResourceDispenser/ResourceDispenserHelper.h"
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "Utils/SystemRandomSource.h"
#include "support/CountingHandle.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::ResourceDispenserSystemTest {

namespace {

using fakes::CountingHandle;

// Both the amount and the amount before rounding are set, because the fixture's converter passes
// on both as they are.
std::shared_ptr<SimpleResourceItem> Item(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetAmountBeforeRounding(amount);
    item->SetKey(std::move(key));
    return item;
}

std::shared_ptr<TriggerResourceItem> Trigger(std::string name) {
    auto trigger = std::make_shared<TriggerResourceItem>();
    trigger->TriggerName = std::move(name);
    return trigger;
}

// Each call makes a new group with a new item, though with the same contents. Two of them in one
// reward therefore stand for two separate grants of the same gear.
std::shared_ptr<GearResourceGroup> Gear() {
    auto gear = std::make_shared<GearResourceItem>();
    gear->SetKey("common");
    gear->AssetId = "handgun";
    gear->ElementType = "plant";
    auto group = std::make_shared<GearResourceGroup>();
    group->Items() = {gear};
    return group;
}

// The children become nested groups, which lets a test check that the dispenser walks the tree and
// not just the top level.
std::shared_ptr<SimpleResourceGroup> Group(ResourceItemList items, ResourceGroupList children = {}) {
    auto group = std::make_shared<SimpleResourceGroup>();
    group->Items() = std::move(items);
    group->ChildGroups() = std::move(children);
    return group;
}

// The dispenser over recording wallets that know every wallet but the unknown ones, and a
// converter that leaves plain amounts as they are. Every step is written to `steps` in order.
struct DispenserTest : ::testing::Test {
    using Transactions = fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>;
    // Balance queries and conversions are not written here, just transactions, triggers and gear
    // grants. An empty list thus means that nothing was handed out, even if wallets were looked
    // up.
    std::vector<std::string> steps;
    // Pairs of wallet type and identifier whose balance query throws. It is read at each query, so
    // a test can fill it after the fixture is built.
    std::set<std::pair<ResourceType, std::string>> unknownWallets;
    std::shared_ptr<Transactions> transactions = std::make_shared<Transactions>();
    std::shared_ptr<fakes::Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>> wallets =
        std::make_shared<fakes::Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>>();
    std::shared_ptr<fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>> convert =
        std::make_shared<fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>>();
    std::shared_ptr<fakes::Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>> ranges =
        std::make_shared<fakes::Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>>();
    std::shared_ptr<fakes::Handler<RevertToAllowanceRequest, RevertToAllowanceResponse>> revert =
        std::make_shared<fakes::Handler<RevertToAllowanceRequest, RevertToAllowanceResponse>>();
    std::shared_ptr<fakes::Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>> gear =
        std::make_shared<fakes::Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>();
    std::shared_ptr<platform::Broker<ResourceTriggerConsumedMessage>> triggers =
        std::make_shared<platform::Broker<ResourceTriggerConsumedMessage>>();
    // Kept as a member so that the subscription lasts as long as the test. It is made during
    // construction, ahead of any subscriber a test adds.
    platform::Subscription triggerLog =
        triggers->Subscribe([this](const ResourceTriggerConsumedMessage& m) { steps.push_back("trigger " + m.trigger); });
    std::shared_ptr<support::KeyedTable<RandomRewardDistributionData>> distributions =
        std::make_shared<support::KeyedTable<RandomRewardDistributionData>>();
    // The fixed seed makes the draws repeat from run to run.
    std::shared_ptr<SystemRandomSource> random = std::make_shared<SystemRandomSource>(46);
    std::shared_ptr<ResourceDispenserSystem> dispenser;

    DispenserTest() {
        // Writes the type, then the identifier after a slash if there is one, then the amount:
        // "Coins 150" or "GearDuplicates/rare 5".
        transactions->answer = [this](const CurrencyBeginTransactionRequest& r) {
            const std::string name = ToString(r.wallet) + (r.identifier.empty() ? "" : "/" + r.identifier);
            steps.push_back(name + " " + std::to_string(r.details.amount));
            // A handle exists just for a deferred transaction; an immediate one answers null, as
            // there is nothing left to complete.
            return CurrencyBeginTransactionResponse{true, r.deferred ? std::make_shared<CountingHandle>() : nullptr};
        };
        wallets->answer = [this](const CurrencyBalanceRequest& r) {
            // Throwing here is how a test makes a wallet unknown. The dispenser's reaction is
            // visible because the query itself leaves no step.
            if (unknownWallets.count({r.wallet, r.identifier}))
                throw platform::ArgumentOutOfRangeException("walletType", "Unknown wallet type requested: (" +
                                                                              ToString(r.wallet) + ", " + r.identifier + ")");
            return CurrencyBalanceResponse{r.wallet, 0, 0};
        };
        convert->answer = [](const AllowanceConvertRequest& r) {
            return AllowanceConvertResponse{r.item->Amount(), r.item->AmountBeforeRounding()};
        };
        // Returns the range unchanged, so the limits of a plain random item are also the limits of
        // its draw. The fixture sets no answer for `revert`; a test that draws an allowance
        // supplies its own.
        ranges->answer = [](const AllowanceRandomRangeConvertRequest& r) {
            return AllowanceRandomRangeConvertResponse{r.min, r.max, "", "", ""};
        };
        gear->answer = [this](const GetGearAndAddToPlayerStateRequest& r) {
            steps.push_back("gear " + r.gearResourceItem->AssetId);
            return GetGearAndAddToPlayerStateResponse{};
        };
        dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
            transactions, wallets, convert, ranges, revert, triggers, gear, distributions, random});
    }

    ResourceDispenseResponse Dispense(std::shared_ptr<IResourceGroup> group, bool deferred = true) {
        return dispenser->Invoke({std::move(group), deferred, "x"});
    }
    // Keeps the map's own iteration order, so comparing the result with a list checks the order of
    // the handles as well as their keys.
    static std::vector<ResourceKey> Keys(const CompleteHandleMap& handles) {
        std::vector<ResourceKey> keys;
        for (const auto& [key, handle] : handles) keys.push_back(key);
        return keys;
    }
};

}  // namespace

TEST_F(DispenserTest, SumsEachWalletsAmountsIntoOneTransactionAndAnswersOneHandleEach) {
    // Duplicates of one rarity are one wallet; every other type has one wallet whatever its key.
    auto reward = Group({Item(ResourceType::Coins, 100), Item(ResourceType::GearDuplicates, 2, "rare"),
                         Item(ResourceType::Coins, 50, "bonus"), Item(ResourceType::GearDuplicates, 1, "epic")},
                        {Group({Item(ResourceType::Gems, 5), Item(ResourceType::GearDuplicates, 3, "rare")})});

    const auto response = Dispense(reward);

    // Coins are 100 + 50, although the second item has a key, and rare duplicates are 2 + 3 from
    // the parent and the child group. A wallet's place comes from its first item, so rare stands
    // before epic even though part of its sum is found later.
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 150", "GearDuplicates/rare 5", "GearDuplicates/epic 1", "Gems 5"}));
    for (const auto& request : transactions->requests) {
        EXPECT_TRUE(request.deferred);
        EXPECT_EQ(request.details.transactionSource, "x");
    }
    // The coins handle is filed under an empty key although one of its items was keyed "bonus":
    // the key names the wallet, not the item.
    EXPECT_EQ(Keys(response.completeHandles),
              (std::vector<ResourceKey>{{ResourceType::Coins, ""}, {ResourceType::GearDuplicates, "rare"},
                                        {ResourceType::GearDuplicates, "epic"}, {ResourceType::Gems, ""}}));
    EXPECT_EQ(response.dispensedGroup, reward) << "the caller gets its own group back";

    steps.clear();
    // Dispensing the same group again is fine here because it has no random amounts. It makes four
    // more transactions, which is why the steps were cleared first.
    EXPECT_TRUE(Dispense(reward, false).completeHandles.empty()) << "an immediate grant leaves nothing to complete";
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_FALSE(transactions->requests.back().deferred);
}

TEST_F(DispenserTest, AnnouncesEachTriggerOnceAfterTheWalletsAndGrantsEveryGearLast) {
    // The coins stand between the triggers and "secret" appears twice, so neither the order of the
    // items nor their number can produce the expected steps by chance.
    auto reward = Group({Trigger("secret"), Item(ResourceType::Coins, 10), Trigger("secret"), Trigger("offer")},
                        {Gear(), Gear()});
    // Must be in place before the dispense, or the line logged for the trigger would be missed.
    GameLoggerCapture log;

    Dispense(reward);

    // The two gear items are equal but not merged, unlike the repeated trigger: each one is a
    // grant of its own.
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 10", "trigger secret", "trigger offer", "gear handgun", "gear handgun"}));
    ASSERT_EQ(gear->requests.size(), 2u);
    for (const auto& grant : gear->requests) {
        EXPECT_EQ(grant.gearLevel, 0);
        EXPECT_EQ(grant.gearTier, 0);
        EXPECT_EQ(grant.source, "x");
    }
    EXPECT_TRUE(log.Contains("[ResourceDispenserSystem] Consuming trigger: secret"));
}

TEST_F(DispenserTest, DrawsARandomAmountOnceAndWritesItIntoTheGroup) {
    auto coins = Item(ResourceType::Coins, 0);
    coins->SetMinRange(10);
    coins->SetMaxRange(20);
    // Bucket 1 of 2 at 50 % of 200, raised to the minimum of 100 either way.
    auto gems = Item(ResourceType::Gems, 0);
    gems->SetMinRange(100);
    gems->SetMaxRange(200);
    gems->SetRandomWeightKey("half");
    distributions->rows["half"] = {50, {0, 1}};
    auto reward = Group({coins, gems});

    const auto first = Dispense(reward).dispensedGroup;

    const int64_t drawn = coins->Amount();
    // Both limits count as valid draws, so the exact amount is left open and the later checks use
    // the value actually drawn.
    EXPECT_GE(drawn, 10);
    EXPECT_LE(drawn, 20);
    EXPECT_EQ(coins->AmountBeforeRounding(), drawn);
    // The range is cleared once the draw is written into the item. That is what makes the group a
    // plain one, so that dispensing it again repeats the amount instead of drawing a new one.
    EXPECT_EQ(coins->MaxRange(), 0);
    EXPECT_EQ(coins->MinRange(), 0);
    EXPECT_EQ(gems->Amount(), 100);
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins " + std::to_string(drawn), "Gems 100"}));
    // One range conversion for each of the two random items.
    ASSERT_EQ(ranges->requests.size(), 2u);
    EXPECT_EQ(ranges->requests[0].formatType, ResourceFormatType::Default);

    steps.clear();
    // Taken after the first dispense, so the comparison below covers the second one alone.
    const uint32_t draws = random->callCounter();
    Dispense(first);
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins " + std::to_string(drawn), "Gems 100"})) << "the same grant again";
    EXPECT_EQ(random->callCounter(), draws) << "nothing is drawn twice";
}

TEST_F(DispenserTest, ARandomAllowanceKeepsTheDrawAsAnAllowanceMultiple) {
    auto allowance = std::make_shared<AllowanceResourceItem>();
    allowance->SetResourceType(ResourceType::Coins);
    // Equal limits, together with a converter that answers 100 for both ends, leave the draw a
    // single possible result.
    allowance->SetMinRange(2);
    allowance->SetMaxRange(2);
    auto group = std::make_shared<AllowanceResourceGroup>();
    group->AllowanceName = "default";
    group->Items() = {allowance};
    // The converter says 2 allowances are 100 to 100 coins, and 100 coins 2.5 allowances.
    ranges->answer = [](const AllowanceRandomRangeConvertRequest&) { return AllowanceRandomRangeConvertResponse{100, 100, "", "", ""}; };
    // The answer is 2.5 rather than the 2 of the range, so the check on `AllowanceAmount` shows
    // that the value came from converting the drawn 100 back and was not copied from the limits.
    revert->answer = [](const RevertToAllowanceRequest&) { return RevertToAllowanceResponse{platform::Decimal::Parse("2.5")}; };

    Dispense(Group({}, {group}));

    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 100"}));
    ASSERT_EQ(revert->requests.size(), 1u);
    EXPECT_EQ(revert->requests[0].item->Amount(), 100);
    // The request carries the allowance's own group, the one that holds the allowance name, and
    // not the outer group around it.
    EXPECT_EQ(revert->requests[0].resourceGroup, group);
    EXPECT_EQ(allowance->AllowanceAmount, platform::Decimal::Parse("2.5"));
    EXPECT_EQ(allowance->MaxRange(), 0);
}

TEST_F(DispenserTest, AGroupWithAnUnknownWalletGrantsNothingAtAll) {
    // For a duplicates item without a key the wallet asked for has the type's name as its
    // identifier, so this is the pair that must be unknown.
    unknownWallets = {{ResourceType::GearDuplicates, "GearDuplicates"}};
    // Duplicates without a rarity name no wallet.
    auto reward = Group({Item(ResourceType::Coins, 10), Trigger("secret"), Item(ResourceType::GearDuplicates, 1)}, {Gear()});

    // The bad item comes after the coins and the trigger, yet neither takes effect: the wallets
    // are looked up before the first grant, so a failure cannot leave a reward half given.
    EXPECT_THROW(Dispense(reward), platform::ArgumentOutOfRangeException);

    EXPECT_TRUE(transactions->requests.empty());
    EXPECT_TRUE(steps.empty()) << "no trigger, no gear";
}

TEST_F(DispenserTest, WithoutAGearGrantAGroupWithGearIsRefusedWhole) {
    // The two nulls stand in the places of the trigger publisher and the gear handler; the
    // arguments are matched by position, so their order matters.
    dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
        transactions, wallets, convert, ranges, revert, nullptr, nullptr, distributions, random});

    EXPECT_THROW(Dispense(Group({Item(ResourceType::Coins, 10)}, {Gear()})), platform::InvalidOperationException);
    // The refusal comes before the coins are granted, as it does for an unknown wallet.
    EXPECT_TRUE(transactions->requests.empty());
    // Without a publisher triggers are only logged.
    GameLoggerCapture log;
    // Without gear in the group the missing gear handler does not matter, and the coins are
    // granted as usual.
    Dispense(Group({Item(ResourceType::Coins, 10), Trigger("secret")}));
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 10"}));
    EXPECT_TRUE(log.Contains("Consuming trigger: secret"));
}

TEST_F(DispenserTest, SkipsADynamicItemWithAWarning) {
    auto dynamic = std::make_shared<DynamicResourceItem>();
    dynamic->SetKey("event_points");
    dynamic->SetAmount(30);
    GameLoggerCapture log;

    Dispense(Group({dynamic, Item(ResourceType::Coins, 10)}));

    // The skipped item neither stops the grant nor adds to another wallet's amount: the coins stay
    // at 10.
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 10"}));
    EXPECT_TRUE(log.Contains("event_points"));
    // Exactly one warning, so the coins beside the dynamic item cause none.
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(DispenserTest, AGrantStartedByATriggerSubscriberLeavesTheOuterGrantWhole) {
    // Runs in the middle of the outer grant, on the same dispenser. The inner group must hold no
    // trigger, or this subscriber would call itself without end. The returned subscription is kept
    // in `inner` until the test is over.
    auto inner = triggers->Subscribe([this](const ResourceTriggerConsumedMessage&) {
        EXPECT_EQ(Dispense(Group({Item(ResourceType::Gems, 3)})).completeHandles.size(), 1u);
    });

    const auto outer = Dispense(Group({Item(ResourceType::Coins, 10), Trigger("offer")}, {Gear()}));

    // The fixture's own subscriber was added first, so the trigger is noted before the inner grant
    // of gems. The outer grant then carries on with its gear.
    EXPECT_EQ(steps, (std::vector<std::string>{"Coins 10", "trigger offer", "Gems 3", "gear handgun"}));
    // The gems handle belongs to the inner answer alone. State shared between nested calls would
    // show up here as a second key or a lost coins key.
    EXPECT_EQ(Keys(outer.completeHandles), (std::vector<ResourceKey>{{ResourceType::Coins, ""}}));
}

// Coins are in both maps, so their two handles must be joined under the one key; simply
// overwriting or skipping the entry would leave one transaction open.
TEST(ResourceDispenserHelper, AppendingAHeldKeyCompletesTheHeldHandleFirst) {
    std::vector<std::string> completed;
    CompleteHandleMap target{{{ResourceType::Coins, ""}, std::make_shared<CountingHandle>(&completed, "level coins")}};
    const CompleteHandleMap addendum{{{ResourceType::Coins, ""}, std::make_shared<CountingHandle>(&completed, "chest coins")},
                                     {{ResourceType::Gems, ""}, std::make_shared<CountingHandle>(&completed, "gems")}};

    ResourceDispenserHelper::AppendCompleteHandles(target, addendum);

    ASSERT_EQ(target.size(), 2u);
    target.at({ResourceType::Coins, ""})->Complete();
    target.at({ResourceType::Gems, ""})->Complete();
    // Completing the coins entry once finishes both coins handles, the one already held before the
    // one appended. The gems had no earlier entry and complete alone.
    EXPECT_EQ(completed, (std::vector<std::string>{"level coins", "chest coins", "gems"}));
}

TEST_F(DispenserTest, ConvertsAllowancesForTheSelectedChapterIntoOneRoundedTransaction) {
    support::ResourceTables tables;
    // Chapter 6 falls between the rows that start at 5 and 10, so the row from 5 applies with its
    // 80 coins.
    tables.allowances->_data = {{"default", ResourceType::Coins, 0, 50}, {"default", ResourceType::Coins, 5, 80},
                                {"default", ResourceType::Coins, 10, 120}};
    // The 105 coins of the allowance lie below 1000, so the step is 10. That makes 10.5 steps, and
    // the even neighbour is 10.
    tables.rounding->allowanceRoundingData = {{"default", 0, 10}, {"default", 1000, 100}};
    *tables.selectedChapter = 6;
    // One converter object fills the three conversion roles, so converting, range converting and
    // reverting work from the same tables.
    auto converter = tables.Converter();
    dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
        transactions, wallets, converter, converter, converter, triggers, gear, tables.distributions, random});

    // 7 coins, and 1.3125 of chapter 6's 80: 105, to the step of 10 with the half to even, 100.
    const auto response = Dispense(tables.Parser(random)->Parse("coins:7+allowance(coins:1.3125)"));

    ASSERT_EQ(transactions->requests.size(), 1u);
    const auto& coins = transactions->requests[0];
    EXPECT_EQ(coins.wallet, ResourceType::Coins);
    EXPECT_EQ(coins.identifier, "");
    // The plain 7 coins are not rounded: 7 + 100. Rounding the sum of 112 to the step instead
    // would give 110.
    EXPECT_EQ(coins.details.amount, 107);
    // The exact sum is kept beside the rounded one: 7 + 105.
    EXPECT_EQ(coins.details.amountBeforeRounding, 112);
    EXPECT_EQ(Keys(response.completeHandles), (std::vector<ResourceKey>{{ResourceType::Coins, ""}}));
}

}  // namespace quorvex::tests::ResourceDispenserSystemTest
