/*
 * Links provider accounts to the player's profile and decides when this device may replace an
 * account's cloud save. A sign-in runs through LogInFlow to OnSuccessfulSocialLogin, which
 * downloads the account's save before it stores the id. CheckCloudSave compares the linked
 * accounts' copies with the local lineage and the stored record, and a conflict is resolved by
 * overwriting the profile or uploading it. These paths meet in _settledIds: Settle adds an id,
 * TellUnread removes it, and a linked account's upload needs its id there. _isBusy keeps the
 * sign-out check and provider sign-ins apart.
 */
#include "Game/AccountLink/SocialLoginSystem.h"

#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/files/AsyncFile.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/Rules.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

namespace {

// The order matters: ConnectedSocialId, CheckCloudSave and GetSignupTypeForAnalytics stop at the
// first fitting entry, and the last of them matches its own array of names to this one by index.
constexpr SocialLoginType kLoginTypes[] = {SocialLoginType::Facebook, SocialLoginType::Google, SocialLoginType::GameCenter,
                                           SocialLoginType::Apple};

// Counts one while it lives; nothing without a counter.
class CountedWhileAlive {
public:
    explicit CountedWhileAlive(int* counter) : _counter(counter) {
        if (_counter) ++*_counter;
    }
    ~CountedWhileAlive() {
        if (_counter) --*_counter;
    }
    CountedWhileAlive(const CountedWhileAlive&) = delete;
    CountedWhileAlive& operator=(const CountedWhileAlive&) = delete;

private:
    int* _counter;
};

// Rethrows the stored exception to reach its message. Gives none for a null pointer and for an
// exception not derived from std::exception, so callers supply a text of their own with value_or.
std::optional<std::string> FailureText(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return platform::MessageOf(e);
    } catch (...) {
    }
    return std::nullopt;
}

const char* ResultName(SocialLoginResult result) {
    switch (result) {
        case SocialLoginResult::Success: return "Success";
        case SocialLoginResult::UserCancelled: return "UserCancelled";
        case SocialLoginResult::PluginInternalError: return "PluginInternalError";
        case SocialLoginResult::TaskCancelled: return "TaskCancelled";
        case SocialLoginResult::UnhandledError: return "UnhandledError";
        case SocialLoginResult::AuthenticationAlreadyInProgress: return "AuthenticationAlreadyInProgress";
        case SocialLoginResult::ServiceUnavailable: return "ServiceUnavailable";
        case SocialLoginResult::UnsupportedAuthType: return "UnsupportedAuthType";
        case SocialLoginResult::ServerError: return "ServerError";
    }
    return "Unknown";
}

const char* MethodName(SocialLoginMethod method) {
    switch (method) {
        case SocialLoginMethod::AUTO_LOGIN: return "AUTO_LOGIN";
        case SocialLoginMethod::CHECK_LOGOUT: return "CHECK_LOGOUT";
        case SocialLoginMethod::MANUAL_LOGIN: return "MANUAL_LOGIN";
    }
    return "Unknown";
}

std::string MissingType(SocialLoginType type) {
    return platform::Format("Missing implementation for social login type {0}", ToString(type));
}

// These analytics texts are not those of GetSignupTypeForAnalytics: Facebook is "fb sign in" here
// and "fb login" there. A type outside the four throws.
const char* SignupChosenName(SocialLoginType type) {
    switch (type) {
        case SocialLoginType::Facebook: return "fb sign in";
        case SocialLoginType::Google: return "google";
        case SocialLoginType::GameCenter: return "gamecenter";
        case SocialLoginType::Apple: return "apple";
        default: throw platform::ArgumentException(MissingType(type));
    }
}

const char* FailureReason(SocialLoginResult result) {
    switch (result) {
        case SocialLoginResult::UserCancelled: return "aborted by user";
        case SocialLoginResult::PluginInternalError: return "api error";
        case SocialLoginResult::TaskCancelled: return "no internet";
        case SocialLoginResult::UnhandledError: return "unhandled error";
        case SocialLoginResult::AuthenticationAlreadyInProgress: return "auth already in progress";
        case SocialLoginResult::ServiceUnavailable: return "service unavailable";
        case SocialLoginResult::UnsupportedAuthType: return "unsupported auth type";
        case SocialLoginResult::ServerError: return "server error";
        default: return "missing implementation";
    }
}

const char* PropertyPrefix(SocialLoginType type) {
    switch (type) {
        case SocialLoginType::Facebook: return "facebook";
        case SocialLoginType::Google: return "google";
        case SocialLoginType::GameCenter: return "gamecenter";
        default: return "apple";
    }
}

}  // namespace

