#include "App/AdSystem/AdSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/attribution/StandInAdAttribution.h"
#include "platform/runtime/Runtime.h"

#include "App/AdSystem/MediationAdAdaptor.h"
#include "support/FakeAudioSystem.h"
#include "support/FakeDataSource.h"
#include "support/FakeGameAnalytics.h"

using namespace quorvex;
namespace quorvex::tests::AdSystemTest {

using ShowEvent = platform::StandInAdMediation::ShowEvent;

namespace {

// Turns the ads on or off in the remote globals and tells their subscribers, as an update does.
void SwitchAds(fakes::OneRecord<GameGlobalData>& globals, bool on) {
    globals.record.adsEnabledAndroid = on;
    globals.RaiseChanged();
}
// Holds the kits and fakes through shared pointers, so the system under test and the test look at
// the same objects. The runtime is declared first and is therefore destroyed after them.
struct AdSystemFixture : ::testing::Test {
    AdSystemFixture() {
        globals->record.adsEnabledAndroid = true;
        config.devicesBlacklist = {"SM-A105F"};
        config.mediationDev.androidAppKey = "dev-key";
        config.adAttributionDev = {"dev-attribution", "123"};
    }

    // The factory captures the fixture, so a system must not outlive its test. Each adaptor it
    // builds shares the same two kits, which lets the call records span a recreated adaptor.
    std::shared_ptr<AdSystem> MakeSystem() {
        auto factory = [this](const AdSystemConfiguration& ads, const std::string& userId,
                              std::shared_ptr<IAudioSystem> audio,
                              AdSystem::AnalyticsCallback started) -> std::shared_ptr<IAdAdaptor> {
            // Counted here because hasAdaptor can't tell a kept adaptor from a replaced one.
            ++adaptorsCreated;
            MediationAdAdaptor::Settings settings{ads.GetMediationAppKey(), ads.GetAdAttributionDevKey(), ads.GetAdAttributionAppleAppID()};
            return std::make_shared<MediationAdAdaptor>(mediation, adAttribution, settings, userId, std::move(audio),
                                                        std::move(started));
        };
        return std::make_shared<AdSystem>(config, factory);
    }

    // Without an audio argument the fixture's own fake is used. The model decides whether the
    // device is blacklisted.
    void Initialize(AdSystem& system, const std::string& model = "Pixel 7", const std::string& user = "player-1",
                    std::shared_ptr<fakes::AudioSystem> withAudio = nullptr) {
        system.Initialize(withAudio ? withAudio : audio, analytics, nullptr, globals, nullptr, model, user);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }

    // Runs the frames until the task ends, at most 20.
    void Finish(const platform::Task<AdResponse>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) runtime.Step();
    }

    platform::Runtime runtime;
    AdSystemConfiguration config;
    std::shared_ptr<platform::StandInAdMediation> mediation = std::make_shared<platform::StandInAdMediation>();
    std::shared_ptr<platform::StandInAdAttribution> adAttribution = std::make_shared<platform::StandInAdAttribution>();
    std::shared_ptr<fakes::AudioSystem> audio = std::make_shared<fakes::AudioSystem>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> globals = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    int adaptorsCreated = 0;
};

// The text is stored as std::string because the tests read it back with any_cast<std::string>,
// which would throw for a stored const char*.
AnyMap Placement(const char* where) { return AnyMap{{"placement", std::string(where)}}; }

}  // namespace

TEST_F(AdSystemFixture, ARewardedAdEndsInSuccessWithTheAudioPausedWhileItShows) {
    auto system = MakeSystem();
    Initialize(*system);
    ASSERT_TRUE(system->hasAdaptor());
    EXPECT_TRUE(adAttribution->isStarted()) << "the adaptor starts the second attribution kit";
    Step(2);
    ASSERT_TRUE(system->Invoke(AdSystemGetAdLoadingStateRequest{}).isAdLoaded);

    // Queued before the request, since these events script the show that follows.
    mediation->QueueShow({ShowEvent::Shown, ShowEvent::Finished, ShowEvent::Closed});
    auto ad = system->Invoke(ShowRewardAdTaskRequest{5.0f, {}, Placement("store")}).ShowRewardAdTask;
    // After a single frame the ad is up but not yet closed, so the log holds the pause without its
    // resume.
    Step(1);
    EXPECT_EQ(audio->log, (std::vector<std::string>{"pause"}));
    Finish(ad);
    ASSERT_TRUE(ad.IsCompleted());
    const AdResponse response = ad.GetResult();
    EXPECT_EQ(response.statusCode, AdStatusCode::Success) << "finished before a close without the flag still rewards";
    EXPECT_EQ(std::any_cast<std::string>(response.analyticsData.at("placement")), "store");
    EXPECT_EQ(audio->log, (std::vector<std::string>{"pause", "resume"}));
    // The tap is recorded twice, as an analytics event and as an attribution event, in this order.
    EXPECT_EQ(analytics->CallNames(), (std::vector<std::string>{"event ad tapped", "attribution sng_ad_clicked"}));
    EXPECT_EQ(std::any_cast<std::string>(analytics->events.back().second.at("placement")), "store");
}

