/*
 * Plays a real level scope and checks what happens to drops lying near the player. StartLevel
 * builds the scope, loads the enemies, starts a level and only then resolves the systems and
 * subscribes to the collection and tier messages, whose handlers fill the fixture's vectors. Each
 * test places loot through the drop system, lets frames pass and compares the level state, the
 * stats and the recorded messages. EndLevel drops the subscriptions once a test has run through.
 */
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Run/Collecting/PlayerCollectingSystem.h"
#include "src/App/Scopes/ShippedLevelScope.h"

using namespace quorvex;
using namespace quorvex::levelfakes;
using namespace quorvex::shippedlevel;

namespace quorvex::tests::ShippedCollectingTest {

namespace {

// The shipped level scope with a player standing in it, and what it collects.
struct ShippedCollectingTest : ShippedLevelScope {
    std::shared_ptr<platform::Container> container;
    std::shared_ptr<IPlayerCollectingSystem> collecting;
    std::shared_ptr<IPlayerDropSystem> drops;
    std::shared_ptr<LevelState> level;
    platform::GameObject* player = nullptr;
    // Filled by the subscription below in order of arrival, so a drop announced twice would appear
    // twice.
    std::vector<BakedDropType> collected;
    std::vector<int32_t> tiersCompleted;
    platform::Subscription collectedSubscription;
    platform::Subscription tierSubscription;

    // A new level of the shipped chapter with the player standing, before its first wave.
    void StartLevel() {
        auto* made = Build();
        container = made->container();
        auto gameplay = container->Resolve<QuorvexGameplaySystem>();
        auto enemies = container->Resolve<IEnemySystem>();
        gameplay->Initialize();
        enemies->SetLevelBoundaries();
        // Enemy loading is asynchronous; it is awaited so that the level does not start before it
        // has finished.
        auto load = enemies->LoadEnemies({});
        Await(load);
        auto levelData = std::make_shared<LevelRelatedData>();
        levelData->secondsThreshold = 600;
        const std::vector<EquippedGearData> equipped{
            {GearType::Weapon, GearSetup::STARTER_WEAPON_ID, std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};
        result = gameplay->PlayNewLevel(std::make_shared<PlayerRelatedData>(), levelData,
                                        std::make_shared<PowerupRelatedData>(), "", equipped, {});
        // Gives the new level some frames to run before its state and the player object are read.
        Frames(30);
        level = gameplay->GetCurrentLevelState();
        collecting = container->Resolve<IPlayerCollectingSystem>();
        drops = container->Resolve<IPlayerDropSystem>();
        player = container->Resolve<IPlayerSystem>()->GetPlayerPrefab().Get();
        // The handlers capture this and write into the fixture's vectors, so they must not outlive
        // it. The returned subscription is stored because assigning an empty one in EndLevel is
        // how it is let go.
        collectedSubscription = container->Resolve<platform::ISubscriber<GenericComponentCollectedMessage>>()->Subscribe(
            [this](const GenericComponentCollectedMessage& message) { collected.push_back(message.bakedDropType); });
        tierSubscription = container->Resolve<platform::ISubscriber<GlomiteTierCompletedMessage>>()->Subscribe(
            [this](const GlomiteTierCompletedMessage& message) { tiersCompleted.push_back(message.currentTier); });
    }
    platform::Vector3 PlayerAt() const { return player->transform()->position(); }
    // True when the drop is gone from the map: destroyed, or back in the glomite pool.
    static bool Gone(const platform::ObjectRef<platform::GameObject>& drop) {
        // A pooled glomite still exists after collection and is merely inactive, so a null check
        // alone would miss it. The null test comes first because the second half dereferences the
        // reference.
        return !drop.Get() || !drop->activeInHierarchy();
    }
    // Call this last in a test: messages sent afterwards are no longer recorded.
    void EndLevel() {
        collectedSubscription = {};
        tierSubscription = {};
    }

    // Keeps the result of PlayNewLevel for as long as the fixture lives.
    std::shared_ptr<QuorvexGameplayResult> result;
};

struct DropCase {
    const char* name;
    BakedDropType type;
};

// Runs every kind in one level, so each pass has to undo what would disturb the next: the message
// list, the player's health, the lucky chest flag and the freeze. The player is not moved back;
// each drop is placed relative to where the previous pass left the player.
TEST_F(ShippedCollectingTest, EachKindOfDropIsLeftAloneFromAfarAndCollectedWithItsEffectWhenThePlayerComesNear) {
    StartLevel();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(level, nullptr);
    auto stats = container->Resolve<IPlayerStatsSystem>();
    auto freeze = container->Resolve<IGameplayFreezeService>();
    // A buff counts as running while the player's child object of that name is active; a missing
    // child counts as not running.
    auto buff = [this](const char* child) {
        auto* found = player->transform()->Find(child);
        return found && found->gameObject()->activeSelf();
    };
    const float maxHealth = stats->GetStat(PlayerStats::PlayerMaxHealth);
    ASSERT_GT(maxHealth, 0.0f);

    const std::vector<DropCase> cases{
        {"SmallGlomite", BakedDropType::SmallGlomite},
        {"Coins", BakedDropType::Coins},
        {"CoinPurse", BakedDropType::CoinPurse},
        {"CoinChest", BakedDropType::CoinChest},
        {"Health", BakedDropType::Health},
        {"Armor", BakedDropType::Armor},
        {"Speed", BakedDropType::Speed},
        {"Invincibility", BakedDropType::Invincibility},
        {"Attack", BakedDropType::Attack},
        {"Freeze", BakedDropType::Freeze},
        {"LuckyChest", BakedDropType::LuckyChest},
        {"PickupChest", BakedDropType::PickupChest},
    };
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.name);
        // Cleared for each kind, so the comparison below demands exactly one message of the right
        // type, not merely one among others.
        collected.clear();
        const float coinsBefore = stats->GetStat(PlayerStats::CurrentCoinCount);
        const float progressBefore = level->playerRelatedData->playerCurrentTierProgress;
        // Half health leaves room for the health drop to raise it; at full health an increase
        // could not be seen.
        level->playerRelatedData->playerCurrentHp = maxHealth / 2;