// Holds the busy flag for one flow or check; the spinner of a manual flow goes with it.
class SocialLoginSystem::BusyScope {
public:
    // Create the scope with no co_await after _isBusy was found false, or a second flow could pass
    // the same test and the first scope to end would clear the flag for both.
    BusyScope(SocialLoginSystem& system, bool hideSpinner) : _system(system), _hideSpinner(hideSpinner) { _system._isBusy = true; }
    ~BusyScope() {
        _system._isBusy = false;
        if (_hideSpinner && _system._deps.busySpinner) _system._deps.busySpinner->Hide();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    SocialLoginSystem& _system;
    bool _hideSpinner;
};

// Exposes one shared instance under its own type, the interface and the flow request handler. The
// save transfers are not resolved here; until the download is injected, the save check and the
// linking of an account stop early.
void SocialLoginSystem::Register(platform::ContainerBuilder& builder, std::filesystem::path downloadFile) {
    builder.Register<SocialLoginSystem>(Lifetime::Singleton, [downloadFile](IObjectResolver& r) {
               Dependencies deps;
               deps.getSocialId = r.Resolve<platform::IRequestHandler<PlayerStateGetSocialIdRequest, PlayerStateGetSocialIdResponse>>();
               deps.setSocial = r.Resolve<platform::IRequestHandler<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse>>();
               deps.getState = r.Resolve<platform::IRequestHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>>();
               deps.overwrite = r.Resolve<platform::IRequestHandler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse>>();
               deps.gameAnalytics = r.Resolve<IGameAnalyticsSystem>();
               deps.gameAnalyticsRequest = r.Resolve<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>();
               deps.setProperty = r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>();
               deps.reportEvent = r.Resolve<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
               deps.login = r.Resolve<
                   platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>>();
               deps.query = r.Resolve<platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>>();
               deps.signOutSupport =
                   r.Resolve<platform::IRequestHandler<DoesServiceSupportSignOutRequest, DoesServiceSupportSignOutResponse>>();
               deps.busySpinner = r.Resolve<IBusySpinnerSystem>();
               deps.localization = r.Resolve<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>>();
               deps.dialog = r.Resolve<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>>();
               deps.lifetime = r.Resolve<platform::ISubscriber<AppLifetimeEventMessage>>();
               deps.stateChanged = r.Resolve<platform::IPublisher<SocialLoginStateChangedMessage>>();
               deps.downloadFile = downloadFile;
               auto system = std::make_shared<SocialLoginSystem>(std::move(deps));
               // Only now does a shared_ptr own the object. Start begins a coroutine that calls
               // shared_from_this, which would throw from inside the constructor.
               system->Start();
               return system;
           })
        .As<SocialLoginSystem, ISocialLoginSystem, platform::IRequestHandler<SocialLoginFlowRequest, SocialLoginFlowResponse>>();
}

SocialLoginSystem::SocialLoginSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    // Reads _deps and not the parameter, which has been moved from. A download file at
    // saves/remote.bin puts the record at saves/_cloudSaveRecord.json; a path already given is
    // kept.
    if (_deps.recordFile.empty()) _deps.recordFile = _deps.downloadFile.parent_path() / CloudSaveRecord::FILE_NAME;
}

void SocialLoginSystem::Start() {
    // Nobody awaits the check, so it keeps the system alive itself and ends through the token that
    // Dispose cancels.
    TaskExtensions::ForgetQuietly(CheckForSignOuts(_systemCancellation.Token()), "SocialLoginSystem1");
}

// The scope ends: running flows and watchers end with it instead of outliving their owner.
void SocialLoginSystem::Dispose() { _systemCancellation.Cancel(); }

void SocialLoginSystem::SetDebugSocialId(std::string socialId) {
    // A release build has no debug identity to link.
    if constexpr (Rules::shouldEnableDebugger) _debugSocialId = std::move(socialId);
}

std::string SocialLoginSystem::GetSocialId(SocialLoginType type) {
    if (!_deps.getSocialId) return {};
    return _deps.getSocialId->Invoke(PlayerStateGetSocialIdRequest{type}).socialId;
}

bool SocialLoginSystem::IsLoggedInToSocial(SocialLoginType type) { return !GetSocialId(type).empty(); }

SocialLoginFlowResponse SocialLoginSystem::Invoke(const SocialLoginFlowRequest& request) {
    return {LogInFlow(request.socialLoginType, request.loginMethod, request.cancellationToken)};
}

// Finds linked accounts that have since been signed out on the provider's side. If a flow is
// already busy the check is skipped, not postponed; while it runs, a sign-in that needs the
// provider waits in LogInFlow.
Task<> SocialLoginSystem::CheckForSignOuts(CancellationToken token) {
    if (_isBusy) co_return;
    // Declared before the scope and so destroyed after it: BusyScope's destructor still writes to
    // the system.
    auto keepAlive = shared_from_this();
    BusyScope busy(*this, false);
    for (SocialLoginType type : kLoginTypes) {
        if (!_deps.signOutSupport->Invoke(DoesServiceSupportSignOutRequest{type}).isSupported) continue;
        const std::string id = GetSocialId(type);
        const bool linked = !StringExtension::IsBlank(id);
        GameLogger::LogInformation(platform::Format("[{0}] {1}() -> socialType:{2} isLoggedIn:{3}", "SocialLoginSystem",
                                                    "CheckForSignOuts", ToString(type), linked ? "True" : "False"));
        if (!linked) continue;
        LoginWithSocialLoginManagerServiceRequest check{SocialLoginMethod::CHECK_LOGOUT, id, type, token};
        const auto answer = co_await _deps.login->Invoke(check).loginTask;
        const SocialLoginResult result = std::get<0>(answer);
        GameLogger::LogInformation(
            platform::Format("[{0}] {1}() -> socialLoginResult:{2}", "SocialLoginSystem", "CheckForSignOuts", ResultName(result)));
        // Only this result counts as a sign-out. Any other, such as a server error or a cancelled
        // task, keeps the link, so a failed request does not cost the player the account.
        if (result == SocialLoginResult::UserCancelled) RemoveLocalIdentity(type, id, "sign out");
    }
}