// All cases share one system, so an adaptor left busy by one ending would spoil the next case.
// This matters most after a failed show, which may or may not be followed by a close.
TEST_F(AdSystemFixture, EachWayAnAdEndsGivesItsStatusOnceAndLeavesTheAdaptorIdle) {
    struct Case {
        const char* name;
        std::vector<ShowEvent> events;
        AdStatusCode status;
        std::string message;
    };
    const Case cases[] = {
        {"closed with the finished flag", {ShowEvent::Shown, ShowEvent::ClosedFinished}, AdStatusCode::Success, ""},
        {"closed without finishing", {ShowEvent::Shown, ShowEvent::Closed}, AdStatusCode::Cancelled, ""},
        {"show failed, then closed", {ShowEvent::ShowFailed, ShowEvent::Closed}, AdStatusCode::UndefinedError, "Show Failed"},
        {"show failed alone", {ShowEvent::ShowFailed}, AdStatusCode::UndefinedError, "Show Failed"},
    };
    auto system = MakeSystem();
    Initialize(*system);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each show uses up its ad, so the next one needs frames to load.
        Step(2);
        ASSERT_TRUE(system->HasRewardAd());
        mediation->QueueShow(c.events);
        int completions = 0;
        auto ad = system->ShowRewardAd(0, Placement("revive"), {});
        // Counts completions, because the status alone wouldn't reveal a second one.
        ad.OnCompleted([&completions] { ++completions; });
        Finish(ad);
        // Lets late events through: a close that follows a failed show must neither complete the
        // task again nor change its status.
        Step(3);
        ASSERT_TRUE(ad.IsCompleted());
        EXPECT_EQ(ad.GetResult().statusCode, c.status);
        EXPECT_EQ(ad.GetResult().errorMessage, c.message);
        EXPECT_EQ(completions, 1);
    }
    Step(2);
    mediation->QueueShow({ShowEvent::Shown, ShowEvent::ClosedFinished});
    auto after = system->ShowRewardAd(0, {}, {});
    Finish(after);
    EXPECT_EQ(after.GetResult().statusCode, AdStatusCode::Success) << "a failed show leaves the adaptor idle for the next ad";
}

// No step runs after Initialize, so no ad is loaded. Even a timeout of 30 doesn't wait for one:
// the task is complete when ShowRewardAd returns, and the response still carries the caller's
// data.
TEST_F(AdSystemFixture, NothingLoadedEndsAtOnceWhateverTheTimeout) {
    auto system = MakeSystem();
    Initialize(*system);
    for (float timeout : {0.0f, 30.0f}) {
        auto ad = system->ShowRewardAd(timeout, Placement("energy"), {});
        ASSERT_TRUE(ad.IsCompleted());
        EXPECT_EQ(ad.GetResult().statusCode, AdStatusCode::NoAds);
        EXPECT_EQ(ad.GetResult().errorMessage, "Ad not loaded");
        EXPECT_EQ(std::any_cast<std::string>(ad.GetResult().analyticsData.at("placement")), "energy");
    }
}

