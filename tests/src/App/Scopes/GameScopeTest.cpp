// The running app's scopes: what its code asks each scope for is there, the presentation services
// work over the shipped templates, and the roads through them (the revive overlay, the saved
// language) play end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/devpanel/DeveloperPanel.h"
#include "platform/input/EventSystem.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/ui/Canvas.h"

#include "App/Dialog/GenericMessageScreenService.h"
#include "App/Localization/ILocalizationService.h"
#include "Contracts/IGearProxyService.h"
#include "DataSource/SellX/ISellXStateSystem.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/AudioService/AudioSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/UIParentOverriderSystem/IParentOverriderSystem.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Screens/ReviveScreen.h"
#include "Level/State/GameStateQuorvex.h"
#include "Messages/App/Purchase.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Settings.h"
#include "Messages/Store/Products.h"
#include "Messages/UI/FocusOverlay.h"
#include "Messages/UI/ParentOverrider.h"
#include "Messages/UI/Root.h"
#include "UI/Busy/BusySpinnerView.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/App/Scopes/RunningGame.h"
#include "src/App/Startup/RunningApp.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::GameScopeTest {

using quorvex::testing::RunningApp;
using quorvex::testing::RunningGame;
namespace fs = std::filesystem;

namespace {

// Services that code asks for optionally and that the running app does not have yet, each with
// why (the lookups say the same where they are made).
const std::map<std::string, std::string>& MayBeAbsent() {
    // Built once and returned by reference. An entry excuses optional lookups alone; a required
    // lookup of the same service is still reported.
    static const std::map<std::string, std::string> absent{
        {"platform::IAdMediationKit", "the ads subsystem is not built yet"},
    };
    return absent;
}

// The text also serves as the key that folds repeated lookups into one report, so it holds scope,
// kind and service, as in "(unnamed scope) asks optionally for platform::IAdMediationKit".
std::string Describe(const platform::Container::Lookup& lookup) {
    return (lookup.scope.empty() ? std::string("(unnamed scope)") : lookup.scope) + " asks " +
           (lookup.required ? "for " : "optionally for ") + lookup.service;
}

}  // namespace

// A new player's first start runs the root, loading, the game scope and the tutorial level's
// scope; then every registration of each scope is built and every developer option read, so each
// factory and option makes its lookups too.
TEST_F(RunningGame, EveryScopeFindsWhatItsCodeAsksFor) {
    std::vector<platform::Container::Lookup> missing;
    std::set<std::string> asked;
    // Observing begins before the app is built, so that the lookups of its start are seen as well.
    // The lambda writes to the two containers declared above it.
    auto observing = platform::Container::ObserveLookups([&](const platform::Container::Lookup& lookup) {
        asked.insert(lookup.scope + " " + lookup.service);
        if (!lookup.found) missing.push_back(lookup);
    });
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    ASSERT_TRUE(app.RunUntil([&] { return app.Level() != nullptr; }));
    // Code that runs during the level's frames makes lookups of its own, so some frames are played
    // before the scopes are examined.
    app.Frames(30);

    auto root = app.Root();
    auto game = app.Game();
    auto level = app.Level();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(level, nullptr);
    // Failures come back as a list and are added one by one, so a single broken registration does
    // not hide the others or the checks that follow.
    for (const auto& scope : {root, game, level})
        for (const auto& failure : scope->ResolveEveryRegistration()) ADD_FAILURE() << scope->name() << ": " << failure;
    if (auto* panel = platform::DeveloperPanel::Instance()) {
        for (const auto& entry : panel->List()) {
            // Buttons are passed over; only options with a value are read.
            if (entry.option->IsButton()) continue;
            try {
                // The text itself is not needed: reading it makes the option do its lookups, and
                // an exception is reported under the option's path.
                entry.option->GetText();
            } catch (const platform::Exception& error) {
                ADD_FAILURE() << entry.Path() << ": " << error.Message();
            }
        }
    }
    // Observing ends here, so nothing is added to the two containers while they are evaluated
    // below.
    observing.Dispose();

    // Guards against an empty pass: had the observer not been called, nothing would be missing and
    // the loop below would have nothing to report.
    EXPECT_GT(asked.size(), 100u) << "the lookups were observed";
    std::set<std::string> reported;
    for (const auto& lookup : missing) {
        const std::string what = Describe(lookup);
        // insert returns false in second for a text already seen, so a lookup repeated many times
        // gives one failure.
        if (!reported.insert(what).second) continue;
        // Both conditions must hold: a service on the list that is asked for as required still
        // fails.
        if (!lookup.required && MayBeAbsent().contains(lookup.service)) continue;
        ADD_FAILURE() << what << ", which the running app does not have";
    }
}

