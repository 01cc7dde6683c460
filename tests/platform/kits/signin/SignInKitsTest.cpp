/*
 * Exercises the scripted sign-in kits and the absent ones. A scripted kit is built from a Script,
 * asked for something, and then a Runtime is stepped so that a delayed callback or task can
 * finish. Callbacks append to local vectors, so an answer that came twice, or too early, fails the
 * comparison. The absent kits need no Runtime, because they answer inside the call.
 */
#include <gtest/gtest.h>

#include "platform/kits/signin/AbsentAppleSignIn.h"
#include "platform/kits/signin/AbsentGameCenter.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/runtime/MainThread.h"
#include "platform/tasks/Tasks.h"
#include "support/RealTimeSteps.h"

using namespace platform;

TEST(StandInGamesService, EachSignInCallsBackOnceAsScripted) {
    Runtime runtime;
    struct Case {
        AuthenticationMode mode;
        SignInStatus status;
        int32_t latency;
    };
    const Case cases[] = {
        {AuthenticationMode::Silent, SignInStatus::Success, 0},     {AuthenticationMode::Silent, SignInStatus::Canceled, 2},
        {AuthenticationMode::Interactive, SignInStatus::Success, 2}, {AuthenticationMode::Interactive, SignInStatus::InternalError, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SignInStatusName(c.status)) + " after " + std::to_string(c.latency));
        StandInGamesService::Script script;
        (c.mode == AuthenticationMode::Silent ? script.silent : script.interactive) = c.status;
        script.latencyFrames = c.latency;
        StandInGamesService kit(script);
        std::vector<SignInStatus> heard;
        kit.Authenticate(c.mode, [&](SignInStatus s) { heard.push_back(s); });
        // With a latency of 0 the callback runs inside Authenticate, before a single step; with a
        // latency of 2 nothing has been heard yet.
        EXPECT_EQ(heard.size(), c.latency == 0 ? 1u : 0u);
        // Four steps outlast the longest latency of 2, so the spare ones would expose a second
        // callback.
        for (int i = 0; i < 4; ++i) runtime.Step();
        EXPECT_EQ(heard, std::vector<SignInStatus>{c.status});
        // A user id exists after a success alone; a canceled or failed sign-in leaves it empty.
        EXPECT_EQ(kit.GetUserId(), c.status == SignInStatus::Success ? "local-player" : "");

        std::vector<std::string> codes;
        kit.RequestServerSideAuthCode(true, [&](std::string code) { codes.push_back(code); });
        for (int i = 0; i < 3; ++i) runtime.Step();
        // Without a signed-in user the request is still answered, once, with an empty code instead
        // of silence.
        EXPECT_EQ(codes, std::vector<std::string>{c.status == SignInStatus::Success ? "local-auth-code" : ""});
    }
}

TEST(StandInGamesService, QueuedOutcomesComeFirstThenTheScript) {
    Runtime runtime;
    StandInGamesService::Script script;
    // Without latency the three calls below answer in turn inside Authenticate, so their order can
    // be checked without stepping.
    script.latencyFrames = 0;
    StandInGamesService kit(script);
    // Queues are kept per mode. The first silent call takes Canceled; the second finds the silent
    // queue empty and falls back to the script's Success, leaving the interactive InternalError
    // for the third.
    kit.QueueOutcome(AuthenticationMode::Silent, SignInStatus::Canceled);
    kit.QueueOutcome(AuthenticationMode::Interactive, SignInStatus::InternalError);
    std::vector<SignInStatus> heard;
    auto record = [&](SignInStatus s) { heard.push_back(s); };
    kit.Authenticate(AuthenticationMode::Silent, record);
    kit.Authenticate(AuthenticationMode::Silent, record);
    kit.Authenticate(AuthenticationMode::Interactive, record);
    EXPECT_EQ(heard, (std::vector<SignInStatus>{SignInStatus::Canceled, SignInStatus::Success, SignInStatus::InternalError}));
    EXPECT_EQ(kit.calls().size(), 3u);
    EXPECT_EQ(kit.calls()[2], (KitCall{"Authenticate", {"interactive"}}));
}

TEST(StandInGamesService, ACallbackRaisedOnAWorkerLandsOnTheMainThread) {
    Runtime runtime;
    StandInGamesService::Script script;
    script.callbackFromWorker = true;
    StandInGamesService kit(script);
    // Empty means not called yet, which a plain bool could not tell from a call on the wrong
    // thread.
    std::optional<bool> onMain;
    kit.Authenticate(AuthenticationMode::Silent, [&](SignInStatus) { onMain = MainThread::IsMainThread(); });
    // Must be an ASSERT: going on without a value would dereference an empty optional.
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return onMain.has_value(); }));
    EXPECT_TRUE(*onMain);
    EXPECT_EQ(kit.GetUserId(), "local-player");
}

TEST(StandInPlayerAuthentication, AcceptsACodeUnlessRefused) {
    Runtime runtime;
    struct Case {
        std::optional<std::string> failure;
        std::string code;
        bool signsIn;
    };
    // An empty code faults even when the script holds no failure.
    const Case cases[] = {{std::nullopt, "code", true}, {"account banned", "code", false}, {std::nullopt, "", false}};
    for (const auto& c : cases) {
        StandInPlayerAuthentication::Script script;
        script.failure = c.failure;
        StandInPlayerAuthentication kit(script);
        auto task = kit.SignInWithAuthCodeAsync(c.code);
        // Even a refusal waits for the next step, so a caller gets a pending task back in each
        // case.
        EXPECT_FALSE(task.IsCompleted());
        runtime.Step();
        EXPECT_EQ(task.Status(), c.signsIn ? TaskStatus::Succeeded : TaskStatus::Faulted);
        EXPECT_EQ(kit.isSignedIn(), c.signsIn);
    }
}

TEST(AbsentSignInKits, AnswerAtOnceWithTheirFixedOutcomes) {
    AbsentAppleSignIn apple;
    AbsentGameCenter gameCenter;
    EXPECT_FALSE(apple.ALAvailable());
    EXPECT_FALSE(gameCenter.GCAvailable());
    std::vector<std::string> heard;
    apple.ALAuthenticate([&](std::string) { heard.push_back("done"); }, [&](std::string m) { heard.push_back("error:" + m); });
    apple.ALCheckAuth("apple-1", [&](std::string) { heard.push_back("done"); }, [&](std::string m) { heard.push_back("error:" + m); });
    gameCenter.GCAuthenticate([&](bool auth, std::string id, bool persistent) { heard.push_back(auth || !id.empty() || persistent ? "signed" : "nobody"); },
                              [&](std::string) { heard.push_back("error"); });
    // A bare "error:" means the message was empty. "nobody" came through the first callback, not
    // the error one, with no authentication, id or persistence.
    EXPECT_EQ(heard, (std::vector<std::string>{"error:", "error:", "nobody"}));
}
