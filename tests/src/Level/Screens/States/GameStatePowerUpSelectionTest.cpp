/*
 * Checks the power-up choice in three settings: the state over a small hand-built screen, the same
 * state over the shipped content with time stopped, and the debug page's own choice, which runs
 * without the state. The state tests build a level scope, push the state, step frames past the
 * entrance and the card reveal, then publish a tap or press a button. Effects are read from shared
 * records: the level state and chosen messages of the offer fixture, a snapshot of each level
 * store, and a log of calls on the collecting system. For the state tests the level scope must
 * exist before the push, because the state gets its services through the scope fetcher.
 */
#include "Level/Screens/States/GameStatePowerUpSelection.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/ScopeComponent.h"
#include "platform/messaging/Broker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include "../../Powerups/Offer/OfferFixture.h"
#include "../../Run/Player/PlayerFakes.h"
#include "App/Scopes/QuorvexScopeDebugOptions.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/GameManager/GameManager.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "OverlayFixture.h"
#include "UI/UIRootService.h"
#include "support/FakeStateStorage.h"
#include "support/RepoContent.h"

using namespace quorvex;
using namespace quorvex::offerfixtures;
namespace quorvex::tests::GameStatePowerUpSelectionTest {

using platform::TaskStatus;

namespace {

// What each store wrote: the parts are shared, so the values are taken at the moment.
struct StoredLevel {
    uint16_t tier;
    float tierProgress;
    std::vector<PowerupId> presented;
    // Progress is compared exactly, which works because the expected values are plain zeros and
    // not results of arithmetic.
    bool operator==(const StoredLevel&) const = default;
    // GoogleTest finds this by argument lookup and uses it in failure messages, where it would
    // otherwise print raw bytes.
    friend void PrintTo(const StoredLevel& stored, std::ostream* os) {
        *os << "{tier " << stored.tier << ", progress " << stored.tierProgress << ", presented";
        for (PowerupId id : stored.presented) *os << " " << ToString(id);
        *os << "}";
    }
};

// The hook keeps a reference to the vector, so the vector must outlive the returned storage.
std::shared_ptr<fakes::StateStorage<LevelState>> StoredLevelsInto(std::vector<StoredLevel>& levels) {
    auto storage = std::make_shared<fakes::StateStorage<LevelState>>();
    storage->onStore = [&levels](const LevelState& record) {
        levels.push_back({record.playerRelatedData->playerCurrentTier,
                          record.playerRelatedData->playerCurrentTierProgress,
                          record.powerupRelatedData->presentedPowerupIDList});
    };
    return storage;
}

// The record is filled in at once because BuildLevelScope writes the tutorial flags through it
// before a player state system is made.
std::shared_ptr<fakes::StateStorage<PlayerState>> FixedProfile() {
    auto storage = std::make_shared<fakes::StateStorage<PlayerState>>();
    storage->fixed = PlayerState{};
    return storage;
}

// Notes the calls as text in one list, so a test can compare both which calls came and in what
// order.
class RecordingCollecting final : public playerfakes::FakeCollectingSystem {
public:
    RecordingCollecting() : FakeCollectingSystem(std::make_shared<std::vector<std::string>>()) {}
    // Both flags go into the text, as in "SetTierCompletion(false, false)", so a wrong argument
    // fails the comparison as surely as a missing call.
    void SetTierCompletion(bool completed, bool resetBar) override {
        log->push_back(std::string("SetTierCompletion(") + (completed ? "true" : "false") + ", " +
                       (resetBar ? "true" : "false") + ")");
    }
    void SetParentOverriderForProgressBar() override { log->push_back("SetParentOverriderForProgressBar"); }
    void ReparentProgressBar() override { log->push_back("ReparentProgressBar"); }
    float GetCurrentTierRequirement() override { return 40; }
};

// The four services are registered as they stand when Configure runs, so they must be assigned
// before Build.
class SelectionLevelScope final : public platform::ScopeComponent {
public:
    std::shared_ptr<IPlayerPowerupSystem> powerups;
    std::shared_ptr<IPlayerCollectingSystem> collecting;
    std::shared_ptr<IStateStorage<LevelState>> storage;
    std::shared_ptr<IPlayerStateSystem> playerState;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<IPlayerPowerupSystem>(powerups).AsSelf();
        builder.RegisterInstance<IPlayerCollectingSystem>(collecting).AsSelf();
        builder.RegisterInstance<IStateStorage<LevelState>>(storage).AsSelf();
        builder.RegisterInstance<IPlayerStateSystem>(playerState).AsSelf();
    }
};

// Returns the current scope for any name and records the name. Since the scope field can be
// replaced, a test may build a new level scope between two pushes.
class SelectionFakeScopes final : public GameStatePowerUpSelection::ScopeFetcher {
public:
    FetchScopeResponse Invoke(const FetchScopeRequest& request) override {
        fetched.push_back(request.scopeName);
        return {scope};
    }
    platform::ObjectRef<platform::ScopeComponent> scope;
    std::vector<std::string> fetched;
};

// The choice over the real offer of the offer fixture, a screen template with a 0.5 s entrance
// and a re-roll button, and the level's services in a stand-in level scope.
struct PowerUpSelectionTest : ::testing::Test, OfferFixture {
    // One broker serves the tests, the screen system and the state, so a published tap and a
    // pressed button arrive by the same route, and its subscriber count shows whether a choice has
    // let go of it.
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    // the tier and offer of each level stored, as they were when stored
    std::vector<StoredLevel> storedLevels;
    // Declared after storedLevels, so the vector exists when the hook binds to it and is destroyed
    // after this pointer.
    std::shared_ptr<fakes::StateStorage<LevelState>> storage = StoredLevelsInto(storedLevels);
    std::shared_ptr<fakes::StateStorage<PlayerState>> profile = FixedProfile();
    std::shared_ptr<RecordingCollecting> collecting = std::make_shared<RecordingCollecting>();
    std::shared_ptr<SelectionFakeScopes> scopes = std::make_shared<SelectionFakeScopes>();
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime =
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    // Stays null in tests that build no level scope, as on the debug page, so TearDown checks it
    // before disposing.
    std::shared_ptr<PlayerStateSystem> playerState;
    std::shared_ptr<platform::Container> game;
    std::shared_ptr<GameManager> manager;
    std::shared_ptr<QuorvexScreenSystem> screens;
    std::shared_ptr<QuorvexScreenConfiguration> screenConfiguration = std::make_shared<QuorvexScreenConfiguration>();
    // The configuration is given only a raw pointer to the template, so the fixture keeps the
    // object alive.
    std::shared_ptr<platform::GameObject> screenTemplate;
    std::shared_ptr<platform::TimelineAsset> entrance = std::make_shared<platform::TimelineAsset>("Entrance", 0.5);
    platform::Task<> root;
    GameStatePowerUpSelection::Context context;

