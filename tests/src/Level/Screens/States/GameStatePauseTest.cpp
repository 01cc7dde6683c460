/*
 * Drives the pause state through a game manager, a screen system and message brokers, with fakes
 * behind the level scope, and checks what is shown, what is switched and when the pushed task
 * ends. A test adjusts the fakes and the context, pushes the state, steps frames so that its
 * timelines and waits move on, then publishes button or toggle messages. The results are read from
 * the screen's fields, the fakes' logs, the shared quit flag and the task's status. The fakes must
 * be set before the push, because the screen is filled from them as it opens.
 */
#include "Level/Screens/States/GameStatePause.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ScopeComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Level/Screens/QuorvexPauseScreen.h"
#include "OverlayFixture.h"
#include "support/FakeAudioSystem.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeInventory.h"

using namespace quorvex;
namespace quorvex::tests::GameStatePauseTest {

using platform::TaskStatus;

namespace {

// Stands in for the filler: the run's counters and the given power-up list.
class FakePauseFiller final : public IQuorvexPauseSystem {
public:
    // The counters are fixed numbers that the opening test expects back as text. Clearing comes
    // before the update because a clear hides the slots, so in the other order the row just filled
    // would vanish.
    void Inject(IQuorvexPauseScreen& screen) override {
        screen.UpdateCoinCounter(120);
        screen.UpdateKillCounter(45);
        screen.UpdateLifeCounter(2);
        screen.ClearPowerupSlots();
        screen.UpdatePowerupSlots(slots);
    }
    // Read when the screen is filled, so a test assigns it before pushing the state; left empty,
    // no slot is shown.
    std::vector<PowerupSlotData> slots;
};

class FakeLiveChapter final : public GameStatePause::LiveChapterHandler {
public:
    // Reads the field at each call, so a test may change the chapter at any time before it opens
    // the pause.
    PlayerStateGetCurrentLiveChapterResponse Invoke(const PlayerStateGetCurrentLiveChapterRequest&) override {
        return {liveChapter};
    }
    // With 2 the quit button shows; 0 is the first chapter, which hides it.
    int32_t liveChapter = 2;
};

// Configure registers the two pointers as they stand when it runs, so both fields are assigned
// before Build is called.
class PauseLevelScope final : public platform::ScopeComponent {
public:
    std::shared_ptr<FakePauseFiller> filler;
    std::shared_ptr<FakeLiveChapter> liveChapter;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<IQuorvexPauseSystem>(filler).AsSelf();
        builder.RegisterInstance<GameStatePause::LiveChapterHandler>(liveChapter).AsSelf();
    }
};

// Hands out the same scope whatever name is asked for and notes the name, so a wrong name shows up
// only in the fetched list.
class PauseFakeScopes final : public GameStatePause::ScopeFetcher {
public:
    FetchScopeResponse Invoke(const FetchScopeRequest& request) override {
        fetched.push_back(request.scopeName);
        return {scope};
    }
    platform::ObjectRef<platform::ScopeComponent> scope;
    std::vector<std::string> fetched;
};

// The fakes are held as shared pointers, so a test can still read their logs after the state has
// received them from the container.
struct PauseTest : overlayfixtures::OverlayFixture {
    std::shared_ptr<fakes::AudioSystem> audio = std::make_shared<fakes::AudioSystem>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    // The wallet starts with 7 revive tokens, the number the opening test expects in the revive
    // counter.
    std::shared_ptr<fakes::Inventory<>> inventory = [] {
        auto wallets = std::make_shared<fakes::Inventory<>>();
        wallets->wallets[ResourceType::ReviveTokens] =
            std::make_shared<PlayerWallet>(7, ResourceType::ReviveTokens, nullptr, "", nullptr, 1000);
        return wallets;
    }();
    std::shared_ptr<FakePauseFiller> filler = std::make_shared<FakePauseFiller>();
    std::shared_ptr<FakeLiveChapter> liveChapter = std::make_shared<FakeLiveChapter>();
    std::shared_ptr<PauseFakeScopes> scopes = std::make_shared<PauseFakeScopes>();
    // The quit flag inside is a shared pointer, so a write by the state is seen here whether or
    // not the context was copied on the way.
    GameStatePause::Context context;

