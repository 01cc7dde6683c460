/*
 * Carries out the start-up services on the device itself and registers them with the container.
 * Analytics calls become text lines that are logged and kept, cloud saves become files in a
 * folder, and sign-in writes a debug id into the player's profile. Profile access goes through one
 * interface over the player-state system, which the sign-in, gear and allowance services share. A
 * remote save travels in two steps: the conflict check downloads it to a fixed path, and a later
 * call decodes that file, replaces the profile and deletes it. The two register functions at the
 * end wire all this together.
 */
#include "Game/Startup/StandIns/StandInServices.h"

#include <any>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/input/EventSystem.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/messaging/AddBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/Startup/StandIns/StandInAnalyticsAndAds.h"
#include "Game/Startup/StandIns/StandInResources.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::File;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

namespace {

// any_cast matches the exact stored type, so both integer widths are tried and a value held as a
// char pointer or a double comes out as "?". A list of three strings is shown as "[3 pieces]",
// without its contents.
std::string AnyText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* list = std::any_cast<std::vector<std::string>>(&value)) return "[" + std::to_string(list->size()) + " pieces]";
    return "?";
}

// "live", "cached" or "baked", as the loading events name their source.
std::string Lower(ConfigSource source) {
    switch (source) {
        case ConfigSource::Baked: return "baked";
        case ConfigSource::Cached: return "cached";
        case ConfigSource::Live: return "live";
    }
    // Reached for a value outside the three cases; the switch has no default.
    return ToString(source);
}

// The platform's exceptions carry their text in Message(), so that type is tried first and what()
// serves the rest.
std::string MessageOf(const std::exception& error) {
    if (const auto* exception = dynamic_cast<const platform::Exception*>(&error)) return exception->Message();
    return error.what();
}

}  // namespace

// The line is logged before it is moved into the list; after the move its text could no longer be
// relied on.
void StandInAnalyticsService::Record(std::string line) {
    GameLogger::LogInformation("[Analytics] " + line);
    _records.push_back(std::move(line));
}

AnalyticsIdentifyResponse StandInAnalyticsService::Invoke(const AnalyticsIdentifyRequest& request) {
    Record("identify " + request.userId);
    return {};
}

AnalyticsSetPropertyResponse StandInAnalyticsService::Invoke(const AnalyticsSetPropertyRequest& request) {
    // Any mode other than UserProperty is labelled a super property.
    const char* kind = request.mode == AnalyticsSetPropertyRequest::PropertyMode::UserProperty ? "user property " : "super property ";
    // Each property gets a record of its own, so a request with no properties leaves no trace.
    for (const auto& [key, value] : request.properties) Record(kind + key + "=" + AnyText(value));
    return {};
}

// An event is one record however many properties it has: "level_end" with chapter 3 gives "event
// level_end chapter=3". Without properties the line is just the name.
AnalyticsReportEventResponse StandInAnalyticsService::Invoke(const AnalyticsReportEventRequest& request) {
    std::string line = "event " + request.eventName;
    for (const auto& [key, value] : request.properties) line += " " + key + "=" + AnyText(value);
    Record(std::move(line));
    return {};
}

void StandInLoadingAnalytics::Record(std::string line) {
    GameLogger::LogInformation("[LoadingAnalytics] " + line);
    _records.push_back(std::move(line));
}

LoadingAnalyticsTrackDataXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackDataXRequest& request) {
    Record(Lower(request.source) + " datax loaded");
    return {};
}
// Failure lines begin with "load" and success lines with the source, so the two differ from their
// first word on.
LoadingAnalyticsTrackDataXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackDataXErrorRequest& request) {
    Record("load " + Lower(request.source) + " datax error: " + request.errorMessage);
    return {};
}
LoadingAnalyticsTrackLocXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackLocXRequest& request) {
    Record(Lower(request.source) + " locx loaded");
    return {};
}
LoadingAnalyticsTrackLocXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackLocXErrorRequest& request) {
    Record("load " + Lower(request.source) + " locx error: " + request.errorMessage);
    return {};
}
LoadingAnalyticsTrackSellXResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackSellXRequest& request) {
    Record(Lower(request.source) + " sellx loaded");
    return {};
}
LoadingAnalyticsTrackSellXErrorResponse StandInLoadingAnalytics::Invoke(const LoadingAnalyticsTrackSellXErrorRequest& request) {
    Record("load " + Lower(request.source) + " sellx error: " + request.errorMessage);
    return {};
}

