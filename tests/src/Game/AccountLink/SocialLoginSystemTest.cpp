/*
 * Drives SocialLoginSystem end to end: sign-in, linking, the sign-out check at the start, and the
 * check, upload and download of cloud saves. The login registry and the cloud save system are the
 * real classes, while the sign-in kits are scripted and the profile, analytics, dialogs and
 * spinner are fakes that record what they are asked. A test first sets the scripts, the profile
 * and the storage, then calls Start, which sets the sign-out check going, and steps the runtime
 * until a flow's task completes. The outcome is read from the profile, the recorded requests, the
 * store and the log. Most save tests turn on MayUploadProfile, which says whether this device may
 * replace the cloud copy.
 */
#include "Game/AccountLink/SocialLoginSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/kits/cloudstorage/CloudStorageServer.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/signin/AbsentAppleSignIn.h"
#include "platform/kits/signin/AbsentGameCenter.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "App/CloudSave/CloudSaveSystem.h"
#include "App/SignInProviders/SocialLoginManagementService.h"
#include "Constants/Rules.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeHandlers.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::SocialLoginSystemTest {

using platform::SignInStatus;

namespace {

// The profile's social ids and state, answering the player-state requests.
class SocialProfile final : public platform::IRequestHandler<PlayerStateGetSocialIdRequest, PlayerStateGetSocialIdResponse>,
                            public platform::IRequestHandler<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse>,
                            public platform::IRequestHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>,
                            public platform::IRequestHandler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse> {
public:
    PlayerState state;
    // Hands out a reference, so reading and linking go through the same switch. A type other than
    // the three named ones lands on the Apple id.
    std::string& Id(SocialLoginType type) {
        switch (type) {
            case SocialLoginType::Facebook: return state.facebookId;
            case SocialLoginType::Google: return state.googleId;
            case SocialLoginType::GameCenter: return state.gamecenterId;
            default: return state.appleId;
        }
    }
    PlayerStateGetSocialIdResponse Invoke(const PlayerStateGetSocialIdRequest& r) override { return {Id(r.socialLoginType)}; }
    PlayerStateSetSocialResponse Invoke(const PlayerStateSetSocialRequest& r) override {
        Id(r.socialLoginType) = r.socialId;
        return {};
    }
    PlayerStateGetStateResponse Invoke(const PlayerStateGetStateRequest&) override { return {state}; }
    // Replaces the whole state, the linked social ids included: a save taken over from the cloud
    // also brings its own ids, or their absence.
    PlayerStateOverwriteResponse Invoke(const PlayerStateOverwriteRequest& r) override {
        state = r.newState;
        return {};
    }
};

// A missing key reads as "<absent>", so a comparison fails with a readable text and an expected
// empty value stays distinct from a property that was not sent. A value that is not a std::string
// makes any_cast throw, which is why the boolean property is read directly.
std::string Text(const AnyMap& properties, const std::string& key) {
    auto it = properties.find(key);
    return it == properties.end() ? std::string("<absent>") : std::any_cast<std::string>(it->second);
}

// The folder is declared first and so destroyed last, after the storage and the save system that
// work inside it. The profile, the storage and the recorders belong to the fixture and not to
// Start, so they survive when a test disposes the system and starts another one.
struct SocialLogin : ::testing::Test {
    TempFolder folder;
    platform::Runtime runtime;
    // The scripted account is "g-1", which is the id a successful Google sign-in links unless a
    // test changes the script.
    std::shared_ptr<platform::StandInGamesService> games = std::make_shared<platform::StandInGamesService>([] {
        platform::StandInGamesService::Script script;
        script.playerId = "g-1";
        return script;
    }());
    std::shared_ptr<SocialLoginManagementService> registry;
    // Start passes this pointer on to the cloud save system, so a test that wants another storage
    // has to assign it before calling Start.
    std::shared_ptr<platform::ICloudStorage> storage = std::make_shared<platform::EmbeddedCloudStorage>(folder / "storage");
    std::shared_ptr<CloudSaveSystem> saves;
    std::shared_ptr<SocialProfile> profile = std::make_shared<SocialProfile>();
    std::shared_ptr<fakes::GameAnalytics> gameAnalytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>> gameEvents =
        std::make_shared<fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> properties =
        std::make_shared<fakes::Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>();
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> events =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    // The answer is an already completed task with result 0, so a flow that waits for the player
    // to close a dialog goes on without any input from the test.
    std::shared_ptr<fakes::Handler<ShowDialogRequest, ShowDialogResponse>> dialogs = [] {
        auto handler = std::make_shared<fakes::Handler<ShowDialogRequest, ShowDialogResponse>>();
        handler->answer = [](const ShowDialogRequest&) { return ShowDialogResponse{platform::Task<int32_t>::FromResult(0), {}}; };
        return handler;
    }();
    // A real broker and not a recorder: the system has to receive the lifetime message that a test
    // publishes.
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime = std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    std::shared_ptr<fakes::Publisher<SocialLoginStateChangedMessage>> stateChanges =
        std::make_shared<fakes::Publisher<SocialLoginStateChangedMessage>>();
    std::shared_ptr<SocialLoginSystem> system;
    GameLoggerCapture log;

