/*
 * Drives the hub tutorial through its public operations and checks which step it offers, what it
 * reports and stores, where it points and which taps it lets through. The fixture's fakes answer
 * from plain fields, and the `done` set closes the loop: a store request adds to it and a later
 * completion query reads it. A test sets the fields, calls Make, makes a step current through
 * Enter or a fetched sequence, then feeds button names to ProcessUserInput. The evidence is the
 * fakes' request lists and the hide counters, so Clear separates one phase of a test from the
 * next.
 */
#include "Hub/Tutorial/MetagameTutorialSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/View/MetaLocatorsController.h"
#include "UI/Evolve/EvolveWidgets.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::MetagameTutorialSystemTest {

using platform::CancellationToken;
using platform::GameObject;
using platform::Task;
using T = TutorialType;

namespace {

template <typename Req, typename Resp>
using Fake = fakes::Handler<Req, Resp>;

// The hub view reduced to the two answers the tests steer: the locators and whether the Meta page
// is showing. The animation calls finish at once, so nothing waits on them. `locators` is a plain
// pointer to a component under `hud`.
class ViewSystem final : public IMetaGameViewSystem {
public:
    MetaLocatorsController* locators = nullptr;
    bool metaShown = true;
    MetaLocatorsController* GetLocatorsController() override { return locators; }
    Task<> EmitFlyTextTask(std::string, FlyTextControllerType, CancellationToken, platform::Transform*) override { return Task<>::Completed(); }
    Task<> PlayCoinsGainedRateUs(platform::Transform*, std::shared_ptr<ICompleteHandle>, std::function<void()>, CancellationToken) override {
        return Task<>::Completed();
    }
    bool IsActiveScreenMeta() override { return metaShown; }
};

// The starting record for the fixture. The leaderboard has to be on, because with it off the
// leaderboard step is completed without a pointer, which one test brings about by switching this
// flag.
LeaderboardData EnabledLeaderboard() {
    LeaderboardData data;
    data.isLeaderboardEnabled = true;
    return data;
}

// The hub tutorial over recording player-state and presentation services, with every target of
// its steps in place. Pointers appear at once unless `pointerAppears` is held; bubbles appear
// when `bubbleAppears` is set, which it is at once by default.
struct MetaTutorialTest : ::testing::Test {
    // Declared first, so it is built before `hud` is created by its initializer and is destroyed
    // after the fixture's other members.
    platform::Runtime runtime;
    // The player's completed steps. Tests write it directly to set a starting point, and the store
    // fake adds to it, so the system under test sees its own progress.
    std::set<TutorialType> done;
    // This flag and the three chapter numbers are read when a request is answered, not when the
    // fakes are set up, so a test may change them at any time before the call that asks for them.
    bool enabled = true;
    int32_t live = 1;
    int32_t map = 1;
    int32_t chapter = 2;
    std::shared_ptr<Fake<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>> getCompleted = std::make_shared<Fake<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
    std::shared_ptr<Fake<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>> setCompleted = std::make_shared<Fake<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
    std::shared_ptr<Fake<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>> feature = std::make_shared<Fake<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>>();
    std::shared_ptr<Fake<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>> liveChapter = std::make_shared<Fake<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>>();
    std::shared_ptr<Fake<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>> liveMap = std::make_shared<Fake<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>>();
    std::shared_ptr<Fake<GameAnalyticsRequest, GameAnalyticsResponse>> analytics = std::make_shared<Fake<GameAnalyticsRequest, GameAnalyticsResponse>>();
    std::shared_ptr<Fake<ShowPointerHintRequest, ShowPointerHintResponse>> pointers = std::make_shared<Fake<ShowPointerHintRequest, ShowPointerHintResponse>>();
    std::shared_ptr<Fake<ShowTooltipRequest, ShowTooltipResponse>> tooltips = std::make_shared<Fake<ShowTooltipRequest, ShowTooltipResponse>>();
    std::shared_ptr<Fake<ShowFocusOverlayRequest, ShowFocusOverlayResponse>> overlays = std::make_shared<Fake<ShowFocusOverlayRequest, ShowFocusOverlayResponse>>();
    std::shared_ptr<platform::Broker<TutorialStepCompleteMessage>> stepCompleted = std::make_shared<platform::Broker<TutorialStepCompleteMessage>>();
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> leaderboard =
        std::make_shared<fakes::OneRecord<LeaderboardData>>(EnabledLeaderboard());
    std::shared_ptr<TutorialConfiguration> config = std::make_shared<TutorialConfiguration>();
    ViewSystem view;
    // Both sources are resolved in SetUp. The answers fetch the task from the member on each
    // request, so a test can hold an appearance back by assigning a fresh source before the step
    // is shown.
    platform::TaskCompletionSource<> pointerAppears;
    platform::TaskCompletionSource<> bubbleAppears;
    int pointerHides = 0;
    int overlayHides = 0;
    int bubbleHides = 0;
    // The steps stored when each pointer was asked for.
    std::vector<std::set<TutorialType>> storedAtPointer;

    // The parent of the objects made by Child. TearDown destroys this one object instead of
    // tracking each target.
    GameObject* hud = GameObject::Create("Hud");
    BottomHudScreen* bar = nullptr;
    MetagameResourceHudScreen* resources = nullptr;
    MetaLocatorsController* locators = nullptr;
    GameObject* weaponSlot = nullptr;
    GameObject* gear = nullptr;
    GameObject* equip = nullptr;
    GameObject* badge = nullptr;
    GameObject* silverCrateKey = nullptr;
    EvolveSkillComponent* skill = nullptr;
    EvolveButtonComponent* buy = nullptr;
    std::shared_ptr<MetagameTutorialSystem> tutorial;

    GameObject* Child(const std::string& name) {
        // Interface objects, as the tutorial's targets are.
        GameObject* child = GameObject::Create(name);
        child->UseRectTransform();
        child->transform()->SetParent(hud->transform(), false);
        return child;
    }