TEST_F(RunningGame, ThePresentationServicesWorkOverTheShippedTemplates) {
    // Created before the app, so the check on the last line covers the messages of the whole
    // start.
    GameLoggerCapture lines;
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    auto game = app.Game();
    auto uiRoot = game->Resolve<IUIRootService>();

    auto spinner = game->Resolve<IBusySpinnerSystem>();
    // Two Show calls are answered by a single Hide below, after which the spinner must be gone:
    // the calls are not counted against each other.
    spinner->Show();
    spinner->Show();
    auto* camera = game->Resolve<platform::IRequestHandler<UIRootRequest, UIRootResponse>>()
                       ->Invoke(UIRootRequest{UIRootRequest::RootType::Camera})
                       .rootTransform.Get();
    ASSERT_NE(camera, nullptr);
    platform::Transform* shown = camera->Find("BusySpinner(Clone)");
    ASSERT_NE(shown, nullptr);
    auto* view = shown->gameObject()->GetComponent<BusySpinnerView>();
    ASSERT_NE(view, nullptr);
    // const auto makes a copy, so the later comparison is with the rotation as it was before the
    // five frames.
    const auto before = view->_spinner->rotation();
    app.Frames(5);
    EXPECT_FALSE(view->_spinner->rotation() == before) << "the wheel turns";
    spinner->Hide();
    // The spinner is looked for only after one more frame, so its removal need not happen inside
    // Hide.
    app.Frames(1);
    EXPECT_EQ(camera->Find("BusySpinner(Clone)"), nullptr);

    auto focus = game->Resolve<platform::IRequestHandler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>>();
    platform::Transform* overlay = uiRoot->GetScreenSpaceRootTransform()->Find("FocusOverlay");
    ASSERT_NE(overlay, nullptr);
    // Unlike the spinner, the overlay is in the tree before it is asked for; showing and hiding
    // switch its active flag.
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    auto* lifted = platform::GameObject::Create("Lifted")->AddComponent<platform::Canvas>();
    ShowFocusOverlayRequest showRequest;
    showRequest.objectsToFocus = {{platform::ObjectRef<platform::Canvas>(lifted), false}};
    // The overlay is active and the canvas raised to its new sorting order as soon as the request
    // returns, while the task it hands back is given 30 frames to complete. Hiding goes through
    // the function in the response and takes effect without a frame.
    auto response = focus->Invoke(showRequest);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(lifted->sortingOrder, 32001);
    app.Frames(30);
    EXPECT_TRUE(response.showFocusTask.IsCompleted());
    response.hideFocusOverlayMethod();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());

    ASSERT_NE(game->TryResolve<IParentOverriderSystem>(), nullptr);
    auto* element = platform::GameObject::Create("ExperienceBar");
    // The element is moved under the overrider's object within the call, as no frame runs before
    // its parent is checked. The request that follows undoes the override.
    game->Resolve<platform::IRequestHandler<ParentOverriderRequest, ParentOverriderResponse>>()->Invoke(
        ParentOverriderRequest{true, platform::ObjectRef<platform::Transform>(element->transform())});
    ASSERT_NE(element->transform()->parent(), nullptr);
    EXPECT_EQ(element->transform()->parent()->gameObject()->name, "UIParentOverrider(Clone)");
    game->Resolve<platform::IRequestHandler<RemoveOverriderRequest, RemoveOverriderResponse>>()->Invoke({});

    // The cast gives null when the interface is registered with another class, so the assertion
    // also pins down which implementation the scope uses.
    auto particles = std::dynamic_pointer_cast<GameParticleSystemBase>(game->Resolve<IParticleSystem>());
    ASSERT_NE(particles, nullptr);
    EXPECT_NE(platform::GameObject::FindByName("Game Particle Controllers"), nullptr);

    auto audio = std::dynamic_pointer_cast<AudioSystem>(game->Resolve<IAudioSystem>());
    ASSERT_NE(audio, nullptr);
    // The ids are collected in list order and compared as a whole, so an extra, missing or
    // reordered track fails.
    std::vector<std::string> tracks;
    for (const auto& track : audio->bgmTracks()) tracks.push_back(track->id());
    EXPECT_EQ(tracks, (std::vector<std::string>{"BGM_Metagame", "BGM_Quorvex"}));
    EXPECT_FALSE(lines.Contains("Could not play music track")) << "the level's music was found";
}