    // Builds the registry and the system; the system's sign-out check starts at once.
    void Start() {
        // Each call builds a new registry, save system and login system over the same profile,
        // folder and storage, so a second call plays a restart of the app. The tests that do this
        // dispose the former system first.
        SocialLoginManagementService::Dependencies kits;
        kits.gamesService = games;
        kits.playerAuthentication = std::make_shared<platform::StandInPlayerAuthentication>();
        kits.gameCenter = std::make_shared<platform::AbsentGameCenter>();
        kits.appleSignIn = std::make_shared<platform::AbsentAppleSignIn>();
        kits.stateChanges = std::make_shared<fakes::Publisher<UnexpectedSocialLoginStateChange>>();
        registry = std::make_shared<SocialLoginManagementService>(kits);
        // Initialize has to be finished at this point, because no frame is stepped between here
        // and the system's start.
        EXPECT_TRUE(registry->Initialize().IsCompleted());
        // The first setting is the folder of the saves in the store: the account "g-1" has its
        // object at "FileSavesV2/g-1", the key the tests put and read directly.
        saves = std::make_shared<CloudSaveSystem>(storage, CloudSaveSettings{"FileSavesV2", "_playerServerDownloaded.psv", "secret"},
                                                  folder.Path());
        auto localization = std::make_shared<fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>>();
        // Each key is answered with a text that contains it, so a test can tell from a dialog
        // which key was asked for.
        localization->answer = [](const LocalizedBatchRequest& request) {
            LocalizedBatchResponse response;
            for (const auto& key : request.keys) response.results[key] = "text of " + key;
            return response;
        };
        SocialLoginSystem::Dependencies deps;
        // One object answers all four profile requests, so an id written through setSocial is what
        // getSocialId returns next.
        deps.getSocialId = profile;
        deps.setSocial = profile;
        deps.getState = profile;
        deps.overwrite = profile;
        deps.gameAnalytics = gameAnalytics;
        deps.gameAnalyticsRequest = gameEvents;
        deps.setProperty = properties;
        deps.reportEvent = events;
        // Login, query and sign-out support share one registry, and with it one view of who is
        // signed in.
        deps.login = registry;
        deps.query = registry;
        deps.signOutSupport = registry;
        deps.busySpinner = spinner;
        deps.localization = localization;
        deps.dialog = dialogs;
        deps.lifetime = lifetime;
        deps.stateChanged = stateChanges;
        // Both systems have to name the same file: the save system writes the download there, and
        // the login system takes it from there when the player chooses the cloud copy.
        deps.downloadFile = saves->DownloadFilePath();
        system = std::make_shared<SocialLoginSystem>(deps);
        // The save system is captured by value as a shared pointer, here and in the two tasks
        // below, so it lives as long as the task does, even after a later Start has put a new one
        // into the fixture.
        system->InjectDownloadSaveTask([saves = saves](std::string id, platform::CancellationToken token) {
            return saves->DownloadFileSaveFromServer(std::move(id), std::move(token));
        });
        system->InjectCloudCopyDigest([saves = saves](std::string id, platform::CancellationToken token) {
            return saves->GetSaveDigest(std::move(id), std::move(token));
        });
        system->InjectUploadSaveTask([saves = saves](std::string id, std::vector<uint8_t> bytes, platform::CancellationToken token) {
            return saves->SaveFileToServer(std::move(id), std::move(bytes), std::move(token));
        });
        // Comes last, so that whatever the start sets off finds the three injected tasks in place.
        system->Start();
    }
    ~SocialLogin() override {
        // The system is null if a test ends before Start. It is disposed before the flush, and the
        // members go only after both.
        if (system) system->Dispose();
        // The record of the settled copy is written behind; it lands before the folder goes.
        platform::FileWriter::Shared().Flush();
    }