    // Wires the fakes to the fields and builds the targets the steps point at. It does not build
    // the tutorial: tests call Make themselves, so they can still change fields or drop a handler
    // first.
    void SetUp() override {
        pointerAppears.TrySetResult();
        bubbleAppears.TrySetResult();
        getCompleted->answer = [this](const GetIsTutorialCompletedRequest& r) { return GetIsTutorialCompletedResponse{done.count(r.tutorialType) != 0}; };
        setCompleted->answer = [this](const SetIsTutorialCompletedRequest& r) {
            // The step is added before the message is published, so a subscriber that asks for
            // completion in reply already sees it as done. Storing a step twice leaves the set as
            // it was, but both requests stay in the handler's list.
            done.insert(r.tutorialType);
            stepCompleted->Publish(TutorialStepCompleteMessage{r.tutorialType});
            return SetIsTutorialCompletedResponse{};
        };
        feature->answer = [this](const GetIsTutorialFeatureEnabledRequest&) { return GetIsTutorialFeatureEnabledResponse{enabled}; };
        liveChapter->answer = [this](const PlayerStateGetCurrentLiveChapterRequest&) { return PlayerStateGetCurrentLiveChapterResponse{live}; };
        liveMap->answer = [this](const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
            return PlayerStateGetCurrentLiveMapAndChapterResponse{map, chapter, ""};
        };
        pointers->answer = [this](const ShowPointerHintRequest&) {
            // A copy of the set at the moment of the request. It lets a test tell a step stored
            // before its pointer from one stored afterwards, which the final state of `done` could
            // not show.
            storedAtPointer.push_back(done);
            return ShowPointerHintResponse{[this] {
                                               ++pointerHides;
                                               return Task<>::Completed();
                                           },
                                           pointerAppears.GetTask()};
        };
        tooltips->answer = [this](const ShowTooltipRequest&) {
            ShowTooltipResponse response;
            response.hideBubbleMethod = [this] {
                ++bubbleHides;
                return Task<>::Completed();
            };
            response.appearTask = bubbleAppears.GetTask();
            return response;
        };
        overlays->answer = [this](const ShowFocusOverlayRequest& r) {
            // The overlay's task does not finish by itself; it is tied to the request's
            // cancellation token. A step that waited for it without cancelling would hang, while
            // hiding is counted apart through the callback.
            return ShowFocusOverlayResponse{[this] { ++overlayHides; }, platform::Never(r.externalCancellation).ToTask()};
        };
        // Keys and values are two lists matched by position: the first type goes with "good_luck",
        // the second with "calendar". An entry added to one list needs its partner at the same
        // place in the other.
        config->tutorialLocalData.chatBubbleDataDict = {{TutorialTooltipType::TutorialMetaGoodLuck, TutorialTooltipType::TutorialRookieCalendarEvent},
                                                        {ChatBubbleDataEntry{"good_luck", {}, {}}, ChatBubbleDataEntry{"calendar", {}, {}}}};

        bar = hud->AddComponent<BottomHudScreen>();
        bar->_storeButton = Child("StoreButton");
        bar->_characterButton = Child("CharacterButton");
        bar->_metaButton = Child("MetaButton");
        bar->_evolveButton = Child("EvolveButton");
        bar->_storeButtonUnlockAnimationObject = Child("StoreButtonUnlockAnimation");
        resources = Child("Resources")->AddComponent<MetagameResourceHudScreen>();
        resources->_leaderboardButton = Child("LeaderboardButton");
        // The bar's buttons and their locators are separate objects on purpose: a step lifts the
        // button but points at the locator, and the pointing table could not tell the two apart if
        // they were one.
        locators = Child("Locators")->AddComponent<MetaLocatorsController>();
        locators->_storeButtonLocator = Child("StoreLocator")->transform();
        locators->_characterButtonLocator = Child("CharacterLocator")->transform();
        locators->_metaButtonLocator = Child("MetaLocator")->transform();
        locators->_evolveButtonLocator = Child("EvolveLocator")->transform();
        view.locators = locators;
        weaponSlot = Child("WeaponSlot");
        gear = Child("Gear");
        equip = Child("EquipButton");
        badge = Child("CalendarBadge");
        silverCrateKey = Child("SilverCrateKeyButton");
        skill = Child("SmallSkill_0")->AddComponent<EvolveSkillComponent>();
        // Gives the skill one box image. The evolve test compares the pointer's target with the
        // rect the skill returns for its box, not with the skill object itself.
        GameObject* box = Child("Box");
        skill->_takenVineBoxImages.push_back(box->AddComponent<platform::Image>());
        buy = Child("EvolveBuyButton")->AddComponent<EvolveButtonComponent>();
    }
    void TearDown() override {
        // The tutorial goes first, while its targets still exist. Tests that dispose inside a loop
        // leave their last instance here, so Dispose has to bear a second call. The step after
        // Destroy gives deferred destruction a frame to run in.
        if (tutorial) tutorial->Dispose();
        platform::Object::Destroy(hud);
        runtime.Step();
    }

    // Builds a fresh system from the present handlers and injects every target. The handlers are
    // passed here, so replacing one afterwards has no effect on this instance. An earlier instance
    // is not disposed, so loops that call this again do that themselves. The system gets plain
    // pointers to `config` and `view`, which the fixture keeps alive.
    std::shared_ptr<MetagameTutorialSystem> Make() {
        tutorial = std::make_shared<MetagameTutorialSystem>(config.get(), tooltips, pointers, getCompleted,
                                                            setCompleted, feature, nullptr, nullptr, analytics, nullptr,
                                                            overlays, liveChapter, liveMap, leaderboard, stepCompleted);
        tutorial->Initialize(&view);
        tutorial->InjectMetagameHudScreens(resources, bar);
        tutorial->InjectCharacterWeaponSlot(weaponSlot->transform());
        tutorial->InjectCharacterTutorialGear(gear->transform());
        tutorial->InjectCharacterEquipButton(equip->transform());
        tutorial->InjectCalendarEventBadge(badge->transform());
        tutorial->InjectEvolveSkillComponent(skill);
        tutorial->InjectEvolveBuyButton(buy);
        // The finished task stands for a store that has already scrolled into place, so the silver
        // crate step does not wait. The test of that wait injects a pending task over this one.
        tutorial->InjectStoreDependencies(Task<>::Completed(), silverCrateKey->transform());
        return tutorial;
    }