// Nothing is awaited here: the body sets the flag, logs and finishes in one run.
Task<> StandInSocialLoginManagement::Initialize() {
    _initialized = true;
    GameLogger::LogInformation("[SocialLoginManagementService] No sign-in provider on this device.");
    co_return;
}

// The answer is the same before and after Initialize, as the flag is not consulted.
QuerySocialAPIStatusResponse StandInSocialLoginManagement::Invoke(const QuerySocialAPIStatusRequest&) { return {false, {}}; }

// The failure travels as a value in a finished task and nothing is thrown, so a caller has to look
// at the result code to notice it.
LoginWithSocialLoginManagerServiceResponse StandInSocialLoginManagement::Invoke(const LoginWithSocialLoginManagerServiceRequest&) {
    return {Task<std::tuple<SocialLoginResult, std::string, std::string>>::FromResult(
        {SocialLoginResult::PluginInternalError, std::string(), std::string("no sign-in provider on this device")})};
}

// False means there was nothing to fetch, and the target is then left untouched. True is returned
// after the bytes have been written to the target.
Task<bool> StandInCloudSaveSystem::DownloadSave(std::string fileId, std::filesystem::path target, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const auto source = _folder / fileId;
    // Joining an empty id to the folder would name the folder itself instead of a file in it, so
    // the id is tested before the path is used.
    if (fileId.empty() || !File::Exists(source)) co_return false;
    File::WriteAllBytes(target, File::ReadAllBytes(source));
    co_return true;
}

Task<bool> StandInCloudSaveSystem::UploadSave(std::string fileId, std::vector<uint8_t> bytes, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (fileId.empty()) co_return false;
    // The folder need not exist before the first upload; creating one that is already there is not
    // an error.
    std::filesystem::create_directories(_folder);
    File::WriteAllBytes(_folder / fileId, bytes);
    co_return true;
}

