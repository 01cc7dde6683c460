/*
 * Checks the numbers the stats system answers for a profile whose balance tables are filled by
 * hand. Tables go in first, then MakeCharacterStats builds the system over the profile, and Ask
 * reads one stat through a request. The first two tests pin the arithmetic: tier steps, level
 * growth, flat additions, ability percentages, and the points where fractions are dropped. The
 * last two pin behaviour between requests, namely that answers follow the profile as it changes
 * and that a gear model absent from the tables is reported without spoiling the other gear.
 */
#include "Game/Character/CharacterStatsSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/runtime/Runtime.h"

#include "CharacterTables.h"
#include "Game/Character/CharacterSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
using namespace charactertables;

namespace quorvex::tests::CharacterStatsSystemTest {

namespace {

using R = GearRarityType;
using O = GearAbilitiesOption;

// Goes through Invoke rather than a direct getter, so the expectations cover the request interface
// that CharacterSystem is also given.
float Ask(CharacterStatsSystem& stats, PowerupId id) { return stats.Invoke(GetCharacterStatRequest{id}).statValue; }

}  // namespace

// Two gear, two owned small skills of three and two found secrets: the base values and the flat
// additions sum as whole numbers, then each gear ability raises its stat once.
TEST(CharacterStatsSystem, GearSkillsAndSecretsSumBeforeTheAbilitiesRaiseThem) {
    platform::Runtime runtime;
    support::TestProfile profile;
    auto& tables = profile.tables;
    tables.playerStats.basePlayerAtk = 10.7f;
    tables.playerStats.basePlayerHealth = 100.9f;
    // The sword is an attack model, so its value feeds Attack. The Legendary table is needed
    // although the gear is Epic, because tier 1 moves a third of the way from 20 to 29, giving 23.
    Levels(tables, "sword", true, {{R::Epic, Table(20, {{{1, 10}, 3}})}, {R::Legendary, Table(29)}});
    // An Epic gear has the abilities of its own rarity and those below it. The Uncommon 10 and
    // Epic 5 therefore apply, while the Legendary 50 must stay out of the result.
    Abilities(tables, "sword", {{R::Uncommon, O::PlusAttack, 10}, {R::Epic, O::PlusMaxHealth, 5}, {R::Legendary, O::PlusAttack, 50}});
    Levels(tables, "cap", false, {{R::Rare, Table(15.5f)}});
    Abilities(tables, "cap", {{R::Common, O::PlusArmor, 50}});
    SmallSkill(tables, 0, PowerupId::Attack, 5);
    SmallSkill(tables, 1, PowerupId::MaxHealth, 20);
    // Index 2 lies past the two owned skills, which are indices 0 and 1. If it were counted,
    // Attack would jump by 100 before the percentage.
    SmallSkill(tables, 2, PowerupId::Attack, 100);
    profile.SetOwnedSmallSkills(2);
    Secret(tables, 6, PowerupId::Attack, 4);
    Secret(tables, 3, PowerupId::Armor, 2);
    profile.FindSecret(6);
    profile.FindSecret(3);
    const auto weapon = profile.Equip(Gear("w1", "sword", "epic", "Weapon", 4, 1));
    profile.Equip(Gear("h1", "cap", "rare", "Headwear"));
    auto stats = profile.MakeCharacterStats();

    EXPECT_EQ(stats->GetBaseValueForGear(weapon), std::make_pair(32, true)) << "20, a third towards 29, plus 3 levels of 3";
    // Ten percent of 51 is 5.1, and its fraction is dropped, which leaves 51 + 5 = 56.
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Attack), 56) << "(10.7 + 32 → 42) + 5 + 4 = 51, +10 %";
    // The cap's 15.5 is cut to 15 before it is added, and 115.9 is then cut to 115. Adding 15.5
    // uncut would give 116 and end at 142. Five percent of 135 is 6.75, cut to 6.
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::MaxHealth), 141) << "(100.9 + 15 → 115) + 20 = 135, +5 %";
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Armor), 3) << "2, +50 %";
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 0);

    // GetPlayerStats needs no more than the stats dependency, so the others stay unset. The pair
    // comes back as health, then attack.
    CharacterSystem::Dependencies page;
    page.characterStatsRequests = stats;
    EXPECT_EQ(CharacterSystem(page).GetPlayerStats(), std::make_pair(141, 56));
}

