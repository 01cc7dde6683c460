/*
 * Drives the crate opening state through a real GameManager and checks what it grants, shows,
 * plays and counts. CrateWorld wires the state's dependencies, starts an idle root state and lets
 * a test push a crate context on top of it. The state is handed a scope fetcher that answers with
 * a hub scope in which CrateScreens is registered as the screen system. Grants pass through a
 * recording handler before they reach the real dispenser, so tests read the requests from it,
 * while handleOfGrant tells whether the currency part was completed. The tests step the world to
 * move time on, so the phases of an opening are reached by counted steps and presses.
 */
#include "Hub/Crate/GameStateCrate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/di/ScopeComponent.h"
#include "platform/messaging/AddBroker.h"

#include "Game/GameManager/GameManager.h"
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"
#include "Hub/Crate/GoldenCrateScreen.h"
#include "Hub/Crate/SilverCrateScreen.h"
#include "Shared/Templates/QuestEventConfiguration.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/Store/StoreWorld.h"
#include "src/Rewards/GenericReward/RewardViewFixture.h"
#include "support/CountingHandle.h"
#include "support/FakeDeviceStateRequests.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::GameStateCrateTest {

using CrateRootState = support::IdleRootState;

// The hub scope's screens: a crate popup from the template of its class, or none without one.
class CrateScreens final : public ScreenSystem {
public:
    // Only sounds, UI root and localization reach the base; its other collaborators are null, so a
    // popup made here has to work without them.
    CrateScreens(std::shared_ptr<MenuScreen::PlaySoundHandler> sounds, std::shared_ptr<MenuScreen::LocalizationHandler> localization,
                 std::shared_ptr<IUIRootService> uiRoot)
        : ScreenSystem(nullptr, nullptr, std::move(sounds), nullptr, std::move(uiRoot), std::move(localization), nullptr, nullptr) {}
    // Keyed by screen class name. The pointers do not own their templates: CrateWorld holds those
    // in shared pointers declared above its crateScreens. A name that is not in the map makes its
    // popup impossible to create.
    std::map<std::string, const platform::GameObject*> templates;
    // Results of the base creation in call order, not owned here. Popup() takes the last one.
    std::vector<MenuScreen*> made;
    int disposed = 0;

    void DisposeScreen(const platform::ObjectRef<MenuScreen>& screen) override {
        // Counted before the base call, since the reference may be empty once the base has taken
        // the screen away. A call with an empty reference adds nothing, so a count of 1 means that
        // one live popup went.
        if (screen.Get()) ++disposed;
        ScreenSystem::DisposeScreen(screen);
    }

protected:
    MenuScreen* CreateScreen(const ScreenClass& screenClass) override {
        made.push_back(ScreenSystem::CreateScreen(screenClass));
        return made.back();
    }
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override {
        // An unknown name answers null instead of failing, which is what a test relies on when it
        // clears the templates.
        auto found = templates.find(screenClass.name);
        return found == templates.end() ? nullptr : found->second;
    }
};

class TestHubScope final : public platform::ScopeComponent {
public:
    // Has to be set before the scope is built, because Configure reads it while the container is
    // being put together.
    std::shared_ptr<IScreenSystem> screens;

protected:
    void Configure(platform::ContainerBuilder& builder) override { builder.RegisterInstance<IScreenSystem>(screens).AsSelf(); }
};

// Answers with the hub scope only for the name "MetagameScope". Another name gets an empty
// reference, so a state that asked for the wrong scope would find no screens.
class HubScopeFetcher final : public platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse> {
public:
    platform::ObjectRef<platform::ScopeComponent> scope;
    std::vector<std::string> fetched;
    FetchScopeResponse Invoke(const FetchScopeRequest& request) override {
        fetched.push_back(request.scopeName);
        return {request.scopeName == "MetagameScope" ? scope : platform::ObjectRef<platform::ScopeComponent>()};
    }
};

