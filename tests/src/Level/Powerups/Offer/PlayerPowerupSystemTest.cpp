/*
 * Drives a real PlayerPowerupSystem through the fixture to check how offers are put together, what
 * a pick changes and what survives a resumed run. A test arranges the configuration and level
 * state, calls Start, then prepares an offer or calls the system directly. It compares the outcome
 * through the saved entries, the quest and chosen messages, analytics and the recorded creations.
 * The configuration and level state stay in place when Start builds another system, so tests that
 * loop over cases first reset what an earlier case changed. Offers come out shuffled and are
 * compared sorted, except where the order is the point.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

#include "OfferFixture.h"

using namespace quorvex;
using namespace quorvex::offerfixtures;
namespace quorvex::tests::PlayerPowerupSystemTest {

using Quest = QuestTrackingMessage::QuestEventType;

namespace {

// GoogleTest builds a new object of this type for each test, so changes to the configuration or
// level state do not reach the next test.
struct PowerupOfferTest : ::testing::Test, OfferFixture {
    std::vector<Quest> QuestTypes() const {
        std::vector<Quest> types;
        for (const auto& quest : quests->messages) types.push_back(quest.eventType);
        return types;
    }

    // Adds an active with an evolution that it and the passive Attack lead to.
    void DefineActiveWithEvolution(PowerupId active, PowerupId evolution) {
        // Both ids get a definition and a requirement of 0, because an id without a requirement
        // would not be offered. No name key is set, as the tests do not look at the titles of
        // these cards.
        for (auto [id, type] : {std::pair{active, PowerupType::Active}, std::pair{evolution, PowerupType::Evolution}}) {
            PowerupData data;
            data.powerupType = type;
            data.powerupSprite = Sprite(ToString(id) + "Icon");
            for (PowerupLevel level : {PowerupLevel::Level1, PowerupLevel::Level2, PowerupLevel::Level3,
                                       PowerupLevel::Evolution})
                data.powerupDescriptionLocXKeys.Set(level, ToString(id) + "." + ToString(level));
            configuration->powerupDefinitionsDict.Set(id, data);
            configuration->powerupChapterRequirements.Set(id, 0);
        }
        configuration->powerupRulesDict.Set(evolution, {active, PowerupId::Attack});
    }
};

}  // namespace

// Three candidates pass here, MiniDrone, Attack and the weapon, and an offer has three places.
// MiniDrone is therefore in every offer until it reaches level 3, whatever the shuffle does.
TEST_F(PowerupOfferTest, TheOfferRunLevelsMiniDroneToThreeAndThenOffersAndAppliesItsEvolution) {
    Start();
    EXPECT_EQ(Saved(), (std::vector<PowerupLevelStateData>{{PowerupId::WeaponActivePowerup, 1, 0}}));

    // The entry of MiniDrone is raised where it stands: its level goes 1, 2, 3 while its place
    // stays 1, after the weapon at 0. A pick must not add a second entry.
    const std::vector<std::vector<PowerupLevelStateData>> afterEachChoice{
        {{PowerupId::WeaponActivePowerup, 1, 0}, {PowerupId::MiniDrone, 1, 1}},
        {{PowerupId::WeaponActivePowerup, 1, 0}, {PowerupId::MiniDrone, 2, 1}},
        {{PowerupId::WeaponActivePowerup, 1, 0}, {PowerupId::MiniDrone, 3, 1}},
    };
    for (size_t choice = 0; choice < afterEachChoice.size(); ++choice) {
        quests->messages.clear();
        ASSERT_TRUE(Choose(PowerupId::MiniDrone)) << "choice " << choice;
        EXPECT_EQ(Saved(), afterEachChoice[choice]) << "choice " << choice;
        // The first pick is a new power-up and sends no quest message; the second and third count
        // as upgrades.
        EXPECT_EQ(QuestTypes(), choice == 0 ? std::vector<Quest>{} : std::vector<Quest>{Quest::PowerupUpgraded});
        EXPECT_TRUE(Presented().empty());
    }
    // The weapon is registered by Start but does not appear here, because registering it asks for
    // no creation.
    EXPECT_EQ(initializer->created,
              (std::vector<std::pair<PowerupId, PowerupLevel>>{{PowerupId::MiniDrone, PowerupLevel::Level1},
                                                               {PowerupId::MiniDrone, PowerupLevel::Level2},
                                                               {PowerupId::MiniDrone, PowerupLevel::Level3}}));

    auto* screen = Prepare();
    // WindWhirl takes the place of the maxed MiniDrone although Attack has not been picked yet.
    // The passive in the rule does not have to be held for the evolution to be offered.
    EXPECT_EQ(Sorted(Presented()), Sorted({PowerupId::WindWhirl, PowerupId::Attack, PowerupId::WeaponActivePowerup}));
    EXPECT_EQ(screen->GetAllPowerups().size(), 3u);

    quests->messages.clear();
    chosen->messages.clear();
    system->SetPowerupSelected(Card(screen, PowerupId::WindWhirl));
    // An evolution is ready at level 1 and taken at level 2, so the saved level is 2. Its place is
    // also 2, the next one after the weapon at 0 and MiniDrone at 1.
    EXPECT_EQ(Saved().back(), (PowerupLevelStateData{PowerupId::WindWhirl, 2, 2}));
    // The mark is set on the active that evolved, not on the evolution.
    EXPECT_TRUE(system->GetInventoryEntry(PowerupId::MiniDrone).isEvolution);
    EXPECT_TRUE(system->IsRegularPowerupEvolved(PowerupId::MiniDrone));
    EXPECT_EQ(QuestTypes(), std::vector<Quest>{Quest::PowerupEvolution});
    ASSERT_EQ(chosen->messages.size(), 1u);
    EXPECT_EQ(chosen->messages[0].powerupId, PowerupId::WindWhirl);
    EXPECT_EQ(initializer->created.back(), std::make_pair(PowerupId::WindWhirl, PowerupLevel::Evolution));
}

TEST_F(PowerupOfferTest, TheFirstOfferIsShuffledWithTheDrawsOfTheSource) {
    auto firstOffer = [this](int32_t seed) {
        // Both lists are cleared so that every call starts a new run. A presented list left from
        // the call before would be shown again instead of being drawn.
        levelState->powerupRelatedData->powerupLevelStateDataList.clear();
        levelState->powerupRelatedData->presentedPowerupIDList.clear();
        // The source is replaced before Start, because the system takes it over when it is built.
        random = std::make_shared<SystemRandomSource>(seed);
        Start();
        Prepare();
        return Presented();
    };
    std::set<std::vector<PowerupId>> orders;
    for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        const auto offer = firstOffer(seed);
        EXPECT_EQ(Sorted(offer), Sorted({PowerupId::MiniDrone, PowerupId::Attack, PowerupId::WeaponActivePowerup}));
        // The same seed must give the same order, which fails if the system draws from another
        // source or carries draws over from the previous system.
        EXPECT_EQ(firstOffer(seed), offer) << "seed " << seed;
        orders.insert(offer);
    }
    // Guards against an offer that ignores the source: the content is the same for all eight
    // seeds, so only the order can differ. Two different orders are enough, since some seeds may
    // agree.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(PowerupOfferTest, OfferRules) {
    struct Case {
        const char* name;
        // Runs before Start, so it can change what the new system reads when it takes up the level
        // state.
        std::function<void(PowerupOfferTest&)> arrange;
        std::vector<PowerupId> offered;  // sorted
        // Runs between Start and Prepare, for steps that need a built system. The default does
        // nothing, so cases without such a step leave it out.
        std::function<void(PlayerPowerupSystem&)> afterStart = [](PlayerPowerupSystem&) {};
    };
    const std::vector<Case> cases{
        {"health below 30 % at live chapter 3",
         [](PowerupOfferTest& t) {
             // Live chapter 3 and health below 30 % of the maximum of 100 together bring in the
             // health pack. The next two cases miss one condition each.
             t.liveChapter->response.currentLiveChapter = 3;
             t.levelState->playerRelatedData->playerCurrentHp = 29;
             // A requirement of 9 is above the live chapter and takes Attack out. That leaves two
             // regular candidates and one free place, so the result does not depend on the
             // shuffle.
             t.configuration->powerupChapterRequirements.Set(PowerupId::Attack, 9);
         },
         {PowerupId::MiniDrone, PowerupId::Health, PowerupId::WeaponActivePowerup}},
        {"health at exactly 30 %",
         [](PowerupOfferTest& t) {
             t.liveChapter->response.currentLiveChapter = 3;
             // The limit itself does not count as low: 30 of 100 is not below 30 %, while 29 in
             // the case before is.
             t.levelState->playerRelatedData->playerCurrentHp = 30;
             t.configuration->powerupChapterRequirements.Set(PowerupId::Attack, 9);
         },
         {PowerupId::MiniDrone, PowerupId::WeaponActivePowerup}},
        {"health below 30 % at live chapter 2",
         [](PowerupOfferTest& t) {
             t.liveChapter->response.currentLiveChapter = 2;
             t.levelState->playerRelatedData->playerCurrentHp = 29;
             t.configuration->powerupChapterRequirements.Set(PowerupId::Attack, 9);
         },
         {PowerupId::MiniDrone, PowerupId::WeaponActivePowerup}},
        {"four actives held: no new active, held ones still level",
         [](PowerupOfferTest& t) {
             t.DefineActiveWithEvolution(PowerupId::SpikeTrap, PowerupId::Impalers);
             t.DefineActiveWithEvolution(PowerupId::PoisonGas, PowerupId::PoisonCloud);
             t.DefineActiveWithEvolution(PowerupId::Bomb, PowerupId::Shockwave);
             t.configuration->powerupChapterRequirements.Set(PowerupId::Attack, 9);
             // Three actives are saved here and the weapon that Start registers is the fourth, so
             // Bomb may not join as a new one. PoisonGas at level 1 can still rise. SpikeTrap and
             // MiniDrone are at 3, and the expected offer holds neither them nor their evolutions.
             t.levelState->powerupRelatedData->powerupLevelStateDataList = {
                 {PowerupId::SpikeTrap, 3, 1}, {PowerupId::PoisonGas, 1, 2}, {PowerupId::MiniDrone, 3, 3}};
         },
         {PowerupId::PoisonGas, PowerupId::WeaponActivePowerup}},
        {"three actives held: a new active is offered",
         [](PowerupOfferTest& t) {
             t.DefineActiveWithEvolution(PowerupId::SpikeTrap, PowerupId::Impalers);
             t.DefineActiveWithEvolution(PowerupId::PoisonGas, PowerupId::PoisonCloud);
             t.configuration->powerupChapterRequirements.Set(PowerupId::Attack, 9);
             // Two saved actives and the weapon make three, one below the limit of four, so
             // MiniDrone may still come in as a new active.
             t.levelState->powerupRelatedData->powerupLevelStateDataList = {{PowerupId::SpikeTrap, 3, 1},
                                                                            {PowerupId::PoisonGas, 1, 2}};
         },
         {PowerupId::MiniDrone, PowerupId::PoisonGas, PowerupId::WeaponActivePowerup}},
        {"no chapter requirement: never offered",
         [](PowerupOfferTest& t) {
             auto& requirements = t.configuration->powerupChapterRequirements;
             // Attack has no entry at all now, which keeps it out. The offer then has two cards;
             // packs do not fill the empty place as long as something regular passes.
             requirements = {};
             requirements.Set(PowerupId::MiniDrone, 0);
             requirements.Set(PowerupId::WeaponActivePowerup, 0);
         },
         {PowerupId::MiniDrone, PowerupId::WeaponActivePowerup}},
        {"a requirement above the live chapter",
         [](PowerupOfferTest& t) {
             t.liveChapter->response.currentLiveChapter = 1;
             // MiniDrone needs chapter 2 and the live chapter is 1, so it stays out, while the ids
             // with requirement 0 pass.
             t.configuration->powerupChapterRequirements.Set(PowerupId::MiniDrone, 2);
         },
         {PowerupId::Attack, PowerupId::WeaponActivePowerup}},
        {"nothing passes: every pack",
         [](PowerupOfferTest& t) { t.configuration->powerupChapterRequirements = {}; },
         {PowerupId::Health, PowerupId::Coin}},
        {"the tutorial weapon is never the weapon power-up",
         [](PowerupOfferTest& t) { t.weapon->_isTutorialWeapon = true; },
         {PowerupId::MiniDrone, PowerupId::Attack},
         [](PlayerPowerupSystem& system) {
             // Start does call UpdateWeaponLevelAsAPowerup here, but with a tutorial weapon that
             // call must not add an entry.
             EXPECT_TRUE(system.GetLevelState()->powerupRelatedData->powerupLevelStateDataList.empty())
                 << "not registered either";
         }},
        {"three ready evolutions leave no room for the health pack",
         [](PowerupOfferTest& t) {
             // With MiniDrone this makes three actives, each with its own evolution. Once all
             // three are maxed, their evolutions fill the three places.
             t.DefineActiveWithEvolution(PowerupId::SpikeTrap, PowerupId::Impalers);
             t.DefineActiveWithEvolution(PowerupId::PoisonGas, PowerupId::PoisonCloud);
             t.liveChapter->response.currentLiveChapter = 3;
             // Low health at chapter 3 would bring in the health pack, as the first case shows, so
             // its absence here comes from the lack of room.
             t.levelState->playerRelatedData->playerCurrentHp = 10;
         },
         {PowerupId::WindWhirl, PowerupId::Impalers, PowerupId::PoisonCloud},
         [](PlayerPowerupSystem& system) {
             for (PowerupId active : {PowerupId::MiniDrone, PowerupId::SpikeTrap, PowerupId::PoisonGas})
                 system.SetMaxLevelPowerup(active);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one configuration, and definitions added by an earlier case, such as
        // SpikeTrap, stay in it. Emptying the requirements keeps those out, because an id without
        // one is not offered; the loop below brings back just the standard ids.
        configuration->powerupChapterRequirements = {};
        for (PowerupId id : {PowerupId::MiniDrone, PowerupId::Attack, PowerupId::WindWhirl, PowerupId::Health,
                             PowerupId::Coin, PowerupId::WeaponActivePowerup, PowerupId::WeaponEvolutionPowerup})
            configuration->powerupChapterRequirements.Set(id, 0);
        levelState->powerupRelatedData->powerupLevelStateDataList.clear();
        // A presented list left by the previous case would make the next system show that saved
        // offer again instead of applying the rules.
        levelState->powerupRelatedData->presentedPowerupIDList.clear();
        levelState->playerRelatedData->playerCurrentHp = 100;
        liveChapter->response.currentLiveChapter = 0;
        weapon->_isTutorialWeapon = false;
        c.arrange(*this);
        c.afterStart(Start());
        Prepare();
        EXPECT_EQ(Sorted(Presented()), Sorted(c.offered));
        EXPECT_LE(Presented().size(), PlayerPowerupSystem::MAXIMUM_PRESENTED_POWERUPS);
    }
}

TEST_F(PowerupOfferTest, PacksGrantWhatTheirCardShowsAndAddNoLevelStateEntry) {
    // With no requirements nothing regular passes, and the offer falls back to the packs. The
    // fallback looks at neither their own requirements nor the player's health, so Coin and Health
    // are both there at full health.
    configuration->powerupChapterRequirements = {};
    stats->stats[PlayerStats::GoldMultiplier] = 50;
    // Without this text the card would show "[Coin.Level1]", which std::stoi below cannot read as
    // a number.
    localization->texts["Coin.Level1"] = "{0}";
    for (int32_t seed : {3, 17, 99}) {
        random = std::make_shared<SystemRandomSource>(seed);
        levelState->powerupRelatedData->powerupLevelStateDataList.clear();
        levelState->powerupRelatedData->presentedPowerupIDList.clear();
        stats->increments.clear();
        // The weapon is not registered, so the saved list starts empty and the later check shows
        // that the pack added nothing to it.
        Start(false);
        auto* screen = Prepare();
        auto* coin = Card(screen, PowerupId::Coin);
        ASSERT_NE(coin, nullptr);
        const int shown = std::stoi(coin->_powerupDescription->text());
        // The range is 10 to 20 and the gold bonus 50 %. The smallest amount is 10 * 1.5 = 15. The
        // largest fits a draw of 19, as 19 * 1.5 = 28.5 is cut to 28, while 20 would give 30.
        EXPECT_GE(shown, 15);
        EXPECT_LE(shown, 28);
        system->SetPowerupSelected(coin);
        // The amount granted must be the one on the card, so it may not be drawn or worked out
        // afresh when the card is picked.
        EXPECT_EQ(stats->increments,
                  (std::vector<std::pair<PlayerStats, float>>{{PlayerStats::CurrentCoinCount, static_cast<float>(shown)}}));
        EXPECT_TRUE(Saved().empty());
    }

    struct HealthCase {
        float before;
        float after;
    };
    // The pack gives 30 points here and stops at the maximum: 50 becomes 80, while 90 would become
    // 120 and is held at 100.
    for (const HealthCase& c : std::vector<HealthCase>{{50, 80}, {90, 100}}) {
        levelState->playerRelatedData->playerCurrentHp = c.before;
        levelState->powerupRelatedData->presentedPowerupIDList.clear();
        stats->healthChanges.clear();
        Start(false);
        auto* screen = Prepare();
        system->SetPowerupSelected(Card(screen, PowerupId::Health));
        EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, c.after);
        // One change is reported, with the health after the cap and the maximum.
        EXPECT_EQ(stats->healthChanges, (std::vector<std::pair<float, float>>{{c.after, 100.0f}}));
        EXPECT_TRUE(Saved().empty());
    }
}

TEST_F(PowerupOfferTest, TheReRollIsOfferedOncePerRunAlsoAcrossAResume) {
    struct Case {
        bool hasHandler;
        int32_t bigSkill;
        bool offered;
    };
    // A value of 1 hides the re-roll and 2 shows it. With no handler to ask, the re-roll is shown
    // as well, so the 0 in the last case has no effect.
    for (const Case& c : std::vector<Case>{{true, 1, false}, {true, 2, true}, {false, 0, true}}) {
        levelState->playerRelatedData->hasReRolledPowerupSelectionThisRun = false;
        bigSkill->response.newEvolveUnlockedBigSkill = c.bigSkill;
        // Dependencies copies this member, so the null must be in place before Start.
        if (!c.hasHandler) bigSkill = nullptr;
        Start();
        EXPECT_EQ(system->IsButtonReRollActive(), c.offered) << c.bigSkill;
        // The next round writes to the response before it starts, so a handler must be there again
        // after the round without one.
        bigSkill = std::make_shared<BigSkillHandler>();
    }

    bigSkill->response.newEvolveUnlockedBigSkill = 2;
    Start();
    system->DeactivateButtonReRoll();
    EXPECT_FALSE(system->IsButtonReRollActive());
    EXPECT_TRUE(levelState->playerRelatedData->hasReRolledPowerupSelectionThisRun);
    // The new system has the same level state, as in a resumed run. The used re-roll has to be
    // read from the flag there, since the system that set it is gone.
    Start();
    EXPECT_FALSE(system->IsButtonReRollActive()) << "a resumed run keeps the re-roll used";
}

TEST_F(PowerupOfferTest, ALevelUpPastTheMaximumFailsBeforeTheStepAndKeepsTheLevelsReached) {
    Start();
    ASSERT_TRUE(Choose(PowerupId::MiniDrone));
    try {
        // MiniDrone is at 1 after the pick. Five steps take it to 2 and 3, and the third step
        // throws before it changes anything.
        system->UpdatePowerup(PowerupId::MiniDrone, 5);
        FAIL() << "no failure";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "PlayerPowerupSystem: Level for MiniDrone is already maxed out");
    }
    // The steps taken before the failure are not rolled back, in the inventory or in the saved
    // entry.
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::MiniDrone).powerupLevel, 3);
    EXPECT_EQ(Saved().back(), (PowerupLevelStateData{PowerupId::MiniDrone, 3, 1}));
    EXPECT_THROW(system->UpdatePowerup(PowerupId::MiniDrone, 1), platform::InvalidOperationException);

    // The failure must leave the system usable: another power-up still goes from 0 to 2.
    system->UpdatePowerup(PowerupId::Attack, 2);
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::Attack).powerupLevel, 2);
}

TEST_F(PowerupOfferTest, ConfigurationFaultsFailWithTheirTexts) {
    // Empty rules are accepted when the system is built. The fault comes up later, when an active
    // reaches its top level and its evolution is looked up.
    configuration->powerupRulesDict = {};
    Start();
    // Leaves MiniDrone one step below the top, so the single level-up that follows is the one that
    // needs the rule.
    system->SetNearlyMaxLevelPowerup(PowerupId::MiniDrone);
    try {
        system->LevelUpPowerup(PowerupId::MiniDrone);
        FAIL() << "no failure";
    } catch (const platform::InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "PlayerPowerupSystem: Evolution for MiniDrone is missing from powerup rules");
    }

    struct Case {
        std::function<void(PowerupConfiguration&)> arrange;
        std::string message;
    };
    // Too few sets and an empty list give the same text, while a missing sprite is reported by
    // list. The null sprites sit in the second and third sets, so a check of the first set alone
    // would not pass.
    const std::vector<Case> cases{
        {[](PowerupConfiguration& c) { c.activePowerupSpritesByLevel.pop_back(); },
         "PlayerPowerupSystem: Config must have exactly 3 levels of powerup sprites"},
        {[](PowerupConfiguration& c) { c.passivePowerupSpritesByLevel.clear(); },
         "PlayerPowerupSystem: Config must have exactly 3 levels of powerup sprites"},
        {[](PowerupConfiguration& c) { c.activePowerupSpritesByLevel[1].rightSprite = nullptr; },
         "PlayerPowerupSystem: Each active powerup level must have all three sprites (Left, Middle, Right)"},
        {[](PowerupConfiguration& c) { c.passivePowerupSpritesByLevel[2].leftSprite = nullptr; },
         "PlayerPowerupSystem: Each passive powerup level must have all three sprites (Left, Middle, Right)"},
    };
    for (const auto& c : cases) {
        // Each case breaks its own copy, so a fault from one case does not stay in the
        // configuration for the next.
        auto broken = std::make_shared<PowerupConfiguration>(*configuration);
        c.arrange(*broken);
        auto dependencies = Dependencies();
        dependencies.powerupConfiguration = broken;
        try {
            PlayerPowerupSystem failing(dependencies);
            // Records the failure without leaving the test, so the remaining cases still run; FAIL
            // would return here.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const platform::InvalidDataException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(PowerupOfferTest, ASavedOfferIsShownAgainWithTheReadyEvolutionInPlaceOfItsActive) {
    // A run saved with an offer on screen: the weapon and a maxed MiniDrone are held, and the
    // presented list still names MiniDrone. A presented list that is not empty is what starts the
    // recovery.
    levelState->powerupRelatedData->powerupLevelStateDataList = {{PowerupId::WeaponActivePowerup, 1, 0},
                                                                 {PowerupId::MiniDrone, 3, 1}};
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::Attack, PowerupId::WeaponActivePowerup,
                                                              PowerupId::MiniDrone};
    Start();
    EXPECT_TRUE(system->HasRecoveryFlow());
    EXPECT_EQ(Saved().size(), 2u) << "the resumed weapon is not registered again";

    // The tier requirement is passed through to the analytics event checked below, and 4.5 differs
    // from the default of 0.
    auto* screen = Prepare(4.5f);
    // Preparing the saved offer uses up the recovery, so a later offer is a regular one.
    EXPECT_FALSE(system->HasRecoveryFlow());
    // The order is compared as it stands, because a saved offer is not shuffled again. WindWhirl
    // takes the third place, where MiniDrone was.
    EXPECT_EQ(Presented(), (std::vector<PowerupId>{PowerupId::Attack, PowerupId::WeaponActivePowerup, PowerupId::WindWhirl}));
    std::vector<PowerupId> cardOrder;
    for (auto* card : screen->GetAllPowerups()) cardOrder.push_back(card->GetPowerup()->powerupId);
    EXPECT_EQ(cardOrder, Presented());
    // Level 1 marks the evolution as ready but not yet taken. No entry is saved for it until it is
    // levelled up below.
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::WindWhirl).powerupLevel, 1);
    const auto* opened = LastEvent("powerup selection screen opened");
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(Property<bool>(*opened, "is_recovery"));
    EXPECT_EQ(Property<std::vector<std::string>>(*opened, "presented_powerups"),
              (std::vector<std::string>{"Attack", "WeaponActivePowerup", "WindWhirl"}));
    EXPECT_FLOAT_EQ(Property<float>(*opened, "current_glomite_tier_requirement"), 4.5f);

    system->SetPowerupSelected(Card(screen, PowerupId::Attack));
    EXPECT_EQ(Saved().back(), (PowerupLevelStateData{PowerupId::Attack, 1, 0})) << "passives count on their own";
    system->LevelUpPowerup(PowerupId::WindWhirl);
    // The count of places goes on after the restored entries, the weapon at 0 and MiniDrone at 1,
    // so WindWhirl gets 2. Starting again from 0 would give two entries the same place.
    EXPECT_EQ(Saved().back(), (PowerupLevelStateData{PowerupId::WindWhirl, 2, 2})) << "after the restored actives";
    Prepare();
    EXPECT_FALSE(Property<bool>(*LastEvent("powerup selection screen opened"), "is_recovery"));
}

TEST_F(PowerupOfferTest, TheWeaponLevelsAndEvolvesThroughItsPowerups) {
    Start();
    // The weapon starts at level 1. Each step sends two quest messages, the general upgrade first
    // and then the one for the weapon, and the order is part of the check.
    const std::vector<std::pair<PresentationWeaponLevel, std::vector<Quest>>> steps{
        {PresentationWeaponLevel::Level2, {Quest::PowerupUpgraded, Quest::WeaponEvolution}},
        {PresentationWeaponLevel::Level3, {Quest::PowerupUpgraded, Quest::WeaponEvolution}},
    };
    for (const auto& [level, questTypes] : steps) {
        quests->messages.clear();
        system->LevelUpPowerup(PowerupId::WeaponActivePowerup);
        EXPECT_EQ(weapon->GetWeaponLevel(), level);
        EXPECT_EQ(QuestTypes(), questTypes);
    }
    // Reaching level 3 makes the evolution of the weapon ready, in the same way as for MiniDrone
    // and WindWhirl.
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::WeaponEvolutionPowerup).powerupLevel, 1);

    quests->messages.clear();
    // Taking the evolution changes the level of the weapon itself and marks WeaponActivePowerup as
    // evolved, but unlike WindWhirl it sends no quest message.
    system->LevelUpPowerup(PowerupId::WeaponEvolutionPowerup);
    EXPECT_EQ(weapon->GetWeaponLevel(), PresentationWeaponLevel::Evolution);
    EXPECT_TRUE(QuestTypes().empty()) << "no power-up evolution for the weapon";
    EXPECT_TRUE(system->GetInventoryEntry(PowerupId::WeaponActivePowerup).isEvolution);
}

TEST_F(PowerupOfferTest, TheDeveloperOperationsWaitForTheSelectionScreenToClose) {
    Start();
    auto* screen = Prepare();
    // Both calls are made with the screen open and must have no effect: Attack stays at 0, and the
    // weapon entry is still the only one saved.
    system->UpdatePowerupLevel(PowerupId::Attack, 2);
    system->ClearPowerupData();
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::Attack).powerupLevel, 0);
    EXPECT_EQ(Saved().size(), 1u);

    platform::Object::Destroy(screen->gameObject());
    // The step completes the destruction of the screen. The same calls are made again after it and
    // now take effect.
    runtime.Step();
    chosen->messages.clear();
    system->UpdatePowerupLevel(PowerupId::Attack, 2);
    EXPECT_EQ(Saved().back(), (PowerupLevelStateData{PowerupId::Attack, 2, 0}));
    // Attack goes up two levels in one call, yet a single message is published for it.
    ASSERT_EQ(chosen->messages.size(), 1u) << "one message for the passive, none per step";
    system->ClearPowerupData();
    // Clearing removes the weapon entry too, along with the offer still presented from the closed
    // screen and the inventory levels.
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(Presented().empty());
    EXPECT_EQ(system->GetInventoryEntry(PowerupId::Attack).powerupLevel, 0);
}

}  // namespace quorvex::tests::PlayerPowerupSystemTest
