/*
 * Drives the power-up choice through its offer fixture and checks what a player would see and what
 * the analytics events report. A test sets up the level state and configuration first, then calls
 * Start and Prepare, and reads the cards from the screen that Prepare returns. Some tests also run
 * the reveal, which is asynchronous and only advances while the runtime is stepped. Others pick a
 * card or advance the clock and then look up the last event by its name. Because the level state
 * and configuration are shared within a test, table-driven tests set their inputs again for each
 * case.
 */
#include <gtest/gtest.h>

#include "platform/compat/TimeSpan.h"

#include "OfferFixture.h"

using namespace quorvex;
using namespace quorvex::offerfixtures;
namespace quorvex::tests::PowerupSelectionPresentationTest {

using Properties = OrderedMap<std::string, std::vector<std::string>>;

namespace {

struct PowerupSelectionTest : ::testing::Test, OfferFixture {
    // Replaces both lists outright, so nothing from an earlier case is left in them. The tests
    // call it before Start, so that the system starts from this state.
    void Resume(std::vector<PowerupLevelStateData> held, std::vector<PowerupId> presented) {
        levelState->powerupRelatedData->powerupLevelStateDataList = std::move(held);
        levelState->powerupRelatedData->presentedPowerupIDList = std::move(presented);
    }

    // Puts the same timeline at all three positions and in the evolution and pack fields, so a
    // test can compare whatever a card plays with one pointer. The per-level lists get a single
    // row, which covers index 0 only.
    void UseRevealTimelines() {
        RevealTimelinesByPosition timelines{revealTimeline.get(), revealTimeline.get(), revealTimeline.get()};
        configuration->activeRevealTimelinesByLevel = {timelines};
        configuration->passiveRevealTimelinesByLevel = {timelines};
        configuration->evolutionRevealTimeline = revealTimeline.get();
        configuration->packRevealTimeline = revealTimeline.get();
    }

    // Reveals the prepared cards to the end.
    void Reveal() {
        // The reveal finishes only as the runtime steps, so it is pumped here until done.
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not
        // the calling test.
        auto reveal = system->RevealPreparedPowerupsSequentially({});
        ASSERT_TRUE(runtime.RunUntil([&] { return reveal.IsCompleted(); }, 200));
    }

