/*
 * Tests the hub's resource bar: its counters, refill countdown, player picture and reaction to
 * messages. The fixture injects real brokers and fake format and balance handlers, then shows the
 * bar, so a test starts with known amounts on the labels. From there a test publishes a message or
 * calls the bar directly, and steps the runtime where an animation or a timeline has to move on.
 * The recorded balance requests and the brokers' subscriber counts show how the bar deals with its
 * surroundings.
 */
#include "Hub/Screens/MetagameResourceHudScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/render/animation/Animator.h"
#include "platform/messaging/Broker.h"
#include "platform/render/Sprite.h"

#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::MetagameResourceHudScreenTest {

namespace {

using HudFormatHandler = fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>;
using HudBalanceHandler = fakes::Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>;

// The shipped bar, shown, with amounts written as plain numbers and balances of 10 × (type + 1).
struct ResourceHudTest : metascreens::MetaScreenFixture {
    // These are real brokers and not recording fakes, because the tests publish through them and
    // count their subscribers.
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currency = std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<platform::Broker<LanguageChangedMessage>> language = std::make_shared<platform::Broker<LanguageChangedMessage>>();
    std::shared_ptr<HudFormatHandler> format = std::make_shared<HudFormatHandler>();
    std::shared_ptr<HudBalanceHandler> balances = std::make_shared<HudBalanceHandler>();
    MetagameResourceHudScreen* hud = nullptr;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        format->answer = [](const ResourceFormatRequest& request) { return ResourceFormatResponse{std::to_string(request.amount)}; };
        balances->answer = [](const CurrencyBalanceRequest& request) {
            // Different balances per type expose a counter wired to the wrong one: a type with
            // value 0 gets 10, one with value 4 gets 50.
            const int64_t amount = 10 * (static_cast<int64_t>(request.wallet) + 1);
            return CurrencyBalanceResponse{request.wallet, amount, amount};
        };
        hud = screens->CreateScreen<MetagameResourceHudScreen>();
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->gameObject()->activeSelf());
        // The handlers must be in place before the bar is shown, since showing asks them for the
        // balances.
        hud->Inject(currency, language, format, balances);
        hud->ShowAllImmediate();
    }
    std::string Coins() const { return hud->_coinsAnimatedCounter->_label->text(); }
    // Sends a change for coins with the given phase. The fields not set here keep their defaults,
    // so a test relies on the phase and the visible balance alone.
    void Publish(PlayerWalletUpdate phase, int64_t visible) {
        CurrencyChangedMessage message;
        message.wallet = ResourceType::Coins;
        message.updatePhase = phase;
        message.visibleBalance = visible;
        currency->Publish(message);
    }
};

}  // namespace

TEST_F(ResourceHudTest, ShowingReadsEveryBalanceAndMarksTheBarShown) {
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_EQ(Coins(), "10");
    EXPECT_EQ(hud->_remnantAnimatedCounter->_label->text(), "50");
    // HideImmediate leaves the showing flag set; it takes HideAllImmediate to clear it.
    hud->HideImmediate();
    EXPECT_TRUE(hud->IsShowing());
    hud->HideAllImmediate();
    EXPECT_FALSE(hud->IsShowing());
}

TEST_F(ResourceHudTest, AVisualRiseCountsUpOverThreeQuartersOfASecondAFallJumpsAndLogicIsNotShown) {
    // Writes 100 at once, which gives the count a known start: the rise runs from 100 to 250.
    hud->UpdateLabel(100, ResourceType::Coins);
    Publish(PlayerWalletUpdate::Visual, 250);
    EXPECT_NE(Coins(), "250");
    // 0.75 s asked in steps of 0.01 s, each at least a frame long: it shows values on the way.
    for (int frame = 0; frame < 40; ++frame) runtime.Step(0.01);
    // At an even pace 40 of 75 steps would give 100 + 150 × 40 / 75 = 180. The bounds are wide
    // because a step may last longer than one frame.
    const int64_t midway = std::stoll(Coins());
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 250);
    // Allows up to 200 more frames but stops as soon as the target is on the label.
    for (int frame = 0; frame < 200 && Coins() != "250"; ++frame) runtime.Step(0.01);
    EXPECT_EQ(Coins(), "250");

    // The fall from 250 to 100 is on the label before another frame runs.
    Publish(PlayerWalletUpdate::Visual, 100);
    EXPECT_EQ(Coins(), "100");
    Publish(PlayerWalletUpdate::Logic, 500);
    // A full second is longer than the 0.75 s count, so a late change to 500 would have begun to
    // show by now.
    runtime.Step(1.0);
    EXPECT_EQ(Coins(), "100");
    // A forced update is shown, unlike a logic one. This one is a fall, from 100 to 80, so it too
    // is written at once.
    Publish(PlayerWalletUpdate::ForcedVisual, 80);
    EXPECT_EQ(Coins(), "80");
}

