// The rate-us flow pushed over a waiting root state, on the shipped screens, with a fake of the
// hub's rate-us service that keeps what the real one stores.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/TaskCompletionSource.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Hub/RateUs/GameStateRateUs.h"
#include "Hub/RateUs/GameStateRateUsBadReview.h"
#include "Hub/RateUs/GameStateRateUsGoodReview.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/RateUs/RateUsReviewScreen.h"
#include "Hub/RateUs/RateUsScreen.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "support/CountingHandle.h"
#include "support/FakeGameAnalytics.h"
#include "support/PopupStateWorld.h"

using namespace quorvex;

namespace quorvex::tests::GameStateRateUsTest {

namespace {

// Keeps the stars and the open time as the service has the player state keep them.
class FakeRateUs final : public IRateUsSystem {
public:
    // Answers whether the flow is due. The store prompt clears it, so a test that opens the flow
    // again afterwards must set it back.
    bool flowAllowed = true;
    int64_t coins = 150;
    // Records the calls in order. Tests compare the whole list, so an extra, missing or reordered
    // call fails them.
    std::vector<std::string> journal;
    uint8_t storedStars = 0;

    bool ShouldExternalTriggerFlow() override { return false; }
    void SetExternalTriggerFlow(bool) override {}
    bool ShouldTriggerFlow() override { return flowAllowed; }
    // The stored stars are what the faked last-rating handler returns from now on, so a question
    // asked after this call sees the new rating and not the earlier one.
    void StartRateUsCooldown(uint8_t numberOfStars) override {
        storedStars = numberOfStars;
        journal.push_back("cooldown " + std::to_string(numberOfStars));
    }
    // Returns a task that is already complete with true, so the flow continues as rated without
    // waiting.
    platform::Task<bool> TriggerStoreRate(platform::CancellationToken) override {
        journal.push_back("store prompt");
        // Rated: the flow is never offered again.
        flowAllowed = false;
        return platform::Task<bool>::FromResult(true);
    }
    void TriggerFeedback() override { journal.push_back("feedback mail"); }
    // Clears the stars, so until a cooldown starts the last rating reads 0.
    void RegisterRateUsOpen() override {
        storedStars = 0;
        journal.push_back("open");
    }
    void RegisterRateUsClose() override { journal.push_back("close"); }
    platform::DateTime GetLastOpenTime() override { return {}; }
    platform::DateTime GetLastClosedTime() override { return {}; }
    int64_t GetCoinRewardValue() override { return coins; }
};

// Lands every coin at once.
class CoinFlight final : public IMetaGameViewSystem {
public:
    std::vector<platform::Transform*> starts;
    MetaLocatorsController* GetLocatorsController() override { return nullptr; }
    platform::Task<> EmitFlyTextTask(std::string, FlyTextControllerType, platform::CancellationToken, platform::Transform*) override {
        return platform::Task<>::Completed();
    }
    // Completes the transaction handle once, then reports ten landed coins before returning. The
    // paid flow is therefore expected to show one completion and ten counter animations.
    platform::Task<> PlayCoinsGainedRateUs(platform::Transform* start, std::shared_ptr<ICompleteHandle> handle,
                                           std::function<void()> landed, platform::CancellationToken) override {
        starts.push_back(start);
        handle->Complete();
        for (int coin = 0; coin < 10; ++coin) landed();
        return platform::Task<>::Completed();
    }
    bool IsActiveScreenMeta() override { return true; }
};

// Counts coin gains and ignores the rest. Its animation tasks are already complete, so nothing
// that awaits them can stall a test.
class CoinCounter final : public IResourceHudScreen {
public:
    int coinGains = 0;
    bool IsShowing() override { return true; }
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    void HideImmediate() override {}
    void ShowImmediate() override {}
    void CoinsSpendAnimation() override {}
    void CoinsGainAnimation() override { ++coinGains; }
    void EnergyGainAnimation() override {}
    void GemsGainAnimation() override {}
    void ExperienceGainAnimation() override {}
    void RemnantGainAnimation() override {}
    void ReviveTokensGainAnimation() override {}
    platform::Task<> ShowResourcesScaleUpAnimation(platform::ObjectRef<platform::GameObject>, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
};

using LastRating = fakes::Handler<PlayerStateGetRateUsLastRatingRequest, PlayerStateGetRateUsLastRatingResponse>;
using BeginTransaction = fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>;

// Joins the three rate-us states to fakes for the service, analytics, last rating, wallet and coin
// animation. The fakes are shared with the states, so a test can inspect them after the popup has
// closed.
struct RateUsWorld : support::PopupStateWorld {
    std::shared_ptr<FakeRateUs> rateUs = std::make_shared<FakeRateUs>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<LastRating> lastRating = std::make_shared<LastRating>();
    std::shared_ptr<BeginTransaction> wallet = std::make_shared<BeginTransaction>();
    std::shared_ptr<fakes::CountingHandle> handle = std::make_shared<fakes::CountingHandle>();
    std::shared_ptr<CoinFlight> flight = std::make_shared<CoinFlight>();
    std::shared_ptr<CoinCounter> counter = std::make_shared<CoinCounter>();
    platform::CancellationTokenSource popupLifetime;
    platform::Task<> popup;

