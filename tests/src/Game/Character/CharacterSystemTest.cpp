/*
 * Tests the character page's logic against a real test profile, with fakes for stats, wallets and
 * gear pictures. Page wires these into one CharacterSystem and records what the system reads and
 * pushes, so tests can check side effects as well as answers. The first test runs small
 * independent cases, each turning its result into a text to compare. The second follows a single
 * page through equipping, levelling and switching, where every step relies on the state left by
 * the one before.
 */
#include "Game/Character/CharacterSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

#include "CharacterTables.h"
#include "support/FakeGearAssets.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
using namespace charactertables;

namespace quorvex::tests::CharacterSystemTest {

namespace {

// Fractional stats, which the real totals never are for health and attack.
class FixedStats final : public ICharacterStatsRequests {
public:
    // The fractions make truncation visible: 99.9 must show as 99 and 10.5 as 10, whereas rounding
    // would turn the first into 100.
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override {
        return {request.powerupId == PowerupId::MaxHealth ? 99.9f : request.powerupId == PowerupId::Attack ? 10.5f : 0.0f};
    }
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest&) override { return {}; }
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest&) override { return {}; }
};

// The character page over a new profile, with wallets that count their reads.
struct Page {
    // Members are built in this order and destroyed in reverse, so the runtime outlives everything
    // that may use it.
    platform::Runtime runtime;
    support::TestProfile profile;
    std::shared_ptr<fakes::GearAssets> pictures = std::make_shared<fakes::GearAssets>();
    std::shared_ptr<fakes::Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>> coins =
        std::make_shared<fakes::Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>> duplicates =
        std::make_shared<fakes::Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>>();
    std::vector<int32_t> pushedSecrets;
    // Must stay the last member, since its initializer reads the profile and fakes above. The push
    // callback keeps this pointer, so a Page must not be copied or moved.
    CharacterSystem system{[this] {
        CharacterSystem::Dependencies d;
        d.characterStatsRequests = std::make_shared<FixedStats>();
        d.playerStateSystem = profile.system;
        d.getResources = coins;
        d.getGearDuplicates = duplicates;
        d.gearLevelsConfiguration = profile.tables.gearLevels;
        d.gearAssetsSystem = pictures;
        d.updateEquippedGear = profile.Gear();
        d.getEquippedGearId = profile.Gear();
        d.getSpecificGear = profile.Gear();
        d.getSecrets = profile.Chapters();
        // Records the id but leaves the profile untouched, so the secret still counts as not found
        // on the next check.
        d.pushSecretFound = [this](int32_t secretId, platform::CancellationToken) {
            pushedSecrets.push_back(secretId);
            return platform::Task<>::Completed();
        };
        return d;
    }()};

    // Counts reads of both wallets; 0 proves that the system refused before asking for any price.
    size_t PriceReads() const { return coins->requests.size() + duplicates->requests.size(); }
    // The page lists gear from the loaded pictures, so a gear has to be added here to show up. A
    // null sprite is enough for these tests.
    void Picture(PlayerStateGearData gear) { pictures->pictures.TryAdd(std::move(gear), nullptr); }
    // Joins the ids in iteration order, which lets a plain text comparison check the sorting.
    std::string Ids(const IGearAssetsSystem::RewardGearLoadedAssets& gears) const {
        std::string ids;
        for (const auto& [gear, sprite] : gears) ids += (ids.empty() ? "" : " ") + gear.id;
        return ids;
    }
    // Every slot equipped on the page with gear of the given rarities, Headwear first.
    void EquipOnPage(const std::vector<std::string>& rarities) {
        for (size_t slot = 0; slot < rarities.size(); ++slot)
            system.SetEquippedGear(static_cast<GearType>(slot), {Gear("g" + std::to_string(slot), "m", rarities[slot], "Headwear"), nullptr, nullptr});
    }
    // Two calls tell a check that pushes every time ("6;6;") from one that remembers its own push.
    std::string CheckSecretTwice() {
        system.CheckSixthSecret({}).GetResult();
        system.CheckSixthSecret({}).GetResult();
        std::string pushed;
        for (int32_t secret : pushedSecrets) pushed += std::to_string(secret) + ";";
        return pushed;
    }
};

}  // namespace