// The offers' store requests, answered over the shipped texts; the failure notice is the app's
// message dialog, over the screens opened since (a first start has the terms popup open), and lasts
// until its button is tapped.
TEST_F(RunningGame, TheStoreAnswersTheOffersWithTheShippedTexts) {
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    auto game = app.Game();

    auto prices = game->Resolve<platform::IRequestHandler<StorePriceRequest, StorePriceResponse>>();
    // The price of the "FREE" product is a word from the texts and not an amount.
    EXPECT_EQ(prices->Invoke(StorePriceRequest{"FREE"}).localizedPriceString, "Free");
    PurchaseProductTaskRequest purchase;
    purchase.product = ProductData("FREE", "coins:10");
    auto bought = game->Resolve<platform::IRequestHandler<PurchaseProductTaskRequest, PurchaseProductTaskResponse>>()
                      ->Invoke(purchase)
                      .PurchaseTask;
    // No frame has run since the request, so a free product has to be settled within the call
    // itself.
    ASSERT_TRUE(bought.IsCompleted());
    EXPECT_EQ(bought.GetResult()->StatusCode(), PurchaseStatusCode::Success);

    // The level's first start opens the terms popup over the overlay meanwhile.
    app.Frames(30);
    // The task is kept and not waited for: it stays open as long as the dialog does, and its
    // completion is the last thing checked.
    auto notice = game->Resolve<platform::IRequestHandler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>>()
                      ->Invoke(IAPShowFailedDialogRequest{PurchaseStatusCode::Failed, {}})
                      .dialogTask;
    app.Frames(2);
    // The dialog is taken from the root scope's service, although the request was answered by the
    // game scope: this shows that the notice uses the app's own message dialog.
    auto* dialog = app.Root()->Resolve<GenericMessageScreenService>()->controller();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->_headerLabel->text(), "Purchase failed");
    EXPECT_EQ(dialog->_messageLabel->text(), "Your purchase could not be completed. Please try again later.");
    // Searches the children by name for the answer button. Destroyed children are passed over in
    // case the container still lists them, and with several matches the last one is taken.
    platform::GameObject* button = nullptr;
    auto* buttons = dialog->_buttonsContainer.Get();
    for (int i = 0; i < buttons->childCount(); ++i) {
        auto* child = buttons->GetChild(i)->gameObject();
        if (child->name == GenericMessageScreen::AnswerButtonName && !child->IsDestroyed()) button = child;
    }
    ASSERT_NE(button, nullptr);
    // Ten frames without a tap show that the notice does not close by itself in that time.
    app.Frames(10);
    EXPECT_FALSE(notice.IsCompleted()) << "the notice waits for the player";
    // Click has to report success; otherwise the completion check below would fail for a reason
    // that has nothing to do with the dialog.
    ASSERT_TRUE(platform::EventSystem::Click(button));
    app.Frames(2);
    EXPECT_TRUE(notice.IsCompleted());
}

// A returning player plays a chapter from the hub, dies holding revive tokens with a revive left,
// and spends the tokens on the revive overlay of the real level scope.
// The shipped gear bundles carry the pictures the gear assets read, for every use.
TEST_F(RunningGame, ShippedGearShowsItsPicturesThroughTheGearAssetsAndTheProxy) {
    PlayerState profile = ReturningPlayer();
    // Two pieces are added to what the profile already holds, with different types, rarities and
    // elements, so that the counts and lookups below can tell them from the starter weapon.
    PlayerStateGearData handgun{"weapon-2", "handgun", "rare", "Weapon", "acid", 3, false, 0};
    PlayerStateGearData cap{"head-1", "greyheadwear", "epic", "Headwear", "fire", 1, false, 1};
    profile.gearData.push_back(handgun);
    profile.gearData.push_back(cap);
    // The profile has to be on disk before the app is built, since the app reads it while
    // starting.
    StoreProfile(profile);
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    auto proxy = app.Game()->Resolve<IGearProxyService>();
    // GetGearSprite gives back a callable, and this makes sure there is something behind it before
    // it is called below.
    ASSERT_FALSE(proxy->GetGearSprite().IsEmpty());

    auto gearAssets = app.Game()->Resolve<IGearAssetsSystem>();
    // Loading goes on over frames, so the app has to be run until the task completes; the limit
    // keeps a load that never ends from hanging the test.
    auto pictures = gearAssets->TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken::None());
    ASSERT_TRUE(app.RunUntil([&] { return pictures.IsCompleted(); }, 600));
    pictures.GetResult();
    EXPECT_EQ(gearAssets->GetOwnedRewardGearLoadedAssets().Count(), 2u) << "the starter weapon is not tracked past chapter 0";
    // The three strings are the handgun's asset id, rarity and element as written in the profile
    // above.
    EXPECT_TRUE(proxy->GetGearSprite()("handgun", "rare", "acid"));

    // The load is asked for by the id of the owned piece, "head-1", and not by its asset id,
    // "greyheadwear".
    auto hat = gearAssets->LoadGearAsset(cap.id, cap.gearType, false, platform::CancellationToken::None());
    ASSERT_TRUE(app.RunUntil([&] { return hat.IsCompleted(); }, 600));
    const auto loaded = hat.GetResult();
    // The optional is checked first, because the next line reads through it.
    ASSERT_TRUE(loaded.sprites.has_value());
    EXPECT_FALSE(loaded.sprites->empty());
    EXPECT_TRUE(loaded.setter);
    EXPECT_TRUE(loaded.isHairDisabled);
}