TEST(CharacterStatsSystem, ValuesOfTiersLevelsAbilitiesAndTheDebugMode) {
    // One row of the table: arrange fills the profile before the system exists, ask queries the
    // finished system, and name labels a failure.
    struct Case {
        const char* name;
        std::function<void(support::TestProfile&)> arrange;
        std::function<float(CharacterStatsSystem&)> ask;
        float expected;
        // Stays last with a default so that rows can leave it out; the final row passes false to
        // show the debug values being refused.
        bool debugValuesAllowed = true;
    };
    // The inner lambda captures the gear by value because it runs long after this factory has
    // returned; a reference would dangle.
    const auto baseValue = [](PlayerStateGearData gear) {
        return [gear](CharacterStatsSystem& stats) { return static_cast<float>(stats.GetBaseValueForGear(gear).first); };
    };
    const auto stat = [](PowerupId id) { return [id](CharacterStatsSystem& stats) { return Ask(stats, id); }; };
    // The ring's own value is 0, so Attack stands at exactly 200 before the ability and the result
    // shows the percentage alone.
    const auto attack200With = [](float plusAttack) {
        return [plusAttack](support::TestProfile& p) {
            p.tables.playerStats.basePlayerAtk = 200;
            Levels(p.tables, "ring", true, {{R::Common, Table(0)}});
            Abilities(p.tables, "ring", {{R::Common, O::PlusAttack, plusAttack}});
            p.Equip(Gear("r1", "ring", "common", "Handwear"));
        };
    };
    // The gear gives real values, 40 health and 30 speed, so an answer of 77 or 0 proves that
    // debug mode replaces them instead of adding to them.
    const auto debugWithGear = [](support::TestProfile& p) {
        Levels(p.tables, "ring", false, {{R::Common, Table(40)}});
        Abilities(p.tables, "ring", {{R::Common, O::Speed, 30}});
        p.Equip(Gear("r1", "ring", "common", "Handwear"));
    };
    // Both requests go out before the question. When the debug rule is off they change nothing,
    // and the answer falls back to the 40 from gear.
    const auto debugValues = [](PowerupId id) {
        return [id](CharacterStatsSystem& stats) {
            stats.Invoke(SetCharacterStatDebugRequest{77, 88});
            stats.Invoke(UpdateDebugModeForStatsRequest{true});
            return Ask(stats, id);
        };
    };
    const Case cases[] = {
        {"Legendary tier 2 goes two thirds towards Mythical",
         [](support::TestProfile& p) { Levels(p.tables, "m", true, {{R::Legendary, Table(30)}, {R::Mythical, Table(60)}}); },
         baseValue(Gear("g", "m", "legendary", "Weapon", 1, 2)), 50},
        {"Mythical tier 4 adds four fifths of its distance to Legendary",
         [](support::TestProfile& p) { Levels(p.tables, "m", true, {{R::Mythical, Table(60)}, {R::Legendary, Table(30)}}); },
         baseValue(Gear("g", "m", "mythical", "Weapon", 1, 4)), 84},
        {"Epic tier 1 without a Legendary table moves away from Rare",
         [](support::TestProfile& p) { Levels(p.tables, "m", true, {{R::Rare, Table(14)}, {R::Epic, Table(20)}}); },
         baseValue(Gear("g", "m", "epic", "Weapon", 1, 1)), 22},
        {"growth of 5 from level 1 to 10, at level 4",
         [](support::TestProfile& p) { Levels(p.tables, "m", true, {{R::Common, Table(10, {{{1, 10}, 5}})}}); },
         baseValue(Gear("g", "m", "common", "Weapon", 4)), 25},
        {"the same growth stops at level 10",
         [](support::TestProfile& p) { Levels(p.tables, "m", true, {{R::Common, Table(10, {{{1, 10}, 5}})}}); },
         baseValue(Gear("g", "m", "common", "Weapon", 12)), 55},
        {"PlusAttack 12.5 raises 200 by 25", attack200With(12.5f), stat(PowerupId::Attack), 225},
        {"PlusAttack 0.4 raises 200 by a truncated 0.8", attack200With(0.4f), stat(PowerupId::Attack), 200},
        {"the starter weapon adds 100 whatever its level, without a levels table",
         [](support::TestProfile& p) {
             // An empty ability entry still registers the model. Without it the lookup would count
             // as a missing model, as the last test shows.
             Abilities(p.tables, "bananagun", {});
             p.Equip(Gear("b1", "bananagun", "rare", "Weapon", 7, 2));
         },
         stat(PowerupId::Attack), 100},
        {"critical is a chance: fraction abilities plus percent secrets",
         [](support::TestProfile& p) {
             Levels(p.tables, "ring", true, {{R::Common, Table(0)}});
             Abilities(p.tables, "ring", {{R::Common, O::PlusCritical, 0.05f}});
             p.Equip(Gear("r1", "ring", "common", "Handwear"));
             // Secrets state Critical in percent and abilities as a fraction, so 10 becomes 0.1
             // and joins the ring's 0.05. Unlike Attack and MaxHealth, the sum keeps its fraction.
             Secret(p.tables, 6, PowerupId::Critical, 10);
             p.FindSecret(6);
         },
         stat(PowerupId::Critical), 0.15f},
        {"a model missing from the tables counts as nothing",
         [](support::TestProfile& p) {
             p.tables.playerStats.basePlayerAtk = 10;
             p.Equip(Gear("x1", "ghost", "epic", "Weapon", 5, 1));
         },
         stat(PowerupId::Attack), 10},
        {"debug mode answers the debug health over gear", debugWithGear, debugValues(PowerupId::MaxHealth), 77},
        {"debug mode answers the debug attack", debugWithGear, debugValues(PowerupId::Attack), 88},
        {"debug mode answers 0 for the other stats", debugWithGear, debugValues(PowerupId::Speed), 0},
        {"without the debug rule the debug values are refused", debugWithGear, debugValues(PowerupId::MaxHealth), 40, false},
    };
    for (const Case& c : cases) {
        // A new runtime and profile for every row keep tables and equipped gear from leaking into
        // the next one.
        platform::Runtime runtime;
        support::TestProfile profile;
        c.arrange(profile);
        auto stats = profile.MakeCharacterStats(c.debugValuesAllowed);
        EXPECT_FLOAT_EQ(c.ask(*stats), c.expected) << c.name;
    }
}