        // Three units away the player does not reach it.
        const platform::Vector3 at = PlayerAt();
        auto placed = drops->SpawnLoot(drop.name, {at.x + 3.0f, at.y}, false);
        ASSERT_TRUE(placed.Get());
        Frames(20);
        ASSERT_FALSE(Gone(placed)) << "collected from afar";
        EXPECT_TRUE(collected.empty());

        // The player steps next to it, not onto it.
        const platform::Vector3 where = placed->transform()->position();
        // Uses the drop's actual position, since it may not lie exactly where it was requested.
        // Half a unit to the left keeps the two apart, so the drop has to be drawn in, and the
        // player keeps its own z.
        player->transform()->SetPosition({where.x - 0.5f, where.y, at.z});
        Frames(60);
        EXPECT_EQ(collected, std::vector<BakedDropType>{drop.type});

        switch (drop.type) {
            case BakedDropType::SmallGlomite:
                EXPECT_TRUE(Gone(placed));
                // A small glomite is worth exactly one point of tier progress here.
                EXPECT_FLOAT_EQ(level->playerRelatedData->playerCurrentTierProgress, progressBefore + 1.0f);
                break;
            case BakedDropType::Coins:
            case BakedDropType::CoinPurse:
            case BakedDropType::CoinChest:
                EXPECT_TRUE(Gone(placed));
                EXPECT_GT(stats->GetStat(PlayerStats::CurrentCoinCount), coinsBefore);
                break;
            case BakedDropType::Health:
                EXPECT_TRUE(Gone(placed));
                EXPECT_GT(level->playerRelatedData->playerCurrentHp, maxHealth / 2);
                break;
            case BakedDropType::Armor: EXPECT_TRUE(buff("Armor")); break;
            case BakedDropType::Speed: EXPECT_TRUE(buff("Speed")); break;
            case BakedDropType::Invincibility: EXPECT_TRUE(buff("Invincibility")); break;
            case BakedDropType::Attack: EXPECT_TRUE(buff("Attack")); break;
            case BakedDropType::Freeze:
                EXPECT_TRUE(Gone(placed));
                EXPECT_TRUE(freeze->IsFrozen());
                break;
            case BakedDropType::LuckyChest:
                EXPECT_TRUE(Gone(placed));
                EXPECT_TRUE(collecting->HadPlayerInteractedWithLuckyChest());
                // Clears the interaction flag, so it does not stay set after this case.
                collecting->ResetLuckyChest();
                break;
            default:
                // The pickup chest is only announced; it stays where it lies.
                EXPECT_FALSE(Gone(placed));
                // The chest is not used up by the player, so the test removes it itself.
                if (auto* left = placed.Get()) platform::Object::Destroy(left);
                break;
        }
        // Adds the check that the buff cases in the switch leave out: the drop itself must be gone
        // too. The comparison relies on the declared order of BakedDropType, so moving a kind
        // ahead of Armor would silently take it out of this check.
        if (drop.type >= BakedDropType::Armor && drop.type != BakedDropType::LuckyChest &&
            drop.type != BakedDropType::PickupChest) {
            EXPECT_TRUE(Gone(placed));
        }
        // The freeze outlasts its own case, so it is lifted here before the next drop is placed.
        if (freeze->IsFrozen()) freeze->Unfreeze();
    }
    EndLevel();
}

TEST_F(ShippedCollectingTest, AGlomiteFillsTheTierWhichHoldsUntilThePowerupPick) {
    StartLevel();
    ASSERT_NE(level, nullptr);
    // Read before the glomite is collected, because the overflow at the end is measured against
    // the first tier's requirement.
    const float requirement = collecting->GetCurrentTierRequirement();
    ASSERT_GT(requirement, 0.0f);
    const platform::Vector3 at = PlayerAt();
    // Placed half a unit away, close enough to be collected without moving the player.
    auto glomite = drops->SpawnLoot("ExtraLargeGlomite", {at.x + 0.5f, at.y}, false);
    ASSERT_TRUE(glomite.Get());
    Frames(90);
    EXPECT_TRUE(Gone(glomite));
    ASSERT_TRUE(collecting->IsTierCompleted()) << "an extra-large glomite outweighs the first tier";
    // One completion message only, carrying tier index 0, although the progress may go well past
    // the requirement.
    EXPECT_EQ(tiersCompleted, std::vector<int32_t>{0});
    // The progress is not cut off at the requirement, so the surplus can still be read from this
    // total.
    const float total = level->playerRelatedData->playerCurrentTierProgress;
    EXPECT_GE(total, requirement);

    // The wave's power-up choice: opening it advances the tier, the pick releases the hold.
    Frames(30);
    EXPECT_TRUE(collecting->IsTierCompleted()) << "the tier holds until the pick";
    // The test makes these writes itself in place of the choice. Progress is set to zero before
    // the hold is released, so whatever is found afterwards must have been carried over: with a
    // requirement of 5 and a total of 8 it would be 3.
    level->playerRelatedData->playerCurrentTier += 1;
    level->playerRelatedData->playerCurrentTierProgress = 0;
    collecting->SetTierCompletion(false, false);
    Frames(90);
    EXPECT_FALSE(collecting->IsTierCompleted());
    EXPECT_EQ(level->playerRelatedData->playerCurrentTier, 2);
    EXPECT_FLOAT_EQ(level->playerRelatedData->playerCurrentTierProgress, total - requirement)
        << "the overflow carries into the next tier";
    EndLevel();
}

}  // namespace

}  // namespace quorvex::tests::ShippedCollectingTest