// Waits for its turn, asks the provider for an id and passes a success on to
// OnSuccessfulSocialLogin, whose answer it returns. False covers a failure as well as an account
// that was linked already. A cancel during the wait for the busy flag throws instead.
Task<bool> SocialLoginSystem::LogInFlow(SocialLoginType type, SocialLoginMethod method, CancellationToken token) {
    auto keepAlive = shared_from_this();
    // Counts from before the busy wait to the end of the flow, so MayUploadProfile answers false
    // even while an automatic sign-in does not hold the busy flag. It is a count because such
    // flows can overlap.
    const CountedWhileAlive automatic(method == SocialLoginMethod::AUTO_LOGIN ? &_automaticLogIns : nullptr);
    const bool manual = method == SocialLoginMethod::MANUAL_LOGIN;
    if (manual && IsLoggedInToSocial(type)) {
        GameLogger::LogInformation(platform::Format("[{0}] : You are already logged in with {1} with id : {2}.", "SocialLoginSystem",
                                                    ToString(type), GetSocialId(type)));
        co_return false;
    }
    // A Google session that is already open supplies the id without a sign-in request, so this
    // path neither waits for the busy flag nor takes it.
    if (type == SocialLoginType::Google && method == SocialLoginMethod::AUTO_LOGIN) {
        const auto status = _deps.query->Invoke(QuerySocialAPIStatusRequest{SocialLoginType::Google});
        if (status.isLoggedIn) co_return co_await OnSuccessfulSocialLogin(type, method, status.socialId, token);
    }

    auto flowSource = CancellationTokenSource::CreateLinkedTokenSource({token, _systemCancellation.Token()});
    const CancellationToken flowToken = flowSource.Token();
    if (_isBusy) {
        GameLogger::LogWarning("[SocialLoginSystem] The system is busy while requesting a log in, waiting for running task to finish...");
        // Linked to the flow, so either the time limit or the flow's own cancel ends the wait. The
        // test after it tells them apart: a cancelled flow throws, while a plain timeout is
        // reported as service unavailable and returns false.
        auto timeout = CancellationTokenSource::CreateLinkedTokenSource({flowToken});
        timeout.CancelAfter(BUSY_WAIT_SECONDS);
        // The scope that hides the spinner does not exist yet, so the timeout path hides it
        // itself.
        if (manual) _deps.busySpinner->Show();
        co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return !_isBusy; }, timeout.Token()));
        if (timeout.IsCancellationRequested()) {
            if (manual) _deps.busySpinner->Hide();
            if (flowToken.IsCancellationRequested()) throw platform::OperationCanceledException();
            ReportSaveProgressResult(type, SocialLoginResult::ServiceUnavailable, std::nullopt, "social login system time out",
                                     std::nullopt, false);
            co_return false;
        }
    }

    BusyScope busy(*this, manual);
    if (manual) _deps.busySpinner->Show();

    // The previous flow's watcher must stop before _socialLoginCts is replaced: it cancels
    // whatever source that member holds when its delay ends, which would now be this flow's
    // sign-in.
    if (_timeoutCts) _timeoutCts->Cancel();
    _timeoutCts.emplace();
    auto watcherSource = CancellationTokenSource::CreateLinkedTokenSource({_timeoutCts->Token(), flowToken});
    TaskExtensions::ForgetQuietly(CancelCtsOnApplicationResumeWithTimeout(watcherSource.Token()), "SocialLoginSystem1");
    _socialLoginCts.emplace();
    // Only the provider request gets this token. The download and the dialog run on flowToken, so
    // the resume watcher cannot cut them off.
    auto signInSource = CancellationTokenSource::CreateLinkedTokenSource({_socialLoginCts->Token(), flowToken});

    const std::string stored = GetSocialId(type);
    if (Rules::shouldEnableDebugger && !_debugSocialId.empty())
        co_return co_await OnSuccessfulSocialLogin(type, method, _debugSocialId, flowToken);

    LoginWithSocialLoginManagerServiceRequest request{method, stored, type, signInSource.Token()};
    const auto [result, newId, error] = co_await _deps.login->Invoke(request).loginTask;
    if (result == SocialLoginResult::Success) co_return co_await OnSuccessfulSocialLogin(type, method, newId, flowToken);

    // The player's own cancel needs no dialog; TaskCancelled and the results under default ask for
    // one. Even then only a manual sign-in shows it, so an automatic one fails without
    // interrupting the game.
    bool showDialog = false;
    switch (result) {
        case SocialLoginResult::UserCancelled: GameLogger::LogInformation("[SocialLoginSystem] Sign in failed, user cancelled."); break;
        case SocialLoginResult::TaskCancelled:
            GameLogger::LogInformation("[SocialLoginSystem] Sign in failed, task cancelled. Check your internet connection.");
            showDialog = true;
            break;
        case SocialLoginResult::AuthenticationAlreadyInProgress:
        case SocialLoginResult::ServerError:
            GameLogger::LogWarning(
                platform::Format("[{0}] Missing implementation for facebook result = {1}", "SocialLoginSystem", ResultName(result)));
            break;
        default:
            GameLogger::LogInformation(
                platform::Format("[{0}] Sign in failed, result = {1}, error = {2}", "SocialLoginSystem", ResultName(result), error));
            showDialog = true;
            break;
    }
    ReportSaveProgressResult(type, result, std::nullopt, std::nullopt, std::nullopt, false);
    if (manual && showDialog) co_await ShowFailToConnectToSocialPopup(type, flowToken);
    co_return false;
}