    // Steps the runtime until the task completes and tells whether it did. The first phase is
    // bounded in frames: by default 600 steps of 1/60 s, which is 10 s of game time but may take
    // little more than 60 ms of real time. The second phase is bounded by the real clock. A task
    // that is already complete costs no step, so game time stands still for it.
    template <typename T>
    bool Finish(const platform::Task<T>& task, int maxFrames = 600, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            runtime.Step(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // What is left waits on other threads (the cloud store, the writer), whose work lands on the
        // machine's clock, however busy it is (a minute at most). The frames keep carrying game time:
        // a transfer that lands late still has its pause after it to sit out, and no step of these
        // flows has a deadline on the game's clock that a slow worker could miss.
        return testsupport::StepUntil(
            runtime, [&] { return task.IsCompleted(); }, std::chrono::seconds(60), dt);
    }
    // Runs a flow to its end and returns its answer. The 1200 frames are 20 s of game time at the
    // default step and 300 s at 0.25. An unfinished flow also returns false, but the expectation
    // has then failed already, so it cannot pass for a flow that answered false.
    bool Run(platform::Task<bool> flow, double dt = 1.0 / 60.0) {
        EXPECT_TRUE(Finish(flow, 1200, dt));
        return flow.IsCompleted() && flow.GetResult();
    }
    // Tests compare this count before and after a flow, because the sign-out check at the start
    // may have asked the provider too.
    size_t Authentications() const {
        size_t count = 0;
        for (const auto& call : games->calls()) count += call.name == "Authenticate";
        return count;
    }
    // Looks at both ways an event can be reported and returns the first match, or null if there is
    // none. The pointer leads into the recorder's own list, so it should be read before another
    // flow adds events to it.
    const AnyMap* SaveProgressReport() const {
        for (const auto& [name, props] : gameAnalytics->events)
            if (name == "save progress result") return &props;
        for (const auto& event : events->requests)
            if (event.eventName == "save progress result") return &event.properties;
        return nullptr;
    }
};

}  // namespace

// A linked provider ends a manual sign-in early: the flow answers false, with no call to the
// provider and no spinner. The linked "g-old" also differs from the script's "g-1", so an id that
// was overwritten by mistake would show.
TEST_F(SocialLogin, AManualSignInOfALinkedProviderAsksNothing) {
    profile->state.googleId = "g-old";
    // The sign-out check needs to find the provider signed in. With a Canceled answer it would
    // remove the linked id, and the flow would have nothing to refuse.
    games->script().silent = SignInStatus::Success;
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 120));  // the start's sign-out check keeps the id
    EXPECT_EQ(profile->state.googleId, "g-old");
    // Taken after the sign-out check has ended, so only the flow's own calls can change the count.
    const size_t before = Authentications();
    EXPECT_FALSE(Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {})));
    EXPECT_EQ(Authentications(), before);
    EXPECT_EQ(spinner->shows, 0);
    EXPECT_TRUE(log.Contains("You are already logged in with Google with id : g-old."));
}

TEST_F(SocialLogin, AnAutomaticSignInWithTheProviderSignedInLinksWithoutTheBusyFlag) {
    Start();
    // Signs the provider in through the registry alone, without linking: the flow below finds an
    // account waiting while the profile still has no id.
    auto signIn = registry->LogInWithSocial(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN, "", {});
    ASSERT_TRUE(Finish(signIn));
    auto flow = system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN, {});
    // Read before any frame has run, while the flow has just started: an automatic sign-in must
    // not mark the system busy.
    EXPECT_FALSE(system->isBusy());
    EXPECT_TRUE(Run(std::move(flow)));
    EXPECT_EQ(profile->state.googleId, "g-1");
    EXPECT_EQ(gameAnalytics->resends, 1);
    ASSERT_EQ(stateChanges->published.size(), 1u);
    EXPECT_TRUE(stateChanges->published[0].loginState);
    // An account without a cloud save still links, and the success goes out at once.
    ASSERT_EQ(events->requests.size(), 1u);
    EXPECT_TRUE(events->requests[0].immediate);
    EXPECT_EQ(Text(events->requests[0].properties, "result"), "Success");
    EXPECT_EQ(Text(events->requests[0].properties, "alias_id"), "g-1");
    // The property has to be sent, with an empty value. Had it been left out, Text would give
    // "<absent>" and the comparison would fail.
    EXPECT_EQ(Text(events->requests[0].properties, "recovered_user_id"), "");

    // The same account a second time: the id is linked by now, so the flow answers false and only
    // logs that it skips.
    EXPECT_FALSE(Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN, {})));
    EXPECT_TRUE(log.Contains("This social id is already assigned, skipping..."));
}