// The second request completes at once with an error and its own placement, while the first keeps
// its place and later gets its own result. Only one show is queued, as the refused request never
// reaches the kit.
TEST_F(AdSystemFixture, ASecondShowWhileOneIsPendingIsRefusedAndTheFirstEndsAsItWould) {
    auto system = MakeSystem();
    Initialize(*system);
    Step(2);
    mediation->QueueShow({ShowEvent::Shown, ShowEvent::Finished, ShowEvent::ClosedFinished});
    auto first = system->ShowRewardAd(0, Placement("first"), {});
    auto second = system->ShowRewardAd(0, Placement("second"), {});
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult().statusCode, AdStatusCode::UndefinedError);
    EXPECT_EQ(second.GetResult().errorMessage, "Ad already showing");
    EXPECT_EQ(std::any_cast<std::string>(second.GetResult().analyticsData.at("placement")), "second");
    Finish(first);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult().statusCode, AdStatusCode::Success);
    EXPECT_EQ(std::any_cast<std::string>(first.GetResult().analyticsData.at("placement")), "first");
}

TEST_F(AdSystemFixture, OnlyAnExactBlacklistedModelGoesWithoutAds) {
    struct Case {
        const char* model;
        bool ads;
    };
    // The match covers the whole name and respects case, so neither a lower-case spelling nor a
    // shorter prefix is blocked.
    const Case cases[] = {{"SM-A105F", false}, {"sm-a105f", true}, {"SM-A105", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        auto system = MakeSystem();
        Initialize(*system, c.model);
        // The adaptor and the answer to GetAdsEnabledRequest must agree, as other code relies on
        // the request alone.
        EXPECT_EQ(system->hasAdaptor(), c.ads);
        EXPECT_EQ(system->Invoke(GetAdsEnabledRequest{}).AdsEnabled, c.ads);
        if (!c.ads) {
            auto ad = system->ShowRewardAd(0, {}, {});
            ASSERT_TRUE(ad.IsCompleted());
            EXPECT_EQ(ad.GetResult().statusCode, AdStatusCode::NoAds);
            EXPECT_EQ(ad.GetResult().errorMessage, "Ad Service not initialized. Ads are disabled.");
        }
    }
}

// Each switch is a change raised by the globals on a running system. Off removes the adaptor, and
// shows then end with NoAds; on builds a new one.
TEST_F(AdSystemFixture, TheRemoteSwitchDisposesAndRecreatesTheAdaptorWithoutARestart) {
    auto system = MakeSystem();
    Initialize(*system);
    ASSERT_TRUE(system->hasAdaptor());
    SwitchAds(*globals, false);
    EXPECT_FALSE(system->hasAdaptor());
    auto ad = system->ShowRewardAd(0, {}, {});
    ASSERT_TRUE(ad.IsCompleted());
    EXPECT_EQ(ad.GetResult().statusCode, AdStatusCode::NoAds);
    // Switching off again must neither fail on the adaptor already gone nor create one, so the
    // count stays at 1.
    SwitchAds(*globals, false);
    EXPECT_EQ(adaptorsCreated, 1);
    SwitchAds(*globals, true);
    EXPECT_TRUE(system->hasAdaptor());
    SwitchAds(*globals, true);
    EXPECT_EQ(adaptorsCreated, 2) << "a repeated change has no further effect";
}

// Initialising again with a new user reuses the adaptor: the factory has run once, and the kit is
// told about the second user after the first.
TEST_F(AdSystemFixture, ASecondInitialisationKeepsTheAdaptorAndPassesTheNewUserAndAudio) {
    auto system = MakeSystem();
    Initialize(*system, "Pixel 7", "player-1");
    auto secondAudio = std::make_shared<fakes::AudioSystem>();
    Initialize(*system, "Pixel 7", "player-2", secondAudio);
    EXPECT_EQ(adaptorsCreated, 1);
    std::vector<std::string> users;
    // Picks the user changes out of the kit's calls, in call order, ignoring whatever else was
    // called.
    for (const auto& call : mediation->calls())
        if (call.name == "SetUserId") users.push_back(call.arguments.at(0));
    EXPECT_EQ(users, (std::vector<std::string>{"player-1", "player-2"}));
    Step(2);
    mediation->QueueShow({ShowEvent::Shown, ShowEvent::ClosedFinished});
    auto ad = system->ShowRewardAd(0, {}, {});
    Finish(ad);
    // The pause and resume go only to the second audio system, so the adaptor must not hold on to
    // the first one.
    EXPECT_TRUE(audio->log.empty());
    EXPECT_EQ(secondAudio->log, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace quorvex::tests::AdSystemTest