    // The screen's and the cards' templates; the screen system is built over what this returns.
    virtual platform::ObjectRef<QuorvexScreenConfiguration> BuildTemplates() {
        BuildScreenTemplate();
        AddTutorialArrowToActiveCards();
        return screenConfiguration.get();
    }

    // Order matters. BuildTemplates runs first because the screen system is built over its result
    // and because a derived fixture replaces the offer's configuration there. The root state is
    // started and stepped before any test pushes a choice on top of it, and Start comes last, when
    // the configuration is final.
    void SetUp() override {
        const platform::ObjectRef<QuorvexScreenConfiguration> templates = BuildTemplates();
        game = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.RegisterInstance<platform::ISubscriber<ButtonClickedMessage>>(clicks).AsSelf();
            builder.RegisterInstance<GameStatePowerUpSelection::ScopeFetcher>(scopes).AsSelf();
            builder
                .Register<overlayfixtures::StandInRootState>(
                    platform::Lifetime::Transient,
                    [](platform::IObjectResolver&) { return std::make_shared<overlayfixtures::StandInRootState>(); })
                .AsSelf();
            // Transient, so each resolve makes a new state and a test that pushes twice does not
            // meet what the first choice left behind.
            builder
                .Register<GameStatePowerUpSelection>(platform::Lifetime::Transient,
                                                     [](platform::IObjectResolver& resolver) {
                                                         return std::make_shared<GameStatePowerUpSelection>(
                                                             resolver.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                                                             nullptr,
                                                             resolver.Resolve<GameStatePowerUpSelection::ScopeFetcher>());
                                                     })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(game, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        screens = std::make_shared<QuorvexScreenSystem>(templates, clicks, nullptr, sounds, nullptr, nullptr, nullptr,
                                                        nullptr, std::make_shared<UIRootService>(nullptr));
        root = manager->StartWithState<overlayfixtures::StandInRootState, int>(0, {});
        runtime.Step();
        context.gameplayScreenSystem = screens;
        Start();
    }
    // Goes from the users to what they use: the manager with its states, the screens, the player
    // state, and then the container the states were resolved from.
    void TearDown() override {
        manager->Dispose();
        screens->Dispose();
        if (playerState) playerState->Dispose();
        game->Dispose();
    }

    // The caller gets a raw pointer while templateParts owns the object, so a part lives as long
    // as the fixture and not just as long as the call that made it.
    platform::GameObject* TemplateChild(platform::GameObject* parent, const std::string& name) {
        auto object = platform::GameObject::CreateDetached(name);
        object->transform()->SetParent(parent->transform(), false);
        templateParts.push_back(object);
        return object.get();
    }
    std::vector<std::shared_ptr<platform::GameObject>> templateParts;

    // Sets up just what the choice touches: a container for the cards, a re-roll button and a
    // director with the entrance timeline. The template must be complete before the screen system
    // is built over it.
    void BuildScreenTemplate() {
        screenTemplate = platform::GameObject::CreateDetached("QuorvexPowerupSelectionScreen");
        auto* screen = screenTemplate->AddComponent<QuorvexPowerupSelectionScreen>();
        auto child = [&](const std::string& name) { return TemplateChild(screenTemplate.get(), name); };
        screen->_powerupContainer = child("Cards")->transform();
        auto* reRoll = child("ReRollButton");
        reRoll->AddComponent<platform::Button>();
        screen->_reRollButton = reRoll->transform();
        screen->_playableDirector = child("Entrance")->AddComponent<platform::PlayableDirector>();
        screen->_powerupChoiceShowAnimation = entrance.get();
        screenConfiguration->powerupSelectionScreen = screenTemplate.get();
    }
    // The arrow is added to the card prefab itself, so cards made from it have one. It starts
    // inactive, so a test that finds it active knows the choice switched it on.
    void AddTutorialArrowToActiveCards() {
        auto* card = configuration->regularActivePowerupPrefab.Get()->GetComponent<PowerupViewComponentRegularActive>();
        auto* arrow = TemplateChild(card->gameObject(), "TutorialArrow");
        arrow->SetActive(false);
        card->_tutorialArrow = arrow;
    }

    // The level scope is built with the tutorial flags of the profile.
    void BuildLevelScope(bool firstMatchCompleted, bool secondMatchCompleted) {
        // The flags go into the profile before the player state system is made over it. Changing
        // them later is done by calling this again, which also points the fetcher at a new scope.
        profile->fixed->isFirstMatchTutorialCompleted = firstMatchCompleted;
        profile->fixed->isSecondMatchTutorialCompleted = secondMatchCompleted;
        // A test may call this more than once, so the earlier system is disposed before it is
        // replaced.
        if (playerState) playerState->Dispose();
        PlayerStateSystemDependencies dependencies;
        dependencies.storage = profile;
        dependencies.appLifetimeSubscriber = lifetime;
        playerState = std::make_shared<PlayerStateSystem>(dependencies);
        auto* scope = platform::GameObject::Create("QuorvexScope")->AddComponent<SelectionLevelScope>();
        // The offer fixture owns the system.
        scope->powerups = std::shared_ptr<IPlayerPowerupSystem>(system.get(), [](IPlayerPowerupSystem*) {});
        scope->collecting = collecting;
        scope->storage = storage;
        scope->playerState = playerState;
        scope->Build();
        scopes->scope = scope;
    }

    platform::Task<> Push(platform::CancellationToken token = {}) {
        return manager->EnqueuePushState<GameStatePowerUpSelection, GameStatePowerUpSelection::Context>(context,
                                                                                                       std::move(token));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Pushes the choice and lets the entrance and the reveal end.
    platform::Task<> Open() {
        auto push = Push();
        // 120 frames of 1/60 s make 2 s: 0.5 s for the entrance and the remaining 1.5 s for the
        // cards to be revealed.
        Frames(120);
        return push;
    }
    QuorvexPowerupSelectionScreen* Screen() {
        return static_cast<QuorvexPowerupSelectionScreen*>(screens->GetScreen<QuorvexPowerupSelectionScreen>());
    }
    // Three frames let the waiting choice read the tap. Tests that check the closed screen or the
    // finished task step a few more. The screen name can be changed to show that the choice does
    // not look at it.
    void Tap(const std::string& buttonName, const std::string& screenName = "QuorvexPowerupSelectionScreen") {
        clicks->Publish(ButtonClickedMessage{screenName, buttonName});
        Frames(3);
    }
    // Lists the cards in their standing order under the container, not the order they were built
    // in. It needs an open screen, so tests check Screen() first or have just opened one.
    std::vector<PowerupId> CardIds() {
        std::vector<PowerupId> ids;
        for (auto* card : Screen()->GetAllPowerups()) ids.push_back(card->GetPowerup()->powerupId);
        return ids;
    }
    // Covers the whole test, so after two openings it holds the choices of both, and a re-roll
    // adds nothing to it.
    std::vector<PowerupId> Chosen() const {
        std::vector<PowerupId> ids;
        for (const auto& message : chosen->messages) ids.push_back(message.powerupId);
        return ids;
    }
    // Read from the live level state, whereas storedLevels holds what it was at each store.
    uint16_t Tier() const { return levelState->playerRelatedData->playerCurrentTier; }
};

TEST_F(PowerUpSelectionTest, AChoiceAdvancesTheTierOnceStoresTheLevelAndTakesTheThirdCardStandingUnderTheContainer) {
    BuildLevelScope(true, true);
    // The tier goes from 0 to 1 and the 35 is dropped to 0, so the first store is expected as tier
    // 1, progress 0 and no offer yet.
    levelState->playerRelatedData->playerCurrentTierProgress = 35;
    auto push = Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(scopes->fetched, std::vector<std::string>{"QuorvexScope"});
    EXPECT_EQ(Tier(), 1);
    // Taken before the tap because the choice empties the presented list, and the second store is
    // compared with what was on offer.
    const std::vector<PowerupId> offered = Presented();
    ASSERT_EQ(CardIds().size(), 3u);
    // The advance is written before the cards are built, the reveal after them.
    ASSERT_EQ(storedLevels.size(), 2u);
    EXPECT_EQ(storedLevels[0], (StoredLevel{1, 0, {}}));
    EXPECT_EQ(storedLevels[1], (StoredLevel{1, 0, offered}));
    EXPECT_EQ(*collecting->log, std::vector<std::string>{"SetParentOverriderForProgressBar"});

    // The first card moved last: the third standing card is now the one built first.
    Screen()->GetAllPowerups()[0]->transform()->SetAsLastSibling();
    // Cards built as 0, 1, 2 now stand as 1, 2, 0. The third tap must therefore take the card
    // built first, which proves that the choice goes by standing position.
    const PowerupId third = CardIds()[2];
    EXPECT_EQ(third, offered[0]);
    Tap("ThirdPowerupChoice");
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{third});
    // The choice is already applied by now; these frames let the screen close and the task finish.
    Frames(5);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    ASSERT_EQ(storedLevels.size(), 3u);
    EXPECT_EQ(storedLevels[2], (StoredLevel{1, 0, {}})) << "stored after the choice, which clears the offer";
    // The parent is overridden when the screen opens and undone after the choice, with the tier
    // completion call in between. A choice that ended without the last call would leave the bar
    // attached to a closed screen.
    EXPECT_EQ(*collecting->log, (std::vector<std::string>{"SetParentOverriderForProgressBar", "SetTierCompletion(false, false)",
                                                          "ReparentProgressBar"}));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"ui_popup_open", "powerup_selected"}));
    EXPECT_EQ(Tier(), 1) << "the choice itself advances nothing";
}

