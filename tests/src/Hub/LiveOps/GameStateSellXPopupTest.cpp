/*
 * Checks how the state behind an offer popup opens, reacts to clicks and ends: by the back key, an
 * outside task, cancellation, an event that is not running or a template that fails to resolve. A
 * test calls StartOffer first, because Context reads the event it stores, then adjusts the context
 * and hands it to Push. The outcome is read from the returned task, the shared results, the
 * sounds, the analytics and the count of assets still held.
 */
#include "Hub/LiveOps/GameStateSellXPopup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/ContentAssets.h"
#include "platform/render/VideoPlayer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneTypeIndex.h"

#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Shared/Templates/InputBlockerProvider.h"
#include "src/Hub/LiveOps/SellXStateWorld.h"
#include "support/RepoContent.h"

namespace quorvex::tests::GameStateSellXPopupTest {

namespace {

constexpr const char* Offer = "sellx_offer_popup";

struct GameStateSellXPopupTest : ::testing::Test {
    sellxstates::World world;
    std::shared_ptr<SellXEvent> evt;

    void SetUp() override {
        // Transient gives each push a state of its own. The factory runs when a push resolves the
        // state, and it passes in the same fakes that the tests inspect.
        world.Start([this](platform::ContainerBuilder& builder) {
            builder.Register<GameStateSellXPopup>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                       return std::make_shared<GameStateSellXPopup>(world.analytics, world.clicks, world.popups.popups, world.popups.buttons);
                   })
                .AsSelf();
        });
    }
    // With started false the campaign is applied but its transitions are not run, which leaves the
    // event short of Started. The template must be known to the popup world: the default one needs
    // no registration here, while sellx_discord_popup is added by its tests.
    void StartOffer(const std::string& templateId = Offer, bool started = true) {
        auto event = sellxworld::Event("Offer");
        event.TemplateAssetId = templateId;
        world.StartCampaign({event}, started);
        evt = world.engine.EventNamed("Spring", "Offer");
        ASSERT_NE(evt, nullptr);
    }
    // Needs StartOffer to have run, since evt is dereferenced here. The state bag is passed as a
    // pointer into the event, and the shared evt in the same context keeps that event alive.
    GameStateSellXPopup::Context Context(TemplateDataBag bag = popupworld::OfferBag(), const std::string& templateId = Offer) {
        GameStateSellXPopup::Context ctx;
        ctx.templateId = templateId;
        ctx.templateData = std::move(bag);
        ctx.evt = evt;
        ctx.eventStateBag = &evt->GetEventStateBag();
        ctx.placement = "AutoMainScreen";
        ctx.animated = false;
        return ctx;
    }
    platform::Task<> Push(GameStateSellXPopup::Context ctx, platform::CancellationToken token = {}) {
        auto pushed = world.manager->EnqueuePushState<GameStateSellXPopup>(std::move(ctx), token);
        world.Frames(3);
        return pushed;
    }
    // Asks for the default template, so it says nothing about a popup opened under another id.
    bool Shown() { return world.popups.popups->GetTemplate(Offer) != nullptr; }
};

TEST_F(GameStateSellXPopupTest, AnEventNotRunningClosesThePopupOnTheFirstPass) {
    StartOffer(Offer, false);
    ASSERT_NE(evt->LifecycleSate(), SellXEvent::Lifecycle::Started);
    auto pushed = Push(Context());
    world.Frames(2);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

TEST_F(GameStateSellXPopupTest, TheBackKeyWaitsWhileTheTemplateBlocksInputAndThenCloses) {
    StartOffer();
    auto pushed = Push(Context());
    ASSERT_TRUE(Shown());
    // The same key press is tried twice and the blocker is the one thing that changes in between,
    // so it alone explains why the first press leaves the popup open.
    world.popups.popups->GetInputBlocker(Offer)->SetIsBlockingInput(true);
    world.BackKey();
    world.Frames(3);
    EXPECT_FALSE(pushed.IsCompleted());
    EXPECT_TRUE(Shown());
    world.popups.popups->GetInputBlocker(Offer)->SetIsBlockingInput(false);
    world.BackKey();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted()) << "an interactable close button closes on the back key";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

TEST_F(GameStateSellXPopupTest, AnyButtonMessageNamingTheBackButtonActsAsTheBackKey) {
    StartOffer();
    auto pushed = Push(Context());
    // Both messages name a screen other than this popup. The first has an ordinary button and the
    // second a back button, which shows that the button name decides and the screen name does not
    // matter.
    world.clicks->Publish(ButtonClickedMessage{"SettingsScreen", "PlayButton"});
    world.Frames(3);
    EXPECT_FALSE(pushed.IsCompleted()) << "another button only restarts the loop";
    world.clicks->Publish(ButtonClickedMessage{"SettingsScreen", "HeaderBackButtonLeft"});
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_FALSE(Shown());
}

TEST_F(GameStateSellXPopupTest, AClickThatKeepsThePopupOpenOverwritesTheReactionAndKeepsThePurchase) {
    StartOffer();
    auto bag = popupworld::OfferBag();
    bag["CloseButton.Action"] = "OpenGameStore";
    bag["CloseButton.Resource"] = "coins:100";
    auto ctx = Context(bag);
    // Taken before the context is moved into Push, because ctx may no longer be read after that.
    auto results = ctx.results;
    // Starts with a reaction in place, so the null found later proves that the click overwrote it.
    results->popupReaction = std::make_shared<OpenSettingsReaction>();
    auto pushed = Push(std::move(ctx));
    world.Tap(Offer, "CloseButton");
    world.Frames(3);
    EXPECT_FALSE(pushed.IsCompleted());
    EXPECT_TRUE(results->didPurchase) << "the button's resources were granted";
    EXPECT_EQ(results->popupReaction, nullptr) << "overwritten with none";
    // This second click brings no resources, yet didPurchase stays true and the balance stays at
    // the 100 coins of the first click.
    world.Tap(Offer, "Title");
    world.Frames(3);
    EXPECT_TRUE(results->didPurchase) << "never cleared";
    EXPECT_EQ(world.popups.wallet->balance[(ResourceKey{ResourceType::Coins, "Coins"})], 100);
}

TEST_F(GameStateSellXPopupTest, TheOutsideCloseEndsThePopupAndCleanupCallsOnClose) {
    StartOffer();
    auto ctx = Context();
    platform::TaskCompletionSource<> closeNow;
    // Completing closeNow ends the popup from outside. The wait also takes the state's token, so
    // it does not outlast a state that ends for another reason.
    ctx.closeSellXPopup = [&closeNow](platform::CancellationToken token) { return platform::WithCancellation(closeNow.GetTask(), token); };
    std::vector<std::string> calls;
    ctx.onShow = [&calls](const std::string& placement) { calls.push_back("show " + placement); };
    ctx.onClose = [&calls] { calls.push_back("close"); };
    auto pushed = Push(std::move(ctx));
    world.Frames(5);
    EXPECT_FALSE(pushed.IsCompleted());
    closeNow.TrySetResult();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"show AutoMainScreen", "close"}));
    EXPECT_EQ(world.popups.Played("ui_popup_close"), 1) << "a normal end closes the popup with its sound";
}