// The list is not looked at. A cancelled token throws before the finished task is made.
Task<> StandInSellXSystem::WaitForAvailableSellXEventsProcessing(std::vector<std::string>, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

Task<> StandInSellXSystem::ProcessTransitions(std::vector<std::string>, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

// Reports the number of gear entries in the profile at this moment; no asset is loaded.
void StandInGearAssetsSystem::PopulateOwnedGearAssets() {
    GameLogger::LogInformation("[GearAssetsSystem] Owned gear: " + std::to_string(_profile->GetState().gearData.size()));
}

Task<> StandInGearAssetsSystem::LoadOwnedRewardGearBundles(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

// The task succeeds with a default-constructed asset, so a caller sees the lack of a bundle in the
// asset's contents, not as a failed task.
Task<IGearAssetsSystem::LoadedGearAsset> StandInGearAssetsSystem::LoadGearAsset(std::string uniqueGearId, std::string gearType,
                                                                              bool, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GearAssetsSystem] No bundle for " + gearType + " " + uniqueGearId);
    return Task<LoadedGearAsset>::FromResult(LoadedGearAsset{});
}

// Notes the id in the removal list and leaves the profile's gear data alone, so the logged gear
// count does not drop. Removing the same id twice lists it twice.
void StandInGearAssetsSystem::RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) {
    _removed.push_back(gearAssetId);
    GameLogger::LogInformation("[GearAssetsSystem] Removed owned gear asset " + gearAssetId);
}

void StandInGearAssetsSystem::UpdateGearDictionaries() {
    GameLogger::LogInformation("[GearAssetsSystem] Owned gear: " + std::to_string(_profile->GetState().gearData.size()));
}

// Counts calls, not badges.
void StandInBadgeSystem::HideAllImmediate() {
    ++_hideCount;
    GameLogger::LogInformation("[BadgeSystem] All badges hidden");
}

// The id is ignored, so every allowance id reads the same coin value.
int64_t StandInResourceConverterSystem::GetAllowanceValue(const std::string&) { return _profile->GetState().coinsInAllowance; }

void StandInAdSystem::Initialize(std::string deviceModel, std::string userId) {
    GameLogger::LogInformation("[AdSystem] No ad network on " + deviceModel + " for " + userId + ": rewarded ads are not available");
}

// The task is already finished when it is returned, and the request's own analytics data comes
// back with the NoAds status.
ShowRewardAdTaskResponse StandInAdSystem::Invoke(const ShowRewardAdTaskRequest& request) {
    return {platform::Task<AdResponse>::FromResult(AdResponse{AdStatusCode::NoAds, "No ad network", request.AnalyticsData})};
}

// The overwrite has to come before the flush, so that the flush request is made when the new
// record is already in place.
void StandInStartupProfile::OverwriteState(const PlayerState& state) {
    _system->Invoke(PlayerStateOverwriteRequest{state});
    _system->Invoke(PlayerStateFlushRequest{});
}

// The download and upload operations are not passed in here. Until they are injected, the conflict
// check answers false and the upload ends with a log line.
StandInSocialLoginSystem::StandInSocialLoginSystem(
    std::shared_ptr<IStartupProfile> profile, std::filesystem::path persistentDataFolder,
    std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> analytics)
    : _profile(std::move(profile)), _persistentDataFolder(std::move(persistentDataFolder)), _analytics(std::move(analytics)) {}

// The conflict check writes to this path and the overwrite reads and deletes it, so both must take
// it from here.
std::filesystem::path StandInSocialLoginSystem::DownloadedSavePath() const {
    return _persistentDataFolder / "_playerServerDownloaded.psv";
}

// Empty ids are skipped and the order is fixed. A profile with Google id "g1" and Apple id "a1"
// gives "g1", "a1", which makes "g1" the identity that UploadLocalSaveToServerAsync uses.
std::vector<std::string> StandInSocialLoginSystem::ConnectedIds() {
    const PlayerState state = _profile->GetState();
    std::vector<std::string> ids;
    // The pointers refer to fields of the local copy above, which outlives the loop.
    for (const std::string* id : {&state.facebookId, &state.googleId, &state.gamecenterId, &state.appleId})
        if (!id->empty()) ids.push_back(*id);
    return ids;
}

// Tries the connected ids in order and stops at the first whose download reports success. The
// saved file is then left in place for OverwriteLocalSaveWithRemoteAsync; its contents are not
// compared with the local profile here.
Task<bool> StandInSocialLoginSystem::CheckForRemoteSaveConflict(CancellationToken token) {
    if (!_download) co_return false;
    for (const auto& id : ConnectedIds()) {
        if (co_await _download(id, DownloadedSavePath(), token)) co_return true;
    }
    co_return false;
}

Task<> StandInSocialLoginSystem::UploadLocalSaveToServerAsync() {
    const auto ids = ConnectedIds();
    // The upload sends the saved file, not the profile in memory, so changes that have not reached
    // the disk are not part of it.
    const auto local = _persistentDataFolder / PlayerStateStorage::FILE_NAME;
    if (ids.empty() || !_upload || !File::Exists(local)) {
        GameLogger::LogInformation("[SocialLoginSystem] Nothing to upload: no connected identity or no saved profile");
        co_return;
    }
    // The first connected identity alone receives the save. The method takes no token, so the
    // operation is given one that is not tied to any caller.
    const bool stored = co_await _upload(ids.front(), File::ReadAllBytes(local), CancellationToken::None());
    GameLogger::LogInformation(std::string("[SocialLoginSystem] Upload of the local save ") + (stored ? "stored" : "failed"));
}

// Second half of the remote save path: it needs the file that a successful conflict check left
// behind, and without it the profile stays as it is.
Task<> StandInSocialLoginSystem::OverwriteLocalSaveWithRemoteAsync() {
    const auto path = DownloadedSavePath();
    if (!File::Exists(path)) {
        GameLogger::LogWarning("[SocialLoginSystem] No downloaded save to take");
        co_return;
    }
    PlayerState remote;
    try {
        // Decoding goes into a separate record, so a file that fails to decode has not touched the
        // profile.
        remote = PlayerStateSerializer::Deserialize(File::ReadAllBytes(path));
    } catch (const std::exception& error) {
        GameLogger::LogWarning("[SocialLoginSystem] Downloaded save does not decode and is deleted: " + MessageOf(error));
        // With the file gone, a repeated call ends at the existence check above instead of failing
        // on the same bytes again.
        File::Delete(path);
        co_return;
    }
    // The download is deleted after the profile has taken it over; if the overwrite throws, the
    // file is still there for another attempt.
    _profile->OverwriteState(remote);
    File::Delete(path);
    GameLogger::LogInformation("[SocialLoginSystem] The downloaded save is now the local profile");
}

void StandInSocialLoginSystem::UpdateAnalyticsProperties() {
    const PlayerState state = _profile->GetState();
    AnalyticsSetPropertyRequest request;
    request.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    // The explicit std::string matters: the bare conditional yields a char pointer, which AnyText
    // would print as "?" instead of "False" or "True".
    request.properties["facebook_connected"] = std::string(state.facebookId.empty() ? "False" : "True");
    request.properties["google_connected"] = std::string(state.googleId.empty() ? "False" : "True");
    _analytics->Invoke(request);
}

// Signs in by writing the debug id into the profile field of the chosen provider. The login method
// plays no part. Once the profile holds the id, ConnectedIds returns it, and so the cloud-save
// calls start to use it.
Task<bool> StandInSocialLoginSystem::LogInFlow(SocialLoginType type, SocialLoginMethod, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The debug id counts in every build that lets a developer set it.
    if (_debugSocialId.empty()) {
        GameLogger::LogInformation("[SocialLoginSystem] No sign-in provider on this device");
        co_return false;
    }
    // The whole record is copied, one field changed and the whole record written back, which keeps
    // the other fields. Nothing is awaited in between; a wait there could let another change to
    // the profile slip in and be overwritten.
    PlayerState state = _profile->GetState();
    switch (type) {
        case SocialLoginType::Facebook: state.facebookId = _debugSocialId; break;
        case SocialLoginType::Google: state.googleId = _debugSocialId; break;
        case SocialLoginType::GameCenter: state.gamecenterId = _debugSocialId; break;
        case SocialLoginType::Apple: state.appleId = _debugSocialId; break;
        // An unlisted type leaves before the write-back, so the profile is unchanged.
        default: co_return false;
    }
    _profile->OverwriteState(state);
    GameLogger::LogInformation("[SocialLoginSystem] Signed in with the debug id " + _debugSocialId);
    co_return true;
}

// Each service is a singleton under all the interfaces listed for it. For analytics this means
// that identify, property and event requests end up in the same list of records, in the order they
// were made.
void RegisterRootStandIns(platform::ContainerBuilder& builder, const std::filesystem::path& cloudFolder) {
    builder.Register<StandInAnalyticsService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAnalyticsService>();
           })
        .As<StandInAnalyticsService, platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
            platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
            platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    builder.Register<StandInLoadingAnalytics>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInLoadingAnalytics>();
           })
        .As<StandInLoadingAnalytics, ILoadingAnalyticsRequests>();
    builder.Register<StandInSocialLoginManagement>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInSocialLoginManagement>();
           })
        .As<StandInSocialLoginManagement, ISocialLoginManagementService,
            platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
            platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>>();
    // The lambda captures its own copy of the path, as the parameter is a reference that may be
    // gone when the factory runs.
    builder.Register<StandInCloudSaveSystem>(Lifetime::Singleton, [cloudFolder](IObjectResolver&) {
               return std::make_shared<StandInCloudSaveSystem>(cloudFolder);
           })
        .As<ICloudSaveSystem>();
    builder.Register<StandInAttributionService>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAttributionService>(std::make_shared<platform::StandInAttribution>());
           })
        .As<platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
            platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
            platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse>, IAttributionService>();
    builder.Register<StandInAdConsentSystem>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInAdConsentSystem>();
           })
        .As<IAdConsentSystemRequests, platform::IRequestHandler<GatherAdConsentRequest, GatherAdConsentResponse>,
            platform::IRequestHandler<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>,
            platform::IRequestHandler<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>,
            platform::IRequestHandler<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>, IAdConsentSystem>();
    // The property handler is resolved from the container, so this service depends on the
    // analytics registration above or on another one for the same interface.
    builder.Register<StandInAdvertisingIDService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInAdvertisingIDService>(
                   std::make_shared<platform::StandInAdvertisingId>(),
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>());
           })
        .As<IAdvertisingIDService>();
}