TEST_F(PowerUpSelectionTest, TapsAreReadByButtonNameFromAnyScreenAndOtherNamesAreIgnored) {
    BuildLevelScope(true, true);
    auto push = Open();
    const std::vector<PowerupId> cards = CardIds();
    ASSERT_EQ(cards.size(), 3u);
    Tap("SomeButton");
    // The trailing space shows that a button name has to match exactly.
    Tap("FirstPowerupChoice ");
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_TRUE(Chosen().empty());
    // Sent under another screen's name and still taken, because only the button name decides.
    Tap("SecondPowerupChoice", "QuorvexPauseScreen");
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{cards[1]});
    Frames(5);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
}

// A re-roll works in two halves: the state ends successfully and leaves a flag raised on the
// power-up system, then the caller lowers the flag and pushes a new choice. The test plays the
// caller's part.
TEST_F(PowerUpSelectionTest, AReRollAppliesNothingLeavesTheTierAndTheNextChoiceDrawsAFreshOffer) {
    BuildLevelScope(true, true);
    context.shouldShowReRollButton = true;
    // A saved offer that a fresh draw never gives.
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::Coin};
    auto first = Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->_reRollButton->gameObject()->activeSelf());
    // This push is not a recovery, yet the saved offer is shown as it stands: a draw happens only
    // when the presented list is empty.
    EXPECT_EQ(CardIds(), std::vector<PowerupId>{PowerupId::Coin});
    const auto heldBefore = Saved();
    Tap("ReRollButton");
    Frames(5);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(Saved(), heldBefore);
    // The re-roll raises the request and uses up the button together, and the level state
    // remembers it for the rest of the run.
    EXPECT_TRUE(system->ShouldReRollPowerupSelectionScreen());
    EXPECT_FALSE(system->IsButtonReRollActive());
    EXPECT_TRUE(levelState->playerRelatedData->hasReRolledPowerupSelectionThisRun);
    EXPECT_EQ(Tier(), 1);
    ASSERT_FALSE(storedLevels.empty());
    EXPECT_EQ(storedLevels.back(), (StoredLevel{1, 0, {}})) << "the withdrawn offer is not saved for a resume";
    EXPECT_EQ(sounds->played.back(), "powerup_selected");

    // The level shows the choice again without a second advance.
    system->HandleReRollPowerupSelectionScreen(false);
    context.shouldShowReRollButton = false;
    // Recovery keeps the tier from advancing again. The re-roll emptied the saved list, so this
    // push still draws new cards.
    context.isRecoveryFlow = true;
    auto second = Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->_reRollButton->gameObject()->activeSelf());
    EXPECT_EQ(CardIds().size(), 3u);
    // The new offer has also been written to the level state in the order of the cards, ready for
    // a resume.
    EXPECT_EQ(Presented(), CardIds());
    EXPECT_EQ(Tier(), 1);
    Tap("FirstPowerupChoice");
    Frames(5);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Chosen().size(), 1u);
}

