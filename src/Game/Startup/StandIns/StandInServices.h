#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IAdSystemRequests.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "Contracts/ILoadingAnalyticsRequests.h"
#include "Data/Player/PlayerStatsConfiguration.h"
#include "Game/Player/PlayerStateSystem.h"
#include "Game/Startup/StandIns/StartupServices.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Tutorial.h"
#include "Messages/Social/LoginManagement.h"
#include "UI/IUIRootService.h"

// Stand-ins for the services of subsystems that are not built yet: each does the least that
// start-up needs of it, for real, and logs what it did. A subsystem that lands registers its own
// service in their place; RegisterRootStandIns and RegisterGameStandIns are the only places that
// name them.
namespace quorvex {

// Analytics: every event and property goes to the log and is kept, in order.
class StandInAnalyticsService final
    : public platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
      public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
      public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> {
public:
    AnalyticsIdentifyResponse Invoke(const AnalyticsIdentifyRequest& request) override;
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& request) override;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override;
    // "event NAME", "user property KEY=VALUE", "super property KEY=VALUE", "identify ID".
    const std::vector<std::string>& records() const { return _records; }

private:
    void Record(std::string line);
    std::vector<std::string> _records;
};

// The configuration-load reports: one line per applied or failed document, in order.
class StandInLoadingAnalytics final : public ILoadingAnalyticsRequests {
public:
    LoadingAnalyticsTrackDataXResponse Invoke(const LoadingAnalyticsTrackDataXRequest& request) override;
    LoadingAnalyticsTrackDataXErrorResponse Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) override;
    LoadingAnalyticsTrackLocXResponse Invoke(const LoadingAnalyticsTrackLocXRequest& request) override;
    LoadingAnalyticsTrackLocXErrorResponse Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) override;
    LoadingAnalyticsTrackSellXResponse Invoke(const LoadingAnalyticsTrackSellXRequest& request) override;
    LoadingAnalyticsTrackSellXErrorResponse Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) override;
    // "cached datax loaded", "load live locx error: MESSAGE", ...
    const std::vector<std::string>& records() const { return _records; }

private:
    void Record(std::string line);
    std::vector<std::string> _records;
};

// The device's sign-in services: there is no provider, so initialisation finds none and no
// provider is signed in.
class StandInSocialLoginManagement final
    : public ISocialLoginManagementService,
      public platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
      public platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse> {
public:
    platform::Task<> Initialize() override;
    bool initialized() const { return _initialized; }
    QuerySocialAPIStatusResponse Invoke(const QuerySocialAPIStatusRequest& request) override;
    LoginWithSocialLoginManagerServiceResponse Invoke(const LoginWithSocialLoginManagerServiceRequest& request) override;

private:
    bool _initialized = false;
};

// Cloud storage kept in a folder of the device: one file per file id.
class StandInCloudSaveSystem final : public ICloudSaveSystem {
public:
    explicit StandInCloudSaveSystem(std::filesystem::path folder) : _folder(std::move(folder)) {}
    platform::Task<bool> DownloadSave(std::string fileId, std::filesystem::path target, platform::CancellationToken token) override;
    platform::Task<bool> UploadSave(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken token) override;
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

class StandInSellXSystem final : public ISellXSystem {
public:
    platform::Task<> WaitForAvailableSellXEventsProcessing(std::vector<std::string>, platform::CancellationToken token) override;
    platform::Task<> ProcessTransitions(std::vector<std::string>, platform::CancellationToken token) override;
};

class StandInGearAssetsSystem final : public IGearAssetsSystem {
public:
    explicit StandInGearAssetsSystem(std::shared_ptr<IStartupProfile> profile) : _profile(std::move(profile)) {}
    void PopulateOwnedGearAssets() override;
    platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) override;
    // No gear bundles on this device: every asset loads without sprites.
    platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                  platform::CancellationToken token) override;
    void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) override;
    void UpdateGearDictionaries() override;
    const std::vector<std::string>& removedAssets() const { return _removed; }

private:
    std::shared_ptr<IStartupProfile> _profile;
    std::vector<std::string> _removed;
};

// There are no badges without the live-operations screens; hiding them is only logged.
class StandInBadgeSystem final : public IBadgeSystem {
public:
    void HideAllImmediate() override;
    int32_t hideCount() const { return _hideCount; }

private:
    int32_t _hideCount = 0;
};