    // "start X" and "completed X" for each analytics event, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const GameAnalyticsRequest& request : analytics->requests) {
            // Just the start name is matched, and any other event name is listed as completed. The
            // step must be present as a std::string: `at` throws when the property is missing and
            // any_cast when it has another type, so a malformed report fails the test.
            const std::string kind = request.eventName == "tutorial step start" ? "start " : "completed ";
            EXPECT_FALSE(request.reportImmediate);
            events.push_back(kind + std::any_cast<std::string>(request.eventProperties.at("tutorial_step")));
        }
        return events;
    }
    // Read from the request list and not from `done`, because a set would hide a step that was
    // stored twice.
    std::vector<TutorialType> Stored() const {
        std::vector<TutorialType> stored;
        for (const auto& request : setCompleted->requests) stored.push_back(request.tutorialType);
        return stored;
    }
    // Asks the gate without delivering the tap, so a check changes no step. The screen name is the
    // same throughout; the button name is what varies.
    bool Gate(const std::string& name) { return tutorial->IsInputValid(ButtonClickedMessage{"Screen", name}, {}); }
    // Empties the four request lists the tests compare by size or content. The tooltip requests,
    // the hide counters, `storedAtPointer` and `done` are kept, so a test that needs those fresh
    // has to reset them itself.
    void Clear() {
        analytics->requests.clear();
        setCompleted->requests.clear();
        pointers->requests.clear();
        overlays->requests.clear();
    }
    // Makes the step current the way the hub does, through its show operation.
    Task<> Enter(TutorialType step) {
        // A step without a show operation here, None among them, gives a finished task and starts
        // nothing. The gate test uses that for its row without a current step.
        switch (step) {
            case T::WelcomeToMeta: return tutorial->ShowWelcomeToMetaTutorial({});
            case T::EvolveComponentTap: return tutorial->ShowEvolveComponentTapTutorial({});
            case T::StoreScreen: return tutorial->ShowStoreScreenTapTutorial({});
            case T::BuySilverCrate: return tutorial->ShowBuySilvercrateTutorial({});
            case T::CharacterScreen: return tutorial->ShowCharacterScreenTapTutorial({});
            case T::CharacterEquipStepOne: return tutorial->ShowCharacterEquipStepOneTutorial({});
            case T::CharacterEquipStepTwo: return tutorial->ShowCharacterEquipStepTwoTutorial({});
            case T::CharacterEquipStepThree: return tutorial->ShowCharacterEquipStepThreeTutorial({});
            case T::CharacterToMeta: return tutorial->ShowCharacterToMetaTutorial({});
            case T::MetaGoodLuck: return tutorial->ShowMetaGoodLuckTutorial({});
            case T::RookieCalendarEvent: return tutorial->ShowRookieCalendarEventTutorial({});
            case T::LeaderboardTutorial: return tutorial->ShowLeaderboardTutorial({});
            case T::EvolveToMeta: return tutorial->ShowEvolveToMetaTutorial({});
            default: return Task<>::Completed();
        }
    }
    // The step a fetched sequence shows, read from its start event; None without a sequence.
    TutorialType ShownBy(const IMetagameTutorialSystem::Sequence& sequence) {
        if (!sequence) return T::None;
        // Earlier start events must go first, or the loop below would return the step of an older
        // sequence.
        Clear();
        // Starts the sequence without waiting for its end, since some steps stay open until a
        // touch. The start event is read straight after the call, so it has to be reported before
        // the sequence first suspends.
        Task<> shown = sequence({});
        static_cast<void>(shown);
        for (const GameAnalyticsRequest& request : analytics->requests) {
            if (request.eventName != "tutorial step start") continue;
            const std::string name = std::any_cast<std::string>(request.eventProperties.at("tutorial_step"));
            // The event carries the step's name as text, so each candidate is turned into text and
            // compared. A step that is not in this list reads as None even if its start was
            // reported; a new row in the page table may need its step added here.
            for (T step : {T::WelcomeToMeta, T::EvolveComponentTap, T::StoreScreen, T::BuySilverCrate, T::CharacterScreen,
                           T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree, T::MetaGoodLuck,
                           T::RookieCalendarEvent, T::LeaderboardTutorial, T::EvolveToMeta})
                if (ToString(step) == name) return step;
        }
        return T::None;
    }
};

// The seven steps from the store tap through the equip steps and back to Meta. Rows of the page
// table start from this set and add or remove steps.
const std::set<TutorialType> kCrateAndChain{T::StoreScreen,           T::BuySilverCrate,          T::CharacterScreen, T::CharacterEquipStepOne,
                                            T::CharacterEquipStepTwo, T::CharacterEquipStepThree, T::CharacterToMeta};

// Takes the set by value, so the shared constant is not altered. With an empty list it gives a
// plain copy.
std::set<TutorialType> With(std::set<TutorialType> steps, std::initializer_list<TutorialType> more) {
    steps.insert(more);
    return steps;
}

// Also works on a copy. Erasing a step that is not in the set does nothing, so a misspelt
// expectation would pass through here unnoticed.
std::set<TutorialType> Without(std::set<TutorialType> steps, TutorialType missing) {
    steps.erase(missing);
    return steps;
}

}  // namespace