// The debug mode picks the source for both stats at once. With debug health 500 and attack 20,
// MaxHealth reads 500 while the mode is on and the base health again once it is off.
GetCharacterStatResponse StandInCharacterStats::Invoke(const GetCharacterStatRequest& request) {
    if (_isDebug) {
        if (request.powerupId == PowerupId::MaxHealth) return {_debugHp};
        if (request.powerupId == PowerupId::Attack) return {_debugAtk};
        return {0};
    }
    if (request.powerupId == PowerupId::MaxHealth) return {_stats.basePlayerHealth};
    if (request.powerupId == PowerupId::Attack) return {_stats.basePlayerAtk};
    return {0};
}

// Stores the values without switching the mode on; they show after UpdateDebugModeForStats has
// been invoked with true.
SetCharacterStatDebugResponse StandInCharacterStats::Invoke(const SetCharacterStatDebugRequest& request) {
    _debugHp = request.hpValue;
    _debugAtk = request.atkValue;
    return {};
}

// Switching off keeps the debug values for the next time. Switching on before any were set makes
// both stats read 0, their initial value.
UpdateDebugModeForStatsResponse StandInCharacterStats::Invoke(const UpdateDebugModeForStatsRequest& request) {
    _isDebug = request.isDebugMode;
    return {};
}