    // As the base is built before these members, the callback only registers factories. They read
    // the manager and the fakes later, when a state is resolved.
    RateUsWorld()
        : PopupStateWorld([this](platform::ContainerBuilder& builder) {
              builder.Register<GameStateRateUs>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                         return std::make_shared<GameStateRateUs>(screenSystem, clicks, manager, analytics, lastRating);
                     })
                  .AsSelf();
              builder.Register<GameStateRateUsBadReview>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                         return std::make_shared<GameStateRateUsBadReview>(screenSystem, clicks);
                     })
                  .AsSelf();
              builder.Register<GameStateRateUsGoodReview>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
                         return std::make_shared<GameStateRateUsGoodReview>(screenSystem, clicks, wallet);
                     })
                  .AsSelf();
          }) {
        // The hours since this opening and the stars it stored, as the player state answers.
        lastRating->answer = [this](const PlayerStateGetRateUsLastRatingRequest&) {
            // Reads the stars at the moment of the question. The hours are fixed at 0.
            return PlayerStateGetRateUsLastRatingResponse{0, rateUs->storedStars};
        };
        // The grant succeeds and hands out the counting handle, so a test can see whether the
        // payment was completed.
        wallet->response = {true, handle};
    }

    void Open() {
        // The token belongs to this world, which lets a test cancel the waiting popup from
        // outside. The source text in the context comes back as the "source" of the rating event.
        popup = manager->EnqueuePushState<GameStateRateUs>(
            GameStateRateUsContext{"rate us chapter complete", rateUs, flight, counter}, popupLifetime.Token());
        // Gives the entry animation time to play, so the buttons can be pressed when this returns.
        Frames(60);
    }
    void Press(const std::string& button) {
        // A fatal check in a helper leaves only the helper: the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(Tap(button)) << button;
        Frames(30);
    }
    // Takes a position in the event list. It throws if there is no such event, or if the event has
    // no funnel id stored as std::string.
    std::string FunnelOf(size_t event) const { return std::any_cast<std::string>(analytics->events.at(event).second.at("rate_us_funnel_id")); }
};

// any_cast needs the exact stored type, so the template argument is part of the check: a count
// stored as int64_t throws when read as int32_t.
template <typename T>
T Property(const AnyMap& properties, const char* key) {
    return std::any_cast<T>(properties.at(key));
}