// Runs a table of player states against the four pages. Each row is checked twice: first that
// fetching gives the right offer without side effects, then that running the offered sequence
// starts the expected step. With the chain done, chapter 1-2 gives the good luck step and chapter
// 1-3 the welcome step, so the chapter alone changes the choice there.
TEST_F(MetaTutorialTest, EachPageOffersTheStepItsRulesChooseAndFetchingChangesNothing) {
    using Pg = MetaTutorialPage;
    // One player state and the step the page should offer. `live` is the answer to the live
    // chapter query, while `map` and `chapter` answer the other one; they are set apart because
    // the Evolve page offers its step even with `live` at 0. None as `expected` means no offer.
    struct Case {
        const char* what;
        bool enabled;
        int32_t live, map, chapter;
        std::set<TutorialType> done;
        bool metaShown;
        Pg page;
        TutorialType expected;
    } cases[] = {
        {"off: no Meta step", false, 1, 1, 2, {}, true, Pg::Meta, T::None},
        {"off: no evolve step", false, 5, 2, 3, {}, true, Pg::Evolve, T::None},
        {"before the first chapter: no Meta step", true, 0, 1, 3, {}, true, Pg::Meta, T::None},
        {"before the first chapter: no store step", true, 0, 1, 3, {T::StoreScreen}, true, Pg::Store, T::None},
        {"before the first chapter: no character step", true, 0, 1, 3, {T::CharacterScreen}, true, Pg::Character, T::None},
        {"the evolve page does not look at the live chapter", true, 0, 1, 3, {}, true, Pg::Evolve, T::EvolveComponentTap},
        {"store tap first, whatever else is done", true, 4, 2, 2,
         Without(With(kCrateAndChain, {T::WelcomeToMeta, T::EvolveComponentTap, T::EvolveToMeta, T::RookieCalendarEvent, T::MetaGoodLuck}),
                 T::StoreScreen),
         true, Pg::Meta, T::StoreScreen},
        {"chain done at chapter 1-2: good luck", true, 1, 1, 2, With(kCrateAndChain, {}), true, Pg::Meta, T::MetaGoodLuck},
        {"chain done at chapter 1-3: welcome", true, 2, 1, 3, With(kCrateAndChain, {}), true, Pg::Meta, T::WelcomeToMeta},
        {"calendar step on another page: none", true, 2, 1, 3, With(kCrateAndChain, {T::WelcomeToMeta, T::EvolveToMeta}), false,
         Pg::Meta, T::None},
        {"calendar step on the Meta page", true, 2, 1, 3, With(kCrateAndChain, {T::WelcomeToMeta, T::EvolveToMeta}), true, Pg::Meta,
         T::RookieCalendarEvent},
        {"no leaderboard step on map 1", true, 2, 1, 3,
         With(kCrateAndChain, {T::WelcomeToMeta, T::EvolveComponentTap, T::EvolveToMeta, T::RookieCalendarEvent, T::MetaGoodLuck}),
         true, Pg::Meta, T::None},
        {"the leaderboard from map 2", true, 3, 2, 1,
         With(kCrateAndChain, {T::WelcomeToMeta, T::EvolveComponentTap, T::EvolveToMeta, T::RookieCalendarEvent, T::MetaGoodLuck}),
         true, Pg::Meta, T::LeaderboardTutorial},
        {"store page before the store tap: none", true, 1, 1, 2, {}, true, Pg::Store, T::None},
        {"store page: the silver crate", true, 1, 1, 2, {T::StoreScreen}, true, Pg::Store, T::BuySilverCrate},
        {"store page: the character tap", true, 1, 1, 2, {T::StoreScreen, T::BuySilverCrate}, true, Pg::Store, T::CharacterScreen},
        {"store page: all done", true, 1, 1, 2, {T::StoreScreen, T::BuySilverCrate, T::CharacterScreen}, true, Pg::Store, T::None},
        {"character page: the weapon slot", true, 1, 1, 2, {T::CharacterScreen}, true, Pg::Character, T::CharacterEquipStepOne},
        {"character page: the equip tap", true, 1, 1, 2,
         {T::CharacterScreen, T::CharacterEquipStepOne, T::CharacterEquipStepTwo}, true, Pg::Character, T::CharacterEquipStepThree},
        {"evolve page before chapter 1-3: none", true, 1, 1, 2, {}, true, Pg::Evolve, T::None},
        {"evolve page: back to Meta", true, 2, 1, 3, {T::EvolveComponentTap}, true, Pg::Evolve, T::EvolveToMeta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enabled = c.enabled;
        live = c.live;
        map = c.map;
        chapter = c.chapter;
        // Set anew for every row, since running the sequence of the row before may have stored a
        // step.
        done = c.done;
        view.metaShown = c.metaShown;
        Make();
        IMetagameTutorialSystem::PageTutorial fetched;
        switch (c.page) {
            // The Meta page also names the step in its result, which is checked here. The rest is
            // reduced to the shape the other pages return, so the checks below serve all four.
            case Pg::Meta: {
                auto meta = tutorial->FetchCurrentMetaTutorial();
                EXPECT_EQ(meta.tutorialType, c.expected);
                fetched = {meta.sequence, meta.hasTutorial};
                break;
            }
            case Pg::Store: fetched = tutorial->FetchCurrentStoreTutorial(); break;
            case Pg::Character: fetched = tutorial->FetchCurrentCharacterTutorial(); break;
            case Pg::Evolve: fetched = tutorial->FetchCurrentEvolveTutorial(); break;
        }
        const IMetagameTutorialSystem::Sequence& sequence = fetched.sequence;
        const bool has = fetched.hasTutorial;
        // The flag and the callable must agree: a caller may test either one, and a true flag with
        // an empty sequence would lead it to call nothing.
        EXPECT_EQ(has, c.expected != T::None);
        EXPECT_EQ(static_cast<bool>(sequence), has);
        // Fetching must be a pure question: no step becomes current, nothing is stored and nothing
        // is reported. These checks have to stand before ShownBy, which clears the lists and
        // really starts the step.
        EXPECT_EQ(tutorial->currentTutorialType(), T::None);
        EXPECT_TRUE(setCompleted->requests.empty());
        EXPECT_TRUE(analytics->requests.empty());
        EXPECT_EQ(ShownBy(sequence), c.expected);
        // Disposed before the next row builds its own system, so a sequence still waiting from
        // this row cannot act on the next one. The step then lets cancelled work run out.
        tutorial->Dispose();
        Clear();
        runtime.Step();
    }
}

// Checks the gate against the step that is current. Without a step the buttons tried all pass. The
// good luck and calendar steps refuse every button tried, as they do not end on a button.
TEST_F(MetaTutorialTest, TheGateLetsOnlyTheCurrentStepsTapsThrough) {
    // The names show how close the match is. For equip step two the number does not matter, as
    // "equipped_gear_4" and "unequipped_gear_9" both pass. For the evolve step it does:
    // "SmallSkill_0" passes and "SmallSkill_1" is refused.
    struct Case {
        TutorialType step;
        std::vector<std::string> accepted;
        std::vector<std::string> refused;
    } cases[] = {
        {T::None, {"MetaPlayButton", "StoreButton"}, {}},
        {T::StoreScreen, {"StoreButton"}, {"CharacterButton", "MetaPlayButton"}},
        {T::BuySilverCrate, {"SilverCrateKeyButton"}, {"GoldenCrateKeyButton"}},
        {T::CharacterEquipStepOne, {"slot_Weapon"}, {"slot_Armor"}},
        {T::CharacterEquipStepTwo, {"equipped_gear_4", "unequipped_gear_9"}, {"slot_Weapon", "EquipButton"}},
        {T::CharacterEquipStepThree, {"EquipButton"}, {"CloseButton"}},
        {T::CharacterToMeta, {"MetaButton"}, {"StoreButton"}},
        {T::EvolveToMeta, {"MetaButton"}, {"EvolveButton"}},
        {T::WelcomeToMeta, {"EvolveButton"}, {"MetaPlayButton"}},
        {T::MetaGoodLuck, {}, {"MetaPlayButton", "StoreButton", "LeaderboardButton"}},
        {T::RookieCalendarEvent, {}, {"MetaPlayButton", "LeaderboardButton", "MetaButton"}},
        {T::LeaderboardTutorial, {"LeaderboardButton"}, {"MetaPlayButton"}},
        {T::EvolveComponentTap, {"SmallSkill_0", "BigSkill_0", "EvolveBuyButton"}, {"SmallSkill_1", "BigSkill_1", "Skill_0", "MetaButton"}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.step));
        // One system serves all rows, so the step of the row before has to be dropped; the row for
        // None relies on it in particular if rows are moved.
        tutorial->ResetCurrentTutorialType();
        Task<> shown = Enter(c.step);
        static_cast<void>(shown);
        // Stops the test if the step did not become current, because the gate answers below would
        // then belong to another step and mislead.
        ASSERT_EQ(tutorial->currentTutorialType(), c.step);
        for (const std::string& name : c.accepted) EXPECT_TRUE(Gate(name)) << name;
        for (const std::string& name : c.refused) EXPECT_FALSE(Gate(name)) << name;
    }
}

