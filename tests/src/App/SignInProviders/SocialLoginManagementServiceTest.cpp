/*
 * Checks the social login service from request to answer without real sign-in kits. A Registry
 * gathers scripted kits, hands them to the service in Build and sends logins through LogIn. A
 * login that has to wait for a kit needs frames, which Finish steps until the task ends or a frame
 * limit is reached. The tests then compare the result, the player id and the codes that reached
 * the player authentication.
 */
#include "App/SignInProviders/SocialLoginManagementService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/kits/KitDelivery.h"
#include "platform/kits/signin/AbsentAppleSignIn.h"
#include "platform/kits/signin/AbsentGameCenter.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/runtime/Runtime.h"

#include "App/SignInProviders/GamesServiceProvider.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::SocialLoginManagementServiceTest {

using platform::AuthenticationMode;
using platform::SignInStatus;

namespace {

// A game centre that a device has: available, and never reached by a method it does not support.
class AvailableGameCenter final : public platform::IGameCenterKit {
public:
    bool GCAvailable() const override { return true; }
    void GCAuthenticate(Done done, Error) override { done(false, "", false); }
};

// A games service whose authorisation code comes a chosen number of frames after it is asked
// for, or never (a negative delay).
class SlowCodeGamesService final : public platform::IGamesServiceKit {
public:
    int32_t codeDelayFrames = 3;
    void Activate() override {}
    void Authenticate(AuthenticationMode, std::function<void(SignInStatus)> callback) override {
        // One frame passes before the callback, and the flag is set first so that GetUserId
        // already gives the id when the callback asks for it. The delivery holds a plain this, so
        // the kit has to live until it has run.
        platform::KitDelivery::After(1, [this, callback] {
            _signedIn = true;
            callback(SignInStatus::Success);
        });
    }
    std::string GetUserId() const override { return _signedIn ? "g-77" : ""; }
    void RequestServerSideAuthCode(bool, std::function<void(std::string)> callback) override {
        if (codeDelayFrames >= 0) platform::KitDelivery::After(codeDelayFrames, [callback] { callback("code-77"); });
    }

private:
    bool _signedIn = false;
};

// Collects the kits for one service. A field may be exchanged until Build, which copies the
// pointers into the service's dependencies; a later exchange would not reach them.
struct Registry {
    std::shared_ptr<platform::IGamesServiceKit> games;
    std::shared_ptr<platform::StandInPlayerAuthentication> authentication = std::make_shared<platform::StandInPlayerAuthentication>();
    std::shared_ptr<platform::IGameCenterKit> gameCenter = std::make_shared<platform::AbsentGameCenter>();
    std::shared_ptr<fakes::Publisher<UnexpectedSocialLoginStateChange>> changes =
        std::make_shared<fakes::Publisher<UnexpectedSocialLoginStateChange>>();
    std::shared_ptr<SocialLoginManagementService> service;

    explicit Registry(std::shared_ptr<platform::IGamesServiceKit> kit) : games(std::move(kit)) {}