// One crate popup template with an opening of 1 s and a hiding of 0.2 s.
template <class Screen>
std::shared_ptr<platform::GameObject> CrateTemplate(const char* name, const std::shared_ptr<platform::TimelineAsset>& open,
                                                    const std::shared_ptr<platform::TimelineAsset>& hide) {
    // The detached root is owned by the returned shared pointer, so the caller must keep it for as
    // long as popups are made from it.
    auto root = platform::GameObject::CreateDetached(name, platform::TransformKind::Rect);
    auto* screen = root->AddComponent<Screen>();
    screen->_playableDirector = root->AddComponent<platform::PlayableDirector>();
    screen->_showCrateAnimation = open;
    screen->_hideAnimation = hide;
    const auto child = [&root](const char* childName) -> platform::GameObject* {
        auto object = platform::GameObject::CreateDetached(childName, platform::TransformKind::Rect);
        // Parenting has to come before the return: the local shared pointer ends with the lambda,
        // and the raw pointer handed out relies on the parent keeping the child alive.
        object->transform()->SetParent(root->transform(), false);
        return object.get();
    };
    screen->_resourceItem = child("ResourceItem");
    screen->_resourceSpawnParent = child("SpawnParent")->transform();
    // The template keyword is needed because child is a lambda inside a function template: its
    // result is a dependent type, and without the keyword the "<" would be read as less-than.
    screen->_rarityText = child("Rarity")->template AddComponent<platform::TextLabel>();
    screen->_gearNameText = child("GearName")->template AddComponent<platform::TextLabel>();
    screen->_gearImage = child("GearImage")->template AddComponent<platform::Image>();
    // The image starts switched off, so a popup shows a gear picture only after its own code has
    // enabled it.
    screen->_gearImage->SetEnabled(false);
    screen->_epicColor = platform::Color(0.6f, 0.2f, 0.9f);
    return root;
}

// The crate state over the real presenter and reward presentation, the real parser and
// converter, a real profile and the hub scope's crate popups.
struct CrateWorld : rewardfakes::RewardViewFixture {
    storeworld::StoreWorld store;
    // Members are initialised in the order of their declaration. The two templates read open and
    // hide, and crateScreens reads localization, so these must stay above them.
    std::shared_ptr<platform::TimelineAsset> open = std::make_shared<platform::TimelineAsset>("Open", 1.0);
    std::shared_ptr<platform::TimelineAsset> hide = std::make_shared<platform::TimelineAsset>("Hide", 0.2);
    std::shared_ptr<platform::GameObject> silverTemplate = CrateTemplate<SilverCrateScreen>("SilverCrateScreen", open, hide);
    std::shared_ptr<platform::GameObject> goldenTemplate = CrateTemplate<GoldenCrateScreen>("GoldenCrateScreen", open, hide);
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> localization = store.localization;
    std::shared_ptr<CrateScreens> crateScreens = std::make_shared<CrateScreens>(sounds, localization, uiRoot);
    std::shared_ptr<HubScopeFetcher> scopes = std::make_shared<HubScopeFetcher>();
    std::shared_ptr<fakes::Handler<StopSoundRequest, StopSoundResponse>> stopped = std::make_shared<fakes::Handler<StopSoundRequest, StopSoundResponse>>();
    std::shared_ptr<fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>> dispensed =
        std::make_shared<fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>>();
    std::shared_ptr<platform::Container> game;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;