// The provider's latency of 100000 frames keeps the sign-out check open, so the system stays busy
// and the Apple flow can only wait. It shows the spinner meanwhile, and when it gives up it hides
// the spinner and reports the time-out.
TEST_F(SocialLogin, AFlowWaitsForTheSignOutCheckAndGivesUpAfterTenSeconds) {
    profile->state.googleId = "g1";
    games->script().latencyFrames = 100000;
    Start();
    ASSERT_TRUE(system->isBusy());
    auto flow = system->LogInFlow(SocialLoginType::Apple, SocialLoginMethod::MANUAL_LOGIN, {});
    EXPECT_TRUE(spinner->visible);
    // One large step to just below the limit. At 9.5 s the flow must still be waiting, and two of
    // the 0.25 s steps that Run takes next bring it to 10 s.
    runtime.Step(9.5);
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_FALSE(Run(std::move(flow), 0.25));
    EXPECT_FALSE(spinner->visible);
    const AnyMap* report = SaveProgressReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Text(*report, "error message"), "social login system time out");
    EXPECT_EQ(Text(*report, "failure reason"), "service unavailable");
    EXPECT_EQ(Text(*report, "signup_type_chosen"), "apple");
}

// Two ways for a manual sign-in to fail. A cancel by the player is logged and reported but shows
// no dialog. A provider that stays silent after the app has resumed is given up after a while, and
// this time the player is told.
TEST_F(SocialLogin, ACancelledManualSignInShowsNoDialogButOneCutOnResumeDoes) {
    games->script().silent = SignInStatus::Canceled;
    games->script().interactive = SignInStatus::Canceled;
    Start();
    EXPECT_FALSE(Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {})));
    EXPECT_TRUE(log.Contains("[SocialLoginSystem] Sign in failed, user cancelled."));
    EXPECT_TRUE(dialogs->requests.empty());
    ASSERT_NE(SaveProgressReport(), nullptr);
    EXPECT_EQ(Text(*SaveProgressReport(), "failure reason"), "aborted by user");
    EXPECT_FALSE(spinner->visible);

    // The player comes back from the sign-in screen and the provider stays silent.
    games->script().latencyFrames = 100000;
    // The single frame after this line lets the sign-in get under way before the resume message
    // arrives, so the message meets a flow that is waiting for the provider.
    auto flow = system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {});
    runtime.Step();
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Resumed});
    // Coming back does not end the flow at once: 2 s after the resume it still waits, so a late
    // answer from the provider could be taken.
    runtime.Step(2.0);
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_FALSE(Run(std::move(flow), 0.25));
    // One dialog in all: the cancelled first flow added none, and the second added exactly one.
    ASSERT_EQ(dialogs->requests.size(), 1u);
    // For this Google sign-in the description comes from the GOOGLE_CONNECTED key and the header
    // from the FACEBOOK_CONNECTED one.
    EXPECT_EQ(dialogs->requests[0].text, "text of GOOGLE_CONNECTED.FAILURE.DESCRIPTION");
    EXPECT_EQ(dialogs->requests[0].header, "text of FACEBOOK_CONNECTED.FAILURE.HEADER");
    EXPECT_TRUE(dialogs->requests[0].showCloseButton);
    EXPECT_FALSE(spinner->visible);
}

// No flow is started here: the check that Start sets going finds the provider signed out, clears
// the linked id, and reports the removal to analytics and to the listeners of the login state.
TEST_F(SocialLogin, ASignedOutProviderRemovesTheLinkedIdentityAtTheScopesStart) {
    profile->state.googleId = "g1";
    games->script().silent = SignInStatus::Canceled;
    games->script().interactive = SignInStatus::Canceled;
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
    EXPECT_EQ(profile->state.googleId, "");
    ASSERT_EQ(gameEvents->requests.size(), 1u);
    const auto& removed = gameEvents->requests[0];
    EXPECT_EQ(removed.eventName, "alias removed");
    EXPECT_FALSE(removed.reportImmediate);
    // The event carries the id that was removed, although the profile's is empty by now, so the id
    // has to be read before it is cleared.
    EXPECT_EQ(Text(removed.eventProperties, "alias_id"), "g1");
    EXPECT_EQ(Text(removed.eventProperties, "signup_type_removed"), "Google");
    EXPECT_EQ(Text(removed.eventProperties, "removal_reason"), "sign out");
    // Two requests in a fixed order: first the properties as texts, then the super property, whose
    // google_connected is a real bool and not a text.
    ASSERT_EQ(properties->requests.size(), 2u);
    EXPECT_EQ(Text(properties->requests[0].properties, "signup_type"), "guest login");
    EXPECT_EQ(Text(properties->requests[0].properties, "google_id"), "not connected");
    EXPECT_EQ(properties->requests[1].mode, AnalyticsSetPropertyRequest::PropertyMode::SuperProperty);
    EXPECT_FALSE(std::any_cast<bool>(properties->requests[1].properties.at("google_connected")));
    ASSERT_EQ(stateChanges->published.size(), 1u);
    EXPECT_FALSE(stateChanges->published[0].loginState);
}

