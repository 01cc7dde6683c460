// Roads a returning player takes through the hub of the running app, over the shipped content:
// the rate-us reward's flight, the gear popups, the character page and the resource bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/IPublisher.h"
#include "platform/ui/Image.h"

#include "App/Scopes/MetagameScope.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/GearMerge/GearInfoScreen.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Hub/FeatureUnlock/MetaFeatureUnlockScreen.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "Hub/State/GameStateMetagame.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/App/Scopes/RunningGame.h"
#include "src/App/Startup/RunningApp.h"

using namespace quorvex;
namespace quorvex::tests::HubRoadsTest {

using quorvex::testing::RunningApp;

namespace {

struct HubRoads : quorvex::testing::RunningGame {
    static void Press(RunningApp& app, const std::string& button) {
        app.Game()->Resolve<platform::IPublisher<ButtonClickedMessage>>()->Publish(ButtonClickedMessage{"", button});
        app.Frames(20);
    }
    // The character page, which the game scope's screen system makes.
    static bool OnCharacterPage(RunningApp& app) { return app.Game()->Resolve<IScreenSystem>()->GetScreen<CharacterScreen>() != nullptr; }
    static std::shared_ptr<IPlayerWallet> Wallet(RunningApp& app, ResourceType type) {
        return app.Game()->Resolve<IPlayerInventorySystem>()->GetWallet(type);
    }
};

}  // namespace

// A four-star review sent to the store pays its coins as particles that land on the counter, and
// the hub goes on.
TEST_F(HubRoads, AGoodReviewsCoinsFlyToTheCounterAndTheHubGoesOn) {
    StoreProfile(ReturningPlayer());
    GameLoggerCapture lines;
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    app.Frames(60);
    auto particles = app.Game()->Resolve<IParticleSystem>();
    for (ParticleClip clip : {ParticleClip::StartToCoins, ParticleClip::ResourceToCoins, ParticleClip::ResourceToGems,
                              ParticleClip::ResourceToEnergy, ParticleClip::ResourceToExperience, ParticleClip::ResourceToRemnant,
                              ParticleClip::ResourceToQuestToken})
        EXPECT_TRUE(particles->HasController(clip, std::nullopt)) << ToString(clip);
    auto coins = Wallet(app, ResourceType::Coins);
    const int64_t before = coins->GetTotalAmount();

    auto hub = app.Scope(MetagameScope::ScopeName);
    ASSERT_NE(hub, nullptr);
    auto rateUs = hub->Resolve<IRateUsSystem>();
    ASSERT_TRUE(rateUs->ShouldTriggerFlow());
    const int64_t reward = rateUs->GetCoinRewardValue();
    ASSERT_GT(reward, 0);
    rateUs->SetExternalTriggerFlow(true);
    ASSERT_TRUE(app.RunUntilGameState("GameStateRateUs", 600));
    app.Frames(60);
    Press(app, "Star4");
    app.Frames(60);
    Press(app, "RateUsStoreButton");
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame", 2000));
    ASSERT_TRUE(app.RunUntil([&] { return coins->GetVisibleAmount() == coins->GetTotalAmount(); }, 600))
        << "the reward's transaction stays open";
    EXPECT_EQ(coins->GetTotalAmount(), before + reward);
    app.Frames(60);
    EXPECT_EQ(app.gameStates.back(), "GameStateMetagame");
    EXPECT_FALSE(lines.Contains("No controller available"));
    EXPECT_FALSE(lines.Contains("Could not find parameter"));
}

// The starter weapon's stat is fixed: its gear popup, whose design no gear table lists, opens
// without its level controls and takes no coins or duplicates for a level.
TEST_F(HubRoads, TheStarterWeaponsGearPopupLevelsNothing) {
    PlayerState profile = ReturningPlayer();
    profile.coins = 100000;
    profile.gearDuplicates = 500;
    StoreProfile(profile);
    platform::LogCapture log;
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    app.Frames(60);
    auto players = app.Game()->Resolve<PlayerStateSystem>();

    // Past the tutorial matches the hub takes the starter weapon off the character page, so its
    // popup is pushed here as the page pushes it.
    GameStateGearInfo::Context info;
    *info.gearData = profile.gearData.front();
    info.source = "from character gear button";
    auto popup = app.Game()->Resolve<IGameManager>()->EnqueuePushState<GameStateGearInfo>(info);
    ASSERT_FALSE(popup.IsCompleted());
    ASSERT_TRUE(app.RunUntilGameState("GameStateGearInfo", 600));
    app.Frames(30);
    auto* screen = static_cast<GearInfoScreen*>(app.Game()->Resolve<IScreenSystem>()->GetScreen<GearInfoScreen>());
    ASSERT_NE(screen, nullptr) << "the popup is not up";
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    for (const auto* control : {&screen->_levelUpButton, &screen->_maxLevelButton, &screen->_downgradeButton}) {
        ASSERT_NE(control->Get(), nullptr);
        EXPECT_FALSE(control->Get()->activeSelf()) << control->Get()->name;
    }
    Press(app, "LevelUpButton");
    Press(app, "MaxLevelButton");
    EXPECT_FALSE(popup.IsCompleted());
    EXPECT_EQ(app.gameStates.back(), "GameStateGearInfo");
    EXPECT_EQ(info.gearData->gearLevel, 1);
    EXPECT_EQ(players->State().coins, 100000);
    EXPECT_EQ(players->State().gearDuplicates, 500);
    for (platform::LogType type : {platform::LogType::Exception, platform::LogType::Error})
        EXPECT_EQ(log.Conditions(type), std::vector<std::string>{}) << platform::LogTypeName(type);
}

// A gear whose design the tables lack shows on the character page without ending the hub, and
// the resource bar shows the player's profile picture and frame.
TEST_F(HubRoads, AGearOfAnUnknownDesignLeavesTheCharacterPageStandingAndTheBarShowsTheProfile) {
    PlayerState profile = ReturningPlayer();
    PlayerStateGearData stray{"head-9", "nosuchcap", "rare", "Headwear", "fire", 2, false, 0};
    profile.gearData.push_back(stray);
    profile.equippedHeadwearId = stray.id;
    StoreProfile(profile);
    GameLoggerCapture lines;
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    app.Frames(60);

    auto hub = app.Scope(MetagameScope::ScopeName);
    ASSERT_NE(hub, nullptr);
    auto* bar = dynamic_cast<MetagameResourceHudScreen*>(hub->Resolve<IScreenSystem>()->GetScreen<MetagameResourceHudScreen>());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_playerProfilePicture.Get(), nullptr);
    EXPECT_FALSE(bar->_playerProfilePicture->sprite.IsNull()) << "no profile picture";
    EXPECT_FALSE(bar->_playerProfileFrame->sprite.IsNull()) << "no profile frame";