// Several factories resolve services that are not registered here, among them the analytics
// handlers, the SellX storage and the player-state system, so the container has to get those from
// elsewhere, such as RegisterRootStandIns for analytics.
void RegisterGameStandIns(platform::ContainerBuilder& builder, const StandInSettings& settings) {
    // The plain parser, without the gear tables of the rewards subsystem.
    builder.Register<ResourceStringParser>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<ResourceStringParser>(); })
        .As<IResourceStringParser>();
    builder.Register<StandInResourceSquash>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInResourceSquash>(); })
        .As<platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>>();
    // The inventory is looked up with TryResolve because the dispenser can work without one: it
    // then logs each item and grants nothing.
    builder.Register<StandInResourceDispenser>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInResourceDispenser>(r.TryResolve<IPlayerInventorySystem>());
           })
        .As<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();
    // The stats are copied out of the settings so that the factory does not hold a reference to
    // the caller's object.
    const PlayerStatsConfiguration stats = settings.playerStats;
    builder.Register<StandInCharacterStats>(Lifetime::Singleton, [stats](IObjectResolver&) {
               return std::make_shared<StandInCharacterStats>(stats);
           })
        .As<ICharacterStatsRequests, platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
            platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
            platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse>>();
    builder.Register<StandInGameAnalyticsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInGameAnalyticsSystem>(
                   r.Resolve<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>(),
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>(),
                   *r.Resolve<platform::ISubscriber<GameAnalyticsMessage>>());
           })
        .As<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>, IGameAnalyticsSystem>();
    builder.Register<StandInSellXStateSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInSellXStateSystem>(r.Resolve<ISellXStorage>());
           })
        .As<StandInSellXStateSystem, ISellXStateSystem>();
    builder.Register<StandInSellXSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInSellXSystem>(); })
        .As<ISellXSystem>();
    // The sign-in, gear and allowance services below all resolve this one profile, so an id or
    // record written by one is what the others read next.
    builder.Register<StandInStartupProfile>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInStartupProfile>(r.Resolve<PlayerStateSystem>());
           })
        .As<IStartupProfile>();
    const auto data = settings.persistentDataFolder;
    // The cloud-save operations are absent here and have to be injected into the resolved service
    // before its download and upload do anything.
    builder.Register<StandInSocialLoginSystem>(Lifetime::Singleton, [data](IObjectResolver& r) {
               return std::make_shared<StandInSocialLoginSystem>(
                   r.Resolve<IStartupProfile>(), data,
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>());
           })
        .As<ISocialLoginSystem>();
    builder.Register<StandInGearAssetsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInGearAssetsSystem>(r.Resolve<IStartupProfile>());
           })
        .As<IGearAssetsSystem>();
    builder.Register<StandInBadgeSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInBadgeSystem>(); })
        .As<IBadgeSystem>();
    builder.Register<StandInResourceConverterSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInResourceConverterSystem>(r.Resolve<IStartupProfile>());
           })
        .As<IResourceConverterSystem>();
    // Both interfaces lead to the same instance, so direct calls and requests agree that no ad is
    // available.
    builder.Register<StandInAdSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInAdSystem>(); })
        .As<IAdSystem, IAdSystemRequests>();
}

}  // namespace quorvex
