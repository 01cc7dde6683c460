#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"
#include "Data/Player/PlayerState.h"

// The services that start-up needs from subsystems that are not built yet. Each interface holds
// only what start-up calls; the stand-ins behind them live in StandInServices and go when their
// own subsystem registers the real service.
namespace quorvex {

// Live-operations events: start-up waits for their first processing and transitions.
class ISellXSystem {
public:
    virtual ~ISellXSystem() = default;
    virtual platform::Task<> WaitForAvailableSellXEventsProcessing(std::vector<std::string> eventTypeFilter,
                                                                   platform::CancellationToken token) = 0;
    virtual platform::Task<> ProcessTransitions(std::vector<std::string> eventTypeFilter, platform::CancellationToken token) = 0;
};

// The live-operations badges on the hub's buttons.
class IBadgeSystem {
public:
    virtual ~IBadgeSystem() = default;
    virtual void HideAllImmediate() = 0;
};

// The stored states of the live-operations campaigns, read once when the system is created.
class ISellXStateSystem {
public:
    virtual ~ISellXStateSystem() = default;
    virtual void Clear() = 0;
};

// The device's sign-in services by provider; start-up starts their initialisation and does not
// wait for it.
class ISocialLoginManagementService {
public:
    virtual ~ISocialLoginManagementService() = default;
    virtual platform::Task<> Initialize() = 0;
};

// The attribution kit behind the game's attribution events; the loading state starts it in the
// background.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual platform::Task<> Initialize(platform::CancellationToken token) = 0;
};

// Reads the device's advertising identifier into the analytics properties "GAID" and "GAID_status".
class IAdvertisingIDService {
public:
    virtual ~IAdvertisingIDService() = default;
    virtual platform::Task<> RequestAdvertisingID() = 0;
};

// Consent for personalised advertisements.
class IAdConsentSystem {
public:
    virtual ~IAdConsentSystem() = default;
    virtual bool CanRequestAds() = 0;
    // Calls onComplete once, with an error text or an empty one.
    virtual void GetConsent(std::function<void(const std::string&)> onComplete) = 0;
    virtual bool IsConsentRequired() = 0;
};

// The game layer's analytics funnel over the root analytics service.
class IGameAnalyticsSystem {
public:
    virtual ~IGameAnalyticsSystem() = default;
    // Queued for the next batch, not sent at once.
    virtual void Report(const std::string& eventName, const AnyMap& properties) = 0;
    virtual void UpdateUserProperty(const std::string& name, std::any value) = 0;
    virtual void UpdateSuperProperty(const std::string& name, std::any value) = 0;
    // Sends the player's identity again, first refreshing the state properties when asked. A
    // funnel without an identity service has nothing to resend.
    virtual void ResendIdentify(bool /*withStateUpdate*/) {}
};

// Downloads and uploads of the profile in cloud storage under a file id.
using DownloadSaveMethod = std::function<platform::Task<bool>(std::string fileId, std::filesystem::path target,
                                                              platform::CancellationToken)>;
using UploadSaveMethod =
    std::function<platform::Task<bool>(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken)>;

class ICloudSaveSystem {
public:
    virtual ~ICloudSaveSystem() = default;
    virtual platform::Task<bool> DownloadSave(std::string fileId, std::filesystem::path target, platform::CancellationToken token) = 0;
    virtual platform::Task<bool> UploadSave(std::string fileId, std::vector<uint8_t> bytes, platform::CancellationToken token) = 0;
};

// The game side of sign-in and cloud saves.
class ISocialLoginSystem {
public:
    virtual ~ISocialLoginSystem() = default;
    virtual void InjectDownloadSaveTask(DownloadSaveMethod download) = 0;
    virtual void InjectUploadSaveTask(UploadSaveMethod upload) = 0;
    virtual platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) = 0;
    virtual platform::Task<> UploadLocalSaveToServerAsync() = 0;
    virtual platform::Task<> OverwriteLocalSaveWithRemoteAsync() = 0;
    virtual void UpdateAnalyticsProperties() = 0;
    // A non-empty debug id is taken as the player's social id instead of asking the provider.
    virtual void SetDebugSocialId(std::string socialId) = 0;
    virtual platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) = 0;
};

// The owned gear's asset bundles.
class IGearAssetsSystem {
public:
    virtual ~IGearAssetsSystem() = default;
    virtual void PopulateOwnedGearAssets() = 0;
    virtual platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) = 0;

    struct LoadedGearAsset {
        std::vector<platform::ObjectRef<platform::Sprite>> sprites;
        bool isHairDisabled = false;
    };
    virtual platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                          platform::CancellationToken token) = 0;
    virtual void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) = 0;
    virtual void UpdateGearDictionaries() = 0;
};

// The coin allowance that analytics reports as a super property.
class IResourceConverterSystem {
public:
    virtual ~IResourceConverterSystem() = default;
    virtual int64_t GetAllowanceValue(const std::string& allowanceId) = 0;
};

// Rewarded advertisements: start-up only initialises them.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual void Initialize(std::string deviceModel, std::string userId) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
};

// The profile queries of start-up that the player-state system does not answer yet.
class IStartupProfile {
public:
    virtual ~IStartupProfile() = default;
    virtual bool HasPlayerChosenFileSave() = 0;
    virtual void SetPlayerChosenFileSave(bool chosen) = 0;
    virtual int32_t GetTotalChapterAttempts() = 0;
    virtual int32_t GetCurrentLiveChapter() = 0;
    virtual std::string GetActiveLanguage() = 0;
    virtual PlayerState GetState() = 0;
    // Replaces the whole live record, as a downloaded profile taken as current does.
    virtual void OverwriteState(const PlayerState& state) = 0;
};

}  // namespace quorvex