// The evolve step has two parts under one step type: the tap on the skill and the tap on the buy
// button. The first ends without ending the step, and the system remembers it in
// didCompleteFirstPartOfEvolveTutorial, which changes both the gate and the next fetched sequence.
TEST_F(MetaTutorialTest, AfterTheFirstSkillOnlyTheBuyButtonPassesAndTheBuyPartPlaysWithoutAReport) {
    // The Evolve page offers nothing at chapter 1-2, so the numbers must be 1-3 before the fetch,
    // or `first.sequence` would be empty and could not be called.
    map = 1;
    chapter = 3;
    Make();
    auto first = tutorial->FetchCurrentEvolveTutorial();
    Task<> tap = first.sequence({});
    EXPECT_EQ(pointers->requests.back().hintType, PointerHintType::TutorialTapEvolveComponent);
    EXPECT_EQ(pointers->requests.back().locator.Get(), skill->GetBoxImageRectTransform());
    // The skill tap takes down its pointer and overlay, yet the step stays current, so the hub is
    // still held to this step while the player moves on to the buy button.
    EXPECT_TRUE(tutorial->ProcessUserInput("SmallSkill_0", {}).IsCompleted());
    EXPECT_TRUE(tutorial->didCompleteFirstPartOfEvolveTutorial());
    EXPECT_EQ(pointerHides, 1);
    EXPECT_EQ(overlayHides, 1);
    EXPECT_EQ(tutorial->currentTutorialType(), T::EvolveComponentTap);
    // These two names passed the gate before the tap. Refusing them now keeps the player from
    // repeating the first part.
    for (const char* name : {"SmallSkill_0", "BigSkill_0"}) EXPECT_FALSE(Gate(name)) << name;
    EXPECT_TRUE(Gate("EvolveBuyButton"));

    Clear();
    // The same fetch now returns the second part. It points at the buy button and reports no
    // second start, so the whole step yields one start event and one completed event.
    Task<> buyPart = tutorial->FetchCurrentEvolveTutorial().sequence({});
    EXPECT_TRUE(buyPart.IsCompleted());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(tutorial->currentTutorialType(), T::EvolveComponentTap);
    EXPECT_EQ(pointers->requests.at(0).hintType, PointerHintType::TutorialEvolveBuyButtonComponent);
    EXPECT_EQ(pointers->requests.at(0).locator.Get(), buy->transform());

    tutorial->ProcessUserInput("EvolveBuyButton", {});
    // The lists were cleared before the buy part, so this shows that the store and the completed
    // event come from the buy tap and not from the sequence that pointed at it.
    EXPECT_EQ(Stored(), std::vector<TutorialType>{T::EvolveComponentTap});
    EXPECT_EQ(Events(), std::vector<std::string>{"completed EvolveComponentTap"});
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
}

// Follows the store step into the crate step. The tap on the store button ends the one and makes
// the other current in the same call, without a fetch in between, so the gate already holds the
// player to the crate.
TEST_F(MetaTutorialTest, TheStoreTapStoresItsStepReportsItAndMakesTheSilverCrateCurrent) {
    Make();
    Task<> shown = Enter(T::StoreScreen);
    EXPECT_EQ(Events(), std::vector<std::string>{"start StoreScreen"});
    Clear();
    // The task is already finished when the call returns, so the checks below need no runtime
    // step.
    EXPECT_TRUE(tutorial->ProcessUserInput("StoreButton", {}).IsCompleted());
    EXPECT_EQ(Stored(), std::vector<TutorialType>{T::StoreScreen});
    EXPECT_EQ(Events(), std::vector<std::string>{"completed StoreScreen"});
    EXPECT_EQ(tutorial->currentTutorialType(), T::BuySilverCrate);
    EXPECT_EQ(pointerHides, 1);
    EXPECT_EQ(overlayHides, 1);

    // The key button ends the crate step each time it is pressed, and the step stays current.
    bar->_storeButtonUnlockAnimationObject->SetActive(true);
    Clear();
    // Pressed twice to show that the crate step does not end itself: both presses store and
    // report, and the step stays current. The lists therefore hold two equal entries, though
    // `done` holds the step once.
    tutorial->ProcessUserInput("SilverCrateKeyButton", {});
    tutorial->ProcessUserInput("SilverCrateKeyButton", {});
    EXPECT_EQ(Stored(), (std::vector<TutorialType>{T::BuySilverCrate, T::BuySilverCrate}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"completed BuySilverCrate", "completed BuySilverCrate"}));
    EXPECT_EQ(tutorial->currentTutorialType(), T::BuySilverCrate);
    // The animation object was switched on just before the taps, so finding it off proves that the
    // key button turned it off.
    EXPECT_FALSE(bar->_storeButtonUnlockAnimationObject->activeSelf());
}