    Press(app, "CharacterButton");
    ASSERT_TRUE(app.RunUntil([&] { return OnCharacterPage(app); }, 600));
    app.Frames(120);
    const int64_t passes = app.hubLoopPasses;
    Press(app, "SortBy");
    EXPECT_TRUE(app.RunUntil([&] { return app.hubLoopPasses > passes; }, 300)) << "the hub's loop has ended";
    EXPECT_FALSE(lines.Contains("Key nosuchcap"));
}

// The hub entered from a won level with the trials unlock handed over, at a live chapter: the
// features each unlock announcement showed, in order, as the player taps each away and closes
// the other popups the entry brings (a rate-us ask, live-ops windows), until the hub's loop runs.
struct TrialsUnlock : HubRoads {
    static PlayerState AtLiveChapter(int32_t liveChapter) {
        PlayerState profile = ReturningPlayer();
        profile.currentLiveChapter = liveChapter;
        profile.currentSelectedChapter = liveChapter;
        profile.isFirstMatchTutorialCompleted = true;
        profile.isSecondMatchTutorialCompleted = true;
        profile.isThirdMatchTutorialCompleted = true;
        // Past 1-2 the evolve page announces itself until its tap step is done.
        profile.isEvolveComponentTapTutorialCompleted = true;
        return profile;
    }
    std::vector<std::string> EnterFromAWin(RunningApp& app) {
        GameStateMetagameContext won;
        won.isFromQuorvex = true;
        won.fromQuorvexWithWin = true;
        won.shouldUnlockTrialsNow = true;
        const size_t entries = app.hubEntries.size();
        app.Game()->Resolve<IGameManager>()->EnqueueSwitchState<GameStateMetagame>(won);
        EXPECT_TRUE(app.RunUntil([&] { return app.hubEntries.size() > entries; }, 2000));
        // Each hub counts its own passes, from its loop's start.
        app.hubLoopPasses = 0;
        const size_t statesBefore = app.gameStates.size();
        std::vector<std::string> shown;
        auto screens = app.Game()->Resolve<IScreenSystem>();
        // Three minutes of frames: a wait that never ends shows as no pass of the loop.
        for (int frame = 0; frame < 3 * 60 * 60 && app.hubLoopPasses == 0; ++frame) {
            app.Frames(1);
            const std::string& top = app.gameStates.back();
            auto* unlock = dynamic_cast<MetaFeatureUnlockScreen*>(screens->GetScreen<MetaFeatureUnlockScreen>());
            if (top == "GameStateMetaFeatureUnlock" && unlock) {
                app.Frames(30);
                for (auto [picture, name] : {std::pair{&unlock->_storeScreen, "Store"}, std::pair{&unlock->_characterScreen, "Character"},
                                             std::pair{&unlock->_trialsScreen, "Trials"}, std::pair{&unlock->_evolvecreen, "Evolve"}})
                    if (picture->Get() && picture->Get()->activeSelf()) shown.push_back(name);
                platform::Input::Script().Tap({540, 1170});
                app.RunUntil([&] { return app.gameStates.back() != "GameStateMetaFeatureUnlock"; }, 600);
            } else if (top != "GameStateMetagame" && frame % 120 == 119) {
                Press(app, "CloseButton");
            }
        }
        std::string states;
        for (size_t i = statesBefore; i < app.gameStates.size(); ++i) states += " " + app.gameStates[i];
        EXPECT_GT(app.hubLoopPasses, 0) << "the hub's loop never ran; the states since the entry:" << states;
        return shown;
    }
};