    CrateWorld() {
        crateScreens->templates = {{"SilverCrateScreen", silverTemplate.get()}, {"GoldenCrateScreen", goldenTemplate.get()}};
        auto* hub = platform::GameObject::Create("MetagameScope")->AddComponent<TestHubScope>();
        hub->screens = crateScreens;
        hub->Build();
        scopes->scope = hub;
        // The silver text mixes one gear with 40 coins, the golden text is a single gear. The
        // tests depend on both shapes: a silver opening has two reward views and a currency grant
        // to complete.
        store.global->record.silverCrateReward = "gear:rare(axe, fire)+coins:40";
        store.global->record.goldenCrateReward = "gear:uncommon(bat, acid)";
        // Gives the epic_guarantee row a weight for epic and for fire; the eleventh golden crate
        // is expected to come out with the key "epic".
        store.tables.gearWeights->rows["epic_guarantee"].rarity.epic = 1;
        store.tables.gearWeights->rows["epic_guarantee"].element.fire = 1;
        store.Ship("handgun", "Weapon");
        // The store's tables and the fixture's gearTable are separate, so the three gears that the
        // crates give here are copied across. This follows Ship, so that whatever it set for the
        // handgun is copied too.
        for (const char* id : {"axe", "bat", "handgun"}) gearTable->rows[id] = store.tables.gear->rows[id];
        // The grant goes to the real dispenser, seen on the way.
        dispensed->answer = [this](const ResourceDispenseRequest& request) { return store.dispenser->Invoke(request); };
        // A single handle answers each currency transaction of this world, so completed() on it
        // shows whether the coins of a deferred grant have been let through.
        handleOfGrant = std::make_shared<fakes::CountingHandle>();
        store.granted->answer = [this](const CurrencyBeginTransactionRequest&) {
            return CurrencyBeginTransactionResponse{true, handleOfGrant};
        };
        System();
        // Both states are transient and made by a factory, so each push gets a new GameStateCrate
        // from MakeState. The dependencies are shared objects, so a record that a test changes
        // before its push is seen by the state.
        game = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<CrateRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<CrateRootState>(); })
                .AsSelf();
            builder.Register<GameStateCrate>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) { return MakeState(); }).AsSelf();
        });
        manager = std::make_shared<GameManager>(game, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        // The idle root state lies at the bottom of the stack for the whole test; crates are
        // pushed over it. The step after this lets it start.
        root = manager->StartWithState<CrateRootState, int>(0, {});
        Step();
    }
    // The order matters: disposing the manager ends states that are still running, the two steps
    // let their tasks unwind, and only then do the screens and the container they use go away.
    ~CrateWorld() {
        manager->Dispose();
        Step(2);
        crateScreens->Dispose();
        game->Dispose();
    }

    std::shared_ptr<GameStateCrate> MakeState() {
        GameStateCrate::Dependencies d;
        d.fetchScope = scopes;
        d.globalData = store.global;
        d.playerState = store.profile;
        d.analytics = store.analytics;
        d.parser = store.tables.Parser(store.parserRandom);
        d.converter = store.converter;
        // Takes the recording handler and not store.dispenser itself. With the dispenser put in
        // directly the grants would still arrive, but dispensed->requests would stay empty.
        d.dispense = dispensed;
        d.gearData = store.tables.gear;
        d.gearProxy = gearProxy;
        d.present = presenter;
        d.rewardView = system;
        d.localization = localization;
        d.haptic = haptics;
        d.stopSound = stopped;
        d.uiRoot = uiRoot;
        return std::make_shared<GameStateCrate>(std::move(d));
    }

    // Leaves context.reward unset, so the state falls back on the configured reward text. The
    // defaults describe a player past the tutorial step with a bottom HUD; withBottomHud false
    // passes a null one.
    GameStateCrate::Context Crate(bool golden, bool tutorialDone = true, bool withBottomHud = true) {
        GameStateCrate::Context context;
        context.isGoldenCrate = golden;
        context.resourceHudScreen = resourceHud;
        context.hudScreen = hud;
        context.bottomHudScreen = withBottomHud ? bottomHud : nullptr;
        context.resourceLocatorsController = locators;
        context.isBuyCrateTutorialCompleted = tutorialDone;
        return context;
    }
    // Takes one step after queueing, so on return the grant has been made and the popup asked for,
    // and a test can check both at once. The returned task completes when the opening has ended.
    platform::Task<> Push(GameStateCrate::Context context) {
        auto pushed = manager->EnqueuePushState<GameStateCrate>(std::move(context));
        Step();
        return pushed;
    }
    // Null as long as no popup was asked for. The cast is unchecked and holds because both
    // templates carry a screen derived from BaseCrateScreen.
    BaseCrateScreen* Popup() const { return crateScreens->made.empty() ? nullptr : static_cast<BaseCrateScreen*>(crateScreens->made.back()); }
    // Finds the first gear in the grant with this index, counted from 0 over the life of the
    // world. Answers null when there was no such grant or it held no gear, so callers assert on
    // the result first.
    std::shared_ptr<GearResourceItem> GrantedGear(size_t grant = 0) const {
        if (dispensed->requests.size() <= grant) return nullptr;
        for (const auto& item : dispensed->requests[grant].resourceGroup->Items())
            if (auto gear = std::dynamic_pointer_cast<GearResourceItem>(item)) return gear;
        return nullptr;
    }
    std::shared_ptr<fakes::CountingHandle> handleOfGrant;
};