// Two ways for input to mean nothing: the feature is on but no step is current, or a step is
// current but the feature is off. In both, a tap must finish at once and leave the step, the store
// and the reports alone.
TEST_F(MetaTutorialTest, InputWithNoStepOrWithTheTutorialOffChangesNothing) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        enabled = on;
        Make();
        if (!on) {
            // The show operations do not look at the flag; the gate and the input do.
            Task<> shown = Enter(T::StoreScreen);
            static_cast<void>(shown);
            EXPECT_TRUE(Gate("MetaPlayButton"));
        }
        // None in the first round and StoreScreen in the second. The check below compares with
        // this value because being switched off does not clear the step.
        const TutorialType before = tutorial->currentTutorialType();
        Clear();
        // "StoreButton" is the telling name in the second round: with the feature on, it would
        // complete the current store step.
        for (const char* name : {"MetaButton", "StoreButton", "SmallSkill_0", "LeaderboardButton"})
            EXPECT_TRUE(tutorial->ProcessUserInput(name, {}).IsCompleted());
        EXPECT_EQ(tutorial->currentTutorialType(), before);
        EXPECT_TRUE(setCompleted->requests.empty());
        EXPECT_TRUE(analytics->requests.empty());
        EXPECT_FALSE(tutorial->didCompleteFirstPartOfEvolveTutorial());
        EXPECT_FALSE(tutorial->isLeaderboardTutorialActive());
        if (!on) {
            EXPECT_FALSE(tutorial->IsTutorialPlaying()) << "a pointer shows, but the tutorial is off";
        }
        tutorial->Dispose();
    }
}

// Shows that a failure while storing is carried by the returned task and is not thrown out of
// ProcessUserInput itself, so a caller that drops the task will not see it.
TEST_F(MetaTutorialTest, AFailedStoreEndsTheInputTaskWithTheFailure) {
    // Has to come before Make, which passes the handler on. The fixture's answers are already set
    // on the old object, so nothing else touches the null pointer.
    setCompleted = nullptr;
    Make();
    // The store step is not stored when it starts, so showing it works without the handler, and
    // the failure first appears at the tap.
    Task<> shown = Enter(T::StoreScreen);
    Task<> input = tutorial->ProcessUserInput("StoreButton", {});
    ASSERT_EQ(input.Status(), platform::TaskStatus::Faulted);
    try {
        // GetResult throws the stored exception again. FAIL is reached just when it returns
        // normally, and a different exception type would leave the handler below and fail the test
        // as well.
        input.GetResult();
        FAIL();
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "[TutorialSystemBase] _setTutorialCompletedHandler reference is missing!");
    }
}

// The leaderboard step ends in two stages. The tap clears the current step but neither stores nor
// reports it, and isLeaderboardTutorialActive keeps the gate closed to other buttons until the
// step is marked as completed.
TEST_F(MetaTutorialTest, TheLeaderboardTapHoldsTheHubToThatButtonUntilTheStepIsStored) {
    Make();
    Task<> shown = Enter(T::LeaderboardTutorial);
    EXPECT_TRUE(tutorial->isLeaderboardTutorialActive());
    Clear();
    tutorial->ProcessUserInput("LeaderboardButton", {});
    // With None as the current step the gate would normally let everything through. That
    // "MetaPlayButton" is still refused below shows that the active flag is asked as well.
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
    EXPECT_TRUE(tutorial->isLeaderboardTutorialActive());
    EXPECT_TRUE(setCompleted->requests.empty());
    EXPECT_TRUE(analytics->requests.empty());
    EXPECT_TRUE(Gate("LeaderboardButton"));
    EXPECT_FALSE(Gate("MetaPlayButton"));

    // The test plays the part of the caller that completes the step after the tap. Without this
    // call the hub would stay held to the leaderboard button.
    tutorial->SetTutorialAsCompleted(T::LeaderboardTutorial);
    EXPECT_FALSE(tutorial->isLeaderboardTutorialActive());
    EXPECT_TRUE(Gate("MetaPlayButton"));
}