    // The cast result is used unchecked, so the card must be a regular one. Evolution and pack
    // cards have no pips to count, and the caller skips them through a negative expected count.
    static int ActivePips(PowerupViewComponentBase* card) {
        int active = 0;
        for (const auto& pip : dynamic_cast<PowerupViewComponentRegular*>(card)->_powerupLevelList)
            active += pip->activeSelf() ? 1 : 0;
        return active;
    }
};

}  // namespace

// A card offers the level after the one held. MiniDrone held at 2 gives the Level3 text and three
// pips, while its frame name ends in the zero-based index 2. A power-up not yet held gives Level1,
// index 0 and one pip.
TEST_F(PowerupSelectionTest, CardsShowTheLevelOnOfferInTheFrameOfTheirSlot) {
    // Only these two keys have a text, with {0} replaced by the value. For the others the tests
    // expect the key itself in brackets, such as [MiniDrone.NAME].
    localization->texts["Attack.Level1"] = "+{0}%";
    localization->texts["Health.Level1"] = "Heal {0}%";
    struct Expected {
        PowerupId id;
        const char* name;
        const char* frame;
        const char* title;
        std::string description;
        const char* icon;
        bool newLabel;
        int pips;  // -1: not a regular card
    };
    struct Case {
        const char* label;
        std::vector<PowerupLevelStateData> held;
        std::vector<PowerupId> presented;
        std::vector<Expected> cards;
    };
    // The slot depends on the number of cards: one sits in the middle, two take left and right,
    // and with three the second is in the middle. In the last case MiniDrone is presented while
    // held at level 3, and the card shows its evolution WindWhirl as new. The heal text keeps the
    // float's digits, 30.000002, and is not rounded to 30.
    const std::vector<Case> cases{
        {"one new active sits in the middle",
         {},
         {PowerupId::MiniDrone},
         {{PowerupId::MiniDrone, "FirstPowerupChoice", "ActiveMiddle0", "[MiniDrone.NAME]", "[MiniDrone.Level1]",
           "MiniDroneIcon", true, 1}}},
        {"two cards take the sides",
         {{PowerupId::MiniDrone, 2, 0}},
         {PowerupId::MiniDrone, PowerupId::Attack},
         {{PowerupId::MiniDrone, "FirstPowerupChoice", "ActiveLeft2", "[MiniDrone.NAME]", "[MiniDrone.Level3]",
           "MiniDroneIcon", false, 3},
          {PowerupId::Attack, "SecondPowerupChoice", "PassiveRight0", "[Attack.NAME]", "+5%", "AttackIcon", true, 1}}},
        {"an evolution, a weapon and a pack",
         {{PowerupId::WeaponActivePowerup, 1, 0}, {PowerupId::MiniDrone, 3, 1}},
         {PowerupId::MiniDrone, PowerupId::WeaponActivePowerup, PowerupId::Health},
         {{PowerupId::WindWhirl, "FirstPowerupChoice", "TemplateFrame", "[WindWhirl.NAME]", "[WindWhirl.Evolution]",
           "WindWhirlIcon", true, -1},
          {PowerupId::WeaponActivePowerup, "SecondPowerupChoice", "ActiveMiddle1", "[Blaster.TITLE]", "[Blaster.Level2]",
           "WeaponSprite", false, 2},
          {PowerupId::Health, "ThirdPowerupChoice", "TemplateFrame", "[Health.NAME]", "Heal 30.000002%", "HealthIcon",
           false, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Resume(c.held, c.presented);
        Start(false);
        auto* screen = Prepare();
        Reveal();
        const auto cards = screen->GetAllPowerups();
        // Must be fatal, since the loop below uses the card index to read the expected list as
        // well.
        ASSERT_EQ(cards.size(), c.cards.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            const Expected& e = c.cards[i];
            auto* card = cards[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(card->GetPowerup()->powerupId, e.id);
            EXPECT_EQ(card->gameObject()->name, e.name);
            EXPECT_EQ(card->_powerupContainerImage->sprite->name, e.frame);
            EXPECT_EQ(card->_powerupTitle->text(), e.title);
            EXPECT_EQ(card->_powerupDescription->text(), e.description);
            EXPECT_EQ(card->_powerupIconImage->sprite->name, e.icon);
            EXPECT_EQ(card->_newPowerupNotifierText->gameObject()->activeSelf(), e.newLabel);
            if (e.newLabel) {
                EXPECT_EQ(card->_newPowerupNotifierText->text(), "[QUORVEX.NEW_POWERUP_NOTIFIER]");
            }
            if (e.pips >= 0) {
                EXPECT_EQ(ActivePips(card), e.pips);
            }
        }
        // The cases share one fixture, so the old cards are destroyed and a step is run before the
        // next case prepares its own.
        for (auto* card : cards) platform::Object::Destroy(card->gameObject());
        runtime.Step();
    }
}

// Attack lists the actives it leads to by icon. A tutorial weapon drops out of the list, and so
// does MiniDrone once its chapter requirement is 1. With both gone, the label above the icons is
// hidden too.
TEST_F(PowerupSelectionTest, PassiveCardsShowTheUnlockedActivesTheyLeadTo) {
    struct Case {
        bool tutorialWeapon;
        int32_t miniDroneRequirement;
        std::vector<std::string> icons;
        bool labelShown;
    };
    const std::vector<Case> cases{
        {false, 0, {"MiniDroneIcon", "WeaponSprite"}, true},
        {true, 0, {"MiniDroneIcon"}, true},
        {true, 1, {}, false},
    };
    for (const auto& c : cases) {
        // Both settings outlive an iteration, so each case writes both and does not rely on the
        // previous one.
        weapon->_isTutorialWeapon = c.tutorialWeapon;
        configuration->powerupChapterRequirements.Set(PowerupId::MiniDrone, c.miniDroneRequirement);
        Resume({}, {PowerupId::Attack});
        Start(false);
        auto* screen = Prepare();
        auto* card = dynamic_cast<PowerupViewComponentRegularPassive*>(Card(screen, PowerupId::Attack));
        ASSERT_NE(card, nullptr);
        std::vector<std::string> icons;
        for (auto* image : card->_activeRequiredTransform->gameObject()->FindAllInChildren<platform::Image>())
            icons.push_back(image->sprite->name);
        // Compares whole vectors, so the order of the icons counts as well as their presence.
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(card->_activeRequiredLabel->activeSelf(), c.labelShown);
        platform::Object::Destroy(card->gameObject());
    }
}

// With the time scale at 0 only unscaled time moves, so both the measuring and the time limit use
// that clock.
TEST_F(PowerupSelectionTest, RevealsStartOnUnscaledTimeAPartWhileThePlayIsPaused) {
    UseRevealTimelines();
    runtime.SetTimeScale(0);
    Start();
    auto* screen = Prepare();
    const auto cards = screen->GetAllPowerups();
    ASSERT_EQ(cards.size(), 3u);

    // -1 marks a card whose director has not been seen playing. The check for a negative value in
    // record keeps the first sighting and ignores later ones.
    std::vector<float> started(cards.size(), -1.0f);
    auto record = [&] {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (started[i] < 0 && cards[i]->_powerupPlayableDirector->state() == platform::PlayState::Playing)
                started[i] = runtime.unscaledTime();
        }
    };
    const float begin = runtime.unscaledTime();
    auto reveal = system->RevealPreparedPowerupsSequentially({});
    // The first card must start within the call itself, before any step. Recording here is what
    // lets its start be compared with begin exactly.
    record();
    // The two-second limit ends the loop if the reveal never completes, so the assertion below
    // fails and the test does not hang.
    while (!reveal.IsCompleted() && runtime.unscaledTime() - begin < 2.0f) {
        runtime.Step(0.01);
        record();
    }
    ASSERT_TRUE(reveal.IsCompleted());
    EXPECT_FLOAT_EQ(started[0], begin);
    // Starts are noticed only after a step of 0.01, so the gap of 0.15 may be off by one step. The
    // end of the task is allowed two steps.
    EXPECT_NEAR(started[1] - started[0], 0.15f, 0.011f);
    EXPECT_NEAR(started[2] - started[1], 0.15f, 0.011f);
    EXPECT_NEAR(runtime.unscaledTime() - started[2], revealTimeline->duration, 0.021f)
        << "the task ends with the last reveal";
    EXPECT_FLOAT_EQ(runtime.time(), 0.0f);
    for (auto* card : cards) {
        // The wrap mode is Loop, yet no director may still be playing once the task is complete.
        EXPECT_EQ(card->_powerupPlayableDirector->extrapolationMode, platform::DirectorWrapMode::Loop);
        EXPECT_EQ(card->_powerupPlayableDirector->playableAsset(), revealTimeline.get());
        EXPECT_NE(card->_powerupPlayableDirector->state(), platform::PlayState::Playing);
    }
}

TEST_F(PowerupSelectionTest, TheClosedEventTellsTheChoiceAndTheMinutesAndSecondsSincePreparing) {
    Start();
    auto* screen = Prepare();
    // Taken before the selection, so the comparison with the event does not depend on what
    // selecting does to the list.
    const auto presented = Presented();
    clock.Advance(platform::TimeSpan::FromSeconds(65));
    system->SetPowerupSelected(Card(screen, PowerupId::MiniDrone));

    const auto* closed = LastEvent("powerup selection screen closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->immediate);
    // 65 seconds are one minute and five seconds, written without a leading zero: 1:5, not 1:05.
    EXPECT_EQ(Property<std::string>(*closed, "time_elapsed_until_selection"), "1:5");
    // The chosen power-up is reported with the level held before the choice, which is 0 for one
    // not yet held.
    EXPECT_EQ(Property<std::vector<std::string>>(*closed, "selected_powerup"),
              (std::vector<std::string>{"PowerupId: MiniDrone", "Level: 0", "IsEvolution: False"}));
    std::vector<std::string> presentedNames;
    for (PowerupId id : presented) presentedNames.push_back(ToString(id));
    EXPECT_EQ(Property<std::vector<std::string>>(*closed, "presented_powerups"), presentedNames);
    const auto& actives = Property<Properties>(*closed, "collected_active_powerups");
    EXPECT_EQ(actives.size(), 1u);
    EXPECT_EQ(actives.at("PowerupId: WeaponActivePowerup"),
              (std::vector<std::string>{"Level: 1", "IsEvolution: False"}));
    // An empty category is not an empty map: it holds one placeholder key with an empty list.
    EXPECT_EQ(Property<Properties>(*closed, "collected_passive_powerups"),
              (Properties{{"No passive powerups", {}}}));
}

TEST_F(PowerupSelectionTest, WithNothingHeldTheOpenedEventHasOnlyTheThreeEmptyKeys) {
    // Set before Start and expected back in the opened event as the current tier.
    levelState->playerRelatedData->playerCurrentTier = 7;
    Start(false);
    Prepare(2.5f);
    const auto* opened = LastEvent("powerup selection screen opened");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Property<Properties>(*opened, "collected_active_powerups"), (Properties{{"No active powerups", {}}}));
    EXPECT_EQ(Property<Properties>(*opened, "collected_passive_powerups"), (Properties{{"No passive powerups", {}}}));
    EXPECT_EQ(Property<Properties>(*opened, "collected_evolution_powerups"),
              (Properties{{"No evolution powerups", {}}}));
    EXPECT_EQ(Property<uint16_t>(*opened, "current_glomite_tier"), 7);
    EXPECT_FALSE(Property<bool>(*opened, "is_recovery"));
}

// Evolutions take the slots of the actives they replace. WindWhirl is listed before the weapon's
// evolution, yet the weapon comes first because its active was listed before MiniDrone.
TEST_F(PowerupSelectionTest, TheTopStripShowsHeldPowerupsWithTheirEvolvedIconsAndSkipsThosePastItsSlots) {
    // SpikeTrap gets a definition and a sprite of its own, so that it counts as a proper active
    // and is left out only for want of a third slot.
    PowerupData spikes;
    spikes.powerupType = PowerupType::Active;
    spikes.powerupSprite = Sprite("SpikeTrapIcon");
    configuration->powerupDefinitionsDict.Set(PowerupId::SpikeTrap, spikes);
    Resume({{PowerupId::WeaponActivePowerup, 3, 0},
            {PowerupId::MiniDrone, 3, 1},
            {PowerupId::WindWhirl, 2, 2},
            {PowerupId::WeaponEvolutionPowerup, 2, 3},
            {PowerupId::Attack, 1, 0},
            {PowerupId::SpikeTrap, 1, 4}},
           {});
    Start(false);
    auto* screen = Prepare();

    // Turns a slot without a sprite into the word none, so that empty and filled slots can be
    // compared in the same way.
    auto icon = [](const platform::ObjectRef<platform::Transform>& slot) {
        auto* image = slot->gameObject()->GetComponent<platform::Image>();
        return image->sprite.IsNull() ? std::string("none") : image->sprite->name;
    };
    ASSERT_EQ(screen->_activeAndEvolutionTopHudList.size(), 2u);
    EXPECT_EQ(icon(screen->_activeAndEvolutionTopHudList[0]), "WeaponEvoSprite");
    EXPECT_EQ(icon(screen->_activeAndEvolutionTopHudList[1]), "WindWhirlIcon");
    EXPECT_EQ(icon(screen->_passvieTopHudList[0]), "AttackIcon");
    EXPECT_EQ(screen->_passvieTopHudList[0]->localScale().x, 1.0f);
    EXPECT_EQ(icon(screen->_passvieTopHudList[1]), "none");
    // An unused slot is hidden by scaling it to zero, and a filled one has scale 1.
    EXPECT_EQ(screen->_passvieTopHudList[1]->localScale().x, 0.0f);
}

}  // namespace quorvex::tests::PowerupSelectionPresentationTest
