/*
 * Buys evolve skills through a real EvolveSystem, with a real profile and real wallets behind it
 * and fakes for the message publishers and the wallet lookup. Each test builds its own
 * EvolveWorld, sets the player level on the profile, calls Buy and then reads wallet totals, track
 * indices and published messages. The level has to be raised before a purchase that depends on it,
 * since the system takes it from the same profile. Small skills spend coins and big ones spend
 * remnant, and each track moves along its own index.
 */
#include "Game/Evolve/EvolveSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"

using namespace quorvex;

namespace quorvex::tests::EvolveSystemTest {

namespace {

SmallSkillsData Small(int32_t price, int32_t neededLevel) {
    SmallSkillsData skill;
    skill.price = price;
    skill.neededLevel = neededLevel;
    skill.powerupId = PowerupId::Attack;
    skill.addedValue = 5;
    return skill;
}

BigSkillsData Big(int32_t price, int32_t neededLevel) {
    BigSkillsData skill;
    skill.price = price;
    skill.neededLevel = neededLevel;
    return skill;
}

// Two small skills for coins and one big skill for remnant, over a real profile.
struct EvolveWorld {
    // Declared before the profile because members are initialized in declaration order and the
    // profile is made by this harness.
    test_support::PlayerStateHarness harness;
    std::shared_ptr<PlayerStateSystem> profile{harness.Make()};
    std::shared_ptr<fakes::Publisher<CurrencyChangedMessage>> walletChanges = std::make_shared<fakes::Publisher<CurrencyChangedMessage>>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();

    std::shared_ptr<fakes::Inventory<PlayerWallet>> wallets = std::make_shared<fakes::Inventory<PlayerWallet>>();
    std::shared_ptr<EvolveSystem> system;

    explicit EvolveWorld(int64_t coins = 0, int64_t remnant = 0) {
        wallets->wallets[ResourceType::Coins] =
            std::make_shared<PlayerWallet>(coins, ResourceType::Coins, walletChanges, "", nullptr, 1'000'000);
        wallets->wallets[ResourceType::Remnant] =
            std::make_shared<PlayerWallet>(remnant, ResourceType::Remnant, walletChanges, "", nullptr, 1'000'000);
        auto configuration = std::make_shared<EvolveConfiguration>();
        // The small track costs 100 at level 1 and then 300 at level 4, so exactly 400 coins and
        // level 4 are enough to finish it.
        configuration->evolveEntries.Set(0, Small(100, 1));
        configuration->evolveEntries.Set(1, Small(300, 4));
        configuration->evolveBigEntries.Set(0, Big(20, 2));
        // This shared_ptr points at the chapter handlers inside the profile but shares ownership
        // of the profile itself, so the handlers are never deleted on their own and cannot outlive
        // their owner.
        auto chapters = std::shared_ptr<PlayerStateChapterHandlers>(profile, &profile->Chapters());
        system = std::make_shared<EvolveSystem>(platform::ObjectRef<EvolveConfiguration>(configuration), profile, wallets, quests,
                                                chapters, chapters, chapters, chapters);
        // Holds a strong reference for the whole life of the world, so the configuration stays
        // alive whatever its ObjectRef holds.
        configurationKeeper = configuration;
    }
    std::shared_ptr<EvolveConfiguration> configurationKeeper;