// Frees a sign-in that stays unanswered after the app was left and resumed. It waits for the
// Resumed event, allows RESUME_GRACE_SECONDS more for the answer, then cancels the sign-in's
// source. Cancelling the token passed in ends either wait and leaves _socialLoginCts alone.
Task<> SocialLoginSystem::CancelCtsOnApplicationResumeWithTimeout(CancellationToken token) {
    auto keepAlive = shared_from_this();
    bool resumed = false;
    // Declared after resumed and so destroyed before it: the handler writes to that local by
    // reference.
    platform::Subscription subscription = _deps.lifetime->Subscribe([&resumed](const AppLifetimeEventMessage& message) {
        if (message.evt == AppLifetimeEvent::Resumed) resumed = true;
    });
    co_await platform::WaitUntil([&resumed] { return resumed; }, token);
    co_await platform::Delay(RESUME_GRACE_SECONDS, token);
    if (_socialLoginCts) _socialLoginCts->Cancel();
}

// Links the new id only once the account's save was downloaded or found absent. True means a new
// link; an id the profile already holds, a missing download method and a failed download give
// false.
Task<bool> SocialLoginSystem::OnSuccessfulSocialLogin(SocialLoginType type, SocialLoginMethod method, std::string newSocialId,
                                                      CancellationToken token) {
    auto keepAlive = shared_from_this();
    GameLogger::LogInformation(platform::Format("[{0}]:[{1}] socialLoginType: {2}, loginMethod: {3}, socialId: {4}", "SocialLoginSystem",
                                                "OnSuccessfulSocialLogin", ToString(type), MethodName(method), newSocialId));
    const std::string previous = GetSocialId(type);
    if (previous == newSocialId) {
        GameLogger::LogInformation("[SocialLoginSystem]:[OnSuccessfulSocialLogin] This social id is already assigned, skipping...");
        co_return false;
    }
    if (!_downloadSaveTask) co_return false;
    const TimedResult<bool> download = co_await _downloadSaveTask(newSocialId, token);
    if (download.IsSuccess()) {
        _deps.busySpinner->Hide();
        // An account without a save has nothing to lose to this device's uploads. A save it
        // brought stays the cloud's until the save check has read it.
        if (!download.value) Settle(newSocialId, _deps.getState->Invoke({}).playerState.userId, "");
        // The id is stored before the message goes out, so a subscriber that asks the profile
        // finds the new link. If a save came down, nothing is settled here and that is left to
        // CheckCloudSave.
        OnSuccessfulIdentityAddition(type, newSocialId);
        _deps.stateChanged->Publish(SocialLoginStateChangedMessage{type, true});
        ReportSaveProgressResult(type, SocialLoginResult::Success, previous, std::nullopt, newSocialId, true);
        co_return true;
    }
    // A save that could not be read must not let the account link: the next upload would put
    // this device's profile over it.
    ReportSaveProgressResult(type, SocialLoginResult::ServerError, std::nullopt, FailureText(download.exception).value_or("Unknown"),
                             std::nullopt, false);
    if (method == SocialLoginMethod::MANUAL_LOGIN) co_await ShowFailToConnectToSocialPopup(type, token);
    co_return false;
}

void SocialLoginSystem::OnSuccessfulIdentityAddition(SocialLoginType type, const std::string& newSocialId) {
    _deps.setSocial->Invoke(PlayerStateSetSocialRequest{type, newSocialId});
    UpdateAnalyticsProperties();
    _deps.gameAnalytics->ResendIdentify(false);
}