TEST_F(RunningGame, APlayerWhoDiesHoldingTokensRevivesThroughTheOverlay) {
    PlayerState profile = ReturningPlayer();
    // Three tokens make the price visible: a revive that costs one leaves two, as checked at the
    // end.
    profile.reviveTokens = 3;
    // The banana gun is the one weapon with shipped content, and a level entered past the first
    // chapter takes it away; so the player enters the first chapter and has passed it by the
    // time of the death (the first chapter itself offers no revive).
    profile.currentLiveChapter = 0;
    profile.isFirstMatchTutorialCompleted = true;
    profile.isSecondMatchTutorialCompleted = true;
    profile.isThirdMatchTutorialCompleted = true;
    StoreProfile(profile);
    RunningApp app(data, cache);
    // The level is entered from the hub, as a player would, by queuing the state switch when the
    // hub reports its entry. The callback removes itself so that a later hub entry does not start
    // another level; that line stays last because it replaces the very callback that is running.
    app.onHubEntered = [&app](const GameStateMetagameContext&) {
        GameStateQuorvexContext chapter;
        chapter.runMode = QuorvexRunMode::FromLevelList;
        app.Game()->Resolve<IGameManager>()->EnqueueSwitchState<GameStateQuorvex>(chapter);
        app.onHubEntered = nullptr;
    };
    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex"));
    // Entering the level grants one revive, which the overlay must use up; the last checks expect
    // 0.
    EXPECT_EQ(app.Game()->Resolve<PlayerStateSystem>()->State().reviveTimesAllowed, 1);
    ASSERT_TRUE(app.RunUntil([&] { return app.Level() != nullptr; }));
    app.Frames(60);
    // The index is zero-based, so 1 is the second chapter. It is set only once the level is up,
    // which keeps the weapon the level was entered with.
    app.Game()->Resolve<platform::IRequestHandler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>>()->Invoke({1});
    auto level = app.Level();
    auto player = level->Resolve<IPlayerSystem>();
    // Shows that the player is alive before the kill, so the revive state below can only come from
    // the death that follows.
    ASSERT_FALSE(player->IsPlayerDeadLogically());

    player->KillPlayer();
    // The death plays out over frames before the state changes, hence the wait with a larger
    // limit.
    ASSERT_TRUE(app.RunUntilGameState("GameStateRevive", 2000));
    app.Frames(30);
    // The cast is unchecked and relies on asking for the screen by its own type. A null result
    // stays null through it, so the assertion below still works.
    auto* screen = static_cast<ReviveScreen*>(level->Resolve<IScreenSystem>()->GetScreen<ReviveScreen>());
    ASSERT_NE(screen, nullptr);
    // The button must accept input before it is tapped, which it can do here with tokens and a
    // revive both in hand.
    ASSERT_TRUE(screen->_useTokenButton->IsInteractable());
    ASSERT_TRUE(platform::EventSystem::Click(screen->_useTokenButton->gameObject()));

    ASSERT_TRUE(app.RunUntilGameState("GameStateQuorvex", 2000));
    app.Frames(10);
    // player was resolved before the death, so the same object now reports life: the level goes on
    // and is not built anew.
    EXPECT_FALSE(player->IsPlayerDeadLogically());
    EXPECT_GT(player->GetCurrentHealthPercentage(), 0.0f);
    auto players = app.Game()->Resolve<PlayerStateSystem>();
    // One token and one revive are spent, 3 to 2 and 1 to 0. Checking both catches a revive that
    // charges the one and forgets the other.
    EXPECT_EQ(players->State().reviveTokens, 2);
    EXPECT_EQ(players->State().reviveTimesAllowed, 0);
    // A null screen means that the overlay was closed and not just covered by the game.
    EXPECT_EQ(level->Resolve<IScreenSystem>()->GetScreen<ReviveScreen>(), nullptr);
}