// The build's flag decides which half is checked. With the debugger enabled, "dev-42" is linked
// and the provider is not called. Without it the debug id has no effect, and the ordinary sign-in
// links "g-1". The flow succeeds either way.
TEST_F(SocialLogin, TheDebugIdLinksWithoutTheProviderInDebugBuildsOnly) {
    Start();
    system->SetDebugSocialId("dev-42");
    const size_t before = Authentications();
    const bool linked = Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {}));
    EXPECT_TRUE(linked);
    if (Rules::shouldEnableDebugger) {
        EXPECT_EQ(profile->state.googleId, "dev-42");
        EXPECT_EQ(Authentications(), before);
    } else {
        EXPECT_EQ(profile->state.googleId, "g-1");
        EXPECT_GT(Authentications(), before);
    }
}

// If the storage cannot be asked whether the account has a save, the sign-in must not link: the
// profile keeps its empty id, no state change is published, and the failure is reported and shown
// in one dialog.
TEST_F(SocialLogin, AStorageThatCannotBeReachedLinksNothing) {
    platform::CloudStorageServer server(folder / "server");
    server.store().Put("FileSavesV2/g-1", {4, 2}, {});
    storage = std::make_shared<platform::HttpCloudStorage>(server.address(), 5);
    // The server is started only to get an address and is stopped before the system starts, so
    // requests to that address fail. Its store can still be used directly, as the last expectation
    // does.
    server.server().Stop();
    Start();
    EXPECT_FALSE(Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {})));
    EXPECT_EQ(profile->state.googleId, "");
    EXPECT_TRUE(stateChanges->published.empty());
    const AnyMap* report = SaveProgressReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Text(*report, "failure reason"), "server error");
    // The message must say something about the actual failure and not fall back to "Unknown".
    EXPECT_NE(Text(*report, "error message"), "Unknown");
    EXPECT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(server.store().Get("FileSavesV2/g-1")->bytes, (std::vector<uint8_t>{4, 2}));
}

// Follows the permission to upload through a whole sign-in: granted while nothing is linked,
// withdrawn when the flow starts, still withheld after linking because the account already has a
// save, and granted again once the player has kept this device's save.
TEST_F(SocialLogin, TheProfileUploadWaitsForTheSignInAndForTheChoiceOverALinkedAccountsSave) {
    auto* embedded = static_cast<platform::EmbeddedCloudStorage*>(storage.get());
    embedded->store().Put("FileSavesV2/g-1", PlayerStateSerializer::AsBytes(PlayerState{}), {});
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
    EXPECT_TRUE(system->MayUploadProfile());
    auto flow = system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {});
    // Checked before any frame has run: the permission has to go as soon as the flow starts, or a
    // profile upload could slip in during the sign-in.
    EXPECT_FALSE(system->MayUploadProfile());
    EXPECT_TRUE(Run(std::move(flow)));
    EXPECT_EQ(profile->state.googleId, "g-1");
    // Linked, but the account's own save is not answered yet: the check finds it another
    // profile's, and only the player's choice of this device's save frees the upload.
    EXPECT_FALSE(system->MayUploadProfile());
    // Gives the profile an owner other than the default state's in the cloud, which is what makes
    // the check find a conflict.
    profile->state.userId = "this-device";
    auto check = system->CheckCloudSave({});
    ASSERT_TRUE(Finish(check));
    EXPECT_EQ(check.GetResult(), CloudSaveStatus::Conflict);
    EXPECT_FALSE(system->MayUploadProfile());
    auto keep = system->UploadLocalSaveToServerAsync();
    ASSERT_TRUE(Finish(keep, 200));
    EXPECT_TRUE(system->MayUploadProfile());
    EXPECT_EQ(PlayerStateSerializer::AsPlayerState(embedded->store().Get("FileSavesV2/g-1")->bytes).userId, "this-device");
}