// Nothing is kept between requests: gear put on, swapped or taken off and a secret found count on
// the very next answer.
TEST(CharacterStatsSystem, EveryAnswerReadsTheProfileAsItStandsThen) {
    platform::Runtime runtime;
    support::TestProfile profile;
    Abilities(profile.tables, "boots", {{R::Common, O::Speed, 12}});
    Abilities(profile.tables, "shoes", {{R::Common, O::Speed, 5}});
    Secret(profile.tables, 4, PowerupId::Speed, 3);
    // Built before anything is equipped, and used for all answers below, so a value cached at
    // construction would fail the test.
    auto stats = profile.MakeCharacterStats();

    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 0);
    profile.Equip(Gear("f1", "boots", "common", "Footwear"));
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 12);
    profile.FindSecret(4);
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 15);
    // The shoes go into the same Footwear slot and displace the boots: 5 + 3 = 8, not 12 + 5 + 3.
    profile.Equip(Gear("f2", "shoes", "common", "Footwear"));
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 8);
    // The id "none" marks an empty slot, which leaves just the secret's 3.
    profile.system->Gear().UpdateEquippedGearId(GearType::Footwear, "none");
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::Speed), 3);
}

TEST(CharacterStatsSystem, AMissingModelIsNamedOnceAndEveryOtherGearStillCounts) {
    platform::Runtime runtime;
    GameLoggerCapture log;
    support::TestProfile profile;
    profile.tables.playerStats.basePlayerHealth = 50;
    Levels(profile.tables, "cap", false, {{R::Common, Table(12)}});
    Abilities(profile.tables, "cap", {});
    profile.Equip(Gear("h1", "cap", "common", "Headwear"));
    profile.Equip(Gear("x1", "ghost", "epic", "Weapon"));
    auto stats = profile.MakeCharacterStats();

    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::MaxHealth), 62);
    // The repeated question must give the same 62 (50 + 12) without logging again; the count of
    // two lines below depends on it.
    EXPECT_FLOAT_EQ(Ask(*stats, PowerupId::MaxHealth), 62);
    const auto errors = log.Messages(LogLevel::Error);
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(errors.size(), 2u) << "one line for each table the model is missing from";
    EXPECT_EQ(errors[0], "[CharacterStatsSystem] No gear levels for the gear model \"ghost\" (gear \"x1\"); it counts as 0");
    EXPECT_EQ(errors[1], "[CharacterStatsSystem] No gear abilities for the gear model \"ghost\" (gear \"x1\"); it counts as 0");
}

}  // namespace quorvex::tests::CharacterStatsSystemTest