// Unlinks the account in the profile and leaves the cloud copy alone. The id is a parameter
// because the event must still name it after the profile's entry is cleared; the analytics
// properties are refreshed last, as they read the profile.
void SocialLoginSystem::RemoveLocalIdentity(SocialLoginType type, const std::string& socialId, const std::string& reason) {
    GameLogger::LogInformation(platform::Format("[{0}] Removing local identity with socialType:{1}, socialId:{2}, reason:{3}",
                                                "SocialLoginSystem", ToString(type), socialId, reason));
    _deps.setSocial->Invoke(PlayerStateSetSocialRequest{type, ""});
    GameAnalyticsRequest removed;
    removed.eventName = "alias removed";
    removed.eventProperties["alias_id"] = socialId;
    removed.eventProperties["signup_type_removed"] = ToString(type);
    removed.eventProperties["removal_reason"] = reason;
    removed.reportImmediate = false;
    _deps.gameAnalyticsRequest->Invoke(removed);
    _deps.stateChanged->Publish(SocialLoginStateChangedMessage{type, false});
    UpdateAnalyticsProperties();
}

// Takes the spinner away before the dialog opens and ends when the dialog is answered. Inside a
// busy scope this makes another provider sign-in wait for the dialog, up to its own time limit.
Task<> SocialLoginSystem::ShowFailToConnectToSocialPopup(SocialLoginType type, CancellationToken token) {
    _deps.busySpinner->Hide();
    std::string body;
    switch (type) {
        case SocialLoginType::Facebook: body = "FACEBOOK_CONNECTED.FAILURE.DESCRIPTION"; break;
        case SocialLoginType::Google: body = "GOOGLE_CONNECTED.FAILURE.DESCRIPTION"; break;
        case SocialLoginType::GameCenter: body = "GAMECENTER_CONNECTED.FAILURE.DESCRIPTION"; break;
        case SocialLoginType::Apple: body = "APPLE_CONNECTED.FAILURE.DESCRIPTION"; break;
        default: throw platform::ArgumentException(MissingType(type));
    }
    auto texts = _deps.localization->Invoke(LocalizedBatchRequest{{"GENERIC.OK", "FACEBOOK_CONNECTED.FAILURE.HEADER", body}}).results;
    ShowDialogRequest request;
    request.header = texts["FACEBOOK_CONNECTED.FAILURE.HEADER"];
    request.text = texts[body];
    request.buttonText = texts["GENERIC.OK"];
    request.showCloseButton = true;
    request.cancellationToken = token;
    co_await _deps.dialog->Invoke(request).resultTask;
}

// Successes and failures share one event: a failure carries its reason, a success the linked id if
// given. The immediate flag chooses between the event handler and the game analytics system.
void SocialLoginSystem::ReportSaveProgressResult(SocialLoginType type, SocialLoginResult result, std::optional<std::string> remotePlayerId,
                                                 std::optional<std::string> errorMessage, std::optional<std::string> socialId,
                                                 bool immediate) {
    AnyMap properties;
    properties["signup_type_chosen"] = std::string(SignupChosenName(type));
    properties["result"] = std::string(result == SocialLoginResult::Success ? "Success" : "Fail");
    properties["flow_type"] = std::string("failure");
    if (errorMessage) properties["error message"] = *errorMessage;
    if (remotePlayerId) properties["recovered_user_id"] = *remotePlayerId;
    if (result != SocialLoginResult::Success) properties["failure reason"] = std::string(FailureReason(result));
    else if (socialId) properties["alias_id"] = *socialId;
    if (immediate) _deps.reportEvent->Invoke(AnalyticsReportEventRequest{"save progress result", std::move(properties), true});
    else _deps.gameAnalytics->Report("save progress result", properties);
}

// Walks kLoginTypes and the names side by side, so the first linked type wins: with Google and
// Apple linked, index 0 is skipped and index 1 gives "google".
std::string SocialLoginSystem::GetSignupTypeForAnalytics() {
    static constexpr const char* names[] = {"fb login", "google", "gamecenter", "apple"};
    for (size_t i = 0; i < std::size(kLoginTypes); ++i)
        if (IsLoggedInToSocial(kLoginTypes[i])) return names[i];
    return "guest login";
}

std::string SocialLoginSystem::GetSocialIdForAnalytics(SocialLoginType type) {
    const std::string id = GetSocialId(type);
    return id.empty() ? std::string("not connected") : id;
}

// Sends the ids as user properties and the bare links as super properties. With only Google linked
// under g1, that is google_id g1 and facebook_id "not connected", then google_connected true and
// facebook_connected false. Types without a link are sent too, so a removed link is not simply
// left out.
void SocialLoginSystem::UpdateAnalyticsProperties() {
    AnalyticsSetPropertyRequest user;
    user.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    user.properties["signup_type"] = GetSignupTypeForAnalytics();
    for (SocialLoginType type : kLoginTypes) user.properties[std::string(PropertyPrefix(type)) + "_id"] = GetSocialIdForAnalytics(type);
    _deps.setProperty->Invoke(user);
    AnalyticsSetPropertyRequest super;
    super.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    for (SocialLoginType type : kLoginTypes) super.properties[std::string(PropertyPrefix(type)) + "_connected"] = IsLoggedInToSocial(type);
    _deps.setProperty->Invoke(super);
}