// Two opposite cases for one account. If the store answers that there is no save, linking leaves
// the upload free. If the store cannot be reached, the copy is unknown and the upload is held.
TEST_F(SocialLogin, ALinkedAccountWithoutASaveLinksFreeToUploadButAnUnreadableCloudCopyHoldsTheUpload) {
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
    EXPECT_TRUE(Run(system->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, {})));
    EXPECT_TRUE(system->MayUploadProfile());
    system->Dispose();

    platform::CloudStorageServer server(folder / "server");
    // The second Start below picks up this storage. The profile stays linked, so the new system
    // has an account whose copy it cannot read.
    storage = std::make_shared<platform::HttpCloudStorage>(server.address(), 5);
    server.server().Stop();
    profile->state.googleId = "g-1";
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
    auto check = system->CheckForRemoteSaveConflict({});
    ASSERT_TRUE(Finish(check, 1200));
    // False means only that no conflict was found, not that the copy was read. The difference
    // shows in MayUploadProfile, which stays false.
    EXPECT_FALSE(check.GetResult());
    EXPECT_FALSE(system->MayUploadProfile());
}

// Google is asked before Apple, and the check stops at the first account that has a copy. The
// recorded storage calls prove the order as well as how little is fetched.
TEST_F(SocialLogin, TheConflictCheckTriesTheLinkedAccountsInTypeOrder) {
    auto* embedded = static_cast<platform::EmbeddedCloudStorage*>(storage.get());
    profile->state.googleId = "g1";
    profile->state.appleId = "a1";
    // The provider has to answer with the linked "g1", so that the sign-out check keeps the Google
    // link for the checks below.
    games->script().silent = SignInStatus::Success;
    games->script().playerId = "g1";
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
    profile->state.userId = "this-device";
    PlayerState elsewhere;
    elsewhere.userId = "another-device";
    // Only the Apple account has a copy at first, so the first check has to pass over Google to
    // find the conflict.
    embedded->store().Put("FileSavesV2/a1", PlayerStateSerializer::AsBytes(elsewhere), {});
    auto onlyApple = system->CheckForRemoteSaveConflict({});
    ASSERT_TRUE(Finish(onlyApple));
    EXPECT_TRUE(onlyApple.GetResult());
    embedded->store().Put("FileSavesV2/g1", PlayerStateSerializer::AsBytes(PlayerState{}), {});
    auto both = system->CheckForRemoteSaveConflict({});
    ASSERT_TRUE(Finish(both));
    EXPECT_TRUE(both.GetResult());
    // A missing copy is known from its metadata alone; a copy whose metadata names no digest is
    // downloaded to be known.
    using Op = platform::EmbeddedCloudStorage::Operation;
    std::vector<platform::EmbeddedCloudStorage::Call> calls;
    // Leaves out the writes, so the list holds just the lookups of the two checks.
    for (const auto& call : embedded->calls())
        if (call.operation != Op::Put) calls.push_back(call);
    // The first three calls belong to the first check: Google's metadata shows no copy, then
    // Apple's copy is found and downloaded. The last two belong to the second check, which finds
    // Google's copy and does not ask for Apple's again.
    EXPECT_EQ(calls, (std::vector<platform::EmbeddedCloudStorage::Call>{{Op::Metadata, "FileSavesV2/g1"},
                                                                         {Op::Metadata, "FileSavesV2/a1"},
                                                                         {Op::Get, "FileSavesV2/a1"},
                                                                         {Op::Metadata, "FileSavesV2/g1"},
                                                                         {Op::Get, "FileSavesV2/g1"}}));
    // The file holds Google's copy: the second download has replaced the Apple one that the first
    // check left there.
    EXPECT_EQ(platform::File::ReadAllBytes(saves->DownloadFilePath()), PlayerStateSerializer::AsBytes(PlayerState{}));
}

