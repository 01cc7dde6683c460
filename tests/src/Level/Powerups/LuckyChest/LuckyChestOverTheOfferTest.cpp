/*
 * Runs the lucky chest against the real power-up system instead of a fake inventory, to show that
 * winnings pass through the same level-up and saving as an ordinary offer. The fixture starts the
 * run first, then the chest is built over it. Each test draws a wheel, finds the segments it wants
 * and claims them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Level/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"
#include "Level/Powerups/LuckyChest/LuckyChestSystem.h"
#include "../Offer/OfferFixture.h"

using namespace quorvex;
namespace quorvex::tests::LuckyChestOverTheOfferTest {

using Id = PowerupId;

namespace {

// The wheel over the run's real power-up system: the inventory it reads is the offer's own.
struct LuckyChestOverTheOffer : ::testing::Test, offerfixtures::OfferFixture {
    std::shared_ptr<LuckyChestSystem> chest;

    void SetUp() override {
        Start();
        // The fixture keeps ownership of the power-up system, so the shared pointer has a deleter
        // that does nothing; a normal one would free it twice. The fixed seed makes the shuffle
        // repeatable.
        chest = std::make_shared<LuckyChestSystem>(LuckyChestSystem::Dependencies{
            std::make_shared<LuckyChestDropChancesConfiguration>(), std::shared_ptr<IPlayerPowerupSystem>(system.get(), [](auto*) {}),
            configuration, nullptr, nullptr, gears, std::make_shared<SystemRandomSource>(99)});
        chest->Initialize();
    }
    // Returns -1 for an id with no entry, which keeps it apart from an entry still at level 0.
    int32_t Level(Id id) {
        for (const auto& entry : system->GetInventoryPowerupList())
            if (entry.powerupId == id) return entry.powerupLevel;
        return -1;
    }
    // Finds a segment wherever the shuffle put it. A missing id gives the wheel's size, one past
    // the last valid index.
    static int32_t At(const std::vector<Id>& wheel, Id id) {
        return static_cast<int32_t>(std::find(wheel.begin(), wheel.end(), id) - wheel.begin());
    }
};

}  // namespace

TEST_F(LuckyChestOverTheOffer, WonSegmentsGoThroughTheOffersLevelUpButCoinsAreLeftToTheOverlay) {
    system->UpdatePowerup(Id::MiniDrone, 1);
    const std::vector<Id> wheel = chest->GetAllPowerupsToChoose(3);
    ASSERT_EQ(std::count(wheel.begin(), wheel.end(), Id::MiniDrone), 1);
    ASSERT_EQ(std::count(wheel.begin(), wheel.end(), Id::WeaponActivePowerup), 1);
    const int32_t coin = At(wheel, Id::Coin);
    const auto coinsBefore = stats->increments.size();

    // Segments are claimed as weapon, coin, drone but come back in inventory order. Drone and
    // weapon go from 1 to 2.
    const auto won = chest->GetPowerupsData(wheel, {At(wheel, Id::WeaponActivePowerup), coin, At(wheel, Id::MiniDrone)});
    EXPECT_EQ(won.ids, (std::vector<Id>{Id::MiniDrone, Id::Coin, Id::WeaponActivePowerup}));
    EXPECT_EQ(won.levels, (std::vector<int32_t>{2, 0, 2}));
    EXPECT_EQ(Level(Id::MiniDrone), 2);
    // A won coin is only listed: no stat increment is made here, so the payout is left to the
    // caller.
    EXPECT_EQ(stats->increments.size(), coinsBefore);
    const auto saved = Saved();
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(),
                            [](const PowerupLevelStateData& d) { return d.powerupID == Id::MiniDrone && d.currentLevel == 2; }));
}

TEST_F(LuckyChestOverTheOffer, AnActiveAtThreeBringsItsEvolutionWhichTheWheelThenTakes) {
    // Reaching 3 makes the offer put WindWhirl at 1, and the wheel then shows the evolution in
    // place of the maxed active.
    system->UpdatePowerup(Id::MiniDrone, 3);
    ASSERT_EQ(Level(Id::WindWhirl), 1);
    const std::vector<Id> wheel = chest->GetAllPowerupsToChoose(2);
    EXPECT_EQ(std::count(wheel.begin(), wheel.end(), Id::WindWhirl), 1);
    EXPECT_EQ(std::count(wheel.begin(), wheel.end(), Id::MiniDrone), 0);

    const auto won = chest->GetPowerupsData(wheel, {At(wheel, Id::WindWhirl)});
    EXPECT_EQ(won.ids, std::vector<Id>{Id::WindWhirl});
    EXPECT_EQ(won.levels, std::vector<int32_t>{2});
    EXPECT_TRUE(system->IsRegularPowerupEvolved(Id::MiniDrone));
    // Once the evolution is taken, neither half of the pair may return to the wheel.
    const std::vector<Id> next = chest->GetAllPowerupsToChoose(2);
    EXPECT_EQ(std::count(next.begin(), next.end(), Id::WindWhirl) + std::count(next.begin(), next.end(), Id::MiniDrone), 0);
}

}  // namespace quorvex::tests::LuckyChestOverTheOfferTest
