// Roads a returning player takes through the hub of the running app, over the shipped content:
// the rate-us reward's flight, the gear popups, the character page and the resource bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/GameManager/IGameManager.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Player/IPlayerWallet.h"
#include "Game/Player/PlayerStateSystem.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Messages/UI/Screens.h"
#include "App/Scopes/MetagameScope.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/messaging/IPublisher.h"
#include "platform/ui/Image.h"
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

// The starter weapon's stat is fixed: its gear popup takes no coins or duplicates for a level.
TEST_F(HubRoads, TheStarterWeaponsGearPopupLevelsNothing) {
    PlayerState profile = ReturningPlayer();
    profile.coins = 100000;
    profile.gearDuplicates = 500;
    StoreProfile(profile);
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
    Press(app, "LevelUpButton");
    Press(app, "MaxLevelButton");
    EXPECT_EQ(info.gearData->gearLevel, 1);
    EXPECT_EQ(players->State().coins, 100000);
    EXPECT_EQ(players->State().gearDuplicates, 500);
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

}  // namespace quorvex::tests::HubRoadsTest