TEST_F(RunningGame, TheSavedLanguageIsTheLanguageOfTheNextStart) {
    StoreProfile(ReturningPlayer());
    {
        // The inner block ends the first app before the second is built, so the language can reach
        // the second only through what was stored.
        RunningApp first(data, cache);
        ASSERT_TRUE(first.RunUntilGameState("GameStateMetagame"));
        first.Game()->Resolve<platform::IRequestHandler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>>()->Invoke(
            PlayerStateSaveLanguageRequest{static_cast<int32_t>(platform::SystemLanguage::French)});
        first.Frames(2);
    }
    // The request carries the language as a number, the profile keeps it as a name, and the second
    // app turns it back into the number.
    EXPECT_EQ(StoredProfile().currentSelectedLanguage, "French");
    RunningApp second(data, cache);
    ASSERT_TRUE(second.RunUntilGameState("GameStateMetagame"));
    EXPECT_EQ(second.Root()->Resolve<ILocalizationService>()->GetActiveLanguage(),
              static_cast<int32_t>(platform::SystemLanguage::French));
}

TEST_F(RunningGame, TheDeveloperOptionsEditTrialsEvolveSkillsAndIdentities) {
    // GTEST_SKIP leaves the test here, so nothing below runs in a build where the panel is not
    // available.
    if (!platform::DeveloperPanel::available) GTEST_SKIP() << "no developer panel in this build";
    PlayerState profile = ReturningPlayer();
    // All three identities are filled, so that signing out of one can be told from signing out of
    // all.
    profile.facebookId = "fb-1";
    profile.googleId = "g-1";
    profile.appleId = "a-1";
    StoreProfile(profile);
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    auto& panel = *platform::DeveloperPanel::Instance();
    auto players = app.Game()->Resolve<PlayerStateSystem>();

    // Invoke takes "Category/Option=value" to set an option and returns its text afterwards;
    // without a value it presses the button. Chapter and difficulty are set first because the
    // buttons below act on that selection.
    panel.Invoke("Raid System/DebugChapter=2");
    EXPECT_EQ(panel.Invoke("Raid System/DebugDifficulty=Hard"), "Hard");
    panel.Invoke("Raid System/SetTrialRewardClaimed");
    // Claiming the reward also marks the trial as completed, but for the selected difficulty
    // alone: Medium of the same chapter stays open.
    EXPECT_TRUE(players->IsTrialCompleted(2, TrialDifficulty::Hard));
    EXPECT_TRUE(players->IsTrialRewardClaimed(2, TrialDifficulty::Hard));
    EXPECT_FALSE(players->IsTrialCompleted(2, TrialDifficulty::Medium));
    panel.Invoke("Raid System/ResetAllRewards");
    EXPECT_FALSE(players->IsTrialRewardClaimed(2, TrialDifficulty::Hard));

    EXPECT_EQ(panel.Invoke("Player Level/EvolveSmallSkillIndex=3"), "3");
    EXPECT_EQ(panel.Invoke("Player Level/EvolveBigSkillIndex=1"), "1");
    // The returned text could come from the option itself, so the state is read as well to show
    // that both numbers arrived in the profile.
    EXPECT_EQ(players->State().currentEvolveUnlockedSkill, 3);
    EXPECT_EQ(players->State().currentEvolveUnlockedBigSkill, 1);

    // The button acts on the type chosen here: the Google id is emptied and the others stay until
    // the button for all types is pressed.
    panel.Invoke("Social/SetSocialLoginType=Google");
    panel.Invoke("Social/LogOutSelectedType");
    EXPECT_EQ(players->State().googleId, "");
    EXPECT_EQ(players->State().facebookId, "fb-1");
    panel.Invoke("Social/LogOutOfAllTypes");
    EXPECT_EQ(players->State().facebookId, "");
    EXPECT_EQ(players->State().appleId, "");
}