    // Reads the result straight after the call, with no frames stepped in between. False means the
    // purchase was refused.
    bool Buy(int32_t index, bool isSmall) { return system->PurchaseSkill(index, isSmall, platform::CancellationToken::None()).GetResult(); }
};

}  // namespace

TEST(EvolveSystem, ExactlyThePriceAndTheLevelBuyTheLastSkillOfATrack) {
    EvolveWorld world(400, 20);
    // Level 4 is exactly what small skill 1 needs, so the checks below sit on the boundary.
    world.profile->UpdatePlayerLevel(4, 3);

    ASSERT_TRUE(world.Buy(0, true));
    EXPECT_EQ(world.wallets->Of(ResourceType::Coins).GetTotalAmount(), 300);
    EXPECT_TRUE(world.system->CanAffordSkill(1, true)) << "a wallet holding exactly the price";
    EXPECT_TRUE(world.system->HasRequiredLevel(1, true)) << "the needed level itself";
    ASSERT_TRUE(world.Buy(1, true));
    EXPECT_EQ(world.wallets->Of(ResourceType::Coins).GetTotalAmount(), 0);

    // With both small skills bought the index is 2, one past the last entry. Price and needed
    // level then read 0, yet the skill counts as neither affordable nor unlocked, so a caller must
    // not take the 0 for a free skill.
    EXPECT_TRUE(world.system->IsSkillMaxedOut(true));
    EXPECT_EQ(world.system->GetCurrentSmallSkillIndex(), 2);
    EXPECT_EQ(world.system->GetSkillPrice(2, true), 0);
    EXPECT_EQ(world.system->GetRequiredLevel(2, true), 0);
    EXPECT_FALSE(world.system->CanAffordSkill(2, true));
    EXPECT_FALSE(world.system->HasRequiredLevel(2, true));
    EXPECT_FALSE(world.Buy(2, true));
    EXPECT_FALSE(world.system->IsSkillMaxedOut(false)) << "the big track is its own";
}

TEST(EvolveSystem, OnlyASmallSkillPublishesItsQuestEvent) {
    EvolveWorld world(1000, 100);
    world.profile->UpdatePlayerLevel(5, 4);

    ASSERT_TRUE(world.Buy(0, true));
    ASSERT_EQ(world.quests->published.size(), 1u);
    EXPECT_EQ(world.quests->published[0].eventType, QuestTrackingMessage::QuestEventType::SmallEvolutionUnlocked);
    EXPECT_EQ(world.quests->published[0].amount, 1);
    // The wallet names the purchase as its source, which is how the small and the big track are
    // told apart in currency messages.
    EXPECT_EQ(world.walletChanges->published.back().source, "evolve small skill bought");

    ASSERT_TRUE(world.Buy(0, false));
    // The count stays at 1 from the small purchase, so the big one added no quest event.
    EXPECT_EQ(world.quests->published.size(), 1u);
    EXPECT_EQ(world.walletChanges->published.back().source, "evolve big skill bought");
    // 100 remnant less the big skill's price of 20.
    EXPECT_EQ(world.wallets->Of(ResourceType::Remnant).GetTotalAmount(), 80);
    EXPECT_EQ(world.system->GetCurrentBigSkillIndex(), 1);
}

TEST(EvolveSystem, AStaleTooltipIndexChargesNothing) {
    EvolveWorld world(1000);
    // Level 5 and 1000 coins cover both small skills, so a refusal below can only come from the
    // index.
    world.profile->UpdatePlayerLevel(5, 4);
    world.system->SetCurrentTooltipContext(true);
    const int32_t shown = world.system->GetCurrentTooltipSkillIndex();
    ASSERT_EQ(shown, 0);
    ASSERT_TRUE(world.Buy(shown, true));

    // The tooltip still shows skill 0, whose price is not the next skill's.
    EXPECT_FALSE(world.Buy(shown, true));
    // The one successful purchase took 100 from 1000. The repeated index 0 took nothing, though
    // 900 coins would have paid for it.
    EXPECT_EQ(world.wallets->Of(ResourceType::Coins).GetTotalAmount(), 900);
    EXPECT_EQ(world.system->GetCurrentSmallSkillIndex(), 1);
    EXPECT_FALSE(world.Buy(5, true)) << "an index ahead of the track";
    EXPECT_EQ(world.wallets->Of(ResourceType::Coins).GetTotalAmount(), 900);

    // The tooltip index is taken when the context is set and does not follow purchases, so it has
    // to be set again to move from 0 to 1.
    world.system->SetCurrentTooltipContext(true);
    EXPECT_EQ(world.system->GetCurrentTooltipSkillIndex(), 1);
    EXPECT_TRUE(world.Buy(1, true));
}

TEST(EvolveSystem, AShortWalletOrALowLevelBuysNothing) {
    EvolveWorld world(99);
    EXPECT_FALSE(world.system->CanAffordSkill(0, true));
    EXPECT_FALSE(world.Buy(0, true));
    // 99 + 500 = 599 coins, and the first skill leaves 499. That still covers the 300 of skill 1,
    // so its refusal below is down to level 1 against the needed 4.
    world.wallets->Of(ResourceType::Coins).PerformTransactionImmediate(TransactionDetails{500, 500, 0, "gift", 0, {}});
    world.profile->UpdatePlayerLevel(1, 0);
    ASSERT_TRUE(world.Buy(0, true));
    EXPECT_FALSE(world.system->HasRequiredLevel(1, true));
    EXPECT_FALSE(world.Buy(1, true));
    EXPECT_EQ(world.wallets->Of(ResourceType::Coins).GetTotalAmount(), 499);
    // The one event belongs to the successful purchase; the two refused ones published none.
    EXPECT_EQ(world.quests->published.size(), 1u);
}

}  // namespace quorvex::tests::EvolveSystemTest