// A replay won while chapter 1-3 is live leaves the trials locked: the hub neither announces them
// nor waits on the locked button's animation, reaches its loop and answers a tap.
TEST_F(TrialsUnlock, AReplayWonAtLiveChapterTwoLeavesTheHubAnswering) {
    PlayerState profile = AtLiveChapter(2);
    profile.currentSelectedChapter = 0;
    StoreProfile(profile);
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    app.Frames(60);
    EXPECT_EQ(EnterFromAWin(app), std::vector<std::string>{});
    Press(app, "CharacterButton");
    EXPECT_TRUE(app.RunUntil([&] { return OnCharacterPage(app); }, 600)) << "the hub does not answer a tap";
}

// The first win of chapter 1-3 opens the trials: the announcement shows once, the page opens.
TEST_F(TrialsUnlock, TheFirstWinOfChapterThreeAnnouncesTheTrialsOnceAndThePageOpens) {
    StoreProfile(AtLiveChapter(3));
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    app.Frames(60);
    EXPECT_EQ(EnterFromAWin(app), std::vector<std::string>{"Trials"});
    Press(app, "RaidsButton");
    EXPECT_TRUE(app.RunUntil([&] { return app.Game()->Resolve<IScreenSystem>()->GetScreen<TrialsScreen>() != nullptr; }, 600))
        << "the trials page did not open";
}

}  // namespace quorvex::tests::HubRoadsTest