// Before the character screen's tutorial step a silver crate gives the starter handgun, whatever
// it is configured to give; afterwards its configured reward.
TEST(GameStateCrate, TheSilverCrateGivesTheStarterHandgunUntilTheTutorialStep) {
    for (bool tutorialDone : {false, true}) {
        CrateWorld world;
        // The configured text stays "gear:rare(axe, fire)+coins:40" in both rounds and only
        // tutorialDone changes, so a common plant handgun can come from nowhere but the starter
        // rule.
        auto opening = world.Push(world.Crate(false, tutorialDone));
        auto gear = world.GrantedGear();
        ASSERT_TRUE(gear);
        EXPECT_EQ(gear->AssetId, tutorialDone ? "axe" : "handgun");
        EXPECT_EQ(gear->Key(), tutorialDone ? "rare" : "common");
        EXPECT_EQ(gear->ElementType, tutorialDone ? "fire" : "plant");
        EXPECT_EQ(world.dispensed->requests[0].source, "silver crate reward");
        // With a popup on screen the grant is deferred: the currency is begun here and completed
        // later by the presentation.
        EXPECT_TRUE(world.dispensed->requests[0].deferred);
        EXPECT_EQ(world.store.profile->GetGoldenCrateOpenCount(), 0) << "a silver crate counts nothing";
        ASSERT_TRUE(world.Popup());
        EXPECT_EQ(world.Popup()->_gearNameText->text(), tutorialDone ? "L(GEAR.axe.RARE)" : "L(GEAR.handgun.COMMON)");
    }
}

// A tap, or the back key, during the opening skips to its end and stops the crate sound; whether
// skipped or not, one more tap sends the gear to the character button.
TEST(GameStateCrate, ATapSkipsTheOpeningAndAnotherFliesTheGearOut) {
    struct Case {
        bool skip;
        bool backKey;
    };
    // The four cases cross skipping with the kind of input; backKey applies to the skipping press
    // as well as to the one that sends the gear off.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.skip) + std::to_string(c.backKey));
        CrateWorld world;
        auto opening = world.Push(world.Crate(false));
        BaseCrateScreen* popup = world.Popup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(world.SoundIds(), std::vector<std::string>{"crate_silver"});
        // Four steps are still within the 1 s opening, as the assertion after this confirms; the
        // 30 more in the unskipped cases run past its end.
        world.Step(4);
        ASSERT_TRUE(platform::PlayableDirector::IsPlaying(popup->_playableDirector));
        if (c.skip) {
            world.Press(c.backKey);
            ASSERT_EQ(world.stopped->requests.size(), 1u);
            EXPECT_EQ(world.stopped->requests[0].id, "crate_silver");
        } else {
            world.Step(30);
            EXPECT_TRUE(world.stopped->requests.empty()) << "an opening that ends by itself stops no sound";
        }
        EXPECT_FALSE(platform::PlayableDirector::IsPlaying(popup->_playableDirector));
        EXPECT_FALSE(popup->_resourceItem->activeSelf());
        ASSERT_EQ(world.presenter->views.size(), 2u) << "the gear and the coins";

        // Waits well beyond the end of the opening to show that the gear does not leave by itself.
        world.Step(20);
        EXPECT_FALSE(opening.IsCompleted()) << "the gear waits for a tap";
        EXPECT_EQ(world.hudLog->Count("bottom:gear"), 0);
        world.Press(c.backKey);
        // Exactly one haptic in all four cases, also where two presses were made: the press that
        // skips the opening gives none.
        EXPECT_EQ(world.Haptics(HapticFeedbackData::ActionsUsingHaptic::ButtonTap), 1);
        ASSERT_TRUE(world.RunUntilDone(opening));
        EXPECT_EQ(world.hudLog->Count("bottom:gear"), 1);
        EXPECT_EQ(world.crateScreens->disposed, 1);
        EXPECT_TRUE(world.handleOfGrant->completed()) << "the coins reach their counter when the opening ends";
    }
}