TEST_F(ResourceHudTest, TheRefillCountdownReadsMinutesBelowAnHourHoursFromOneAndNeverGoesBelowZero) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours are not wrapped into days: 90061 s is 25 × 3600 + 61, shown as 25:01:01. At 3600 the
    // format gains its hour part, and -5 is shown as zero.
    const Case cases[] = {{59, "00:59"},    {3599, "59:59"},    {3600, "01:00:00"}, {3661, "01:01:01"},
                          {-5, "00:00"},    {0, "00:00"},       {90061, "25:01:01"}};
    for (const Case& c : cases) {
        hud->UpdateEnergyRefillCounter(c.seconds);
        EXPECT_EQ(hud->_energyRefillCounter->text(), c.text) << c.seconds;
    }
    hud->UpdateEnergyRefillCounter(std::string("61"));
    EXPECT_EQ(hud->_energyRefillCounter->text(), "01:01");
    // The text has to be a number as a whole. The failure comes before the label is written, so
    // the reading of 61 s stays.
    EXPECT_THROW(hud->UpdateEnergyRefillCounter(std::string("12s")), platform::FormatException);
    EXPECT_EQ(hud->_energyRefillCounter->text(), "01:01");
}

TEST_F(ResourceHudTest, ShowingTheCountdownTwicePlaysTheTurnOnTimelineOnce) {
    auto* director = hud->_energyRefillDirector.Get();
    int plays = 0;
    // Counts starts of the player, since a second play of the same timeline would not show in the
    // final state.
    auto counting = director->played.Subscribe([&plays] { ++plays; });
    platform::GameObject* countdown = hud->_energyRefillCounter->gameObject();
    ASSERT_FALSE(countdown->activeSelf());

    auto first = hud->TryShowEnergyRefillCounter(true);
    // The countdown is still off right after the call and comes on while the turn-on timeline is
    // being waited for.
    EXPECT_FALSE(countdown->activeSelf());
    EXPECT_GT(FramesUntilDone(first), 0);
    EXPECT_TRUE(countdown->activeSelf());
    // Stopped, the player would report any new start.
    director->Stop();
    // The countdown is already on, so this call has nothing to wait for and returns a finished
    // task.
    EXPECT_TRUE(hud->TryShowEnergyRefillCounter(true).IsCompleted());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(director->playableAsset(), hud->_turnOnEnergyRefillTimerTimeline.Get());

    auto hidden = hud->TryShowEnergyRefillCounter(false);
    // Hiding works the other way round from showing: the countdown goes off within the call, and
    // the turn-off timeline plays afterwards.
    EXPECT_FALSE(countdown->activeSelf());
    EXPECT_EQ(director->playableAsset(), hud->_turnOffEnergyRefillTimerTimeline.Get());
    EXPECT_GT(FramesUntilDone(hidden), 0);
    EXPECT_EQ(plays, 2);
}

TEST_F(ResourceHudTest, TheCountdownsTimelineOnAHiddenBarEndsItsWaitAtTheNextFrame) {
    platform::GameObject* countdown = hud->_energyRefillCounter->gameObject();
    auto shown = hud->TryShowEnergyRefillCounter(true);
    // A short step puts the wait under way, so the bar is hidden in the middle of it.
    runtime.Step(0.01);
    ASSERT_FALSE(shown.IsCompleted());
    // Hidden as the chapter map hides it: its timeline player stands still.
    hud->HideAllImmediate();
    // A player on an inactive object makes no progress, so a wait for the timeline's end alone
    // would hang. It has to end after one frame, as succeeded and with the countdown switched on.
    EXPECT_EQ(FramesUntilDone(shown), 1);
    EXPECT_EQ(shown.Status(), platform::TaskStatus::Succeeded);
    EXPECT_TRUE(countdown->activeSelf());

    auto hidden = hud->TryShowEnergyRefillCounter(false);
    EXPECT_FALSE(countdown->activeSelf());
    EXPECT_EQ(FramesUntilDone(hidden), 1) << "started on the hidden bar";
}