// All three ways out must leave the same trace: a cooldown with 0 stars between open and close,
// and a rating event marked dismissed.
TEST(GameStateRateUs, ADismissalStoresAZeroStarCooldownAndPushesNothing) {
    for (const char* dismissal : {"RateUsNotNowButton", "CloseButton", "BackButton"}) {
        SCOPED_TRACE(dismissal);
        RateUsWorld world;
        world.Open();
        EXPECT_TRUE(world.Shown("RateUsScreen"));
        if (std::string(dismissal) == "BackButton") world.BackKey();
        else world.Press(dismissal);
        // BackKey is not followed by frames as Press is, so these let the popup finish in that
        // case.
        world.Frames(5);
        EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
        EXPECT_EQ(world.rateUs->journal, (std::vector<std::string>{"open", "cooldown 0", "close"}));
        EXPECT_EQ(world.analytics->Names(), (std::vector<std::string>{"rate_us_opened", "rate us rate"}));
        const AnyMap& rate = world.analytics->Of("rate us rate");
        EXPECT_EQ(Property<std::string>(rate, "rate_us_interaction"), "dismissed");
        EXPECT_EQ(Property<int32_t>(rate, "rate_us_stars_picked"), 0);
        EXPECT_EQ(Property<std::string>(rate, "source"), "rate us chapter complete");
        // A null result shows that neither review screen is left, so the dismissal ended on the
        // first screen.
        EXPECT_EQ(world.screenSystem->GetScreen<RateUsBadReviewScreen>(), nullptr);
        EXPECT_EQ(world.screenSystem->GetScreen<RateUsGoodReviewScreen>(), nullptr);
        EXPECT_EQ(world.screenSystem->GetScreen<RateUsScreen>(), nullptr);
        EXPECT_EQ(world.clicks->SubscriberCount(), 0u);
    }
}

TEST(GameStateRateUs, ThreeStarsOfferTheSupportMailUntilClosed) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        RateUsWorld world;
        world.Open();
        world.Press("Star3");
        EXPECT_FALSE(world.Shown("RateUsScreen"));
        EXPECT_TRUE(world.Shown("RateUsBadReviewScreen"));
        // The order is the opening sound, the tap on the star, then the sound of the bad review
        // window.
        EXPECT_EQ(world.SoundIds(), (std::vector<std::string>{"rateus_appear", "ui_button_tap", "rateus_negative_review"}));

        world.Press("ContactUsButton");
        // Pressed twice on purpose: the window stays open and each press asks for a mail, yet the
        // analytics below hold a single contact event.
        world.Press("ContactUsButton");
        EXPECT_TRUE(world.Shown("RateUsBadReviewScreen"));
        EXPECT_FALSE(world.popup.IsCompleted());
        // Marks where the closing sounds begin, so the loop below skips those of opening and of
        // the contact taps.
        const size_t soundsBeforeClosing = world.sounds->requests.size();
        if (backKey) world.BackKey();
        else world.Press("CloseButton");
        world.Frames(30);
        EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
        EXPECT_EQ(world.rateUs->journal,
                  (std::vector<std::string>{"open", "cooldown 3", "feedback mail", "feedback mail", "close"}));
        EXPECT_EQ(world.analytics->Names(), (std::vector<std::string>{"rate_us_opened", "rate us rate", "rate us negative contact us"}));
        EXPECT_EQ(Property<int32_t>(world.analytics->Of("rate us rate"), "rate_us_stars_picked"), 3);
        // The window closes silently: only the close button's own tap sounds.
        for (size_t i = soundsBeforeClosing; i < world.sounds->requests.size(); ++i)
            EXPECT_EQ(world.sounds->requests[i].id, "ui_button_tap");
        EXPECT_EQ(world.screenSystem->GetScreen<RateUsBadReviewScreen>(), nullptr);
        // A low rating pays nothing, so the wallet's handle is never completed.
        EXPECT_EQ(world.handle->completions, 0);
    }
}