TEST_F(PowerUpSelectionTest, ARecoveryShowsTheSavedOfferAndLeavesTheTierAndItsProgress) {
    BuildLevelScope(true, true);
    // Values far from the starting ones, so an advance or a reset of the progress would be seen at
    // once.
    levelState->playerRelatedData->playerCurrentTier = 4;
    levelState->playerRelatedData->playerCurrentTierProgress = 12;
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::Attack, PowerupId::MiniDrone};
    context.isRecoveryFlow = true;
    auto push = Open();
    EXPECT_EQ(CardIds(), (std::vector<PowerupId>{PowerupId::Attack, PowerupId::MiniDrone}));
    EXPECT_EQ(Tier(), 4);
    EXPECT_EQ(levelState->playerRelatedData->playerCurrentTierProgress, 12);
    // A normal opening stores twice, once for the advance and once after the reveal. Without an
    // advance the first store falls away.
    ASSERT_EQ(storedLevels.size(), 1u) << "only the store after the reveal";
    // The offer has two cards, so this tap points past the end. The state ignores it and keeps
    // waiting, as the next tap shows by being taken.
    Tap("ThirdPowerupChoice");
    EXPECT_EQ(push.Status(), TaskStatus::Pending) << "no third card: the choice stays open";
    EXPECT_TRUE(Chosen().empty());
    Tap("SecondPowerupChoice");
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{PowerupId::MiniDrone});
}