    // The fetcher is registered as an object whose scope SetUp fills in, so registration does not
    // need a finished level scope.
    void RegisterServices(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<IAudioSystem>(audio).AsSelf();
        builder.RegisterInstance<IGameAnalyticsSystem>(analytics).AsSelf();
        builder.RegisterInstance<IPlayerInventorySystem>(inventory).AsSelf();
        builder.RegisterInstance<GameStatePause::ScopeFetcher>(scopes).AsSelf();
    }
    // The base goes first because the screen system put into the context at the end belongs to it.
    // The scope's fields are filled before Build, and the fetcher is pointed at the scope before
    // any test pushes.
    void SetUp() override {
        OverlayFixture::SetUp();
        auto* scope = platform::GameObject::Create("QuorvexScope")->AddComponent<PauseLevelScope>();
        scope->filler = filler;
        scope->liveChapter = liveChapter;
        scope->Build();
        scopes->scope = scope;
        context.gameplayScreenSystem = screens;
    }
    // The returned task stays pending for as long as the pause is open, which is how the tests
    // tell an ignored input from one that ends it.
    platform::Task<> Push(platform::CancellationToken token = {}) {
        return manager->EnqueuePushState<GameStatePause, GameStatePause::Context>(context, std::move(token));
    }
    // Null when no pause screen stands, so the tests also use it to see that the screen was
    // disposed.
    QuorvexPauseScreen* Screen() { return static_cast<QuorvexPauseScreen*>(screens->GetScreen<QuorvexPauseScreen>()); }
    // Opens the pause and lets its 0.3 s show timeline end.
    platform::Task<> Open() {
        // Input that arrives before the show timeline ends is dropped, so tests that click or
        // switch must wait these frames out first.
        auto push = Push();
        Frames(30);
        return push;
    }
    // Publishes straight to the broker, so the named button need not exist. Two frames are enough
    // for the waiting state to read the click, but not for the hide timeline to finish.
    void Click(const std::string& screenName, const std::string& buttonName) {
        clicks->Publish(ButtonClickedMessage{screenName, buttonName});
        Frames(2);
    }
    // State 1 means on and 0 means off. The screen name is fixed, so a test varies only the
    // toggle.
    void Switch(const std::string& toggleName, int32_t state) {
        toggles->Publish(ToggleSwitchedMessage{"QuorvexPauseScreen", toggleName, state});
        Frames(2);
    }
};

std::shared_ptr<platform::Sprite> MakeSprite(const char* name) {
    return std::make_shared<platform::Sprite>(name, platform::Rect{0, 0, 1, 1});
}

// Reads each child's own flag in child order. A hidden container does not change the result, so a
// test for a hidden row of pips must look at the container itself.
std::vector<bool> PipsShown(platform::RectTransform* container) {
    std::vector<bool> shown;
    for (int i = 0; i < container->childCount(); ++i) shown.push_back(container->GetChild(i)->gameObject()->activeSelf());
    return shown;
}

}  // namespace

TEST_F(PauseTest, OpeningFillsTheScreenFromTheLevelScopeTheAudioChannelsAndTheReviveWallet) {
    // Time is stopped before the push, so nothing checked below may depend on scaled time.
    runtime.SetTimeScale(0);
    auto push = Open();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(scopes->fetched, std::vector<std::string>{"QuorvexScope"});
    EXPECT_EQ(screen->_coinCounter->text(), "120");
    EXPECT_EQ(screen->_killsCounter->text(), "45");
    EXPECT_EQ(screen->_lifeCounter->text(), "2");
    EXPECT_EQ(screen->_reviveTokensCounter->text(), "7");
    // The two channels start in different states, so toggles bound to the wrong channel would fail
    // here.
    EXPECT_TRUE(screen->_musicToggle->isOn());
    EXPECT_FALSE(screen->_fxToggle->isOn());
    EXPECT_TRUE(screen->_quitButton->activeSelf());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"ui_popup_open"});
    EXPECT_TRUE(audio->toggled.empty()) << "showing the channels switches nothing";
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