TEST_F(GameStateSellXPopupTest, ADiscordTemplateWithoutVideoPlayersSaysSoOnce) {
    // The ordinary offer layout under the discord name: the id asks for videos and the layout has
    // no player for them.
    world.popups.AddTemplate("sellx_discord_popup", "Resources/Templates/OfferPopup");
    StartOffer("sellx_discord_popup");
    auto pushed = Push(Context(popupworld::OfferBag(), "sellx_discord_popup"));
    EXPECT_TRUE(world.engine.Logged("[GameStateSellXPopup] : No VideoPlayer components found in Discord popup template"));
    EXPECT_FALSE(pushed.IsCompleted()) << "the popup works on";
    world.BackKey();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
}

// The players of a discord popup are given the shipped video's place among the app's files.
TEST_F(GameStateSellXPopupTest, ADiscordTemplatesVideoPlayersPlayTheShippedVideo) {
    auto original = platform::ContentAssets::Current().Load<platform::GameObject>("Resources/Templates/OfferPopup");
    ASSERT_FALSE(original.IsNull());
    // Works on a copy, so the added player does not end up in the loaded asset that other tests
    // share.
    platform::GameObject* discord = platform::Instantiate(original.Get());
    discord->AddComponent<platform::VideoPlayer>();
    world.popups.assets->objects["sellx_discord_popup"] = discord;
    StartOffer("sellx_discord_popup");
    auto pushed = Push(Context(popupworld::OfferBag(), "sellx_discord_popup"));
    const auto video = platform::Runtime::Current().packageDataFolder() / "discord_video.mp4";
    // The source object sits in the scene with a player of its own, so it is skipped. What remains
    // is the player in the popup's copy, and its url must be the video's path: one match.
    int given = 0;
    platform::SceneTypeIndex::ForEachActive<platform::VideoPlayer>([&](platform::VideoPlayer* player) {
        if (player->gameObject() != discord) given += player->url == video.string();
    });
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(support::RepoContentFolder() / "discord_video.mp4")) << "the video ships";
    world.BackKey();
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    // The test created this object itself, so it also has to destroy it.
    platform::Object::Destroy(discord);
}

TEST_F(GameStateSellXPopupTest, CancellingTheStateDestroysThePopupAtOnceQuietly) {
    StartOffer();
    platform::CancellationTokenSource cancel;
    auto pushed = Push(Context(), cancel.Token());
    ASSERT_TRUE(Shown());
    // Ends the state through its token instead of a click. The popup and its assets must go as in
    // a normal close, but without the closing sound and without an error report.
    cancel.Cancel();
    world.Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.popups.assets->Held(), 0);
    EXPECT_EQ(world.popups.Played("ui_popup_close"), 0) << "destroyed at once, not closed";
    EXPECT_TRUE(world.analytics->Named("popup event error").empty());
}

TEST_F(GameStateSellXPopupTest, ResolutionErrorsAreEachReportedAndEndTheState) {
    StartOffer();
    auto bag = popupworld::OfferBag();
    // Two keys the template needs are missing, and each yields a report of its own. The theme's
    // comes first, so errors[0] is the one checked in detail.
    bag.erase("_Var.Theme");
    bag.erase("Price.SKU");
    auto pushed = Push(Context(bag));
    world.Frames(3);
    EXPECT_TRUE(pushed.IsCompleted());
    auto errors = world.analytics->Named("popup event error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(popupworld::Text(errors[0], "event error"),
              "Template error - in (Theme) KeyNotFoundException:Could not find key value for _Var.Theme");
    EXPECT_EQ(popupworld::Text(errors[0], "placement"), "AutoMainScreen");
    EXPECT_EQ(popupworld::Text(errors[0], "sellx event name"), "Offer");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.popups.assets->Held(), 0);
}

}  // namespace

}  // namespace quorvex::tests::GameStateSellXPopupTest