TEST_F(PowerUpSelectionTest, InTheSecondMatchTheOfferIsTheMiniDroneWithTheArrowAndNoReRoll) {
    struct Case {
        const char* name;
        bool recovery;
        bool arrow;
    };
    // Both passes begin at tier 0. The first advances to tier 1 and shows the arrow; the recovered
    // one does not advance and shows none, though its offer is the same.
    for (const Case& c : {Case{"at tier 1", false, true}, Case{"recovered", true, false}}) {
        SCOPED_TRACE(c.name);
        levelState->playerRelatedData->playerCurrentTier = 0;
        // Both lists are emptied for each pass: a saved offer would be reused, and an old snapshot
        // would be read as this pass's first store.
        levelState->powerupRelatedData->presentedPowerupIDList.clear();
        storedLevels.clear();
        // First match completed and second not: the pair of flags that marks the second match.
        BuildLevelScope(true, false);
        // Asked for on purpose, to show that the tutorial overrules the request and keeps the
        // button hidden.
        context.shouldShowReRollButton = true;
        context.isRecoveryFlow = c.recovery;
        auto push = Open();
        ASSERT_NE(Screen(), nullptr);
        EXPECT_FALSE(Screen()->_reRollButton->gameObject()->activeSelf());
        EXPECT_EQ(CardIds(), std::vector<PowerupId>{PowerupId::MiniDrone});
        ASSERT_FALSE(storedLevels.empty());
        // In an ordinary opening the first store has no offer yet. Here it already holds the
        // drone, so the tutorial offer is put in place before anything is stored.
        EXPECT_EQ(storedLevels[0].presented, std::vector<PowerupId>{PowerupId::MiniDrone});
        // The arrow belongs to the regular card type, so the general card has to be cast before it
        // can be read.
        auto* card = dynamic_cast<PowerupViewComponentRegular*>(Screen()->GetAllPowerups()[0]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->_tutorialArrow->activeSelf(), c.arrow);
        Tap("FirstPowerupChoice");
        Frames(5);
        EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    }
}

