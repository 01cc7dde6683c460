#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/tasks/Tasks.h"

using namespace platform;
namespace quorvex::tests::AdKitsTest {

using Json = nlohmann::ordered_json;
using ShowEvent = StandInAdMediation::ShowEvent;

namespace {

struct Recorder final : IRewardedVideoListener {
    std::vector<std::string> heard;
    void OnRewardedVideoLoaded(bool precache) override { heard.push_back(precache ? "loaded(precache)" : "loaded"); }
    void OnRewardedVideoFailedToLoad() override { heard.push_back("failedToLoad"); }
    void OnRewardedVideoShown() override { heard.push_back("shown"); }
    void OnRewardedVideoShowFailed() override { heard.push_back("showFailed"); }
    void OnRewardedVideoFinished(double amount, std::string name) override {
        // Json prints the shortest form of the number, so 2.5 gives "finished(2.5 coins)";
        // std::to_string would give 2.500000 and break the expected strings.
        heard.push_back("finished(" + Json(amount).dump() + " " + name + ")");
    }
    void OnRewardedVideoClosed(bool finished) override { heard.push_back(finished ? "closed(finished)" : "closed"); }
    void OnRewardedVideoExpired() override { heard.push_back("expired"); }
    void OnRewardedVideoClicked() override { heard.push_back("clicked"); }
};

void Steps(Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step();
}

}  // namespace

TEST(StandInAdMediation, ShowsPlayTheirScriptedCallbacksInOrder) {
    Runtime runtime;
    struct Case {
        const char* show;
        std::vector<std::string> heard;
    };
    // Each show is JSON text pasted as it stands into the script, which is why the names keep
    // their own quotes. A name picks a ready sequence and an array spells the events out.
    const Case cases[] = {
        {R"("rewarded")", {"loaded", "shown", "finished(2.5 coins)", "closed(finished)", "loaded"}},
        {R"("skipped")", {"loaded", "shown", "closed", "loaded"}},
        {R"("showFailed")", {"loaded", "showFailed", "loaded"}},
        {R"(["shown", "clicked", "finished", "expired", "closed"])",
         {"loaded", "shown", "clicked", "finished(2.5 coins)", "expired", "closed", "loaded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        auto script = StandInAdMediation::Script::FromJson(Json::parse(
            std::string(R"({"rewardAmount": 2.5, "rewardName": "coins", "eventLatencyFrames": 2, "show": )") + c.show + "}"));
        StandInAdMediation kit(script);
        auto listener = std::make_shared<Recorder>();
        kit.SetRewardedVideoListener(listener);
        EXPECT_FALSE(kit.IsRewardedVideoLoaded());
        kit.Initialize("app-key", IAdMediationKit::rewardedVideo);
        Steps(runtime, 1);
        // An assert, because a show without a loaded video would be refused and the checks below
        // would mean nothing.
        ASSERT_TRUE(kit.IsRewardedVideoLoaded());
        kit.ShowRewardedVideo();
        // The show uses up the loaded video within the call itself, before any frame has run.
        EXPECT_FALSE(kit.IsRewardedVideoLoaded());
        EXPECT_TRUE(kit.isShowing());
        // Enough frames for the longest sequence at a latency of 2 and for the load that follows
        // it.
        Steps(runtime, 20);
        EXPECT_FALSE(kit.isShowing());
        EXPECT_EQ(listener->heard, c.heard);
        // The kit loads the next video by itself after a show that closed or failed, hence the
        // last "loaded" in each case.
        EXPECT_TRUE(kit.IsRewardedVideoLoaded());
    }
}

TEST(StandInAdMediation, ARefusedShowFailsForItsCallerAndNeverHangs) {
    Runtime runtime;
    StandInAdMediation::Script script;
    script.loadLatencyFrames = 3;
    StandInAdMediation kit(script);
    auto listener = std::make_shared<Recorder>();
    kit.SetRewardedVideoListener(listener);

    kit.ShowRewardedVideo();  // not initialised, nothing loaded
    Steps(runtime, 1);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"showFailed"});

    kit.Initialize("app-key", IAdMediationKit::rewardedVideo);
    // Matches loadLatencyFrames, so the video is ready exactly when the first show below asks for
    // it.
    Steps(runtime, 3);
    // Drops the earlier "showFailed" and the "loaded", leaving only what the two shows cause.
    listener->heard.clear();
    kit.ShowRewardedVideo();
    kit.ShowRewardedVideo();  // a second show while the first runs
    Steps(runtime, 10);
    // The second show's failure arrives between the first show's events and does not cut it short:
    // the reward, the close and the next load still come.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"shown", "showFailed", "finished(1.0 reward)", "closed(finished)", "loaded"}));

    StandInAdMediation::Script failing;
    failing.loadFails = true;
    StandInAdMediation broken(failing);
    auto other = std::make_shared<Recorder>();
    broken.SetRewardedVideoListener(other);
    broken.Initialize("k", IAdMediationKit::rewardedVideo);
    Steps(runtime, 2);
    broken.ShowRewardedVideo();
    Steps(runtime, 2);
    EXPECT_EQ(other->heard, (std::vector<std::string>{"failedToLoad", "showFailed"}));

    // A sequence without a closing event would leave the show open for ever, so it is refused up
    // front: with ArgumentException when queued in code, with FormatException when read from JSON.
    // Unknown events and misspelt keys such as "shows" are refused too.
    EXPECT_THROW(kit.QueueShow({ShowEvent::Shown, ShowEvent::Finished}), ArgumentException);
    EXPECT_THROW(StandInAdMediation::Script::FromJson(Json::parse(R"({"show": ["shown"]})")), FormatException);
    EXPECT_THROW(StandInAdMediation::Script::FromJson(Json::parse(R"({"show": ["shown", "vanished", "closed"]})")), FormatException);
    EXPECT_THROW(StandInAdMediation::Script::FromJson(Json::parse(R"({"shows": "rewarded"})")), FormatException);
}

