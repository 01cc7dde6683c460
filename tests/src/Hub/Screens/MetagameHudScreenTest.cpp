/*
 * Checks two screens: the hub's HUD, created by the fixture's own system, and the feature-unlock
 * screen, created by a second system with the game configuration. The HUD tests compare the
 * showing flag with the object's active state, which can differ. The unlock tests start an entry,
 * step the runtime until it ends and look at which timeline the player holds then.
 */
#include "Hub/Screens/MetagameHudScreen.h"

#include <memory>

#include "platform/tasks/CancellationToken.h"

#include "Game/Screens/GameScreenSystem.h"
#include "Hub/FeatureUnlock/MetaFeatureUnlockScreen.h"
#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::MetagameHudScreenTest {

namespace {

using HubHudTest = metascreens::MetaScreenFixture;

// The feature-unlock screen comes from the game scope's system and its shipped templates.
struct FeatureUnlockScreenTest : metascreens::MetaScreenFixture {
    std::shared_ptr<GameScreenSystem> gameScreens;
    MetaFeatureUnlockScreen* unlock = nullptr;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        gameScreens = std::make_shared<GameScreenSystem>(config, nullptr, nullptr, sounds, nullptr, nullptr, localization,
                                                         nullptr, std::make_shared<UIRootService>(nullptr));
        unlock = gameScreens->CreateScreen<MetaFeatureUnlockScreen>();
        ASSERT_NE(unlock, nullptr);
    }
    void TearDown() override {
        // The game system goes first, while the base fixture's handlers and runtime are still in
        // use; the base then disposes the hub system and runs a last frame.
        if (gameScreens) gameScreens->Dispose();
        MetaScreenFixture::TearDown();
    }
};

}  // namespace

TEST_F(HubHudTest, ThePlayCostIsTheEnergyIconAndTheAmount) {
    auto* hud = screens->CreateScreen<MetagameHudScreen>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    // The text can be set while the HUD is still inactive; it needs no show first.
    hud->SetPlayEnergyCostText(5);
    EXPECT_EQ(hud->_energyAmountText->text(), "<sprite=0> x 5");
}

TEST_F(HubHudTest, AnAnimatedHideOnlyClearsTheFlagAndAnAnimatedShowBringsItBack) {
    auto* hud = screens->CreateScreen<MetagameHudScreen>();
    hud->ShowImmediate();
    ASSERT_TRUE(hud->IsShowing());
    // The animated pair finishes within the call and leaves the object active. HideImmediate
    // further down clears both the flag and the object.
    EXPECT_TRUE(hud->HideAllAnimated({}).IsCompleted());
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_TRUE(hud->ShowAllAnimated({}).IsCompleted());
    EXPECT_TRUE(hud->IsShowing());
    hud->HideImmediate();
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_FALSE(hud->IsShowing());
}

TEST_F(FeatureUnlockScreenTest, TheEntryShowsTheFeaturesPictureAndTitleThenLoopsTheIdle) {
    auto shown = unlock->ShowScreen(SelectedBottomHudComponent::Trials, {});
    EXPECT_TRUE(Played("screen_unlock_intro"));
    EXPECT_TRUE(unlock->_trialsScreen->activeSelf());
    EXPECT_FALSE(unlock->_storeScreen->activeSelf());
    EXPECT_TRUE(unlock->_animatedTitleTrials->isSetup());
    // The fixture answers a key with the key and "!", so the mark proves that the title went
    // through the localization handler.
    EXPECT_EQ(unlock->_animatedTitleTrials->_textComponent->text(), "UNLOCK.SCREEN_TRIALS!");
    EXPECT_FALSE(unlock->_animatedTitleStore->isSetup());

    // A result above 0 means that the entry took at least one frame; -1 would mean that it had not
    // ended after 60 steps of 0.1 s.
    EXPECT_GT(FramesUntilDone(shown), 0);
    auto* director = unlock->_playableDirector.Get();
    EXPECT_EQ(director->playableAsset(), unlock->_idleScreenAnimation.Get());
    EXPECT_EQ(director->extrapolationMode, platform::DirectorWrapMode::Loop);
    // Another 4 s pass, 40 steps of 0.1 s, and the idle must still be running.
    for (int frame = 0; frame < 40; ++frame) runtime.Step(0.1);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(FeatureUnlockScreenTest, ACancelledEntryEndsWithoutAnIdleLoop) {
    platform::CancellationTokenSource cancel;
    auto shown = unlock->ShowScreen(SelectedBottomHudComponent::Store, cancel.Token());
    // One step lets the entry begin, so the cancel arrives in the middle of it.
    runtime.Step(0.1);
    cancel.Cancel();
    EXPECT_GE(FramesUntilDone(shown), 0);
    // The entry ends as succeeded even when cancelled, so a caller can't learn of the cancel from
    // the status. What differs is that the idle timeline is not put on the player.
    EXPECT_EQ(shown.Status(), platform::TaskStatus::Succeeded);
    EXPECT_NE(unlock->_playableDirector->playableAsset(), unlock->_idleScreenAnimation.Get());
}

}  // namespace quorvex::tests::MetagameHudScreenTest