TEST_F(PowerUpSelectionTest, ACancelledChoiceAppliesNothingAndEndsCancelled) {
    BuildLevelScope(true, true);
    platform::CancellationTokenSource level;
    auto push = Push(level.Token());
    Frames(120);
    ASSERT_NE(Screen(), nullptr);
    level.Cancel();
    Frames(3);
    // Ends as cancelled and not as succeeded, so the caller can tell a stopped level from a choice
    // that was made.
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    // Sent after the subscription is gone, so it must reach nobody and apply nothing.
    Tap("FirstPowerupChoice");
    EXPECT_TRUE(Chosen().empty());
}

// The choice as a level shows it: the shipped screen, card templates and power-up configuration,
// over a paused level.
struct ShippedPowerUpSelectionTest : PowerUpSelectionTest {
    platform::ObjectRef<QuorvexScreenConfiguration> BuildTemplates() override {
        // The content folder is set before the loads, which look their assets up by path.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto powerups = platform::BuiltinAssets::Load<PowerupConfiguration>("Powerups/PowerupConfiguration");
        auto effects = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
        auto templates = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
        // Throws because GoogleTest's ASSERT macros work only in functions that return void. An
        // exception thrown during SetUp still fails the test.
        if (powerups.IsNull() || effects.IsNull() || templates.IsNull())
            throw std::runtime_error("the power-up or screen configuration is missing from content");
        // Replaces the offer fixture's own configurations, so the offer is drawn from the same
        // content as the cards. It happens before the base SetUp calls Start.
        configuration = powerups.Lock();
        systemConfiguration = effects.Lock();
        return templates;
    }
    void SetUp() override {
        PowerUpSelectionTest::SetUp();
        BuildLevelScope(true, true);
        // Time is stopped only once the set-up is done. From here the entrance, the reveal and the
        // closing all have to run without scaled time.
        runtime.SetTimeScale(0);
    }
    void TearDown() override {
        // Time runs again before the base takes the states and screens down.
        runtime.SetTimeScale(1);
        PowerUpSelectionTest::TearDown();
    }
    // Null for an index past the last card and for a card without a button, so a test checks the
    // result before pressing unless it has already checked the card.
    platform::Button* CardButton(size_t index) {
        const auto cards = Screen()->GetAllPowerups();
        return index < cards.size() ? cards[index]->GetComponent<platform::Button>() : nullptr;
    }
};

TEST_F(ShippedPowerUpSelectionTest, ADrawnOfferShowsThreeNamedCardsUnderTheContainerAndAPressedCardIsTaken) {
    auto push = Open();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_reRollButton->gameObject()->activeSelf());
    const auto cards = screen->GetAllPowerups();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(CardIds(), Presented());
    // The names are given by position and are the same ones the choice listens for, which is what
    // ties a pressed card to the right entry of the offer.
    const std::vector<std::string> names{"FirstPowerupChoice", "SecondPowerupChoice", "ThirdPowerupChoice"};
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(cards[i]->gameObject()->name, names[i]);
        EXPECT_EQ(cards[i]->transform()->parent(), screen->GetPowerUpChoiceContainer().Get());
        ASSERT_NE(cards[i]->GetComponent<platform::Button>(), nullptr);
        EXPECT_FALSE(cards[i]->GetRevealTimelineAsset().IsNull());
        // The reveal has to be over within the frames Open steps; a director still playing here
        // would mean a card that is not ready.
        EXPECT_FALSE(platform::PlayableDirector::IsPlaying(cards[i]->_powerupPlayableDirector)) << "revealed";
        // The title is expected as the key in square brackets, looked up in the configuration, so
        // the test does not depend on any wording.
        EXPECT_EQ(cards[i]->_powerupTitle->text(),
                  "[" + configuration->powerupDefinitionsDict.At(cards[i]->GetPowerup()->powerupId).powerupNameLocXKey + "]");
    }
    // The weapon held is the first icon of the top strip.
    platform::Transform* weaponSlot = screen->_activeAndEvolutionTopHudList.at(0).Get();
    // The icons of the strip are shown and hidden by scale, one or zero, so checking the active
    // flag would prove nothing. Only the weapon is held, so the second icon is at zero.
    EXPECT_EQ(weaponSlot->localScale(), platform::Vector3::one());
    EXPECT_EQ(weaponSlot->gameObject()->GetComponent<platform::Image>()->sprite.Get(), weaponSprite);
    EXPECT_EQ(screen->_activeAndEvolutionTopHudList.at(1)->localScale(), platform::Vector3::zero());

    // Read before the press, since the cards go away with the screen.
    const PowerupId taken = cards[1]->GetPowerup()->powerupId;
    // Goes through the real button, which publishes under its object's name, where the other
    // fixture's tests publish the message themselves.
    CardButton(1)->Press();
    Frames(30);
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{taken});
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