TEST(CharacterSystem, StatsUpgradesSortingButtonsEquipsAndTheAllRareSecret) {
    struct Case {
        const char* name;
        std::function<std::string(Page&)> run;
        std::string expected;
    };
    // Duplicates are held at exactly the 5 required, so the coins decide: at level 9, 300 are
    // enough and 299 are not. The table is stored under "m" whatever model is asked about.
    const auto upgradable = [](int32_t level, int64_t coins, std::string model = "m") {
        return [=](Page& page) {
            BaseGearLevelsData table;
            table.coinsCostIntervals = {{{8, 9}, 300}};
            table.dupsCostIntervals = {{{8, 9}, 5}};
            Levels(page.profile.tables, "m", true, {{GearRarityType::Common, table}});
            page.coins->response.coins = coins;
            page.duplicates->response.amount = 5;
            const bool can = page.system.CanGearBeUpgraded(Gear("g", model, "common", "Weapon", level));
            return std::string(can ? "yes" : "no") + ", prices read " + std::to_string(page.PriceReads());
        };
    };
    // Pictures are added in list order, which is the order that equal gears must keep after
    // sorting.
    const auto sorted = [](std::vector<PlayerStateGearData> gears, GearSortingType type) {
        return [gears, type](Page& page) {
            for (const auto& gear : gears) page.Picture(gear);
            return page.Ids(page.system.SortGear(page.pictures->pictures, type));
        };
    };
    const Case cases[] = {
        {"the stats line truncates health and attack",
         [](Page& page) {
             const auto [health, attack] = page.system.GetPlayerStats();
             return std::to_string(health) + " " + std::to_string(attack);
         },
         "99 10"},
        {"a Common gear at level 10 is at its cap", upgradable(10, 1000), "no, prices read 0"},
        {"level 9 with exactly the price", upgradable(9, 300), "yes, prices read 2"},
        {"level 9 one coin short", upgradable(9, 299), "no, prices read 2"},
        {"the starter weapon never levels", upgradable(1, 1000, "bananagun"), "no, prices read 0"},
        {"by level, highest first, equals in their order",
         sorted({Gear("a", "m", "common", "Weapon", 3), Gear("b", "m", "common", "Weapon", 5), Gear("c", "m", "common", "Weapon", 3)},
                GearSortingType::Level),
         "b a c"},
        {"by rarity, an unknown text reads as Common",
         sorted({Gear("a", "m", "shiny", "Weapon"), Gear("b", "m", "rare", "Weapon"), Gear("c", "m", "common", "Weapon"),
                 Gear("d", "m", "Mythical", "Weapon")},
                GearSortingType::Rarity),
         "d b a c"},
        {"another sorting value answers the given dictionary",
         [](Page& page) {
             page.Picture(Gear("a", "m", "common", "Weapon"));
             // Compares addresses, so "same" requires the very dictionary that was passed in, not
             // an equal copy.
             const auto& answer = page.system.SortGear(page.pictures->pictures, static_cast<GearSortingType>(3));
             return std::string(&answer == &page.pictures->pictures ? "same" : "copy");
         },
         "same"},
        {"button names",
         [](Page& page) {
             return page.system.GenerateGearButtonName("9f1c-2b", true) + " " + page.system.GenerateGearButtonName("9f1c-2b", false);
         },
         "equipped_gear_9f1c-2b unequipped_gear_9f1c-2b"},
        {"unequipping sends none whatever the id",
         [](Page& page) {
             // The last argument equips when true. The same id is passed with false below, yet the
             // slot must end at "none".
             page.system.ProcessEquipAction(GearType::Weapon, "w1", true);
             const std::string equipped = page.system.GetEquippedGearIdForType(GearType::Weapon);
             page.system.ProcessEquipAction(GearType::Weapon, "w1", false);
             return equipped + " " + page.system.GetEquippedGearIdForType(GearType::Weapon);
         },
         "w1 none"},
        {"seven Rare slots push secret 6 once per call",
         [](Page& page) {
             page.EquipOnPage({"rare", "rare", "rare", "rare", "rare", "rare", "rare"});
             return page.CheckSecretTwice();
         },
         "6;6;"},
        {"six Rare slots and an empty one push nothing",
         [](Page& page) {
             page.EquipOnPage({"rare", "rare", "rare", "rare", "rare", "rare"});
             return page.CheckSecretTwice();
         },
         ""},
        {"one Epic among seven pushes nothing",
         [](Page& page) {
             // Epic is better than Rare but still breaks the set: all seven slots must be exactly
             // Rare.
             page.EquipOnPage({"rare", "rare", "rare", "epic", "rare", "rare", "rare"});
             return page.CheckSecretTwice();
         },
         ""},
        {"a found secret 6 is not pushed again",
         [](Page& page) {
             // Marks the secret as found in the profile, which the system reads through
             // getSecrets, before the full Rare set is put on.
             page.profile.FindSecret(6);
             page.EquipOnPage({"rare", "rare", "rare", "rare", "rare", "rare", "rare"});
             return page.CheckSecretTwice();
         },
         ""},
        {"all slots none list nothing",
         [](Page& page) {
             // The gear is owned and has a picture, so the empty answer can come only from its not
             // being equipped.
             page.Picture(page.profile.system->AddGearData(Gear("w1", "m", "common", "Weapon")));
             return std::to_string(page.system.InitializeAllEquippedGear().size());
         },
         "0"},
    };
    for (const Case& c : cases) {
        Page page;
        EXPECT_EQ(c.run(page), c.expected) << c.name;
    }
}

