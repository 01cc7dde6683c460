/*
 * Follows one weighted gear reward all the way: the parser turns "gearweight:epic_guarantee" into
 * a concrete gear item, the dispenser passes it to the GearAssetsSystem, and the item ends up in
 * the profile. The parser reads its tables from ResourceTables while the grant reads gear rows
 * from GearAssetsWorld, so Ship has to register the gear in both before anything is parsed. Each
 * gear type gets a new world, which keeps the owned gear and the event count at one.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "Utils/SystemRandomSource.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

#include "GearAssetsWorld.h"

using namespace gearassets;

namespace quorvex::tests::WeightedGearGrantTest {

namespace {

// A weights-table reward from its text to the profile: the real parser resolves the table, the
// real dispenser hands the gear to the real gear grant, which stores it in a real profile.
struct WeightedGrantWorld {
    // Has to be declared before the grant, whose initialiser calls Make on it.
    GearAssetsWorld gear;
    support::ResourceTables tables;
    std::shared_ptr<GearAssetsSystem> grant = gear.Make();
    std::shared_ptr<ResourceDispenserSystem> dispenser;

    WeightedGrantWorld() {
        using namespace fakes;
        // Epic and fire are the only entries given a weight here, so the expected rarity and
        // element don't hang on the random seed.
        GearWeightsData epicGuarantee;
        epicGuarantee.rarity.epic = 1;
        epicGuarantee.element.fire = 1;
        tables.gearWeights->rows["epic_guarantee"] = epicGuarantee;
        // Currency and allowance requests go to fakes, as this reward uses none of them; the gear
        // grant is the handler under test.
        dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
            std::make_shared<Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>>(),
            std::make_shared<Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>>(),
            std::make_shared<Handler<AllowanceConvertRequest, AllowanceConvertResponse>>(),
            std::make_shared<Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>>(),
            std::make_shared<Handler<RevertToAllowanceRequest, RevertToAllowanceResponse>>(), nullptr, grant,
            tables.distributions, std::make_shared<SystemRandomSource>(47)});
    }

    // Replaces the list of candidates, so the asset drawn is certain to be this one. The type is
    // written to both gear tables because the parser and the grant each use their own.
    void Ship(const std::string& assetId, const std::string& gearType) {
        tables.allGears->gearAssetIds = {assetId};
        tables.gear->rows[assetId] = GearData{assetId, gearType, {}, {}};
        gear.gearData->data[assetId] = GearData{assetId, gearType, {}, {}};
    }
};

}  // namespace

TEST(WeightedGearGrant, TheEpicGuaranteeReachesTheProfileWithTheTablesRarityAndTheSlotsElement) {
    struct Case {
        std::string assetId, gearType, element;
    };
    // Weapons always come in plant, whatever the table says; other gear takes the table's element.
    for (const Case& c : {Case{"sword1", "Weapon", "plant"}, Case{"cap1", "Headwear", "fire"}}) {
        SCOPED_TRACE(c.assetId);
        WeightedGrantWorld world;
        world.Ship(c.assetId, c.gearType);

        auto reward = world.tables.Parser(std::make_shared<SystemRandomSource>(14))->Parse("gearweight:epic_guarantee");
        ASSERT_TRUE(reward);
        // The root group is empty and the gear sits one level down. The size checks come before
        // the calls to front, which need a non-empty container.
        ASSERT_TRUE(reward->Items().empty());
        ASSERT_EQ(reward->ChildGroups().size(), 1u) << "the gear is a group of its own";
        const auto& gearItems = reward->ChildGroups().front()->Items();
        ASSERT_EQ(gearItems.size(), 1u);
        auto item = std::dynamic_pointer_cast<GearResourceItem>(gearItems.front());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Key(), "epic");
        EXPECT_EQ(item->AssetId, c.assetId);
        EXPECT_EQ(item->ElementType, c.element);
        EXPECT_TRUE(item->WeightName.empty()) << "a resolved reward no longer names its table";

        world.dispenser->Dispense(reward, false, "crate");

        // Read straight after Dispense with no frame stepped, so the grant has to finish within
        // that call.
        const auto owned = world.gear.profile->GetGearData();
        ASSERT_EQ(owned.size(), 1u);
        EXPECT_TRUE(std::regex_match(owned[0].id, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << owned[0].id;
        // The id is generated anew on every run, so its form is matched above and its value copied
        // into the expected gear; all other fields are fixed.
        EXPECT_EQ(owned[0], (PlayerStateGearData{owned[0].id, c.assetId, "epic", c.gearType, c.element, 1, true, 0}));
        EXPECT_EQ(world.gear.Count("gear rewarded"), 1);
    }
}

}  // namespace quorvex::tests::WeightedGearGrantTest