Task<bool> SocialLoginSystem::CheckForRemoteSaveConflict(CancellationToken token) {
    co_return co_await CheckCloudSave(std::move(token)) == CloudSaveStatus::Conflict;
}

// The first linked id in the order of kLoginTypes, or an empty text. MayUploadProfile asks about
// this one alone, even when further accounts are linked.
std::string SocialLoginSystem::ConnectedSocialId() {
    for (SocialLoginType type : kLoginTypes) {
        std::string id = GetSocialId(type);
        if (!id.empty()) return id;
    }
    return {};
}

// Checks the linked accounts in turn and sums them up in one status. A conflict ends the loop,
// which also keeps another account's download from replacing the one on offer, as they share one
// file. Otherwise Unread outranks Settled: Settled then Unread gives Unread, and Unread then
// Settled stays Unread, because Settled is taken only while the answer is NoAccount.
Task<CloudSaveStatus> SocialLoginSystem::CheckCloudSave(CancellationToken token) {
    auto keepAlive = shared_from_this();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({token, _systemCancellation.Token()});
    if (!_downloadSaveTask) co_return CloudSaveStatus::NoAccount;
    const std::string userId = _deps.getState->Invoke({}).playerState.userId;
    CloudSaveStatus answer = CloudSaveStatus::NoAccount;
    for (SocialLoginType type : kLoginTypes) {
        const std::string id = GetSocialId(type);
        if (id.empty()) continue;
        const CloudSaveStatus status = co_await CheckCopy(id, userId, linked.Token());
        // The first account with a save to choose is the one offered.
        if (status == CloudSaveStatus::Conflict) co_return status;
        if (status == CloudSaveStatus::Unread || answer == CloudSaveStatus::NoAccount) answer = status;
    }
    co_return answer;
}

// Reads the cloud copy as little as it can: a copy whose metadata names the digest this device
// settled is not downloaded again, nor one whose digest the download file already holds.
Task<CloudSaveStatus> SocialLoginSystem::CheckCopy(std::string socialId, std::string userId, CancellationToken token) {
    std::optional<CloudSaveRecord> record;
    // Stays empty without a digest method or when the copy names no digest; both shortcuts below
    // then drop out and the copy is downloaded.
    std::string cloudDigest;
    if (_cloudCopyDigest) {
        const TimedResult<std::optional<std::string>> asked = co_await _cloudCopyDigest(socialId, token);
        // A storage error must not pass for an absent copy, which would settle the id and allow an
        // upload over a save that may exist.
        if (!asked.IsSuccess()) {
            TellUnread(socialId, FailureText(asked.exception).value_or("the storage could not be asked"));
            co_return CloudSaveStatus::Unread;
        }
        if (!asked.value) {
            // Nothing there: no save to lose, and no earlier download to offer.
            platform::File::Delete(_deps.downloadFile);
            Settle(socialId, userId, "");
            co_return CloudSaveStatus::Settled;
        }
        cloudDigest = *asked.value;
        // Read only once there is a copy: an account without one is settled at once.
        record = co_await ReadRecord();
        // If another device has uploaded since, the digests differ and the copy is read after all.
        // When they agree the record on disk is already right, and only _settledIds, which lives
        // in memory, needs the id.
        if (!cloudDigest.empty() && record && record->Covers(socialId, userId) && record->digest == cloudDigest) {
            GameLogger::LogInformation("[SocialLoginSystem] The cloud save is as this device last settled it");
            _settledIds.insert(socialId);
            co_return CloudSaveStatus::Settled;
        }
    }

    if (!_cloudCopyDigest) record = co_await ReadRecord();
    std::vector<uint8_t> bytes;
    bool held = false;
    // An earlier check may have left this very copy in the download file while the choice was
    // still open. Only a matching digest counts; a stale or unreadable file leaves held false and
    // the copy is fetched again.
    if (!cloudDigest.empty() && platform::File::Exists(_deps.downloadFile)) {
        try {
            bytes = co_await platform::AsyncFile::ReadAllBytesAsync(_deps.downloadFile, token, MAX_SAVE_BYTES);
            held = CloudSaveRecord::Digest(bytes) == cloudDigest;
        } catch (const platform::IOException&) {
        }
    }
    if (!held) {
        const TimedResult<bool> download = co_await _downloadSaveTask(socialId, token);
        if (!download.IsSuccess()) {
            TellUnread(socialId, FailureText(download.exception).value_or("the download failed"));
            co_return CloudSaveStatus::Unread;
        }
        // Without a digest method this is where absence is first learned; with one, the copy can
        // still have gone since the digest was asked.
        if (!download.value) {
            Settle(socialId, userId, "");
            co_return CloudSaveStatus::Settled;
        }
        try {
            bytes = co_await platform::AsyncFile::ReadAllBytesAsync(_deps.downloadFile, token, MAX_SAVE_BYTES);
        } catch (const platform::OperationCanceledException&) {
            // A cancelled check says nothing about the copy, so it ends the task instead of
            // marking the account unread.
            throw;
        } catch (const std::exception& error) {
            TellUnread(socialId, platform::MessageOf(error));
            co_return CloudSaveStatus::Unread;
        }
    }

    if (auto reason = Unreadable(bytes)) {
        TellUnread(socialId, *reason);
        co_return CloudSaveStatus::Unread;
    }
    const std::string digest = CloudSaveRecord::Digest(bytes);
    const PlayerState remote = PlayerStateSerializer::Deserialize(bytes);
    // An empty userId matches nothing, or two profiles without one would pass for the same
    // lineage.
    const bool ownLineage = !userId.empty() && remote.userId == userId;
    // Say the player kept the local save over a copy with digest A. While the cloud still holds A
    // the account is settled again; once another device uploads a copy with digest B, the record
    // no longer matches and the player is asked anew.
    const bool keptOver = record && record->Covers(socialId, userId) && record->digest == digest;
    // The download file stays in place, since both answers to the conflict read it.
    if (!ownLineage && !keptOver) co_return CloudSaveStatus::Conflict;
    GameLogger::LogInformation(ownLineage ? "[SocialLoginSystem] The cloud save is this device's own profile"
                                          : "[SocialLoginSystem] The cloud save is the one the player kept this device's save over");
    // Left in place it would be offered as a choice.
    platform::File::Delete(_deps.downloadFile);
    Settle(socialId, userId, digest);
    co_return CloudSaveStatus::Settled;
}