// The counterpart of the opening test, where chapter 2 shows the button.
TEST_F(PauseTest, TheFirstLiveChapterHasNoQuit) {
    liveChapter->liveChapter = 0;
    auto push = Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->_quitButton->activeSelf());
}

// Each row opens a new pause, sends one click and checks both the task and the quit flag, since
// ending the pause and asking to quit are separate results.
TEST_F(PauseTest, OnlyContinueTheGlobalBackKeyAndQuitEndThePauseAndOnlyQuitIsReported) {
    struct Case {
        const char* screenName;
        const char* buttonName;
        bool ends;
        bool quit;
    };
    // The rows show where the screen name counts: Continue works from another screen too, while
    // BackButton ends the pause when sent as GLOBAL but not when sent as the pause screen.
    const Case cases[] = {
        {"QuorvexPauseScreen", "ButtonComponent_Continue", true, false},
        {"SomeOtherScreen", "ButtonComponent_Continue", true, false},
        {"GLOBAL", "BackButton", true, false},
        {"QuorvexPauseScreen", "BackButton", false, false},
        {"QuorvexPauseScreen", "ButtonComponent_Quit", true, true},
        {"QuorvexPauseScreen", "SomeButton", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screenName) + " / " + c.buttonName);
        // Each row gets a new flag; otherwise the true left by the quit row would carry over into
        // the row after it.
        context.wasQuitRequested = std::make_shared<bool>(false);
        const auto quit = context.wasQuitRequested;
        // The state has to open, read input and play its hide timeline while scaled time stands
        // still.
        runtime.SetTimeScale(0);
        auto push = Open();
        ASSERT_NE(Screen(), nullptr);
        Click(c.screenName, c.buttonName);
        EXPECT_EQ(push.Status(), TaskStatus::Pending) << "the hide timeline plays first";
        Frames(20);
        EXPECT_EQ(push.Status(), c.ends ? TaskStatus::Succeeded : TaskStatus::Pending);
        EXPECT_EQ(*quit, c.quit);
        // A row whose click was ignored still has its pause open. Closing it here keeps the next
        // push from landing on top of it, and shows that an ignored click does not stop the state
        // from listening.
        if (!c.ends) {
            Click("QuorvexPauseScreen", "ButtonComponent_Continue");
            Frames(20);
            ASSERT_EQ(push.Status(), TaskStatus::Succeeded);
        }
        // The screen and the subscriptions are checked one step after the task has ended. A
        // subscriber left behind would receive the next row's clicks.
        runtime.Step();
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_EQ(clicks->SubscriberCount(), 0u);
        EXPECT_EQ(toggles->SubscriberCount(), 0u);
    }
}

// Six switches go in and three reports come out: music off, music on and sound on, where
// ToggleSound drives the Fx channel. The two haptics switches and the camera shake one reach
// neither analytics nor audio.
TEST_F(PauseTest, TheSwitchesReportAndSwitchTheChannelsAndHapticsChangeNothing) {
    auto push = Open();
    Switch("ToggleMusic", 0);
    Switch("ToggleMusic", 1);
    Switch("ToggleSound", 1);
    Switch("ToggleHaptics", 0);
    Switch("ToggleHaptics", 1);
    Switch("ToggleCameraShake", 0);
    EXPECT_EQ(analytics->Lines(), (std::vector<std::string>{"audio toggle audio_type=Music audio_state=off",
                                                            "audio toggle audio_type=Music audio_state=on",
                                                            "audio toggle audio_type=Fx audio_state=on"}));
    EXPECT_EQ(audio->toggled,
              (std::vector<std::pair<AudioChannel, bool>>{
                  {AudioChannel::Music, false}, {AudioChannel::Music, true}, {AudioChannel::Fx, true}}));
    EXPECT_EQ(push.Status(), TaskStatus::Pending) << "switching keeps the pause open";
}

