#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Data/AnyMap.h"
#include "Data/Login/SocialLoginResult.h"
#include "Data/SaveProgressFlowType.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/AccountLink/CloudSaveRecord.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Social.h"
#include "Messages/PlayerState/State.h"
#include "Messages/Social/Login.h"
#include "Messages/Social/LoginManagement.h"
#include "UI/Busy/IBusySpinnerSystem.h"

namespace quorvex {

// Signs in with a provider, links the account to the profile and keeps the analytics properties
// of the linked accounts; the cloud-save operations run under the linked ids.
class SocialLoginSystem final : public ISocialLoginSystem,
                                public platform::IRequestHandler<SocialLoginFlowRequest, SocialLoginFlowResponse>,
                                public platform::IDisposable,
                                public std::enable_shared_from_this<SocialLoginSystem> {
public:
    static constexpr double BUSY_WAIT_SECONDS = 10.0;
    static constexpr double RESUME_GRACE_SECONDS = 3.0;
    static constexpr double OVERWRITE_PAUSE_SECONDS = 0.5;
    static constexpr double UPLOAD_PAUSE_SECONDS = 1.0;

    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    struct Dependencies {
        Handler<PlayerStateGetSocialIdRequest, PlayerStateGetSocialIdResponse> getSocialId;
        Handler<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse> setSocial;
        Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse> getState;
        Handler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse> overwrite;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalytics;
        Handler<GameAnalyticsRequest, GameAnalyticsResponse> gameAnalyticsRequest;
        Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> setProperty;
        Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> reportEvent;
        Handler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse> login;
        Handler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse> query;
        Handler<DoesServiceSupportSignOutRequest, DoesServiceSupportSignOutResponse> signOutSupport;
        std::shared_ptr<IBusySpinnerSystem> busySpinner;
        Handler<LocalizedBatchRequest, LocalizedBatchResponse> localization;
        Handler<ShowDialogRequest, ShowDialogResponse> dialog;
        std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> lifetime;
        std::shared_ptr<platform::IPublisher<SocialLoginStateChangedMessage>> stateChanged;
        // Where the cloud-save download lands.
        std::filesystem::path downloadFile;
        // Where the record of the settled cloud copy is kept; beside the download file when empty.
        std::filesystem::path recordFile;
    };

    // Registers the system for the game scope and starts its sign-out check.
    static void Register(platform::ContainerBuilder& builder, std::filesystem::path downloadFile);

    explicit SocialLoginSystem(Dependencies dependencies);
    // Runs the one sign-out check of this scope; call once the system is owned by a shared pointer.
    void Start();
    void Dispose() override;

    platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) override;
    void SetDebugSocialId(std::string socialId) override;
    void LockImplicitFlowRecovery() override { _isImplicitFlowRecoveryLocked = true; }
    bool IsLoggedInToSocial(SocialLoginType type) override;
    bool IsAutomaticLogInRunning() const override { return _automaticLogIns > 0; }
    void UpdateAnalyticsProperties() override;
    void InjectDownloadSaveTask(DownloadSaveMethod download) override { _downloadSaveTask = std::move(download); }
    void InjectUploadSaveTask(UploadSaveMethod upload) override { _uploadSaveTask = std::move(upload); }
    void InjectDisposeAction(std::function<void()> action) { _disposeAction = std::move(action); }
    void InjectCloudCopyDigest(CloudCopyDigestMethod digest) override { _cloudCopyDigest = std::move(digest); }
    platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) override;
    platform::Task<CloudSaveStatus> CheckCloudSave(platform::CancellationToken token) override;
    platform::Task<> OverwriteLocalSaveWithRemoteAsync() override;
    platform::Task<> UploadLocalSaveToServerAsync() override;
    bool MayUploadProfile() const override;
    // The profile's upload under the id, through the injected upload: false without uploading
    // unless this start settled that id's cloud copy. A success is recorded as the copy settled.
    platform::Task<bool> UploadProfile(std::string socialId, std::vector<uint8_t> bytes, platform::CancellationToken token);
    // A save image is at most this large; a download beyond it is damaged.
    static constexpr size_t MAX_SAVE_BYTES = 8u << 20;
    SocialLoginFlowResponse Invoke(const SocialLoginFlowRequest& request) override;

    bool isBusy() const { return _isBusy; }
    platform::Task<> CheckForSignOuts(platform::CancellationToken token);

private:
    class BusyScope;

    std::string GetSocialId(SocialLoginType type);
    platform::Task<bool> OnSuccessfulSocialLogin(SocialLoginType type, SocialLoginMethod method, std::string newSocialId,
                                                 platform::CancellationToken token);
    void OnSuccessfulIdentityAddition(SocialLoginType type, const std::string& newSocialId);
    void RemoveLocalIdentity(SocialLoginType type, const std::string& socialId, const std::string& reason);
    platform::Task<> ShowFailToConnectToSocialPopup(SocialLoginType type, platform::CancellationToken token);
    platform::Task<> CancelCtsOnApplicationResumeWithTimeout(platform::CancellationToken token);
    void ReportSaveProgressResult(SocialLoginType type, SocialLoginResult result, std::optional<std::string> remotePlayerId,
                                  std::optional<std::string> errorMessage, std::optional<std::string> socialId, bool immediate);
    std::string GetSignupTypeForAnalytics();
    std::string GetSocialIdForAnalytics(SocialLoginType type);
    // The id uploads go under: the first linked one in type order.
    std::string ConnectedSocialId();
    platform::Task<CloudSaveStatus> CheckCopy(std::string socialId, std::string userId, platform::CancellationToken token);
    // Why the downloaded image may not be replaced, or none when it decodes as a save of this
    // version or an older one.
    static std::optional<std::string> Unreadable(std::span<const uint8_t> bytes);
    platform::Task<std::optional<CloudSaveRecord>> ReadRecord();
    // Uploads under the id may replace its copy of that digest from now on, in this start and later.
    void Settle(const std::string& socialId, const std::string& userId, const std::string& digest);
    void TellUnread(const std::string& socialId, const std::string& reason);

    Dependencies _deps;
    platform::CancellationTokenSource _systemCancellation;
    DownloadSaveMethod _downloadSaveTask;
    UploadSaveMethod _uploadSaveTask;
    std::optional<platform::CancellationTokenSource> _socialLoginCts;
    std::optional<platform::CancellationTokenSource> _timeoutCts;
    bool _isBusy = false;
    int _automaticLogIns = 0;
    CloudCopyDigestMethod _cloudCopyDigest;
    // The ids whose cloud copy this start has settled.
    std::set<std::string> _settledIds;
    std::set<std::string> _toldUnread;
    std::string _debugSocialId;
    bool _isImplicitFlowRecoveryLocked = false;
    std::function<void()> _disposeAction;
};

}  // namespace quorvex