// Takes the ten pointing steps through one list of checks: report, store, lift, dim, point.
// StoreScreen gives one start event and no store; EvolveToMeta gives a start and a completed event
// and is stored before its pointer is asked for.
TEST_F(MetaTutorialTest, EachPointingStepReportsStoresLiftsAndPointsAsItsRowSays) {
    // `storedAtStart` marks steps that count as done as soon as they are shown. `lifted` is the
    // object raised above the dimmed screen and `pointer` the place pointed at. They differ for
    // the bar's buttons, which have locators, and belong to the same object in the other rows.
    struct Case {
        TutorialType step;
        bool storedAtStart;
        GameObject* lifted;
        platform::Transform* pointer;
        PointerHintType hint;
    } cases[] = {
        {T::StoreScreen, false, bar->GetStoreButton(), locators->GetStoreButtonLocator(), PointerHintType::TutorialOpenStoreMenu},
        {T::CharacterScreen, false, bar->GetCharacterButton(), locators->GetCharacterButtonLocator(), PointerHintType::TutorialOpenCharacterMenu},
        {T::CharacterEquipStepOne, false, weaponSlot, weaponSlot->transform(), PointerHintType::TutorialOpenCharacterWeaponSlot},
        {T::CharacterEquipStepTwo, true, gear, gear->transform(), PointerHintType::TutorialCharacterTapGear},
        {T::CharacterToMeta, true, bar->GetMetaButton(), locators->GetMetaButtonLocator(), PointerHintType::TutorialCharacterToMeta},
        {T::WelcomeToMeta, false, bar->GetEvolveButton(), locators->GetEvolveButtonLocator(), PointerHintType::TutorialOpenEvolveMenu},
        {T::EvolveToMeta, true, bar->GetMetaButton(), locators->GetMetaButtonLocator(), PointerHintType::TutorialCharacterToMeta},
        {T::BuySilverCrate, false, silverCrateKey, silverCrateKey->transform(), PointerHintType::TutorialBuySilvercrate},
        {T::CharacterEquipStepThree, true, equip, equip->transform(), PointerHintType::TutorialCharacterTapEquipButton},
        {T::LeaderboardTutorial, false, resources->GetLeaderboardButton(), resources->GetLeaderboardButton()->transform(),
         PointerHintType::TutorialOpenLeaderboard},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.step));
        Clear();
        // Clear does not touch this list, and the last check reads entry 0, which must belong to
        // this row.
        storedAtPointer.clear();
        // Without this, a step stored by an earlier row could pass for one stored by this row.
        done.clear();
        Task<> shown = Enter(c.step);
        // The task covers the showing alone. It is finished while the step is still current and
        // waiting for its tap, so its end must not be read as the step's end.
        EXPECT_TRUE(shown.IsCompleted());
        std::vector<std::string> events{"start " + ToString(c.step)};
        if (c.storedAtStart) events.push_back("completed " + ToString(c.step));
        EXPECT_EQ(Events(), events);
        EXPECT_EQ(Stored(), c.storedAtStart ? std::vector<TutorialType>{c.step} : std::vector<TutorialType>{});
        EXPECT_EQ(tutorial->currentTutorialType(), c.step);
        ASSERT_EQ(overlays->requests.size(), 1u);
        ASSERT_EQ(overlays->requests[0].objectsToFocus.size(), 1u);
        // Child adds no canvas, so the one found here was put on while a step was shown. Own
        // sorting lifts the object over the overlay, and the raycaster beside it is what lets a
        // nested canvas receive taps. The Meta button is in two rows and has to work with the
        // canvas it already got.
        platform::Canvas* canvas = c.lifted->GetComponent<platform::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_NE(c.lifted->GetComponent<platform::GraphicRaycaster>(), nullptr);
        // The overlay must be given the very canvas that sits on the lifted object, not another
        // one.
        EXPECT_EQ(overlays->requests[0].objectsToFocus[0].first.Get(), canvas);
        EXPECT_TRUE(overlays->requests[0].objectsToFocus[0].second);
        ASSERT_EQ(pointers->requests.size(), 1u);
        EXPECT_EQ(pointers->requests[0].hintType, c.hint);
        EXPECT_EQ(pointers->requests[0].locator.Get(), c.pointer);
        EXPECT_TRUE(pointers->requests[0].isTargetPositionInCanvas);
        // Stored before the pointer is asked for.
        EXPECT_EQ(storedAtPointer.at(0).count(c.step), c.storedAtStart ? 1u : 0u);
        // Ends the row's step by hand, as no tap is sent here.
        tutorial->ResetCurrentTutorialType();
    }
}

// Step two was stored and reported as completed when it was shown. The gear tap therefore just
// ends it and hides the pointer; a second store here would also double the completed event.
TEST_F(MetaTutorialTest, TheGearTapEndsStepTwoWithoutStoringAgain) {
    Make();
    Task<> shown = Enter(T::CharacterEquipStepTwo);
    Clear();
    tutorial->ProcessUserInput("equipped_gear_3", {});
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
    EXPECT_TRUE(setCompleted->requests.empty());
    EXPECT_TRUE(analytics->requests.empty());
    EXPECT_EQ(pointerHides, 1);
}

// Step three waits for its tap and then starts CharacterToMeta without a fetch or a show call from
// the hub.
TEST_F(MetaTutorialTest, TheEquipTapLeadsByItselfToTheStepBackToMeta) {
    Make();
    Task<> shown = Enter(T::CharacterEquipStepThree);
    // A step of the runtime without a tap must not move the tutorial on, or the change seen later
    // could be due to time alone.
    runtime.Step();
    EXPECT_EQ(tutorial->currentTutorialType(), T::CharacterEquipStepThree) << "waits for the tap";
    Clear();
    tutorial->ProcessUserInput("EquipButton", {});
    // Checked before the runtime runs again: the tap itself stores and reports nothing, because
    // step three was already stored at its start. The follow-on begins in the next runtime step.
    EXPECT_TRUE(setCompleted->requests.empty());
    EXPECT_TRUE(analytics->requests.empty());
    runtime.Step();
    EXPECT_EQ(tutorial->currentTutorialType(), T::CharacterToMeta);
    // Both events belong to the new step, which is itself stored as soon as it is shown.
    EXPECT_EQ(Events(), (std::vector<std::string>{"start CharacterToMeta", "completed CharacterToMeta"}));
    ASSERT_EQ(pointers->requests.size(), 1u);
    EXPECT_EQ(pointers->requests[0].hintType, PointerHintType::TutorialCharacterToMeta);
    EXPECT_EQ(pointers->requests[0].locator.Get(), locators->GetMetaButtonLocator());
}

// The key button may be moving while the store scrolls, so the pointer is held until the scroll
// task ends. As that wait takes time, the button can be gone afterwards, and the second round
// shows that the step is then dropped without pointer, overlay or completed event.
TEST_F(MetaTutorialTest, TheSilverCratePointerWaitsForTheStoresScrollAndAGoneKeyButtonEndsTheStep) {
    for (bool keyDestroyed : {false, true}) {
        SCOPED_TRACE(keyDestroyed);
        Make();
        platform::TaskCompletionSource<> scroll;
        // A key of its own for each round, so destroying it leaves the fixture's shared button
        // alone.
        GameObject* key = Child("Key");
        // Replaces the finished task that Make injected, and so has to follow it.
        tutorial->InjectStoreDependencies(scroll.GetTask(), key->transform());
        Clear();
        Task<> shown = tutorial->ShowBuySilvercrateTutorial({});
        runtime.Step();
        // The step is current during the wait although nothing is pointed at yet, so the gate
        // already applies.
        EXPECT_EQ(tutorial->currentTutorialType(), T::BuySilverCrate);
        EXPECT_TRUE(pointers->requests.empty());
        // DestroyNow takes effect before the scroll is completed, so the waiting step finds the
        // key missing when it resumes. A deferred destroy could leave it alive at that moment.
        if (keyDestroyed) platform::Object::DestroyNow(key);
        scroll.TrySetResult();
        runtime.Step();
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(Events(), std::vector<std::string>{"start BuySilverCrate"});
        if (keyDestroyed) {
            EXPECT_EQ(tutorial->currentTutorialType(), T::None);
            EXPECT_TRUE(pointers->requests.empty());
            EXPECT_TRUE(overlays->requests.empty());
        } else {
            EXPECT_EQ(tutorial->currentTutorialType(), T::BuySilverCrate);
            ASSERT_EQ(pointers->requests.size(), 1u);
            EXPECT_EQ(pointers->requests[0].locator.Get(), key->transform());
        }
        tutorial->Dispose();
    }
}

