/*
 * Drives GameStateRevive through a GameManager and a screen system, while advertisements, spinner,
 * analytics and global data are fakes held by the fixture. A test pushes the state with Open,
 * publishes button clicks and compares three things: the status of the push task, the result
 * object in the shared context and the calls the fakes recorded. Advertisements start unloaded and
 * stay unfinished once shown, so a test sets ads->loaded before Open and ends the showing itself
 * through ads->held. Open and Click step the runtime before they return, so the checks after them
 * see the state's reaction.
 */
#include "Level/Screens/States/GameStateRevive.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Level/Screens/ReviveScreen.h"
#include "OverlayFixture.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeDataSource.h"
#include "support/ScriptedAds.h"

using namespace quorvex;
namespace quorvex::tests::GameStateReviveTest {

using platform::TaskStatus;

namespace {

// 6.5 is exact in binary floating point, so the recorded timeout can later be compared with == as
// a float.
GameGlobalData ReviveGlobals() {
    GameGlobalData data;
    data.noAdTimeoutSeconds = 6.5f;
    return data;
}

struct ReviveReportedEvent {
    std::string name;
    std::string option;
    bool operator==(const ReviveReportedEvent&) const = default;
};

// Keeps events as pairs of name and option. An event without a "revive option" property is stored
// with an empty option, which is how the expected "revive screen opened" entries are written.
class ReviveRecordingAnalytics final : public GameStateRevive::AnalyticsHandler {
public:
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        EXPECT_FALSE(request.immediate);
        std::string option;
        // any_cast throws std::bad_any_cast unless the property holds exactly a std::string; a
        // stored string literal would not match.
        if (request.properties.count("revive option") != 0)
            option = std::any_cast<std::string>(request.properties.at("revive option"));
        events.push_back({request.eventName, option});
        return {};
    }
    std::vector<ReviveReportedEvent> events;
};

// One object answers both requests with default responses, so RegisterServices can register it
// once under the two interfaces.
class NoUIRoot final : public GameStateRevive::UIRootHandler, public GameStateRevive::UICameraHandler {
public:
    UIRootResponse Invoke(const UIRootRequest&) override { return {}; }
    UICameraResponse Invoke(const UICameraRequest&) override { return {}; }
};

struct ReviveTest : overlayfixtures::OverlayFixture {
    std::shared_ptr<ReviveRecordingAnalytics> analytics = std::make_shared<ReviveRecordingAnalytics>();
    std::shared_ptr<fakes::ScriptedAds> ads = [] {
        auto held = std::make_shared<fakes::ScriptedAds>();
        held->loaded = false;
        held->holdShown = true;
        return held;
    }();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    std::shared_ptr<NoUIRoot> uiRoot = std::make_shared<NoUIRoot>();
    GameStateRevive::Context context;

    // Runs inside OverlayWorld::SetUp. The fakes already exist then, because their member
    // initialisers ran when the fixture was constructed.
    void RegisterServices(platform::ContainerBuilder& builder) override {
        builder.RegisterInstance<GameStateRevive::AnalyticsHandler>(analytics).AsSelf();
        builder.RegisterInstance<IAdSystemRequests>(ads).AsSelf();
        builder
            .RegisterInstance<IDataSource<GameGlobalData>>(
                std::make_shared<fakes::OneRecord<GameGlobalData>>(ReviveGlobals()))
            .AsSelf();
        builder.RegisterInstance<IBusySpinnerSystem>(spinner).AsSelf();
        builder.RegisterInstance(uiRoot).As<GameStateRevive::UIRootHandler, GameStateRevive::UICameraHandler>();
    }
    // Returns the push task with the state normally still open: 30 frames at 1/60 s are half a
    // second. The caller later reads Pending, Succeeded or Faulted from it.
    platform::Task<> Open(int32_t balance, int32_t required) {
        context.gameplayScreenSystem = screens;
        context.reviveTokenBalance = balance;
        context.reviveTokenRequired = required;
        auto push = manager->EnqueuePushState<GameStateRevive, GameStateRevive::Context>(context, {});
        Frames(30);
        return push;
    }
    ReviveScreen* Screen() { return static_cast<ReviveScreen*>(screens->GetScreen<ReviveScreen>()); }
    void Click(const std::string& buttonName, const std::string& screenName = "ReviveScreen") {
        clicks->Publish(ButtonClickedMessage{screenName, buttonName});
        Frames(2);
    }
};

}  // namespace