    SocialLoginManagementService& Build() {
        SocialLoginManagementService::Dependencies deps;
        deps.gamesService = games;
        deps.playerAuthentication = authentication;
        deps.gameCenter = gameCenter;
        deps.appleSignIn = std::make_shared<platform::AbsentAppleSignIn>();
        deps.stateChanges = changes;
        service = std::make_shared<SocialLoginManagementService>(deps);
        // No frame is stepped here, so Initialize has to finish at once with these kits. The check
        // is the non-fatal kind because a fatal one cannot be used in a function that returns a
        // value.
        auto started = service->Initialize();
        EXPECT_TRUE(started.IsCompleted());
        return *service;
    }
    platform::Task<SocialLoginAnswer> LogIn(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token = {}) {
        return service->Invoke(LoginWithSocialLoginManagerServiceRequest{method, "", type, token}).loginTask;
    }
};

// Silent and interactive attempts are scripted apart, so a test can give each its own outcome. The
// id g-1 is what the tests expect back after a success.
std::shared_ptr<platform::StandInGamesService> GamesService(SignInStatus silent, SignInStatus interactive, bool fromWorker = false) {
    platform::StandInGamesService::Script script;
    script.silent = silent;
    script.interactive = interactive;
    script.playerId = "g-1";
    script.callbackFromWorker = fromWorker;
    return std::make_shared<platform::StandInGamesService>(script);
}

// Steps frames until the task ends; worker-thread callbacks get a moment of real time per frame.
template <typename T>
bool Finish(platform::Runtime& runtime, const platform::Task<T>& task, int maxFrames = 600, double dt = 1.0 / 60.0) {
    // Simulated and real time run apart: the default 600 frames are ten simulated seconds, but
    // sleep for only 0.12 real seconds or somewhat more. Running out of frames fails nothing by
    // itself, so the caller has to check the returned value.
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
        runtime.Step(dt);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return task.IsCompleted();
}

// Reduces the kit's call record to the first argument of each Authenticate call, in call order;
// other calls are passed over.
std::vector<std::string> Modes(const platform::StandInGamesService& kit) {
    std::vector<std::string> modes;
    for (const auto& call : kit.calls())
        if (call.name == "Authenticate") modes.push_back(call.arguments.at(0));
    return modes;
}

}  // namespace

TEST(SocialLoginManagementService, RefusesMethodsAProviderLacksBeforeItsAbsence) {
    struct Case {
        SocialLoginType type;
        SocialLoginMethod method;
        bool gameCenterOnDevice;
        SocialLoginResult expected;
    };
    // The first group fixes the order of the checks. Facebook with AUTO_LOGIN is both unsupported
    // and unavailable and has to report the unsupported method, while with MANUAL_LOGIN, which it
    // supports, the same absence comes out as ServiceUnavailable.
    const Case cases[] = {
        // unavailable and unsupported
        {SocialLoginType::Facebook, SocialLoginMethod::AUTO_LOGIN, false, SocialLoginResult::UnsupportedAuthType},
        {SocialLoginType::GameCenter, SocialLoginMethod::AUTO_LOGIN, false, SocialLoginResult::UnsupportedAuthType},
        {SocialLoginType::Apple, SocialLoginMethod::CHECK_LOGOUT, false, SocialLoginResult::UnsupportedAuthType},
        // available and unsupported
        {SocialLoginType::GameCenter, SocialLoginMethod::AUTO_LOGIN, true, SocialLoginResult::UnsupportedAuthType},
        // supported and unavailable
        {SocialLoginType::Facebook, SocialLoginMethod::MANUAL_LOGIN, false, SocialLoginResult::ServiceUnavailable},
        {SocialLoginType::GameCenter, SocialLoginMethod::MANUAL_LOGIN, false, SocialLoginResult::ServiceUnavailable},
        {SocialLoginType::Apple, SocialLoginMethod::MANUAL_LOGIN, false, SocialLoginResult::ServiceUnavailable},
    };
    platform::Runtime runtime;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + std::to_string(static_cast<int>(c.method)));
        Registry registry(GamesService(SignInStatus::Success, SignInStatus::Success));
        if (c.gameCenterOnDevice) registry.gameCenter = std::make_shared<AvailableGameCenter>();
        registry.Build();
        auto login = registry.LogIn(c.type, c.method);
        // No frame has been stepped, so the refusal has to be there as soon as LogIn returns.
        ASSERT_TRUE(login.IsCompleted());
        EXPECT_EQ(std::get<0>(login.GetResult()), c.expected);
        EXPECT_TRUE(std::get<1>(login.GetResult()).empty());
    }
}

TEST(SocialLoginManagementService, OnlyTheGamesServiceAutoAuthenticatesAndSignsOut) {
    platform::Runtime runtime;
    Registry registry(GamesService(SignInStatus::Success, SignInStatus::Success));
    auto& service = registry.Build();
    for (SocialLoginType type : {SocialLoginType::Facebook, SocialLoginType::Google, SocialLoginType::GameCenter, SocialLoginType::Apple}) {
        SCOPED_TRACE(ToString(type));
        const bool google = type == SocialLoginType::Google;
        EXPECT_EQ(service.Invoke(DoesServiceSupportAutoAuthenticationRequest{type}).isSupported, google);
        EXPECT_EQ(service.Invoke(DoesServiceSupportSignOutRequest{type}).isSupported, google);
        EXPECT_FALSE(service.Invoke(QuerySocialAPIStatusRequest{type}).isLoggedIn);
    }
    // None has no provider behind it, and asking for it throws instead of answering that nobody is
    // logged in.
    EXPECT_THROW(service.Invoke(QuerySocialAPIStatusRequest{SocialLoginType::None}), platform::KeyNotFoundException);
}