// The step needs both an enabled leaderboard and a shown button. Each row takes away just one of
// them, and in both the step is stored at once, so it will not be offered again. The start event
// tells them apart: it is missing when the leaderboard is off and present when the button is
// hidden.
TEST_F(MetaTutorialTest, TheLeaderboardStepIsStoredAtOnceWhenThereIsNothingToPointAt) {
    struct Case {
        bool leaderboardOn;
        bool buttonShown;
        std::vector<std::string> events;
    } cases[] = {
        {false, true, {"completed LeaderboardTutorial"}},
        {true, false, {"start LeaderboardTutorial", "completed LeaderboardTutorial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaderboardOn);
        // Both conditions are set before the system is built, so the result does not depend on
        // when it reads them.
        leaderboard->record.isLeaderboardEnabled = c.leaderboardOn;
        resources->GetLeaderboardButton()->SetActive(c.buttonShown);
        Make();
        Clear();
        Task<> shown = tutorial->ShowLeaderboardTutorial({});
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(Stored(), std::vector<TutorialType>{T::LeaderboardTutorial});
        // No step may stay current here: with nothing to tap, the gate would hold the player with
        // no way on.
        EXPECT_EQ(tutorial->currentTutorialType(), T::None);
        EXPECT_TRUE(pointers->requests.empty());
        EXPECT_TRUE(overlays->requests.empty());
        tutorial->Dispose();
    }
}

// With the badge hidden, the step reports start and completed but is not stored, so it can be
// offered again later. That differs from the leaderboard step, which is stored when it has nothing
// to show.
TEST_F(MetaTutorialTest, TheCalendarStepWithoutAShownBadgeEndsUnstoredAndWithItWaitsForTheBadge) {
    badge->SetActive(false);
    Make();
    Task<> shown = tutorial->ShowRookieCalendarEventTutorial({});
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(Events(), (std::vector<std::string>{"start RookieCalendarEvent", "completed RookieCalendarEvent"}));
    EXPECT_TRUE(setCompleted->requests.empty());
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
    EXPECT_TRUE(tooltips->requests.empty());

    badge->SetActive(true);
    Clear();
    // The same system shows the step again, which works because the first try left nothing current
    // or stored. This time it stays current until HideRookieCalendarEventTutorial is called.
    shown = tutorial->ShowRookieCalendarEventTutorial({});
    EXPECT_EQ(tutorial->currentTutorialType(), T::RookieCalendarEvent);
    ASSERT_EQ(tooltips->requests.size(), 1u);
    EXPECT_EQ(std::any_cast<TutorialTooltipType>(tooltips->requests[0].tooltipContext), TutorialTooltipType::TutorialRookieCalendarEvent);
    ASSERT_EQ(pointers->requests.size(), 1u);
    EXPECT_EQ(pointers->requests[0].hintType, PointerHintType::TutorialRookieCalendarEventBadge);
    // Hiding is what completes this step: it stores it, reports it and takes down both the bubble
    // and the pointer. The completed event checked below appears once for the whole second
    // showing.
    tutorial->HideRookieCalendarEventTutorial();
    EXPECT_EQ(Stored(), std::vector<TutorialType>{T::RookieCalendarEvent});
    EXPECT_EQ(Events(), (std::vector<std::string>{"start RookieCalendarEvent", "completed RookieCalendarEvent"}));
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
    EXPECT_EQ(bubbleHides, 1);
    EXPECT_EQ(pointerHides, 1);
}

// The good luck step has no target and ends on a touch anywhere. A touch that is already down when
// the bubble appears must not count, or a player still tapping from before would close the bubble
// unread.
TEST_F(MetaTutorialTest, GoodLuckEndsOnTheFirstTouchThatBeginsAfterTheBubbleAppeared) {
    // Swaps the resolved source for a pending one. It has to happen before the step is shown,
    // because the tooltip answer takes its task from whatever source is here at that time.
    bubbleAppears = platform::TaskCompletionSource<>();
    Make();
    Task<> shown = tutorial->ShowMetaGoodLuckTutorial({});
    EXPECT_EQ(tutorial->currentTutorialType(), T::MetaGoodLuck);
    ASSERT_EQ(overlays->requests.size(), 1u);
    EXPECT_TRUE(overlays->requests[0].objectsToFocus.empty()) << "the whole screen dims";
    platform::Input::Script().TouchBegin({100, 100}).Wait();
    runtime.Step();
    // The bubble appears while the first touch is still held. That is the edge under test: the
    // touch ends after the appearance but began before it.
    bubbleAppears.TrySetResult();
    runtime.Step();
    platform::Input::Script().TouchEnd().Wait();
    runtime.Step();
    // Extra steps give a wrongly accepted touch time to finish the step, so the check that it is
    // still open means something.
    runtime.Step();
    EXPECT_FALSE(shown.IsCompleted()) << "that touch began before the bubble was there";
    EXPECT_TRUE(setCompleted->requests.empty());

    // This touch both begins and ends after the appearance, so it is the one that counts. The
    // position differs from the first, and no button lies behind the check.
    platform::Input::Script().TouchBegin({200, 200}).Wait().TouchEnd().Wait();
    runtime.Step();
    runtime.Step();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(Stored(), std::vector<TutorialType>{T::MetaGoodLuck});
    EXPECT_EQ(Events(), (std::vector<std::string>{"start MetaGoodLuck", "completed MetaGoodLuck"}));
    EXPECT_EQ(tutorial->currentTutorialType(), T::None);
    // The bubble and the dimming are each taken down exactly once, although two touches were made.
    EXPECT_EQ(bubbleHides, 1);
    EXPECT_EQ(overlayHides, 1);
}

}  // namespace quorvex::tests::MetagameTutorialSystemTest