TEST(StandInConsent, EveryFormEndsWithAnAnswer) {
    Runtime runtime;
    struct Case {
        StandInConsent::FormOutcome form;
        std::optional<std::string> error;
        ConsentStatus status;
        bool canRequestAds;
    };
    const Case cases[] = {
        {StandInConsent::FormOutcome::Obtained, std::nullopt, ConsentStatus::Obtained, true},
        {StandInConsent::FormOutcome::Dismissed, std::nullopt, ConsentStatus::Required, false},
        {StandInConsent::FormOutcome::Error, "The consent form could not be loaded.", ConsentStatus::Required, false},
    };
    for (const auto& c : cases) {
        StandInConsent::Script script;
        script.form = c.form;
        StandInConsent kit(script);
        std::vector<std::optional<std::string>> answers;
        auto record = [&](std::optional<std::string> e) { answers.push_back(e); };
        kit.RequestConsentInfoUpdate(record);
        Steps(runtime, 1);
        EXPECT_EQ(kit.GetConsentStatus(), ConsentStatus::Required);
        kit.LoadAndShowConsentFormIfRequired(record);
        // Asks again while the first form is up. Its refusal is answered before the form's own
        // outcome, so it is answers[1] and the outcome is answers[2].
        kit.LoadAndShowConsentFormIfRequired(record);
        Steps(runtime, 1);
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_EQ(answers[0], std::nullopt);
        EXPECT_EQ(answers[1], std::optional<std::string>("The consent form is already showing."));
        EXPECT_EQ(answers[2], c.error);
        EXPECT_EQ(kit.GetConsentStatus(), c.status);
        // A dismissed form reports no error and still leaves ads disallowed, so a null error alone
        // does not mean consent.
        EXPECT_EQ(kit.CanRequestAds(), c.canRequestAds);
        EXPECT_FALSE(kit.isFormShowing());
    }

    StandInConsent::Script failing;
    failing.updateError = "offline";
    StandInConsent offline(failing);
    // Starts empty, so finding "offline" in it also proves that the callback ran.
    std::optional<std::string> answer;
    offline.RequestConsentInfoUpdate([&](std::optional<std::string> e) { answer = e; });
    Steps(runtime, 1);
    EXPECT_EQ(answer, std::optional<std::string>("offline"));
    EXPECT_EQ(offline.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(offline.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Unknown);
}

TEST(StandInAdvertisingId, AnswersTheScriptedIdOrFails) {
    Runtime runtime;
    StandInAdvertisingId::Script script;
    script.limitAdTracking = true;
    StandInAdvertisingId kit(script);
    auto info = kit.GetAdvertisingIdInfo();
    runtime.Step();
    // The script sets no id, so this is its default; true is the limitAdTracking set above.
    EXPECT_EQ(info.GetResult(), (AdvertisingIdInfo{"00000000-0000-4000-8000-000000000000", true}));
    // The script can be changed on a live kit and applies to the next request.
    kit.script().failure = "no services";
    auto failed = kit.GetAdvertisingIdInfo();
    runtime.Step();
    // The failure surfaces when the result is read, not from the request call above.
    EXPECT_THROW(failed.GetResult(), InvalidOperationException);
}

}  // namespace quorvex::tests::AdKitsTest
