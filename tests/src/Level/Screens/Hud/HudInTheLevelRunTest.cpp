/*
 * Runs the gameplay system against a real display, wave system and timer system while the player,
 * enemies, sounds and messages are faked. SetUp builds the dependencies and hands the system a
 * factory that makes the display from content; starting a level calls that factory, which also
 * records the display for the tests. From there the system and the waves write to the display, and
 * the tests read its labels and visibility. TearDown takes things apart in the opposite order.
 */
#include <memory>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/TimerSystem.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "src/Level/Run/Gameplay/GameplayFakes.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace quorvex::tests::HudInTheLevelRunTest {

namespace {

// The level run with its display made by the screen system's factory, everything else faked.
struct HudInTheLevelRunTest : hudfixtures::HudFixture {
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Declared after the clock because members are initialised in declaration order and the
    // override takes the clock. It is also destroyed first, so it ends before this fixture gives
    // up its reference.
    platform::Clock::Override clockOverride{clock};
    GameLoggerCapture log;
    std::shared_ptr<FakePlayerSystem> player = std::make_shared<FakePlayerSystem>();
    StarterGear gear;
    std::shared_ptr<FakeEnemySystem> enemies = std::make_shared<FakeEnemySystem>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(std::make_shared<FakeLocalization>());
    std::shared_ptr<FakeDeviceAndSound> device = std::make_shared<FakeDeviceAndSound>();
    std::shared_ptr<QuorvexGameplaySystem> system;
    std::shared_ptr<PlayerRelatedData> playerData = std::make_shared<PlayerRelatedData>();
    std::shared_ptr<LevelRelatedData> levelData = std::make_shared<LevelRelatedData>();
    std::shared_ptr<PowerupRelatedData> powerupData = std::make_shared<PowerupRelatedData>();
    // A plain pointer that owns nothing. It is filled by the factory in SetUp, so it stays null
    // until a level asks for its display.
    QuorvexHudScreen* hud = nullptr;

    void SetUp() override {
        // Has to run first: the base creates the screen system that the display factory below is
        // built from.
        HudFixture::SetUp();
        spawnConfig->chapterWaves.resize(5);
        // The boss state is read from the fake each time the waves ask, so a test can change it
        // after SetUp.
        waves->InitializeChapterWaves(spawnConfig, [this] { return enemies->bossFight; });
        levelData->secondsThreshold = 65;
        QuorvexGameplaySystem::Dependencies d;
        d.playerSystem = player;
        d.enemySystem = enemies;
        d.dropSystem = std::make_shared<fakes::PlayerDropSystem>();
        d.waveSystem = waves;
        d.deviceInfoHandler = device;
        d.buttonClickedSubscriber = std::make_shared<FakeClicks>();
        // Wraps the real factory to keep a pointer to the display and to swap in the counting
        // joystick before the gameplay system receives it.
        d.createHudScreen = [this, factory = MakeQuorvexHudScreenFactory(screens)] {
            auto created = factory();
            hud = dynamic_cast<QuorvexHudScreen*>(created.get());
            joystick = hudfixtures::ReplaceJoystick(*hud);
            return created;
        };
        d.levelStateStorage = std::make_shared<fakes::StateStorage<LevelState>>();
        d.tutorialSystem = std::make_shared<FakeTutorialSystem>();
        d.timerSystem = std::make_shared<TimerSystem>();
        d.gamePausedPublisher = std::make_shared<FakePublisher<GamePausedMessage>>();
        d.gameResumedPublisher = std::make_shared<FakePublisher<GameResumedMessage>>();
        d.gameFrozenPublisher = std::make_shared<FakePublisher<GameFrozenMessage>>();
        d.gameUnfrozenPublisher = std::make_shared<FakePublisher<GameUnfrozenMessage>>();
        d.questTrackingPublisher = std::make_shared<FakePublisher<QuestTrackingMessage>>();
        d.pauseAllSoundsHandler = device;
        d.resumeAllSoundsHandler = device;
        d.freezeService = std::make_shared<GameplayFreezeService>();
        // Fills in the remaining dependencies, so it must come before the system is constructed
        // from them.
        gear.Provide(d);
        system = std::make_shared<QuorvexGameplaySystem>(d);
    }
    void TearDown() override {
        // The system goes first, while the screens it uses still exist. A frame is stepped before
        // the base disposes of the screen system.
        system->Dispose();
        runtime.Step();
        HudFixture::TearDown();
    }
    // Moves the fake clock and the runtime together, 1/60 s per frame. Stepping the runtime alone
    // would leave code that reads the clock standing still.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(platform::TimeSpan::FromSeconds(1.0 / 60));
            runtime.Step();
        }
    }
};

}  // namespace

TEST_F(HudInTheLevelRunTest, ANewLevelShowsTheDisplayAndWritesItsClock) {
    hud = nullptr;
    const auto result = system->PlayNewLevel(playerData, levelData, powerupData, "forest", gear.equipped, {});
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(result->result, LevelResult::Undefined);
    // The cast turns the display pointer into its interface type before comparing, since that base
    // may sit at a different address within the object.
    EXPECT_EQ(system->GetHudScreen().get(), static_cast<IQuorvexHudScreen*>(hud));
    EXPECT_EQ(player->injected, 1);
    // The threshold of 65 seconds from SetUp is written as one minute and five seconds, before any
    // frame has been stepped.
    EXPECT_EQ(hud->_timerText->text(), "01:05");
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    Frames(40);
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_FALSE(hud->IsHudLockedHidden());
}

TEST_F(HudInTheLevelRunTest, ALevelWithoutItsDisplayLocksTheContentHiddenAndStillShowsTheJoystick) {
    // Must be called before the level starts, because the display is created and locked during
    // PlayNewLevel.
    system->SetHudInitiallyVisible(false);
    system->PlayNewLevel(playerData, levelData, powerupData, "forest", gear.equipped, {});
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsHudLockedHidden());
    EXPECT_FALSE(hud->_timerText->gameObject()->activeSelf());
    EXPECT_FALSE(hud->_optionsButton->activeSelf());
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    // A later request to show the content does not lift the lock: the timer stays hidden.
    hud->SetHudContentVisible(true);
    EXPECT_FALSE(hud->_timerText->gameObject()->activeSelf());
}

TEST_F(HudInTheLevelRunTest, TheWaveSystemWritesTheWaveLabelsAndALockedTotalWins) {
    system->PlayNewLevel(playerData, levelData, powerupData, "forest", gear.equipped, {});
    ASSERT_NE(hud, nullptr);
    waves->StartWave(2, system->GetHudScreen(), {});
    EXPECT_EQ(hud->_currentWaveText->text(), "<QUORVEX_WAVES.TEXT> 2");
    // The total comes from the five chapter waves set up by the fixture.
    EXPECT_EQ(hud->_totalWavesText->text(), "/5");
    // From here on the total is fixed to the infinity sign. Starting wave 3 still updates the
    // current wave label, but its total of 5 no longer reaches the display.
    hud->LockTotalWavesDisplay(QuorvexHudScreen::UnlimitedTotalWaves);
    waves->StartWave(3, system->GetHudScreen(), {});
    EXPECT_EQ(hud->_currentWaveText->text(), "<QUORVEX_WAVES.TEXT> 3");
    EXPECT_EQ(hud->_totalWavesText->text(), "/\u221E");
}

}  // namespace quorvex::tests::HudInTheLevelRunTest