// Every cloud copy the save check can meet, and whether this device's uploads may replace it then:
// only a copy it has read and found its own, or none at all.
TEST_F(SocialLogin, TheSaveCheckLetsUploadsReplaceOnlyACopyItHasReadAndFoundItsOwn) {
    PlayerState own;
    own.userId = "this-device";
    own.coins = 10;
    // A copy of this device's state, coins included, so only the userId can make the check call it
    // a conflict.
    PlayerState other = own;
    other.userId = "another-device";
    const std::vector<uint8_t> ownBytes = PlayerStateSerializer::AsBytes(own);
    std::vector<uint8_t> cut(ownBytes.begin(), ownBytes.begin() + static_cast<std::ptrdiff_t>(ownBytes.size() / 2));
    std::vector<uint8_t> newer = ownBytes;
    // The first byte of a serialized state is its version. One above the current version has to be
    // refused as unread, although the rest of the bytes is intact.
    newer[0] = PlayerStateSerializer::SERIALIZED_VERSION + 1;
    std::vector<uint8_t> oversized = ownBytes;
    // One byte more than the system accepts, filled up with zeros behind an otherwise valid save,
    // so the size alone has to rule it out.
    oversized.resize(SocialLoginSystem::MAX_SAVE_BYTES + 1);

    struct Case {
        const char* name;
        // Without a value nothing is put into the store, which is the "no copy" case.
        std::optional<std::vector<uint8_t>> object;
        bool storageDown;
        CloudSaveStatus status;
    };
    const Case cases[] = {
        {"no copy", std::nullopt, false, CloudSaveStatus::Settled},
        {"this device's own", ownBytes, false, CloudSaveStatus::Settled},
        {"another device's", PlayerStateSerializer::AsBytes(other), false, CloudSaveStatus::Conflict},
        {"cut short", cut, false, CloudSaveStatus::Unread},
        {"zero-filled", std::vector<uint8_t>(ownBytes.size(), 0), false, CloudSaveStatus::Unread},
        {"written by a newer version", newer, false, CloudSaveStatus::Unread},
        {"past the profile's bound", oversized, false, CloudSaveStatus::Unread},
        {"behind a storage that fails", ownBytes, true, CloudSaveStatus::Unread},
    };
    PlayerState later = own;
    later.coins = 99;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new system, an empty storage folder and no record of a settled copy, so
        // that it is not judged by what the case before it settled.
        if (system) system->Dispose();
        std::filesystem::remove_all(folder / "storage");
        std::filesystem::remove(folder / CloudSaveRecord::FILE_NAME);
        storage = std::make_shared<platform::EmbeddedCloudStorage>(folder / "storage");
        auto* embedded = static_cast<platform::EmbeddedCloudStorage*>(storage.get());
        if (c.object) embedded->store().Put("FileSavesV2/g-1", *c.object, {});
        // Arms two failures, one for each of the two checks below.
        for (int pass = 0; pass < (c.storageDown ? 2 : 0); ++pass)
            embedded->FailNext(platform::EmbeddedCloudStorage::Operation::Metadata, platform::StorageErrorCode::Unavailable, "down");
        profile->state = own;
        profile->state.googleId = "g-1";
        log.Clear();
        Start();
        ASSERT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
        // Holds for every case, also for an empty store and for the device's own copy: while an
        // account is linked, nothing may be uploaded before a check has answered.
        EXPECT_FALSE(system->MayUploadProfile()) << "before the check";
        // The second check has to give the same answer as the first, and for an unread copy it
        // must not repeat the warning.
        for (int pass = 0; pass < 2; ++pass) {
            auto check = system->CheckCloudSave({});
            ASSERT_TRUE(Finish(check, 1200));
            EXPECT_EQ(check.GetResult(), c.status);
        }
        const bool replaceable = c.status == CloudSaveStatus::Settled;
        EXPECT_EQ(system->MayUploadProfile(), replaceable);
        size_t told = 0;
        for (const auto& line : log.Messages(LogLevel::Warning)) told += line.find("The cloud save could not be read") != std::string::npos;
        EXPECT_EQ(told, c.status == CloudSaveStatus::Unread ? 1u : 0u) << "said once";
        // The uploaded state has 99 coins against the 10 in the device's own stored copy, so a
        // replaced object differs from one left alone. A refused upload answers false.
        EXPECT_EQ(Run(system->UploadProfile("g-1", PlayerStateSerializer::AsBytes(later), {})), replaceable);
        if (replaceable) {
            const auto stored = embedded->store().Get("FileSavesV2/g-1");
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->bytes, PlayerStateSerializer::AsBytes(later));
        } else {
            // Read from the store's folder: the store itself reads no object past its bound.
            EXPECT_EQ(platform::File::ReadAllBytes(folder / "storage" / "objects" / "FileSavesV2" / "g-1"), *c.object);
        }
    }
}