// The page's copies follow the profile: the equipped gear is listed from loaded pictures, the
// inventory shows one slot without the equipped gear, and a level-up reaches both after an update.
TEST(CharacterSystem, TheInventoryListsOneSlotAndFollowsTheProfile) {
    Page page;
    const auto worn = page.profile.Equip(Gear("w1", "m", "rare", "Weapon", 2));
    const auto spare = page.profile.system->AddGearData(Gear("w2", "m", "common", "Weapon", 5));
    const auto hat = page.profile.system->AddGearData(Gear("h1", "m", "common", "Headwear"));
    // All three need pictures, otherwise a missing gear below could be due to its picture rather
    // than to the slot or equipped filter.
    for (const auto& gear : {worn, spare, hat}) page.Picture(gear);

    const auto equipped = page.system.InitializeAllEquippedGear();
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].playerStateGearData, worn);
    // Selects the slot whose spare gear the inventory holds. From here on it covers Weapon, so the
    // hat stays out although it is owned and not equipped.
    page.system.SetInventoryGearType(GearType::Weapon);
    const auto weapons = page.system.GetGearsOfType("Weapon", worn);
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0].playerStateGearData.id, "w2");
    ASSERT_EQ(page.system.GetOwnedButNotEquippedGears().size(), 1u);
    EXPECT_EQ(page.system.GetOwnedButNotEquippedGears().begin()->first, GearType::Weapon);

    // The slot given here differs from the one the inventory shows, so w2 must not be removed from
    // the weapon list.
    page.system.HandleGearEquip(weapons[0], GearType::Headwear);
    EXPECT_EQ(page.system.FindOwnedGearData("w2").id, "w2") << "another slot's list is left alone";

    // Changes a copy and writes it to the profile. The page sees level 6 after
    // UpdateGearDictionaries, which also makes the pictures refresh once.
    PlayerStateGearData levelled = spare;
    levelled.gearLevel = 6;
    page.profile.system->UpdateGearLevel(levelled);
    page.system.UpdateGearDictionaries();
    EXPECT_EQ(page.pictures->dictionaryUpdates, 1);
    EXPECT_EQ(page.system.FindOwnedGearData("w2").gearLevel, 6);

    // Puts w2 on in place of w1, so the two trade places in the inventory. A search that finds
    // nothing answers a gear with an empty id.
    page.system.HandleGearSwitch(spare, weapons[0], "w1", GearType::Weapon);
    EXPECT_EQ(page.system.FindOwnedGearData("w2").id, "") << "the new gear left the inventory";
    EXPECT_EQ(page.system.FindOwnedGearData("w1").id, "w1") << "the worn one took its place";
}

}  // namespace quorvex::tests::CharacterSystemTest