// Gives the reason a copy cannot be used, or none. The empty case comes first because the version
// is read from bytes[0], and the version comes before the decode so that a newer save is refused
// whether or not it would decode.
std::optional<std::string> SocialLoginSystem::Unreadable(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return "the cloud save is empty";
    // A newer writer's fields would be lost to this version's upload.
    if (bytes[0] > PlayerStateSerializer::SERIALIZED_VERSION)
        return "the cloud save was written by a newer version (" + std::to_string(bytes[0]) + ")";
    try {
        static_cast<void>(PlayerStateSerializer::Deserialize(bytes));
    } catch (const platform::Exception& error) {
        return "the cloud save does not decode: " + error.Message();
    }
    return std::nullopt;
}

// A missing file is normal before anything was settled and passes in silence; another read error
// is logged. Both give none, as does a damaged record, and CheckCopy then judges by the cloud copy
// itself.
Task<std::optional<CloudSaveRecord>> SocialLoginSystem::ReadRecord() {
    try {
        // The read waits for this process's pending writes, the record's among them.
        const auto bytes = co_await platform::AsyncFile::ReadAllBytesAsync(_deps.recordFile, {}, CloudSaveRecord::MAX_FILE_BYTES);
        co_return CloudSaveRecord::Decode(bytes);
    } catch (const platform::FileNotFoundException&) {
    } catch (const platform::IOException& error) {
        GameLogger::LogWarning("[SocialLoginSystem] The record of the cloud save is unreadable: " + error.Message());
    }
    co_return std::nullopt;
}

// Allows uploads for the id now and records the reason for later starts. The set can hold several
// ids but the file holds one record, so settling a second account replaces the first one's, whose
// copy can then no longer be skipped by its digest.
void SocialLoginSystem::Settle(const std::string& socialId, const std::string& userId, const std::string& digest) {
    _settledIds.insert(socialId);
    const CloudSaveRecord record{socialId, userId, digest};
    // Built on a copy, because concat changes a path in place. The default record name gives
    // _cloudSaveRecord.json.swp in the same folder.
    const auto swap = std::filesystem::path(_deps.recordFile).concat(".swp");
    platform::FileWriter::Shared().Write(_deps.recordFile, swap, record.Encode());
}

// Withdraws an earlier settlement too, so a copy that can no longer be read blocks uploads again.
// The warning comes once per id: the second member of insert's result is false for an id already
// in the set.
void SocialLoginSystem::TellUnread(const std::string& socialId, const std::string& reason) {
    _settledIds.erase(socialId);
    if (!_toldUnread.insert(socialId).second) return;
    GameLogger::LogWarning("[SocialLoginSystem] The cloud save could not be read (" + reason +
                           "): this device keeps playing on its own save and leaves the cloud's as it is");
}

// The answer holds only for the moment, so ask again before each upload. It is no during a sign-in
// or a sign-out check, when the linked id may be about to change.
bool SocialLoginSystem::MayUploadProfile() const {
    if (_isBusy || _automaticLogIns != 0) return false;
    // Without a linked account there is nothing to upload over.
    const std::string id = const_cast<SocialLoginSystem*>(this)->ConnectedSocialId();
    return id.empty() || _settledIds.contains(id);
}