TEST(SocialLoginManagementService, ASecondSignInWhileOneWaitsIsRefusedAndTheFirstGoesOn) {
    platform::Runtime runtime;
    Registry registry(GamesService(SignInStatus::Success, SignInStatus::Success));
    auto& service = registry.Build();
    auto first = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN);
    // No frame runs between the two requests, so the first is still waiting when the second
    // arrives. The methods differ, which shows that asking in another way does not start a second
    // sign-in beside the first.
    auto second = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(std::get<0>(second.GetResult()), SocialLoginResult::AuthenticationAlreadyInProgress);
    ASSERT_TRUE(Finish(runtime, first));
    EXPECT_EQ(first.GetResult(), (SocialLoginAnswer{SocialLoginResult::Success, "g-1", ""}));
    // Exactly one code is expected: the refused attempt must not have handed on another.
    EXPECT_EQ(registry.authentication->codes(), std::vector<std::string>{"local-auth-code"});
    EXPECT_TRUE(registry.authentication->isSignedIn());
    auto status = service.Invoke(QuerySocialAPIStatusRequest{SocialLoginType::Google});
    EXPECT_TRUE(status.isLoggedIn);
    EXPECT_EQ(status.socialId, "g-1");
}

// The same answers whether the kit calls back on the main thread or on a worker thread.
TEST(SocialLoginManagementService, ACancelledManualSignInTriesInteractivelyOnceInTheLoopAndOnceMore) {
    for (bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "worker callbacks" : "main-thread callbacks");
        platform::Runtime runtime;
        auto kit = GamesService(SignInStatus::Canceled, SignInStatus::Canceled, fromWorker);
        Registry registry(kit);
        registry.Build();
        auto login = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN);
        ASSERT_TRUE(Finish(runtime, login));
        EXPECT_EQ(std::get<0>(login.GetResult()), SocialLoginResult::UserCancelled);
        // One silent attempt, one interactive attempt in the loop and one more after it make three
        // calls; the answer does not wait for the last.
        EXPECT_EQ(Modes(*kit), (std::vector<std::string>{"silent", "interactive", "interactive"}));
        // The last attempt is not awaited: it may still sign the player in later.
        kit->script().interactive = SignInStatus::Success;
        runtime.Step();
        EXPECT_TRUE(registry.authentication->codes().empty());
    }
}

TEST(SocialLoginManagementService, SignInAnswersAreTheSameFromWorkerThreadCallbacks) {
    struct Case {
        SignInStatus silent;
        SocialLoginMethod method;
        SocialLoginResult expected;
    };
    // The interactive attempt is scripted as cancelled in all three rows, so a success can come
    // only from the silent one. The second row keeps a kit error apart from a cancellation:
    // InternalError has to come back as PluginInternalError, with an empty id.
    for (const Case& c : {Case{SignInStatus::Success, SocialLoginMethod::AUTO_LOGIN, SocialLoginResult::Success},
                          Case{SignInStatus::InternalError, SocialLoginMethod::AUTO_LOGIN, SocialLoginResult::PluginInternalError},
                          Case{SignInStatus::Canceled, SocialLoginMethod::CHECK_LOGOUT, SocialLoginResult::UserCancelled}}) {
        for (bool fromWorker : {false, true}) {
            SCOPED_TRACE(std::string(platform::SignInStatusName(c.silent)) + (fromWorker ? " worker" : " main"));
            platform::Runtime runtime;
            Registry registry(GamesService(c.silent, SignInStatus::Canceled, fromWorker));
            registry.Build();
            auto login = registry.LogIn(SocialLoginType::Google, c.method);
            ASSERT_TRUE(Finish(runtime, login));
            EXPECT_EQ(std::get<0>(login.GetResult()), c.expected);
            EXPECT_EQ(std::get<1>(login.GetResult()), c.expected == SocialLoginResult::Success ? "g-1" : "");
        }
    }
}

