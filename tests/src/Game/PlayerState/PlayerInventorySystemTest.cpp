/*
 * Runs the inventory system against a real player state system and its resource handlers, so a
 * transaction can be followed from the request to the stored profile. Every test calls Build
 * before it touches the inventory; Build stores a profile and wires the three objects together
 * through forwarding handlers. Results are read from the player state, from the wallets and from
 * messages logged on brokers that outlive a rebuild.
 */
#include "Game/PlayerState/PlayerInventorySystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/log/LogCapture.h"

#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;
namespace quorvex::tests::PlayerInventorySystemTest {

using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

// Forwards the player-state requests to a system and its resource handlers living beside it.
template <typename Req, typename Resp, typename Target>
struct Forward final : platform::IRequestHandler<Req, Resp> {
    // Keeps a plain reference, so the target must outlive whoever holds this handler. The fixture
    // ensures that by destroying the inventory before the system and handlers.
    explicit Forward(Target& target) : _target(target) {}
    Resp Invoke(const Req& request) override { return _target.Invoke(request); }
    Target& _target;
};

struct PlayerInventorySystemTest : ::testing::Test, test_support::PlayerStateHarness {
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currency =
        std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<platform::Broker<PlayerWalletAddedMessage>> added =
        std::make_shared<platform::Broker<PlayerWalletAddedMessage>>();
    std::shared_ptr<platform::Broker<PlayerStateResourcesUpdatedMessage>> updated =
        std::make_shared<platform::Broker<PlayerStateResourcesUpdatedMessage>>();
    std::shared_ptr<platform::Broker<QuestTrackingMessage>> quests = std::make_shared<platform::Broker<QuestTrackingMessage>>();
    std::vector<QuestTrackingMessage> questEvents;
    // Declared after the vector it fills, so the subscription is destroyed first and no message
    // can reach a dead log. The same holds for `updateLog` and its counter.
    platform::Subscription questLog = quests->Subscribe([this](const QuestTrackingMessage& m) { questEvents.push_back(m); });
    int resourceUpdates = 0;
    platform::Subscription updateLog = updated->Subscribe([this](const auto&) { ++resourceUpdates; });
    // Read when the inventory asks for the allowance, not when Build runs, so a test can change or
    // empty it afterwards.
    std::optional<platform::Decimal> allowance = platform::Decimal(3);

    // The order of these three members matters: destruction runs backwards, so the inventory goes
    // first, then the handlers it forwards to, then the system they refer to.
    std::unique_ptr<PlayerStateSystem> system;
    std::unique_ptr<PlayerStateResourceHandlers> handlers;
    std::unique_ptr<PlayerInventorySystem> inventory;

    // Can be called repeatedly within one test. The old objects are released in order of
    // dependence, users before the things they use, and the profile is stored before Make so that
    // the new system starts from it.
    void Build(const PlayerState& stored) {
        inventory.reset();
        handlers.reset();
        system.reset();
        StoreProfile(stored);
        system = Make();
        handlers = std::make_unique<PlayerStateResourceHandlers>(*system, services);
        using H = PlayerStateResourceHandlers;
        // The dependencies are filled by position, so a change to their order in the struct must
        // be matched here. The currency broker is passed twice, for two separate slots.
        inventory = std::make_unique<PlayerInventorySystem>(PlayerInventorySystemDependencies{
            currency, currency, added, updated, quests,
            std::make_shared<Forward<FetchPlayerStateRequest, FetchPlayerStateResponse, PlayerStateSystem>>(*system),
            std::make_shared<Forward<PlayerStateIncrementLifetimeRequest, PlayerStateIncrementLifetimeResponse, H>>(*handlers),
            std::make_shared<Forward<PlayerStateUpdateWalletsRequest, PlayerStateUpdateWalletsResponse, H>>(*handlers),
            std::make_shared<Forward<PlayerStateUpdateAllGearDuplicatesRequest, PlayerStateUpdateAllGearDuplicatesResponse, H>>(
                *handlers),
            [this](const std::string& name, ResourceType type, int64_t) {
                // Throws for anything but the default coin wallet, so a lookup with the wrong name
                // or type fails just as an emptied `allowance` does.
                if (!allowance || name != "default" || type != ResourceType::Coins)
                    throw platform::InvalidOperationException("no default coin allowance");
                return *allowance;
            }});
    }