// A first start sent to a later chapter through the panel comes back up at the hub with that
// chapter selected and a weapon of its own worn: the tutorial level, whose weapon a later chapter
// takes away, would start its waves without a fighter.
TEST_F(RunningGame, TheDeveloperOptionPlaysALaterChapterFromAFreshProfile) {
    if (!platform::DeveloperPanel::available) GTEST_SKIP() << "no developer panel in this build";
    GameLoggerCapture log;
    RunningApp app(data, cache);
    // No profile was stored, so this is a first start. The panel is used once the game scope
    // exists and a first state was recorded, which is before the hub has been reached.
    ASSERT_TRUE(app.RunUntil([&] { return app.Game() != nullptr && !app.gameStates.empty(); }));
    EXPECT_EQ(platform::DeveloperPanel::Instance()->Invoke("Chapters/PlayChapter=2-1"), "2-1");
    ASSERT_TRUE(app.RunUntil([&] { return !app.hubEntries.empty(); }));
    // The recorded states must not contain the level at all, so neither the first start nor the
    // one after it may have gone into the tutorial.
    EXPECT_EQ(std::count(app.gameStates.begin(), app.gameStates.end(), "GameStateQuorvex"), 0);
    // Resolved only now, because the option restarts the app and a system taken before it would
    // belong to the earlier game scope.
    auto players = app.Game()->Resolve<PlayerStateSystem>();
    const PlayerState& state = players->State();
    // "2-1" is (2 - 1) * 3 + 0 = 3.
    EXPECT_EQ(state.currentSelectedChapter, 3);
    EXPECT_EQ(state.currentLiveChapter, 3);
    // The equipped id names an entry of the gear list, so the weapon is found by id first and its
    // asset checked after; the assertion keeps the end iterator from being read.
    const auto worn = std::find_if(state.gearData.begin(), state.gearData.end(),
                                   [&](const PlayerStateGearData& gear) { return gear.id == state.equippedWeaponId; });
    ASSERT_NE(worn, state.gearData.end());
    EXPECT_EQ(worn->gearAssetId, "handgun");
    const auto errors = log.Messages(LogLevel::Error);
    // The text after << is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The panel's live-ops wipe forgets a campaign's record in memory and on disk, and the app that
// comes back up does not find it.
TEST_F(RunningGame, TheDeveloperOptionsWipeTheLiveOpsRecordsAndRestart) {
    if (!platform::DeveloperPanel::available) GTEST_SKIP() << "no developer panel in this build";
    StoreProfile(ReturningPlayer());
    RunningApp app(data, cache);
    ASSERT_TRUE(app.RunUntilGameState("GameStateMetagame"));
    auto sellX = app.Game()->Resolve<ISellXStateSystem>();
    auto campaign = std::make_shared<SellXCampaignState>();
    campaign->name = "panel_wipe_campaign";
    sellX->RegisterCampaign(campaign);
    // Save writes the campaign into the player state's text, where the next assertion looks for
    // its name.
    sellX->Save();
    auto players = app.Game()->Resolve<PlayerStateSystem>();
    // Proves that the record was there to begin with; without it the checks after the wipe would
    // hold even if nothing had been stored.
    ASSERT_NE(players->State().sellXState.find("panel_wipe_campaign"), std::string::npos);

    platform::DeveloperPanel::Instance()->Invoke("SellX/DeleteSellXState");
    // No frame has run since the button was pressed, so the system and the player state must both
    // be cleared within the call, ahead of the restart.
    EXPECT_FALSE(sellX->HasCampaign("panel_wipe_campaign"));
    EXPECT_EQ(players->State().sellXState.find("panel_wipe_campaign"), std::string::npos);
    // The restart finishes in later frames, so the hub entries are counted here and the test waits
    // for one more.
    const size_t entries = app.hubEntries.size();
    ASSERT_TRUE(app.RunUntil([&] { return app.hubEntries.size() > entries; }));
    // The system is resolved again, since sellX was taken from the game scope before the restart
    // and would say nothing about what the new start loaded.
    EXPECT_FALSE(app.Game()->Resolve<ISellXStateSystem>()->HasCampaign("panel_wipe_campaign"));
    EXPECT_EQ(StoredProfile().sellXState.find("panel_wipe_campaign"), std::string::npos);
}

}  // namespace quorvex::tests::GameScopeTest