// Follows the paid path from the star to the store prompt, the wallet grant, the coin animation
// and the analytics.
TEST(GameStateRateUs, FourStarsAndTheStorePayTheRewardAndReportTheFlowUnderOneFunnelId) {
    RateUsWorld world;
    world.Open();
    world.Press("Star4");
    EXPECT_TRUE(world.Shown("RateUsGoodReviewScreen"));
    EXPECT_EQ(world.SoundIds().back(), "rateus_positive_review");
    world.Press("RateUsStoreButton");
    world.Frames(30);
    ASSERT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);

    EXPECT_EQ(world.rateUs->journal, (std::vector<std::string>{"open", "cooldown 4", "store prompt", "close"}));
    ASSERT_EQ(world.wallet->requests.size(), 1u);
    const CurrencyBeginTransactionRequest& grant = world.wallet->requests[0];
    EXPECT_EQ(grant.wallet, ResourceType::Coins);
    // The grant is deferred and finished through its handle, which the coin animation completes.
    // That is why one completion is expected below.
    EXPECT_TRUE(grant.deferred);
    EXPECT_EQ(grant.details.amount, 150);
    EXPECT_EQ(grant.details.transactionSource, "rate us reward");
    EXPECT_EQ(world.handle->completions, 1);
    EXPECT_EQ(world.counter->coinGains, 10);
    ASSERT_EQ(world.flight->starts.size(), 1u);
    // The coins need a place on the screen to start from, so the state must pass a real transform.
    EXPECT_NE(world.flight->starts[0], nullptr);

    // The reward events come before the rating event, although the stars were picked first. The
    // funnel checks below depend on these positions.
    EXPECT_EQ(world.analytics->Names(), (std::vector<std::string>{"rate_us_opened", "rate us reward given", "coins in", "rate us rate",
                                                                  "rate us positive rated"}));
    const std::string funnel = world.FunnelOf(0);
    EXPECT_EQ(funnel.size(), 36u);
    EXPECT_EQ(world.FunnelOf(1), funnel);
    // Position 2 is "coins in", which is passed over here and checked only for its source.
    EXPECT_EQ(world.FunnelOf(3), funnel);
    EXPECT_EQ(world.FunnelOf(4), funnel);
    const AnyMap& reward = world.analytics->Of("rate us reward given");
    EXPECT_EQ(Property<std::string>(reward, "rate_us_reward_type"), "coins");
    EXPECT_EQ(Property<int64_t>(reward, "rate_us_reward_amount"), 150);
    EXPECT_EQ(Property<std::string>(reward, "rate_us_rate_flow_type"), "positive");
    // Asked after the store prompt stored the game as rated.
    EXPECT_FALSE(Property<bool>(reward, "rate_us_flow_enabled"));
    EXPECT_EQ(Property<std::string>(world.analytics->Of("coins in"), "source"), "rate us");
    const AnyMap& rate = world.analytics->Of("rate us rate");
    EXPECT_EQ(Property<std::string>(rate, "rate_us_interaction"), "rated");
    EXPECT_EQ(Property<int32_t>(rate, "rate_us_stars_picked"), 4);
    EXPECT_EQ(Property<int64_t>(rate, "rate_us_hours_from_previous_rate_flow"), 0);
    // The previous stars read 4, the rating just given, because the cooldown had already stored it
    // when the last rating was asked for. A value of 0 would mean the question came earlier.
    EXPECT_EQ(Property<int32_t>(rate, "rate_us_previous_rate_flow_stars"), 4);
    // True here but false in the reward event, although the reward is reported first. The store
    // prompt clears the flag, so this value must have been read before the prompt.
    EXPECT_TRUE(Property<bool>(rate, "rate_us_flow_enabled"));

    // The next opening is a new flow.
    world.rateUs->flowAllowed = true;
    // Uses the same world again, so the earlier events stay in the list and the new ones follow
    // them.
    world.Open();
    world.Press("RateUsNotNowButton");
    // The paid flow left 5 events and the dismissed one adds 2, so the new opening is at position
    // 5 and its rating at 6. Fatal because both are indexed next.
    ASSERT_EQ(world.analytics->events.size(), 7u);
    EXPECT_NE(world.FunnelOf(5), funnel);
    EXPECT_EQ(world.FunnelOf(6), world.FunnelOf(5));
}