// What this device uploaded, or kept its save over, is not downloaded again at the next start; a
// copy another device put there since is.
TEST_F(SocialLogin, TheNextStartDownloadsTheCloudCopyOnlyWhenItChanged) {
    auto* embedded = static_cast<platform::EmbeddedCloudStorage*>(storage.get());
    profile->state.userId = "this-device";
    profile->state.googleId = "g-1";
    // Counts only downloads made through the storage. The test's own reads go to the store behind
    // it and are not counted.
    const auto downloads = [&] {
        size_t count = 0;
        for (const auto& call : embedded->calls()) count += call.operation == platform::EmbeddedCloudStorage::Operation::Get;
        return count;
    };
    // Plays one start of the app: the old system is disposed, a new one waits out its sign-out
    // check and then checks the cloud save. The folder and the storage stay, so whatever was
    // recorded at an earlier start is still there.
    const auto start = [&] {
        if (system) system->Dispose();
        Start();
        EXPECT_TRUE(runtime.RunUntil([&] { return !system->isBusy(); }, 60));
        auto check = system->CheckCloudSave({});
        EXPECT_TRUE(Finish(check, 1200));
        return check.GetResult();
    };
    EXPECT_EQ(start(), CloudSaveStatus::Settled);
    // After the device's own upload the next two starts settle with no download at all, because
    // the copy in the cloud is known to be the one that was sent.
    EXPECT_TRUE(Run(system->UploadProfile("g-1", PlayerStateSerializer::AsBytes(profile->state), {})));
    EXPECT_EQ(start(), CloudSaveStatus::Settled);
    EXPECT_EQ(start(), CloudSaveStatus::Settled);
    EXPECT_EQ(downloads(), 0u);
    EXPECT_TRUE(system->MayUploadProfile());

    PlayerState other;
    other.userId = "another-device";
    const auto otherBytes = PlayerStateSerializer::AsBytes(other);
    // Stored together with its digest, as from another device. The digest no longer matches the
    // known one, so this start has to download the copy, exactly once.
    embedded->store().Put("FileSavesV2/g-1", otherBytes, {{CloudSaveRecord::DIGEST_METADATA_KEY, CloudSaveRecord::Digest(otherBytes)}});
    EXPECT_EQ(start(), CloudSaveStatus::Conflict);
    EXPECT_EQ(downloads(), 1u);
    // The download file already holds that copy: the next start offers it without a download.
    EXPECT_EQ(start(), CloudSaveStatus::Conflict);
    EXPECT_EQ(downloads(), 1u);
    // Kept over, the copy may be replaced from then on, at this start and the next.
    auto keep = system->UploadLocalSaveToServerAsync();
    EXPECT_TRUE(Finish(keep, 200));
    EXPECT_EQ(PlayerStateSerializer::AsPlayerState(embedded->store().Get("FileSavesV2/g-1")->bytes).userId, "this-device");
    EXPECT_EQ(start(), CloudSaveStatus::Settled);
    EXPECT_EQ(downloads(), 1u);
}

// Both transfers complete and merely log when they have nothing to work on: first without a
// downloaded file, then without a linked account. The second half gives each its input and checks
// that it takes effect.
TEST_F(SocialLogin, TheSaveTransfersWithoutTheirInputsOnlyWarn) {
    Start();
    auto overwrite = system->OverwriteLocalSaveWithRemoteAsync();
    ASSERT_TRUE(Finish(overwrite));
    EXPECT_TRUE(log.Contains("[SocialLoginSystem] Remote save file not found at "));
    auto upload = system->UploadLocalSaveToServerAsync();
    ASSERT_TRUE(Finish(upload));
    EXPECT_TRUE(log.Contains("[SocialLoginSystem] No social ID found for upload"));

    PlayerState remote;
    remote.coins = 55;
    platform::File::WriteAllBytes(saves->DownloadFilePath(), PlayerStateSerializer::AsBytes(remote));
    auto taken = system->OverwriteLocalSaveWithRemoteAsync();
    ASSERT_TRUE(Finish(taken));
    EXPECT_EQ(profile->state.coins, 55);
    // The downloaded file is used up by the overwrite, so the same copy is not offered again.
    EXPECT_FALSE(std::filesystem::exists(saves->DownloadFilePath()));

    // Set after the overwrite, which replaced the whole state and the linked ids with it.
    profile->state.googleId = "g1";
    profile->state.coins = 321;
    // The player keeps this device's save over the one downloaded.
    platform::File::WriteAllBytes(saves->DownloadFilePath(), PlayerStateSerializer::AsBytes(remote));
    auto linkedUpload = system->UploadLocalSaveToServerAsync();
    ASSERT_TRUE(Finish(linkedUpload, 200));
    auto object = static_cast<platform::EmbeddedCloudStorage*>(storage.get())->store().Get("FileSavesV2/g1");
    ASSERT_TRUE(object);
    // The store receives the profile's 321 coins and not the 55 of the downloaded file: keeping
    // this device's save sends the current state.
    EXPECT_EQ(PlayerStateSerializer::AsPlayerState(object->bytes).coins, 321);
    // The metadata of an uploaded object carries the third value of the CloudSaveSettings that
    // Start passes.
    EXPECT_EQ(object->metadata.customMetadata.at("app_secret"), "secret");
}

}  // namespace quorvex::tests::SocialLoginSystemTest