TEST_F(ShippedPowerUpSelectionTest, EveryCardKindComesFromItsTemplateAndTheReRollButtonRaisesTheFlag) {
    // An evolution, a passive and a pack, then an active alone.
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::WindWhirl, PowerupId::Attack, PowerupId::Health};
    context.shouldShowReRollButton = true;
    auto first = Open();
    ASSERT_NE(Screen(), nullptr);
    auto cards = Screen()->GetAllPowerups();
    ASSERT_EQ(cards.size(), 3u);
    // The cards follow the order of the saved list, so each index has a known kind.
    EXPECT_NE(dynamic_cast<PowerupViewComponentEvolution*>(cards[0]), nullptr);
    auto* passive = dynamic_cast<PowerupViewComponentRegularPassive*>(cards[1]);
    ASSERT_NE(passive, nullptr);
    EXPECT_NE(dynamic_cast<PowerupViewComponentPack*>(cards[2]), nullptr);
    // Attack evolves BatteryPuddle, Rockets and the weapon; BatteryPuddle waits for a later chapter.
    ASSERT_EQ(passive->_activeRequiredTransform->childCount(), 2);
    // The weapon comes last of the two icons, after the one for Rockets.
    EXPECT_EQ(passive->_activeRequiredTransform->GetChild(1)->gameObject()->FindInChildren<platform::Image>()->sprite.Get(),
              weaponSprite);
    EXPECT_TRUE(passive->_activeRequiredLabel->activeSelf());
    EXPECT_TRUE(passive->_powerupLevelList.at(0)->activeSelf());
    EXPECT_FALSE(passive->_powerupLevelList.at(1)->activeSelf());
    EXPECT_EQ(cards[2]->_powerupDescription->text(), "[POWERUP.HEALTH_DESCRIPTION_0]");

    ASSERT_TRUE(Screen()->_reRollButton->gameObject()->activeSelf());
    auto* reRoll = Screen()->_reRollButton->gameObject()->GetComponent<platform::Button>();
    ASSERT_NE(reRoll, nullptr);
    EXPECT_EQ(reRoll->gameObject()->name, "ReRollButton");
    // The button's object name, checked just above, is what the choice recognises as a re-roll.
    reRoll->Press();
    Frames(30);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(system->ShouldReRollPowerupSelectionScreen());
    EXPECT_EQ(Screen(), nullptr);

    system->HandleReRollPowerupSelectionScreen(false);
    context.shouldShowReRollButton = false;
    // A saved offer of a single active covers the one card kind the first offer lacked, without
    // relying on a draw.
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::MiniDrone};
    auto second = Open();
    ASSERT_NE(Screen(), nullptr);
    // Fetched again because the earlier pointers belonged to the screen that has closed.
    cards = Screen()->GetAllPowerups();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_NE(dynamic_cast<PowerupViewComponentRegularActive*>(cards[0]), nullptr);
    ASSERT_NE(CardButton(0), nullptr);
    CardButton(0)->Press();
    Frames(30);
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{PowerupId::MiniDrone});
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
}

TEST_F(ShippedPowerUpSelectionTest, EachTapOnTheScreensOwnButtonsAndOnItsCardsIsPublishedOnce) {
    std::vector<std::string> published;
    // A second listener on the same broker counts the raw messages. The state's result would not
    // show a double publish, as one choice could still come out of two taps.
    platform::Subscription counting =
        clicks->Subscribe([&published](const ButtonClickedMessage& message) { published.push_back(message.buttonName); });
    context.shouldShowReRollButton = true;
    auto reRolled = Open();
    ASSERT_NE(Screen(), nullptr);
    Screen()->_reRollButton->gameObject()->GetComponent<platform::Button>()->Press();
    Frames(30);
    EXPECT_EQ(published, std::vector<std::string>{"ReRollButton"}) << "a button the screen was made with";
    EXPECT_EQ(reRolled.Status(), TaskStatus::Succeeded);

    system->HandleReRollPowerupSelectionScreen(false);
    // Emptied between the two openings, so the second check sees the card's tap alone.
    published.clear();
    auto chosenOnce = Open();
    ASSERT_NE(CardButton(2), nullptr);
    CardButton(2)->Press();
    Frames(30);
    EXPECT_EQ(published, std::vector<std::string>{"ThirdPowerupChoice"}) << "a card the offer made";
    EXPECT_EQ(Chosen().size(), 1u);
    EXPECT_EQ(chosenOnce.Status(), TaskStatus::Succeeded);
}