TEST(GameStateCrate, WithoutABottomHudTheGearLandsWithoutTheGainAnimation) {
    CrateWorld world;
    // A golden crate, tutorial done, null bottom HUD. The gear then has no button to play its gain
    // on, but the opening must still end and dispose its popup once.
    auto opening = world.Push(world.Crate(true, true, false));
    world.Step(30);
    world.Press();
    ASSERT_TRUE(world.RunUntilDone(opening));
    EXPECT_EQ(world.hudLog->Count("bottom:gear"), 0);
    EXPECT_EQ(world.crateScreens->disposed, 1);
    EXPECT_EQ(world.SoundIds().front(), "crate_gold");
}

// The crate was paid for before its popup is asked for: without one the reward is still granted,
// at once and unshown, and a golden crate still counts.
TEST(GameStateCrate, APopupThatCannotBeMadeStillGrantsTheReward) {
    for (bool golden : {false, true}) {
        CrateWorld world;
        // From here GetPrefabFromConfig answers null for both crate classes. It has to happen
        // before the push, because the popup is asked for during it.
        world.crateScreens->templates.clear();
        auto opening = world.Push(world.Crate(golden));
        ASSERT_TRUE(world.RunUntilDone(opening));
        ASSERT_EQ(world.dispensed->requests.size(), 1u);
        EXPECT_FALSE(world.dispensed->requests[0].deferred) << "nothing would complete a deferred grant";
        EXPECT_TRUE(world.GrantedGear());
        EXPECT_EQ(world.store.profile->GetGoldenCrateOpenCount(), golden ? 1 : 0);
    }
}

// A crate reward without gear is shown on the generic reward screen instead of the crate's.
TEST(GameStateCrate, ARewardWithoutGearIsPresentedOnTheRewardScreen) {
    CrateWorld world;
    // Replaced before the push, since the state reads the text when it opens. Neither part is a
    // gear, which is what sends the reward to the other screen.
    world.store.global->record.silverCrateReward = "coins:40+gems:3";
    auto opening = world.Push(world.Crate(false));
    EXPECT_EQ(world.crateScreens->disposed, 1) << "the crate's popup goes at once";
    world.Step(20);
    EXPECT_EQ(world.screens->created, 1) << "the reward screen";
    world.Press();
    ASSERT_TRUE(world.RunUntilDone(opening));
    EXPECT_TRUE(world.handleOfGrant->completed());
    // Only checks that something arrived at each counter, not how many pieces the flight was split
    // into.
    EXPECT_GT(world.hudLog->Count("resources:coins"), 0) << "the coins flew to their counter";
    EXPECT_GT(world.hudLog->Count("resources:gems"), 0);
}