TEST_F(ReviveTest, TheButtonFacesFollowTheBalanceAndTheLoadedAdvertisement) {
    struct Case {
        int32_t balance;
        int32_t required;
        bool adLoaded;
        bool tokensLocked;
        bool adLocked;
    };
    // 2 of 3 tokens without an advertisement locks both buttons; 5 of 5 with one unlocks both, so
    // an equal balance is enough; 9 of 5 without one locks only the advertisement button.
    for (const Case& c : {Case{2, 3, false, true, true}, Case{5, 5, true, false, false}, Case{9, 5, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " of " + std::to_string(c.required));
        ads->loaded = c.adLoaded;
        auto push = Open(c.balance, c.required);
        auto* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->_reviveTokensBalanceText->text(), std::to_string(c.balance));
        EXPECT_EQ(screen->_useTokenButtonImage->sprite == screen->_lockedButtonSprite, c.tokensLocked);
        EXPECT_EQ(screen->_watchAdButtonImage->sprite == screen->_lockedButtonSprite, c.adLocked);
        // Each pass ends its own state here, otherwise the next screen would open over this one.
        Click("LoseProgressButton");
        Frames(20);
        ASSERT_EQ(push.Status(), TaskStatus::Succeeded);
        runtime.Step();
    }
    EXPECT_FALSE(Screen());
    EXPECT_EQ(analytics->events.front(), (ReviveReportedEvent{"revive screen opened", ""}));
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

TEST_F(ReviveTest, EnoughTokensReviveWithoutAdAndTooFewOnlyPlayTheFlyText) {
    auto push = Open(3, 5);
    // The click counts although it names another screen: 3 of 5 tokens shows the fly text, and
    // further down 5 of 5 revives.
    Click("UseTokenButton", "AnyOtherScreen");
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_TRUE(Screen()->_notEnoughTokensFlyText->gameObject()->activeSelf());
    EXPECT_EQ(analytics->events, (std::vector<ReviveReportedEvent>{{"revive screen opened", ""}}));
    Click("LoseProgressButton");
    Frames(20);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(context.result->didPlayerRevive);
    EXPECT_TRUE(context.result->didPlayerRefuseRevive);

    // The first round left didPlayerRefuseRevive true in the old result and its events in the
    // recorder, so both are reset before the second push.
    context.result = std::make_shared<GameStateReviveResult>();
    analytics->events.clear();
    push = Open(5, 5);
    Click("UseTokenButton", "AnyOtherScreen");
    Frames(20);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(context.result->didPlayerRevive);
    EXPECT_FALSE(context.result->didPlayerRefuseRevive);
    EXPECT_FALSE(context.result->didUseAd);
    EXPECT_EQ(analytics->events, (std::vector<ReviveReportedEvent>{{"revive screen opened", ""},
                                                             {"revive screen option chosen", "spend tokens"}}));
    EXPECT_TRUE(spinner->calls.empty());
}

TEST_F(ReviveTest, WithoutALoadedAdvertisementTheTapOnlyPlaysTheFlyText) {
    auto push = Open(0, 5);
    Click("WatchAdButton");
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_TRUE(Screen()->_adNotAvailableFlyText->gameObject()->activeSelf());
    EXPECT_EQ(analytics->events.size(), 1u) << "no event for that tap";
    EXPECT_TRUE(ads->shownWithTimeout.empty());
}

TEST_F(ReviveTest, AnAdvertisementEndsUnderTheSpinnerAndOnlySuccessRevives) {
    ads->loaded = true;
    auto push = Open(0, 5);
    Click("WatchAdButton");
    EXPECT_EQ(ads->shownWithTimeout, std::vector<float>{6.5f});
    EXPECT_EQ(spinner->calls, std::vector<std::string>{"show"});
    // Cancelling marks the refusal in the result but leaves the push pending, so the refusal flag
    // alone does not mean that the state has ended.
    ads->held->TrySetResult(AdResponse{AdStatusCode::Cancelled, {}, {}});
    Frames(2);
    EXPECT_EQ(spinner->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(push.Status(), TaskStatus::Pending) << "a cancelled advertisement keeps the offer open";
    EXPECT_TRUE(context.result->didPlayerRefuseRevive);
    EXPECT_FALSE(context.result->didPlayerRevive);

    Click("WatchAdButton");
    // ads->held is read again after the second tap, because the source of the first showing is
    // already completed.
    ads->held->TrySetResult(AdResponse{AdStatusCode::Success, {}, {}});
    Frames(25);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(context.result->didPlayerRevive);
    EXPECT_TRUE(context.result->didUseAd);
    EXPECT_EQ(spinner->calls, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_EQ(analytics->events.back(), (ReviveReportedEvent{"revive screen option chosen", "watch ad"}));
}

TEST_F(ReviveTest, AFailingAdvertisementHidesTheSpinnerAndEndsTheStateWithItsError) {
    ads->loaded = true;
    auto push = Open(0, 5);
    Click("WatchAdButton");
    ads->held->TrySetException(platform::InvalidOperationException("ad backend down"));
    Frames(2);
    // The spinner has to be hidden on the error path too, and the subscriber count below shows
    // that the click subscription is released when the state faults.
    EXPECT_EQ(spinner->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(push.Status(), TaskStatus::Faulted);
    EXPECT_EQ(clicks->SubscriberCount(), 0u);
}

}  // namespace quorvex::tests::GameStateReviveTest