// The allowance is the profile's own coin allowance.
class StandInResourceConverterSystem final : public IResourceConverterSystem {
public:
    explicit StandInResourceConverterSystem(std::shared_ptr<IStartupProfile> profile) : _profile(std::move(profile)) {}
    int64_t GetAllowanceValue(const std::string& allowanceId) override;

private:
    std::shared_ptr<IStartupProfile> _profile;
};

// The character's stats without gear, evolve skills or secrets: the base health and attack, and
// 0 for the other stats; the developer override is kept as the real system keeps it.
class StandInCharacterStats final : public ICharacterStatsRequests {
public:
    explicit StandInCharacterStats(PlayerStatsConfiguration stats) : _stats(stats) {}
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override;
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest& request) override;
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest& request) override;

private:
    PlayerStatsConfiguration _stats;
    bool _isDebug = false;
    float _debugHp = 0;
    float _debugAtk = 0;
};

// No advertisement is ever available.
// No ad network: no rewarded ad is ever loaded, and one asked for anyway ends with NoAds.
class StandInAdSystem final : public IAdSystem, public IAdSystemRequests {
public:
    void Initialize(std::string deviceModel, std::string userId) override;
    bool IsRewardedAdAvailable() override { return false; }

    IsRewardAdAvailableResponse Invoke(const IsRewardAdAvailableRequest&) override { return {false}; }
    ShowRewardAdTaskResponse Invoke(const ShowRewardAdTaskRequest& request) override;
    AdSystemGetAdLoadingStateResponse Invoke(const AdSystemGetAdLoadingStateRequest&) override { return {false}; }
};

// The start-up's profile queries over the player-state system; the language stays an ISO code
// and the whole record is read and replaced through the system's own requests.
class StandInStartupProfile final : public IStartupProfile {
public:
    explicit StandInStartupProfile(std::shared_ptr<PlayerStateSystem> system) : _system(std::move(system)) {}
    bool HasPlayerChosenFileSave() override { return _system->HasPlayerChosenFileSave(); }
    void SetPlayerChosenFileSave(bool chosen) override { _system->SetPlayerChosenFileSave(chosen); }
    int32_t GetTotalChapterAttempts() override { return _system->GetTotalChapterAttempts(); }
    int32_t GetCurrentLiveChapter() override { return _system->GetCurrentLiveChapter(); }
    std::string GetActiveLanguage() override { return _system->State().currentSelectedLanguage; }
    PlayerState GetState() override { return _system->State(); }
    void OverwriteState(const PlayerState& state) override;

private:
    std::shared_ptr<PlayerStateSystem> _system;
};

// Sign-in and cloud saves over the cloud-save operations handed in by the loading state. The
// identities are the profile's social ids; a debug id stands in for the provider's answer.
class StandInSocialLoginSystem final : public ISocialLoginSystem {
public:
    StandInSocialLoginSystem(std::shared_ptr<IStartupProfile> profile, std::filesystem::path persistentDataFolder,
                             std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> analytics);

    void InjectDownloadSaveTask(DownloadSaveMethod download) override { _download = std::move(download); }
    void InjectUploadSaveTask(UploadSaveMethod upload) override { _upload = std::move(upload); }
    platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) override;
    platform::Task<> UploadLocalSaveToServerAsync() override;
    platform::Task<> OverwriteLocalSaveWithRemoteAsync() override;
    void UpdateAnalyticsProperties() override;
    void SetDebugSocialId(std::string socialId) override { _debugSocialId = std::move(socialId); }
    platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) override;

private:
    // The connected identities, in login-type order.
    std::vector<std::string> ConnectedIds();
    std::filesystem::path DownloadedSavePath() const;

    std::shared_ptr<IStartupProfile> _profile;
    std::filesystem::path _persistentDataFolder;
    std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> _analytics;
    DownloadSaveMethod _download;
    UploadSaveMethod _upload;
    std::string _debugSocialId;
};

struct StandInSettings {
    std::filesystem::path persistentDataFolder;
    // The character's base values, as the level's player stats read them.
    PlayerStatsConfiguration playerStats;
};

// The root scope's stand-ins: analytics, loading analytics, attribution, ad consent, the
// advertising id, the device's sign-in services and the cloud saves, kept in the cloud folder.
void RegisterRootStandIns(platform::ContainerBuilder& builder, const std::filesystem::path& cloudFolder);
// The game scope's stand-ins: game analytics, live operations and their stored states, sign-in and cloud saves, gear assets, the resource
// converter, ads, the character's stats, resource parsing, merging and granting, the profile
// queries and the start-up screens.
void RegisterGameStandIns(platform::ContainerBuilder& builder, const StandInSettings& settings);

}  // namespace quorvex