// The store builds the reward before it takes the price; the crate grants that reward as it is.
// Opened without one, a reward text that does not read grants nothing and ends the opening.
TEST(GameStateCrate, APreparedRewardIsGrantedAsItIsAndAnUnreadableOneGrantsNothing) {
    {
        CrateWorld world;
        // The configured text is made unreadable on purpose: if the state parsed it in spite of
        // the prepared reward, there would be no grant, so the 40 coins prove that the prepared
        // one was used.
        world.store.global->record.silverCrateReward = "coins:lots";
        auto context = world.Crate(false);
        context.reward = world.store.store->PrepareResources("coins:40", "silver crate reward");
        auto opening = world.Push(std::move(context));
        ASSERT_EQ(world.dispensed->requests.size(), 1u);
        EXPECT_EQ(world.dispensed->requests[0].resourceGroup->Items().front()->Amount(), 40);
        // Coins alone carry no gear, so the reward screen takes over and a single press after its
        // opening ends the state.
        world.Step(20);
        world.Press();
        EXPECT_TRUE(world.RunUntilDone(opening));
    }
    // The first world was destroyed with its block, so the two never run side by side.
    CrateWorld world;
    world.store.global->record.silverCrateReward = "coins:lots";
    // Must exist before the push, because the message is logged while the state opens.
    GameLoggerCapture log;
    auto opening = world.Push(world.Crate(false));
    EXPECT_TRUE(world.RunUntilDone(opening));
    EXPECT_TRUE(world.dispensed->requests.empty());
    EXPECT_TRUE(log.Contains("[GameStateCrate] The silver crate's reward \"coins:lots\" does not read"));
    EXPECT_EQ(world.crateScreens->disposed, 1) << "its popup goes";
}

// Eleven golden crates by keycard from a new profile: the eleventh is the first guaranteed epic,
// the count starts over, and every crate counts towards the crate quests.
TEST(GameStateCrate, TheEleventhGoldenCrateIsTheFirstEpicGuarantee) {
    CrateWorld world;
    // Points the content root at the repository's files, so the quest configuration loaded next is
    // the shipped one. The load would not find it if it came first.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto shipped = platform::BuiltinAssets::Load<QuestEventConfiguration>("Game/QuestEventConfiguration");
    ASSERT_FALSE(shipped.IsNull());
    auto device = std::make_shared<fakes::DeviceStateRequests>();
    // Declared before the service that listens to it, so it is destroyed after it.
    platform::Broker<QuestTrackingMessage> tracking;
    QuestTrackingPersistenceService counters(tracking, device, std::make_shared<const QuestEventConfiguration>(*shipped.Get()), [] {});
    // Drops what was published while the world was set up, so that the totals at the end come from
    // the eleven crates alone.
    world.store.quests->published.clear();
    // One keycard for each crate; the last check of the wallet expects 0, so each opening must
    // take exactly one.
    world.store.wallets->Of(ResourceType::GoldenKeycard).amount = 11;

    for (int crate = 1; crate <= 11; ++crate) {
        SCOPED_TRACE(crate);
        // Pays first, as the store does: pushing the state takes no keycard itself.
        ASSERT_TRUE(world.store.store->TryProcessCrateOpeningWithKey(true));
        auto opening = world.Push(world.Crate(true));
        world.Step(30);
        world.Press();
        ASSERT_TRUE(world.RunUntilDone(opening));
        world.store.store->TrackCrateOpened();
        // The store publishes into a fake that only collects, so the messages are carried over to
        // the broker by hand. Clearing the list afterwards keeps a message from being counted
        // again in the next round.
        for (const auto& message : world.store.quests->published) tracking.Publish(message);
        world.store.quests->published.clear();
        // The analytics count adds up over the loop: 0 through crates 1 to 10, then 1 at crate 11.
        EXPECT_EQ(world.store.analytics->Count("golden crate epic guaranteed"), crate == 11 ? 1 : 0);
        // Grants pile up in the one world, so crate 1 is at index 0 and crate 11 at index 10.
        EXPECT_EQ(world.GrantedGear(static_cast<size_t>(crate - 1))->Key(), crate == 11 ? "epic" : "uncommon");
    }
    EXPECT_EQ(world.store.profile->GetGoldenCrateOpenCount(), 0);
    EXPECT_EQ(world.store.wallets->Of(ResourceType::GoldenKeycard).amount, 0);
    // The counters are stored as text under the quest's id, hence "11" and not a number. The
    // quests that need fewer openings keep counting past their goal.
    for (const char* quest : {"open_5_crates_any", "open_2_crates_any", "open_25_crates_any", "ach_open_chests"})
        EXPECT_EQ(device->keys[quest], "11") << quest;
}

}  // namespace quorvex::tests::GameStateCrateTest