    // A negative amount spends and a positive one earns. Leaving the identifier empty addresses
    // the default wallet of that type.
    CurrencyBeginTransactionResponse Spend(ResourceType type, int64_t amount, bool deferred = false,
                                           const std::string& identifier = {}) {
        CurrencyBeginTransactionRequest request{type, identifier, {}, deferred};
        request.details.amount = amount;
        return inventory->Invoke(request);
    }
};

// Values chosen to make changes visible: energy sits 10 below the 10000 limit, and the allowance
// of 11 differs from the 3 it is reset to. Coins are left at the default profile's 999.
PlayerState Stored() {
    auto state = DefaultPlayerState::GetDefault();
    state.gems = 50;
    state.energy = 9990;
    state.uncommonGearDuplicates = 7;
    state.coinsInAllowance = 11;
    return state;
}

}  // namespace

TEST_F(PlayerInventorySystemTest, WalletsStartFromTheProfileAndAreFoundByTypeAndRarity) {
    Build(Stored());
    EXPECT_EQ(inventory->GetWallet(ResourceType::Coins)->GetTotalAmount(), 999);
    EXPECT_EQ(inventory->GetWallet(ResourceType::Energy)->GetTotalAmount(), 9990);
    // Gear duplicates have one wallet per rarity; without an identifier the common one is
    // returned. The name "Epic" below also ends up there.
    EXPECT_EQ(inventory->GetWallet(ResourceType::GearDuplicates)->Identifier(), "common");
    EXPECT_EQ(inventory->GetGearDuplicateWallet(GearRarityType::Uncommon)->GetTotalAmount(), 7);
    EXPECT_EQ(inventory->GetGearDuplicateWallet("Epic")->Identifier(), "common");
    EXPECT_EQ(inventory->GetTotalGearDuplicatesAmount(), 7);
    // Caught by hand because the parameter name and the message are checked too, which
    // EXPECT_THROW cannot do.
    try {
        inventory->GetWallet(ResourceType::GearDuplicates, "shiny");
        FAIL() << "no wallet expected";
    } catch (const platform::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "walletType");
        EXPECT_NE(std::string(e.what()).find("Unknown wallet type requested: (GearDuplicates, shiny)"), std::string::npos);
    }
}

