/*
 * Sets up what a PlayerPowerupSystem needs to run an offer: configuration, card templates, level
 * state, a weapon, and fakes that record what the system sends out. The constructor fills the
 * configuration and level state, Start builds a system from the current members, and Prepare gives
 * that system a screen and has it lay out the cards. Choose runs one whole pick on top of that.
 * Prepare and Choose use the system, so Start has to come first. The level state belongs to the
 * fixture and outlives the system, so a second Start on it acts as a resumed run.
 */
#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/PlayerRecords/PlayerStats.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/PlayerPowerupSystem.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Utils/SystemRandomSource.h"
#include "support/FakeHandlers.h"
#include "support/FakePlayerStatsSystem.h"

namespace quorvex::offerfixtures {

// Keeps published messages in the order they arrive and does not drop them itself, so a test
// clears the list before the step it wants to check.
template <typename Message>
class Collecting : public platform::IPublisher<Message> {
public:
    void Publish(const Message& message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

// Texts are the keys in brackets unless a text is set for the key.
class FakeLocalization : public PlayerPowerupSystem::LocalizationHandler {
public:
    // Arguments are not put into the text here. A text of "{0}" goes back as it is and the
    // placeholder is filled outside this fake, which lets the coin pack test read the shown amount
    // as a bare number.
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override {
        auto it = texts.find(request.key);
        return {it == texts.end() ? "[" + request.key + "]" : it->second};
    }
    std::map<std::string, std::string> texts;
};

// Takes the place of the code that creates power-ups in the level. It notes the id and level of
// each request in order, so a test can tell which picks led to a creation and at which level.
class RecordingInitializer : public IPowerupInitializerSystem {
public:
    void InitializePowerup(PowerupId id, PowerupLevel level) override { created.emplace_back(id, level); }
    void Inject(platform::ObjectRef<platform::Transform>, std::shared_ptr<LevelState>) override {}
    platform::ObjectRef<platform::Transform> Initialize() override { return nullptr; }
    std::vector<std::pair<PowerupId, PowerupLevel>> created;
};

// Describes a weapon for whatever key is asked. The title key is built from the key, so "Blaster"
// gives "Blaster.TITLE", which FakeLocalization shows as "[Blaster.TITLE]" unless a text is set
// for it.
class FakeGearSource : public PlayerPowerupSystem::GearDataSource {
public:
    // The handler is dropped and an empty subscription returned, so data changes are not reported
    // through this source.
    platform::Subscription SubscribeOnDataChanged(DataChangedHandler) override { return {}; }
    GearData GetData(const std::string& key) override {
        GearData gear;
        gear.gearType = "Weapon";
        gear.titleKeys = {key + ".TITLE"};
        return gear;
    }
    int32_t GetDataCollectionLength() override { return 1; }
    bool IsAvailable() override { return true; }
};

using LiveChapterHandler = fakes::Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
using BigSkillHandler =
    fakes::Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;
using AnalyticsHandler = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

// The run of the offer: definitions MiniDrone, Attack, WindWhirl, Health, Coin and the two weapon
// power-ups, WindWhirl evolving MiniDrone with Attack, every chapter requirement 0, card templates
// for every kind, and a selection screen with two icon slots per row of the top strip.
class OfferFixture {
public:
    // Declared first, so it is built before and destroyed after the other members, including the
    // kept objects and the system.
    platform::Runtime runtime;

private:
    // Before the members that use them.
    std::vector<std::shared_ptr<platform::Object>> kept;
    // Members are initialized in the order they are declared. The clock members and the two weapon
    // sprites further down use clockSource and kept in their initializers, which run before the
    // constructor body.
    std::shared_ptr<platform::FakeClock> clockSource = std::make_shared<platform::FakeClock>();

public:
    OfferFixture() {
        // The PlayerPowerupSystem constructor accepts exactly three sets per list, each with a
        // left, middle and right sprite. A missing set or a null sprite makes it throw
        // InvalidDataException.
        for (int level = 0; level < 3; ++level) {
            configuration->activePowerupSpritesByLevel.push_back(
                {Sprite("ActiveLeft" + std::to_string(level)), Sprite("ActiveMiddle" + std::to_string(level)),
                 Sprite("ActiveRight" + std::to_string(level))});
            configuration->passivePowerupSpritesByLevel.push_back(
                {Sprite("PassiveLeft" + std::to_string(level)), Sprite("PassiveMiddle" + std::to_string(level)),
                 Sprite("PassiveRight" + std::to_string(level))});
        }
        // The definitions come before the requirement loop below, because that loop walks the keys
        // they add.
        Define(PowerupId::MiniDrone, PowerupType::Active);
        Define(PowerupId::Attack, PowerupType::Passive);
        Define(PowerupId::WindWhirl, PowerupType::Evolution);
        Define(PowerupId::Health, PowerupType::Pack);
        Define(PowerupId::Coin, PowerupType::Pack);
        Define(PowerupId::WeaponActivePowerup, PowerupType::Active);
        Define(PowerupId::WeaponEvolutionPowerup, PowerupType::Evolution);
        // A rule is stored under the evolution and names the active first, then the passive. When
        // an active reaches its top level and no rule names it, LevelUpPowerup throws.
        configuration->powerupRulesDict.Set(PowerupId::WindWhirl, {PowerupId::MiniDrone, PowerupId::Attack});
        configuration->powerupRulesDict.Set(PowerupId::WeaponEvolutionPowerup,
                                            {PowerupId::WeaponActivePowerup, PowerupId::Attack});
        // An id without an entry here is left out of the regular offer, which is not the same as
        // an entry of 0. With 0 the id passes even at live chapter 0.
        for (PowerupId id : configuration->powerupDefinitionsDict.Keys())
            configuration->powerupChapterRequirements.Set(id, 0);
        systemConfiguration->passivePowerupsDict.Set(
            PowerupId::Attack, {platform::SerializableDictionary<PowerupLevel, float>(
                                   {PowerupLevel::Level1, PowerupLevel::Level2, PowerupLevel::Level3}, {5, 10, 15})});

        configuration->regularActivePowerupPrefab = CardTemplate<PowerupViewComponentRegularActive>("ActiveCard");
        configuration->regularPassivePowerupPrefab = CardTemplate<PowerupViewComponentRegularPassive>("PassiveCard");
        configuration->evolutionPrefab = CardTemplate<PowerupViewComponentEvolution>("EvolutionCard");
        configuration->packPrefab = CardTemplate<PowerupViewComponentPack>("PackCard");

        // The chapter data is given just a pointer, so Keep has to hold the object for as long as
        // the chapters are used.
        auto* chapterValues = Keep(std::make_shared<ChapterValueMultiplierConfiguration>());
        chapterValues->coinsRange = {10, 20};
        level::ChapterData chapter;
        chapter.chapterValueMultiplierConfiguration = chapterValues;
        // The six chapters share one value object, so the coin range is the same in each of them.
        for (int32_t index = 0; index < 6; ++index)
            chapterConfiguration->chapters.Set(chapterConfiguration->GetChapterIdFromZeroBasedIndex(index), chapter);

        levelState = std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(),
                                                  std::make_shared<LevelRelatedData>(),
                                                  std::make_shared<PowerupRelatedData>());
        // Full health, since PlayerMaxHealth in stats is 100 too. Tests can therefore read current
        // health as a percentage: 29 is 29 %.
        levelState->playerRelatedData->playerCurrentHp = 100.0f;

        weaponObject = platform::GameObject::Create("Weapon");
        weapon = weaponObject->AddComponent<WeaponComponentBase>();
    }

    virtual ~OfferFixture() = default;

    // Reads the members at the time of the call. A test that swaps random or bigSkill must do so
    // before Start, because a system already built keeps what it was given.
    PlayerPowerupSystem::Dependencies Dependencies() {
        return {configuration, localization,   analytics, liveChapter,   systemConfiguration, chosen,
                stats,         chapterConfiguration, gears, bigSkill, quests,         random};
    }

    // Builds the system and gives it the level state; the weapon is registered unless asked not to.
    PlayerPowerupSystem& Start(bool registerWeapon = true) {
        // The level state is not reset here. Saved levels and a presented list left in it are
        // taken up by the new system, so tests that want a new run clear both lists first.
        system = std::make_unique<PlayerPowerupSystem>(Dependencies());
        platform::ObjectRef<WeaponComponentBase> weaponRef(weapon);
        // The weapon provider captures its own reference, not the fixture, and hands out the same
        // weapon on every call.
        system->InjectFromPlayerSystem(levelState, initializer, [weaponRef] { return weaponRef; }, {});
        system->SetWeaponPowerupSprites(weaponSprite, weaponEvoSprite);
        system->SetWeaponInfo("Blaster", "Common");
        WeaponPowerupData weaponData;
        for (PowerupLevel level : {PowerupLevel::Level1, PowerupLevel::Level2, PowerupLevel::Level3, PowerupLevel::Evolution})
            weaponData.descriptionLocalizationKeys.Set(level, "Blaster." + ToString(level));
        system->SetWeaponPowerupData(weaponData);
        // Adds WeaponActivePowerup at level 1 to the saved list unless it is already there; a
        // tutorial weapon is not added. This needs the level state and the weapon provider, so it
        // follows InjectFromPlayerSystem.
        if (registerWeapon) system->UpdateWeaponLevelAsAPowerup();
        return *system;
    }

    // A fresh selection screen, given to the system, with its cards prepared.
    QuorvexPowerupSelectionScreen* Prepare(float tierRequirement = 0) {
        auto* object = platform::GameObject::Create("PowerupSelection");
        auto* screen = object->AddComponent<QuorvexPowerupSelectionScreen>();
        screen->_powerupContainer = platform::GameObject::Create("Cards")->transform();
        screen->_powerupContainer->SetParent(object->transform(), false);
        for (auto* row : {&screen->_activeAndEvolutionTopHudList, &screen->_passvieTopHudList}) {
            for (int i = 0; i < 2; ++i) {
                auto* slot = platform::GameObject::Create("Slot" + std::to_string(i));
                slot->transform()->SetParent(object->transform(), false);
                slot->transform()->SetLocalScale({0, 0, 0});
                slot->AddComponent<platform::Image>();
                row->push_back(slot->transform());
            }
        }
        // The system gets the screen first, because the next call fills it with cards.
        system->Inject(screen, tierRequirement);
        auto prepared = system->PreparePowerupsForShow(tierRequirement, {});
        // The task must be finished when the call returns. Nothing here steps the runtime or moves
        // the fake clock to let a waiting task go on.
        EXPECT_EQ(prepared.Status(), platform::TaskStatus::Succeeded);
        return screen;
    }

    // Holds the ids in the order of the cards, which depends on the random source. Compare through
    // Sorted unless the order itself is being tested. The list is empty again once a card has been
    // picked.
    std::vector<PowerupId> Presented() const { return levelState->powerupRelatedData->presentedPowerupIDList; }

    static std::vector<PowerupId> Sorted(std::vector<PowerupId> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Cards that have no power-up yet are skipped. The result is null when the offer lacks the id,
    // so check it where the id may be missing.
    PowerupViewComponentBase* Card(QuorvexPowerupSelectionScreen* screen, PowerupId id) {
        for (auto* card : screen->GetAllPowerups()) {
            if (card->GetPowerup() && card->GetPowerup()->powerupId == id) return card;
        }
        return nullptr;
    }

    // Prepares an offer and picks the card of the id; false when the offer does not hold it.
    bool Choose(PowerupId id) {
        // Each call makes a new offer. When the id is not in it, the method returns early and
        // leaves that offer and its screen as they are.
        auto* screen = Prepare();
        auto* card = Card(screen, id);
        if (!card) return false;
        system->SetPowerupSelected(card);
        // The screen must be gone before the next pick. The step lets the runtime carry out the
        // destruction, and UpdatePowerupLevel and ClearPowerupData have no effect while a screen
        // is still open.
        platform::Object::Destroy(screen->gameObject());
        runtime.Step();
        return true;
    }

    // Entries read as id, level and place. Actives and evolutions share one count of places and
    // passives have their own, both from 0: the weapon is at 0, MiniDrone at 1 and WindWhirl at 2,
    // while Attack starts again at 0.
    std::vector<PowerupLevelStateData> Saved() const { return levelState->powerupRelatedData->powerupLevelStateDataList; }

    // Searches from the newest request back, so after several offers it finds the latest one. The
    // pointer leads into the recorded list; use it before the system reports more events.
    const AnalyticsReportEventRequest* LastEvent(const std::string& name) const {
        for (auto it = analytics->requests.rbegin(); it != analytics->requests.rend(); ++it) {
            if (it->eventName == name) return &*it;
        }
        return nullptr;
    }

    // T must be exactly the stored type, because any_cast does not convert: reading a float as a
    // double throws std::bad_any_cast.
    template <typename T>
    static const T& Property(const AnalyticsReportEventRequest& event, const std::string& key) {
        return std::any_cast<const T&>(event.properties.at(key));
    }

    // Makes a new sprite on each call, even for a name used before, so sprites are told apart by
    // pointer and not just by name.
    platform::Sprite* Sprite(const std::string& name) {
        auto* sprite = Keep(std::make_shared<platform::Sprite>());
        sprite->name = name;
        return sprite;
    }

    platform::Clock::Override clockOverride{clockSource};
    std::shared_ptr<PowerupConfiguration> configuration = std::make_shared<PowerupConfiguration>();
    std::shared_ptr<PowerupSystemConfiguration> systemConfiguration = std::make_shared<PowerupSystemConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapterConfiguration = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
    std::shared_ptr<AnalyticsHandler> analytics = std::make_shared<AnalyticsHandler>();
    std::shared_ptr<LiveChapterHandler> liveChapter = std::make_shared<LiveChapterHandler>();
    std::shared_ptr<BigSkillHandler> bigSkill = std::make_shared<BigSkillHandler>();
    std::shared_ptr<Collecting<PowerupChosenMessage>> chosen = std::make_shared<Collecting<PowerupChosenMessage>>();
    std::shared_ptr<Collecting<QuestTrackingMessage>> quests = std::make_shared<Collecting<QuestTrackingMessage>>();
    std::shared_ptr<FakeGearSource> gears = std::make_shared<FakeGearSource>();
    std::shared_ptr<fakes::PlayerStatsSystem> stats = [] {
        auto stats = std::make_shared<fakes::PlayerStatsSystem>();
        stats->stats[PlayerStats::PlayerMaxHealth] = 100.0f;
        return stats;
    }();
    std::shared_ptr<RecordingInitializer> initializer = std::make_shared<RecordingInitializer>();
    // A set seed makes the draws repeat from run to run. Tests that need other draws replace the
    // source before Start.
    std::shared_ptr<SystemRandomSource> random = std::make_shared<SystemRandomSource>(1234);
    std::shared_ptr<LevelState> levelState;
    std::unique_ptr<PlayerPowerupSystem> system;
    platform::GameObject* weaponObject = nullptr;
    WeaponComponentBase* weapon = nullptr;
    platform::Sprite* weaponSprite = Sprite("WeaponSprite");
    platform::Sprite* weaponEvoSprite = Sprite("WeaponEvoSprite");
    std::shared_ptr<platform::TimelineAsset> revealTimeline = std::make_shared<platform::TimelineAsset>("Reveal", 0.5);

    platform::FakeClock& clock = *clockSource;

private:
    // Holds the object until the fixture is destroyed and returns a plain pointer for the
    // configuration and components, which are not relied on to own it. T has to derive from
    // platform::Object.
    template <typename T>
    T* Keep(std::shared_ptr<T> object) {
        kept.push_back(object);
        return object.get();
    }

    // Builds the localization keys from the id, such as "MiniDrone.NAME" and "MiniDrone.Level1".
    // It adds no chapter requirement; the constructor does that afterwards for all definitions.
    void Define(PowerupId id, PowerupType type) {
        PowerupData data;
        data.powerupType = type;
        data.powerupSprite = Sprite(ToString(id) + "Icon");
        data.powerupNameLocXKey = ToString(id) + ".NAME";
        for (PowerupLevel level : {PowerupLevel::Level1, PowerupLevel::Level2, PowerupLevel::Level3,
                                   PowerupLevel::Evolution})
            data.powerupDescriptionLocXKeys.Set(level, ToString(id) + "." + ToString(level));
        configuration->powerupDefinitionsDict.Set(id, data);
    }

    // A detached object comes as a shared pointer, so it is put in kept before the plain pointer
    // is handed out.
    platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
        auto made = platform::GameObject::CreateDetached(name);
        made->transform()->SetParent(parent->transform(), false);
        kept.push_back(made);
        return made.get();
    }

    // A card with a title, a description, a hidden new label, a frame, an icon, three hidden
    // pips and a reveal player on unscaled time.
    template <typename Card>
    platform::GameObject* CardTemplate(const std::string& name) {
        // The template itself goes into kept as well, since the configuration receives just the
        // plain pointer returned at the end.
        auto object = platform::GameObject::CreateDetached(name);
        kept.push_back(object);
        auto* card = object->AddComponent<Card>();
        auto* parent = object.get();
        card->_powerupTitle = Child(parent, "Title")->AddComponent<platform::TextLabel>();
        card->_powerupDescription = Child(parent, "Description")->AddComponent<platform::TextLabel>();
        auto* notifier = Child(parent, "New");
        // Inactive in the template, so the label stays hidden until something turns it on for a
        // new power-up.
        notifier->SetActive(false);
        card->_newPowerupNotifierText = notifier->AddComponent<platform::TextLabel>();
        card->_powerupContainerImage = Child(parent, "Frame")->AddComponent<platform::Image>();
        card->_powerupContainerImage.Get()->sprite = Sprite("TemplateFrame");
        card->_powerupIconImage = Child(parent, "Icon")->AddComponent<platform::Image>();
        auto* director = Child(parent, "Reveal")->AddComponent<platform::PlayableDirector>();
        director->timeUpdateMode = platform::DirectorUpdateMode::UnscaledGameTime;
        card->_powerupPlayableDirector = director;
        // Active and passive cards have levels, so they get three pips and three flicker
        // timelines, one per regular level. Evolution and pack cards skip this block.
        if constexpr (std::is_base_of_v<PowerupViewComponentRegular, Card>) {
            for (int i = 0; i < 3; ++i) {
                auto* pip = Child(parent, "Pip" + std::to_string(i));
                pip->SetActive(false);
                card->_powerupLevelList.push_back(pip);
            }
            auto* flicker = Child(parent, "Flicker")->AddComponent<platform::PlayableDirector>();
            flicker->timeUpdateMode = platform::DirectorUpdateMode::UnscaledGameTime;
            card->_playableDirector = flicker;
            for (int i = 0; i < 3; ++i)
                card->_levelFlickerAsset.push_back(Keep(std::make_shared<platform::TimelineAsset>("Flicker", 0.2)));
        }
        if constexpr (std::is_same_v<PowerupViewComponentRegularPassive, Card>) {
            card->_activeRequiredTransform = Child(parent, "Requirements")->transform();
            auto* label = Child(parent, "RequiredLabel");
            card->_activeRequiredLabel = label;
            // The icon is a template of its own and not a child of the card, so it needs its own
            // entry in kept.
            auto icon = platform::GameObject::CreateDetached("RequirementIcon");
            icon->AddComponent<platform::Image>();
            kept.push_back(icon);
            card->_activeIconPrefab = icon.get();
        }
        return object.get();
    }
};

}  // namespace quorvex::offerfixtures