TEST(SocialLoginManagementService, CancellingTheTokenAnswersTaskCancelledAndFreesTheProvider) {
    platform::Runtime runtime;
    auto kit = GamesService(SignInStatus::Success, SignInStatus::Success);
    // The kit is slowed to 100 frames while Finish below allows 5, so a task that ends in time was
    // ended by the token and not by the kit's answer.
    kit->script().latencyFrames = 100;
    Registry registry(kit);
    auto& service = registry.Build();
    platform::CancellationTokenSource cancel;
    auto login = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN, cancel.Token());
    runtime.Step();
    cancel.Cancel();
    ASSERT_TRUE(Finish(runtime, login, 5));
    EXPECT_EQ(std::get<0>(login.GetResult()), SocialLoginResult::TaskCancelled);
    // The cast is unchecked and relies on Google being served by a GamesServiceProvider.
    auto& provider = static_cast<GamesServiceProvider&>(service.Service(SocialLoginType::Google));
    // The provider has to be idle again, or a later sign-in could be refused as already in
    // progress.
    EXPECT_FALSE(provider.isAuthenticating());
}

TEST(SocialLoginManagementService, TheAuthorisationCodeIsAwaitedForAtMostTenSeconds) {
    {
        platform::Runtime runtime;
        auto kit = std::make_shared<SlowCodeGamesService>();
        Registry registry(kit);
        registry.Build();
        // One frame for the sign-in and three for the code stay far below the limit of the wait.
        auto login = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN);
        ASSERT_TRUE(Finish(runtime, login));
        EXPECT_EQ(login.GetResult(), (SocialLoginAnswer{SocialLoginResult::Success, "g-77", ""}));
        EXPECT_EQ(registry.authentication->codes(), std::vector<std::string>{"code-77"});
    }
    {
        platform::Runtime runtime;
        auto kit = std::make_shared<SlowCodeGamesService>();
        kit->codeDelayFrames = -1;
        Registry registry(kit);
        registry.Build();
        GameLoggerCapture log;
        auto login = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN);
        // Steps of 0.1 make 120 frames 12 simulated seconds, enough to pass a ten-second wait; the
        // default arguments would stop at about 10, just as it ends.
        ASSERT_TRUE(Finish(runtime, login, 120, 0.1));
        EXPECT_EQ(std::get<0>(login.GetResult()), SocialLoginResult::PluginInternalError);
        // Finish stops stepping when the task ends, so the runtime's time is the moment of the
        // answer: not before the wait is over, and less than one second after it.
        EXPECT_GE(runtime.unscaledTime(), GamesServiceProvider::AUTH_CODE_WAIT_SECONDS);
        EXPECT_LT(runtime.unscaledTime(), GamesServiceProvider::AUTH_CODE_WAIT_SECONDS + 1.0);
        EXPECT_TRUE(registry.authentication->codes().empty());
        EXPECT_FALSE(log.Messages(LogLevel::Warning).empty());
    }
}

TEST(SocialLoginManagementService, ARefusedPlayerAuthenticationIsAnInternalErrorNotAnException) {
    platform::Runtime runtime;
    Registry registry(GamesService(SignInStatus::Success, SignInStatus::Success));
    // The games service itself signs in here, and the failure comes from the player authentication
    // after it. The result is the same PluginInternalError as for a code that never came, so the
    // test also looks for the failure's text in the log, where the two cases can be told apart.
    registry.authentication->script().failure = "refused";
    registry.Build();
    GameLoggerCapture log;
    auto login = registry.LogIn(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN);
    ASSERT_TRUE(Finish(runtime, login));
    EXPECT_EQ(std::get<0>(login.GetResult()), SocialLoginResult::PluginInternalError);
    EXPECT_TRUE(log.Contains("refused"));
}

}  // namespace quorvex::tests::SocialLoginManagementServiceTest