// Refuses an id that is not settled, whatever the caller has checked before. Success settles it
// again with the digest of the new bytes, so a later check can recognise the copy; after a failure
// the earlier record stands.
Task<bool> SocialLoginSystem::UploadProfile(std::string socialId, std::vector<uint8_t> bytes, CancellationToken token) {
    auto keepAlive = shared_from_this();
    if (!_uploadSaveTask || !_settledIds.contains(socialId)) co_return false;
    // Taken before the bytes are moved into the upload. The lineage is read before it as well, so
    // the record names the profile as it was when the upload began.
    const std::string digest = CloudSaveRecord::Digest(bytes);
    const std::string userId = _deps.getState->Invoke({}).playerState.userId;
    if (!co_await _uploadSaveTask(socialId, std::move(bytes), std::move(token))) co_return false;
    Settle(socialId, userId, digest);
    co_return true;
}

// Resolves a conflict in favour of the cloud: the downloaded save becomes the local profile. A
// missing download only logs a warning, so a normal end does not prove that the profile was
// replaced; exceptions are logged and rethrown.
Task<> SocialLoginSystem::OverwriteLocalSaveWithRemoteAsync() {
    auto keepAlive = shared_from_this();
    GameLogger::LogInformation("[SocialLoginSystem] Starting overwrite local save with remote...");
    const auto path = _deps.downloadFile;
    if (!platform::File::Exists(path)) {
        GameLogger::LogWarning("[SocialLoginSystem] Remote save file not found at " + path.string());
        co_return;
    }
    try {
        // Asked before the overwrite, after which the profile is the downloaded one and may hold
        // other ids.
        const std::string socialId = ConnectedSocialId();
        const std::vector<uint8_t> bytes = co_await platform::AsyncFile::ReadAllBytesAsync(path, {}, MAX_SAVE_BYTES);
        PlayerState remote = PlayerStateSerializer::AsPlayerState(bytes);
        // The profile taken keeps the record that the player chose it.
        remote.hasPlayerChosenFileToSave = true;
        // The file is deleted only after this call returns: if it throws, the save is still there
        // to be offered again.
        _deps.overwrite->Invoke(PlayerStateOverwriteRequest{remote});
        // The cloud save is the local profile now; left in place it would be offered again at the
        // next start as a conflict with itself.
        platform::File::Delete(path);
        if (!socialId.empty()) Settle(socialId, remote.userId, CloudSaveRecord::Digest(bytes));
        co_await platform::Delay(OVERWRITE_PAUSE_SECONDS);
        GameLogger::LogInformation("[SocialLoginSystem] Successfully overwritten local save with remote");
    } catch (const std::exception& error) {
        GameLogger::LogError("[SocialLoginSystem] Error overwriting local save with remote: " + platform::MessageOf(error));
        throw;
    }
}

// Resolves a conflict in favour of this device. A missing id, a missing upload method and an
// upload answered with false are logged and end normally; an exception from the upload is logged
// and passed on.
Task<> SocialLoginSystem::UploadLocalSaveToServerAsync() {
    auto keepAlive = shared_from_this();
    GameLogger::LogInformation("[SocialLoginSystem] Starting upload local save to server...");
    const std::string id = ConnectedSocialId();
    // The player kept this device's save over the downloaded one: that copy may be replaced, now
    // or by a later upload when this one fails, and is not offered again.
    std::string keptOver;
    try {
        // The digest must be taken before the file is deleted, as it identifies the copy the
        // player turned down. If the file cannot be read, keptOver stays empty and nothing is
        // settled here.
        keptOver = CloudSaveRecord::Digest(co_await platform::AsyncFile::ReadAllBytesAsync(_deps.downloadFile, {}, MAX_SAVE_BYTES));
    } catch (const platform::IOException&) {
    }
    platform::File::Delete(_deps.downloadFile);
    if (id.empty()) {
        GameLogger::LogWarning("[SocialLoginSystem] No social ID found for upload");
        co_return;
    }
    const PlayerState local = _deps.getState->Invoke({}).playerState;
    // Must come before UploadProfile, which refuses an id that is not settled. If the upload
    // fails, this record lets the next check recognise the rejected copy; if it succeeds, the
    // digest of the uploaded bytes replaces it.
    if (!keptOver.empty()) Settle(id, local.userId, keptOver);
    if (!_uploadSaveTask) {
        GameLogger::LogError("[SocialLoginSystem] Upload save delegate not injected");
        co_return;
    }
    try {
        // Passes no cancel token, and this method takes none either, so its caller cannot stop the
        // upload midway.
        if (!co_await UploadProfile(id, PlayerStateSerializer::AsBytes(local), CancellationToken::None())) {
            GameLogger::LogError("[SocialLoginSystem] Failed to upload local save to server");
            co_return;
        }
        co_await platform::Delay(UPLOAD_PAUSE_SECONDS);
        GameLogger::LogInformation("[SocialLoginSystem] Successfully uploaded local save to server");
    } catch (const std::exception& error) {
        GameLogger::LogError("[SocialLoginSystem] Error uploading local save to server: " + platform::MessageOf(error));
        throw;
    }
}

}  // namespace quorvex