// The developer page's choice over the same offer and screen, outside the level flow.
struct PanelPowerUpSelectionTest : PowerUpSelectionTest {
    std::shared_ptr<platform::Container> level;
    std::unique_ptr<QuorvexScopeDebugOptions> options;

    // No level scope is built here: the page takes its services from the level container it is
    // given, so that container must be complete before the page is made.
    void SetUp() override {
        PowerUpSelectionTest::SetUp();
        level = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.RegisterInstance<QuorvexGameplaySystem>(
                       std::make_shared<QuorvexGameplaySystem>(QuorvexGameplaySystem::Dependencies{}))
                .AsSelf();
            builder.RegisterInstance<IPlayerCollectingSystem>(collecting).AsSelf();
            builder.RegisterInstance<IScreenSystem>(screens).AsSelf();
            builder.RegisterInstance<IPlayerPowerupSystem>(
                       std::shared_ptr<IPlayerPowerupSystem>(system.get(), [](IPlayerPowerupSystem*) {}))
                .AsSelf();
            builder.RegisterInstance<platform::ISubscriber<ButtonClickedMessage>>(clicks).AsSelf();
        });
        options = std::make_unique<QuorvexScopeDebugOptions>(level);
    }
    void TearDown() override {
        // The page goes first because it works on the container, and ending it also ends a choice
        // still open. A test may already have reset it, and resetting an empty pointer does
        // nothing.
        options.reset();
        level->Dispose();
        PowerUpSelectionTest::TearDown();
    }
    // Stops at the first option with the name. FAIL ends only this helper, so the calling test
    // goes on after a missing option and stops at its own next assertion.
    void Press(const std::string& name) {
        for (auto& option : options->options())
            if (option.name() == name) return option.Press();
        FAIL() << "no option " << name;
    }
};

TEST_F(PanelPowerUpSelectionTest, AChoiceOfAMissingThirdCardAppliesNothingAndStillClosesTheScreen) {
    // Two cards, so that the third tap has nothing to take.
    levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::Attack, PowerupId::MiniDrone};
    Press("OpenPowerupSelection");
    Frames(120);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(CardIds(), (std::vector<PowerupId>{PowerupId::Attack, PowerupId::MiniDrone}));
    EXPECT_EQ(Tier(), 0) << "the page's choice advances nothing";
    // The page differs from the state here: the state goes on waiting after a tap on a missing
    // card, while the page's choice is over after any of the three card taps.
    Tap("ThirdPowerupChoice");
    Frames(5);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    // There is no tier completion call between the two, unlike in the state's choice. The bar is
    // still given back although nothing was applied.
    EXPECT_EQ(*collecting->log, (std::vector<std::string>{"SetParentOverriderForProgressBar", "ReparentProgressBar"}));
    // The page stores no level, neither on opening nor on closing.
    EXPECT_TRUE(storedLevels.empty());
}

TEST_F(PanelPowerUpSelectionTest, APickedCardIsAppliedAndAReRollRaisesTheFlag) {
    Press("OpenPowerupSelection");
    Frames(120);
    ASSERT_NE(Screen(), nullptr);
    // Copied before the tap, because the cards are gone once the screen has closed.
    const std::vector<PowerupId> cards = CardIds();
    ASSERT_FALSE(cards.empty());
    Tap("FirstPowerupChoice");
    Frames(5);
    EXPECT_EQ(Chosen(), std::vector<PowerupId>{cards[0]});
    EXPECT_EQ(Screen(), nullptr);

    Press("OpenPowerupSelection");
    Frames(120);
    ASSERT_NE(Screen(), nullptr);
    // Compared with the system's own answer and not with a fixed value, since the page shows the
    // button according to that flag.
    EXPECT_EQ(Screen()->_reRollButton->gameObject()->activeSelf(), system->IsButtonReRollActive());
    Tap("ReRollButton");
    Frames(5);
    // Still the one choice from the first opening, so the re-roll applied nothing.
    EXPECT_EQ(Chosen().size(), 1u);
    EXPECT_TRUE(system->ShouldReRollPowerupSelectionScreen());
    EXPECT_FALSE(system->IsButtonReRollActive());
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(PanelPowerUpSelectionTest, AChoiceLeftOpenEndsWithThePage) {
    Press("OpenPowerupSelection");
    Frames(120);
    ASSERT_NE(Screen(), nullptr);
    // Destroying the page must cancel its open choice; without that the choice would go on
    // listening with no owner.
    options.reset();
    Frames(3);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    // With no subscriber left, the tap applies nothing.
    Tap("FirstPowerupChoice");
    EXPECT_TRUE(Chosen().empty());
}

}  // namespace

}  // namespace quorvex::tests::GameStatePowerUpSelectionTest