// Leaving the good review window by its close button skips the store prompt and the reward, but
// the five stars are still stored and the positive event is still reported.
TEST(GameStateRateUs, FiveStarsClosedWithoutTheStoreStillCountAsAPositiveRating) {
    RateUsWorld world;
    world.Open();
    world.Press("Star5");
    world.Press("CloseButton");
    world.Frames(30);
    EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(world.rateUs->journal, (std::vector<std::string>{"open", "cooldown 5", "close"}));
    EXPECT_EQ(world.analytics->Names(), (std::vector<std::string>{"rate_us_opened", "rate us rate", "rate us positive rated"}));
    EXPECT_TRUE(world.wallet->requests.empty());
}

TEST(GameStateRateUs, ACancelledWaitOrAFlowNotDueStoresNothing) {
    {
        RateUsWorld world;
        world.Open();
        // Cancels while the first screen waits for an answer. The journal then holds the opening
        // alone, with neither a cooldown nor a close, and no rating is reported.
        world.popupLifetime.Cancel();
        world.Frames(5);
        // Checks only that the task ended, not with which status.
        EXPECT_TRUE(world.popup.IsCompleted());
        EXPECT_EQ(world.rateUs->journal, std::vector<std::string>{"open"});
        EXPECT_EQ(world.analytics->Names(), std::vector<std::string>{"rate_us_opened"});
        EXPECT_EQ(world.screenSystem->GetScreen<RateUsScreen>(), nullptr);
    }
    {
        RateUsWorld world;
        world.rateUs->flowAllowed = false;
        world.Open();
        // A flow that is not due counts as a normal end: the task succeeds without showing the
        // screen, registering an opening or reporting an event.
        EXPECT_EQ(world.popup.Status(), platform::TaskStatus::Succeeded);
        EXPECT_FALSE(world.Shown("RateUsScreen"));
        EXPECT_TRUE(world.rateUs->journal.empty());
        EXPECT_TRUE(world.analytics->events.empty());
    }
}

// Calls Show directly, without a state. The entry timeline plays first, and only an entry that
// plays out may hand over to the looping one.
TEST(RateUsScreen, ACancelledEntryEndsShowQuietlyWithoutTheIdleLoop) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "played out");
        // No state is registered, since this test needs just the screen system and the frames of
        // the world.
        support::PopupStateWorld world([](platform::ContainerBuilder&) {});
        auto* screen = world.screenSystem->CreateScreen<RateUsScreen>();
        platform::CancellationTokenSource caller;
        platform::Task<> show = screen->Show(caller.Token());
        world.Frames(5);
        // The entry must still be running here, or the cancellation below would come too late to
        // interrupt it.
        EXPECT_FALSE(show.IsCompleted());
        EXPECT_EQ(screen->_rateUsDirector->playableAsset(), screen->_onStartTimeline.Get());
        if (cancelled) caller.Cancel();
        world.Frames(60);
        // Holds in both cases: Show ends a cancelled entry as a success, so its caller sees no
        // cancelled task.
        EXPECT_EQ(show.Status(), platform::TaskStatus::Succeeded);
        auto* director = screen->_rateUsDirector.Get();
        if (cancelled) {
            // The director keeps the entry timeline and is not set to loop, so the idle part was
            // never started.
            EXPECT_EQ(director->playableAsset(), screen->_onStartTimeline.Get());
            EXPECT_NE(director->extrapolationMode, platform::DirectorWrapMode::Loop);
        } else {
            EXPECT_EQ(director->playableAsset(), screen->_continuousTimeline.Get());
            EXPECT_EQ(director->extrapolationMode, platform::DirectorWrapMode::Loop);
            EXPECT_TRUE(director->IsPlaying());
        }
        // No state closes this screen, so the test disposes of it and runs two frames before the
        // world is destroyed.
        world.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
        world.Frames(2);
    }
}

}  // namespace

}  // namespace quorvex::tests::GameStateRateUsTest