TEST_F(PauseTest, OfInputsArrivingBetweenTwoLooksOnlyTheLastCounts) {
    auto push = Open();
    // Published directly, since Click would step frames and let the state read the quit before the
    // switch arrives. With no frame between them the switch replaces the quit, which leaves one
    // analytics event, a false flag and an open pause.
    clicks->Publish(ButtonClickedMessage{"QuorvexPauseScreen", "ButtonComponent_Quit"});
    toggles->Publish(ToggleSwitchedMessage{"QuorvexPauseScreen", "ToggleMusic", 0});
    Frames(30);
    EXPECT_FALSE(*context.wasQuitRequested);
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

TEST_F(PauseTest, InputDuringTheShowTimelineIsDiscarded) {
    auto push = Push();
    // Five frames fall inside the show timeline. The 60 that follow would be enough to finish the
    // show and play the hide if the click had been kept, so a pending task proves it was dropped.
    Frames(5);
    clicks->Publish(ButtonClickedMessage{"QuorvexPauseScreen", "ButtonComponent_Continue"});
    Frames(60);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

TEST_F(PauseTest, ACancellationWhileWaitingSkipsTheHideButDisposesTheScreenAndUnsubscribes) {
    platform::CancellationTokenSource cts;
    auto push = Push(cts.Token());
    Frames(30);
    ASSERT_NE(Screen(), nullptr);
    cts.Cancel();
    // Two frames are too few for the hide timeline, so a screen that is already gone shows the
    // hide was skipped.
    Frames(2);
    // Accepts any finished status, as the test is about the clean-up and not about how the task
    // reports the cancellation.
    EXPECT_NE(push.Status(), TaskStatus::Pending);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
    EXPECT_EQ(toggles->SubscriberCount(), 0u);
    EXPECT_FALSE(*context.wasQuitRequested);
}

TEST_F(PauseTest, TheRowsShowTheWeaponFirstEvolutionsWithoutPipsAndPassivesBySortOrder) {
    auto weapon = MakeSprite("weapon");
    auto drone = MakeSprite("drone");
    auto evolved = MakeSprite("evolved");
    auto armour = MakeSprite("armour");
    auto magnet = MakeSprite("magnet");
    auto speed = MakeSprite("speed");
    auto extra = MakeSprite("extra");
    // The last three values are level, evolution flag and sort order. The actives have orders 2, 1
    // and 9, yet the weapon goes first with its 9, followed by evolved (1) and drone (2). The
    // passives have 7, 3, 3 and 8, which gives armour, magnet and speed, with extra left over
    // after three slots.
    filler->slots = {
        {PowerupId::MiniDrone, drone, PowerupType::Active, 3, false, 2},
        {PowerupId::Bomb, evolved, PowerupType::Active, 5, true, 1},
        {PowerupId::WeaponActivePowerup, weapon, PowerupType::Active, 4, false, 9},
        {PowerupId::SlowDown, speed, PowerupType::Passive, 1, false, 7},
        {PowerupId::Rockets, armour, PowerupType::Passive, 2, false, 3},
        {PowerupId::PoisonGas, magnet, PowerupType::Passive, 4, false, 3},
        {PowerupId::SpikeTrap, extra, PowerupType::Passive, 1, false, 8},
    };
    auto push = Open();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);

    // The template lists the active slots out of height order; slot 1 is the highest.
    const auto keyByName = [](const std::vector<platform::ObjectRef<platform::RectTransform>>& keys,
                              const std::string& name) {
        for (const auto& key : keys)
            if (key->gameObject()->name == name) return key.Get();
        return static_cast<platform::RectTransform*>(nullptr);
    };
    const auto valueByName = [](const std::vector<platform::ObjectRef<platform::RectTransform>>& values,
                                const std::string& name) {
        for (const auto& value : values)
            if (value->gameObject()->name == name) return value.Get();
        return static_cast<platform::RectTransform*>(nullptr);
    };
    const auto sprite = [](platform::RectTransform* key) { return key->gameObject()->GetComponent<platform::Image>()->sprite.Get(); };

    auto* active1 = keyByName(screen->_activePowerupSlotKeys, "ActiveSlot1");
    auto* active2 = keyByName(screen->_activePowerupSlotKeys, "ActiveSlot2");
    auto* active3 = keyByName(screen->_activePowerupSlotKeys, "ActiveSlot3");
    EXPECT_EQ(sprite(active1), weapon.get()) << "the weapon heads the row whatever its sort order";
    EXPECT_EQ(sprite(active2), evolved.get());
    EXPECT_EQ(sprite(active3), drone.get());
    EXPECT_TRUE(active1->gameObject()->activeSelf() && active2->gameObject()->activeSelf() &&
                active3->gameObject()->activeSelf());
    // The weapon is at level 4, so four of its five pips are lit.
    EXPECT_EQ(PipsShown(valueByName(screen->_activePowerupSlotValues, "ActiveSlot1Pips")),
              (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(valueByName(screen->_activePowerupSlotValues, "ActiveSlot2Pips")->gameObject()->activeSelf())
        << "an evolution shows no pips";
    EXPECT_EQ(PipsShown(valueByName(screen->_activePowerupSlotValues, "ActiveSlot3Pips")),
              (std::vector<bool>{true, true, true, false, false}));

    // Equal sort orders keep the list's order; the fourth passive has no slot.
    EXPECT_EQ(sprite(keyByName(screen->_passivePowerupSlotKeys, "PassiveSlot1")), armour.get());
    EXPECT_EQ(sprite(keyByName(screen->_passivePowerupSlotKeys, "PassiveSlot2")), magnet.get());
    EXPECT_EQ(sprite(keyByName(screen->_passivePowerupSlotKeys, "PassiveSlot3")), speed.get());
    // Armour is at level 2, so two pips are lit.
    EXPECT_EQ(PipsShown(valueByName(screen->_passivePowerupSlotValues, "PassiveSlot1Pips")),
              (std::vector<bool>{true, true, false, false, false}));

    screen->ClearPowerupSlots();
    // Both rows are walked in full, so a slot that was never filled must be hidden as well.
    for (const auto* keys : {&screen->_activePowerupSlotKeys, &screen->_passivePowerupSlotKeys})
        for (const auto& key : *keys) EXPECT_FALSE(key->gameObject()->activeSelf());
}

TEST_F(PauseTest, AWeaponWithoutASpriteIsLeftOutAndHiddenPipsStayAsTheyAre) {
    auto drone = MakeSprite("drone");
    // The weapon would head the row, but without a sprite it gives up its place and the drone
    // moves into slot 1. The last entry has a sprite and sort order 0 but is of type Evolution,
    // which the active row does not take.
    filler->slots = {
        {PowerupId::WeaponActivePowerup, nullptr, PowerupType::Active, 4, false, 0},
        {PowerupId::MiniDrone, drone, PowerupType::Active, 1, false, 2},
        {PowerupId::VellicPurple, drone, PowerupType::Evolution, 1, false, 0},
    };
    auto push = Push();
    // One frame is enough, because the slots are filled as the screen opens and not after the show
    // timeline.
    Frames(1);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    int shown = 0;
    for (const auto& key : screen->_activePowerupSlotKeys) {
        if (!key->gameObject()->activeSelf()) continue;
        ++shown;
        EXPECT_EQ(key->gameObject()->name, "ActiveSlot1");
        EXPECT_EQ(key->gameObject()->GetComponent<platform::Image>()->sprite.Get(), drone.get());
    }
    EXPECT_EQ(shown, 1) << "neither the spriteless weapon nor an entry of another type takes a slot";

    // An inactive pip is not counted: the next active one stands for level 1.
    platform::RectTransform* pips = nullptr;
    // Slot 2 was not filled above, so its pips have not yet been switched by an update.
    for (const auto& value : screen->_activePowerupSlotValues)
        if (value->gameObject()->name == "ActiveSlot2Pips") pips = value.Get();
    ASSERT_NE(pips, nullptr);
    // With the first pip hidden, level 2 lights the next two, at indices 1 and 2, and turns off
    // the last two.
    pips->GetChild(0)->gameObject()->SetActive(false);
    // Called without a clear, so the pips keep the state set just above. Sort orders 0 and 1 put
    // the second entry into slot 2, the one under test.
    screen->UpdatePowerupSlots({{PowerupId::MiniDrone, drone, PowerupType::Active, 1, false, 0},
                                {PowerupId::Bomb, drone, PowerupType::Active, 2, false, 1}});
    EXPECT_EQ(PipsShown(pips), (std::vector<bool>{false, true, true, false, false}));
}

}  // namespace quorvex::tests::GameStatePauseTest