TEST_F(ResourceHudTest, AnUnknownAvatarShowsTheDefaultPictureWithTheFoundFrame) {
    // These locals own the sprites, while the configuration is given raw pointers, so they must
    // live until the last check.
    auto defaultPicture = std::make_shared<platform::Sprite>();
    auto defaultFrame = std::make_shared<platform::Sprite>();
    auto picture = std::make_shared<platform::Sprite>();
    auto frame = std::make_shared<platform::Sprite>();
    PlayerProfileConfiguration profiles;
    profiles._profilePictures = {ProfilePicture{3, picture.get(), "three", true}};
    profiles._profileFrames = {ProfileFrame{7, frame.get(), "seven", true}};
    profiles._defaultProfilePicture = defaultPicture.get();
    profiles._defaultFrame = defaultFrame.get();

    // Picture and frame fall back separately: 99 is in neither list, 3 is a known picture and 7 a
    // known frame.
    hud->LoadPlayerProfileFromIds(99, 7, &profiles);
    EXPECT_EQ(hud->_playerProfilePicture->sprite.Get(), defaultPicture.get());
    EXPECT_EQ(hud->_playerProfileFrame->sprite.Get(), frame.get());
    hud->LoadPlayerProfileFromIds(3, 99, &profiles);
    EXPECT_EQ(hud->_playerProfilePicture->sprite.Get(), picture.get());
    EXPECT_EQ(hud->_playerProfileFrame->sprite.Get(), defaultFrame.get());
    // Without a configuration nothing changes: the picture found for id 3 stays, where id 99 would
    // otherwise have brought the default.
    hud->LoadPlayerProfileFromIds(99, 99, nullptr);
    EXPECT_EQ(hud->_playerProfilePicture->sprite.Get(), picture.get());
}

TEST_F(ResourceHudTest, ALanguageChangeReReadsAllFiveBalancesInOrder) {
    // Showing the bar in SetUp has already asked for the balances, and those requests would come
    // first in the list.
    balances->requests.clear();
    language->Publish(LanguageChangedMessage{});
    std::vector<ResourceType> asked;
    for (const auto& request : balances->requests) asked.push_back(request.wallet);
    EXPECT_EQ(asked, (std::vector<ResourceType>{ResourceType::Coins, ResourceType::Gems, ResourceType::Energy,
                                                 ResourceType::Experience, ResourceType::Remnant}));
}

TEST_F(ResourceHudTest, AGoneBarHearsNoMoreMessages) {
    screens->DisposeScreen(hud);
    // A frame runs after the disposal before the subscribers are counted.
    runtime.Step();
    EXPECT_EQ(currency->SubscriberCount(), 0u);
    EXPECT_EQ(language->SubscriberCount(), 0u);
}

// A reward that lands once the hub is torn down finds counters whose animators have no
// controller any more: it animates nothing and logs nothing, while a live counter still reacts.
TEST_F(ResourceHudTest, ALandingOnACounterWhoseAnimatorLostItsControllerLogsNothing) {
    platform::Animator* coins = hud->_coinsAnimator.Get();
    ASSERT_NE(coins, nullptr);
    // The counter must start with a controller, or the first animation below would not test a live
    // one.
    ASSERT_NE(coins->runtimeAnimatorController(), nullptr);
    platform::LogCapture log;
    hud->CoinsGainAnimation();
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u);
    // The cast gives the null a type, so the call names the overload it means.
    coins->SetController(static_cast<platform::AnimatorController*>(nullptr));
    hud->CoinsGainAnimation();
    hud->CoinsSpendAnimation();
    // The count covers the whole capture, so it stays 0 only if none of the three animations
    // warned. On failure the first captured line is printed.
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u) << (log.Lines().empty() ? "" : log.Lines().front().condition);
}

}  // namespace quorvex::tests::MetagameResourceHudScreenTest