TEST_F(PlayerInventorySystemTest, TransactionsAreApprovedWhenAffordableAndWrittenBack) {
    struct Case {
        const char* name;
        ResourceType type;
        int64_t amount;
        bool approved;
        // Checked in the coin and energy rows as well, where 50 shows that the gems were left
        // alone.
        int64_t gemsAfter;
        std::vector<QuestEvent> events;
    };
    const Case cases[] = {
        {"spend all gems", ResourceType::Gems, -50, true, 0, {QuestEvent::GemsSpent}},
        {"spend one gem too many", ResourceType::Gems, -51, false, 50, {}},
        {"gain gems", ResourceType::Gems, 30, true, 80, {QuestEvent::GemsEarned}},
        {"gain coins", ResourceType::Coins, 5, true, 50, {QuestEvent::CoinsEarned}},
        {"gain energy", ResourceType::Energy, 50, true, 50, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The logs live in the fixture and survive Build, so they are emptied for each row.
        // Clearing before Build also means that a message sent during construction would be
        // counted.
        questEvents.clear();
        resourceUpdates = 0;
        Build(Stored());
        const auto answer = Spend(c.type, c.amount);
        EXPECT_EQ(answer.approved, c.approved);
        // A handle is handed out for deferred requests; these complete at once.
        EXPECT_EQ(answer.handle, nullptr);
        std::vector<QuestEvent> events;
        for (const auto& e : questEvents) events.push_back(e.eventType);
        EXPECT_EQ(events, c.events);
        if (!questEvents.empty()) {
            // Quest amounts carry no sign: spending -50 gems is reported as 50 with the GemsSpent
            // type.
            EXPECT_EQ(questEvents[0].amount, c.amount < 0 ? -c.amount : c.amount);
        }
        const auto state = system->State();
        EXPECT_EQ(state.gems, c.gemsAfter);
        EXPECT_EQ(resourceUpdates, c.approved ? 1 : 0);
        // Any approved transaction here, even one in gems, puts the allowance back from 11 to 3;
        // the refused one leaves 11.
        EXPECT_EQ(state.coinsInAllowance, c.approved ? 3 : 11);
    }
    // Reads the state left by the last row, so the energy case must stay at the end: 9990 + 50
    // would be 10040 and is cut to 10000.
    EXPECT_EQ(system->State().energy, 10000);
}

// The deduction is written when the transaction begins, 7 - 2 = 5, before Complete is called.
// Completing then changes neither the revision nor the number of update messages.
TEST_F(PlayerInventorySystemTest, DeferredCompletionWritesNothingMore) {
    Build(Stored());
    const auto answer = Spend(ResourceType::GearDuplicates, -2, true, "uncommon");
    ASSERT_TRUE(answer.approved);
    ASSERT_NE(answer.handle, nullptr);
    EXPECT_EQ(system->State().uncommonGearDuplicates, 5);
    const auto revision = system->InternalRevision();
    answer.handle->Complete();
    EXPECT_EQ(system->InternalRevision(), revision);
    EXPECT_EQ(resourceUpdates, 1);
}

// Emptying `allowance` makes the lookup throw inside the transaction. The error is logged rather
// than passed to the caller, the coins still drop to 999 - 99 = 900, and the allowance stays at
// 11.
TEST_F(PlayerInventorySystemTest, FailedAllowanceRevertKeepsTheStoredAllowanceAndWritesTheRest) {
    Build(Stored());
    allowance.reset();
    platform::LogCapture log;
    Spend(ResourceType::Coins, -99);
    EXPECT_TRUE(log.Contains("no default coin allowance"));
    EXPECT_EQ(system->State().coins, 900);
    EXPECT_EQ(system->State().coinsInAllowance, 11);
    EXPECT_EQ(resourceUpdates, 1);
}

// Adding the same wallet twice yields one wallet with two instances and a single added message.
// Removal counts down: 2 to 1 keeps the wallet with its 4 coins, 1 to 0 drops it so that lookup
// throws, and a third removal reports failure.
TEST_F(PlayerInventorySystemTest, AddedWalletsAreCountedAndRemovedAtZero) {
    Build(Stored());
    std::vector<std::string> addedIds;
    auto sub = added->Subscribe([&](const PlayerWalletAddedMessage& m) { addedIds.push_back(m.identifierId); });
    for (int i = 0; i < 2; ++i) inventory->Invoke(AddPlayerWalletRequest{ResourceType::Coins, "event", 4, 10, nullptr});
    EXPECT_EQ(addedIds, std::vector<std::string>{"event"});
    EXPECT_EQ(inventory->GetWallet(ResourceType::Coins, "event")->GetInstancesCount(), 2);
    EXPECT_TRUE(inventory->Invoke(RemovePlayerWalletRequest{ResourceType::Coins, "event"}).success);
    EXPECT_EQ(inventory->GetWallet(ResourceType::Coins, "event")->GetTotalAmount(), 4);
    EXPECT_TRUE(inventory->Invoke(RemovePlayerWalletRequest{ResourceType::Coins, "event"}).success);
    EXPECT_THROW(inventory->GetWallet(ResourceType::Coins, "event"), platform::ArgumentOutOfRangeException);
    EXPECT_FALSE(inventory->Invoke(RemovePlayerWalletRequest{ResourceType::Coins, "event"}).success);
    // The default coin wallet is untouched by the extra one: its balance is still 999.
    const auto balance = inventory->Invoke(CurrencyBalanceRequest{ResourceType::Coins, ""});
    EXPECT_EQ(balance.balance, 999);
    EXPECT_EQ(balance.visibleBalance, 999);
}

}  // namespace quorvex::tests::PlayerInventorySystemTest
