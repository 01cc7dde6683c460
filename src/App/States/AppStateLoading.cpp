/*
 * Creates the game scope and makes it ready for play. Execute resolves the core systems with a
 * frame between steps, lays the cached and then the live remote documents over the built-in
 * configuration, and afterwards sets up the daily login, purchases, language, sound, ads, haptics
 * and cloud save. The helpers resolve what they need from the scope's container, so they can run
 * only once it exists. Work that nobody waits for goes through TaskExtensions::Forget and may go
 * on after Execute has returned.
 */
#include "App/States/AppStateLoading.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "App/CloudSave/ICloudSaveSystem.h"
#include "App/Haptics/ICameraShakeService.h"
#include "App/Haptics/IHapticService.h"
#include "Constants/AudioNames.h"
#include "Constants/BundleNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/Rules.h"
#include "Contracts/IAdSystem.h"
#include "Contracts/IDebuggableScope.h"
#include "DataSource/IDataSource.h"
#include "DataSource/Remote/ICacheSystem.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "DataSource/Remote/IRemoteXSystem.h"
#include "DataSource/SellX/ISellXStateSystem.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/AccountLink/SocialLoginSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Lifetime.h"
#include "Messages/Social/LoginManagement.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "Utils/AppVersionExtension.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// A login flow whose result nobody reads; a restart during sign-in cancels it quietly.
Task<> IgnoreLogin(Task<bool> flow) { co_await flow; }

// The products of the live configuration, for the purchase service.
void InitializePurchases(IPurchaseService& purchases, platform::Container& scope, CancellationToken token) {
    // The products are copied out once, so this has to run after the live DataX document has been
    // applied; a later change of configuration does not alter the list handed over.
    auto skuSource = scope.Resolve<IDataXConfigSystem>()->SKUDataSource();
    std::vector<SKUData> skus;
    const int32_t skuCount = skuSource->GetDataCollectionLength();
    skus.reserve(static_cast<size_t>(skuCount));
    // Keys are taken to run from 0 without gaps: a count of 3 reads keys 0, 1 and 2, and a count
    // of 0 hands over an empty list.
    for (int32_t key = 0; key < skuCount; ++key) skus.push_back(skuSource->GetData(key));
    purchases.Initialize(skus, token);
}

// Ads for this device and player; haptics and camera shake with the player's settings.
void InitializeDeviceServices(platform::Container& scope, const std::shared_ptr<IPlayerStateSystem>& playerState,
                              const std::shared_ptr<IGameAnalyticsSystem>& gameAnalytics, const std::shared_ptr<IAudioSystem>& audio) {
    const std::string deviceModel =
        scope.Resolve<platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>>()->Invoke({}).deviceModel;
    scope.Resolve<IAdSystem>()->Initialize(audio, gameAnalytics, playerState, scope.Resolve<IDataSource<GameGlobalData>>(),
                                           scope.Resolve<platform::ISubscriber<AppLifetimeEventMessage>>().get(), deviceModel,
                                           playerState->GetUserId());

    // Both services get the same settings handler, so they ask one source for the player's
    // settings.
    auto settings = scope.Resolve<platform::IRequestHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>>();
    scope.Resolve<IHapticService>()->Initialize(settings);
    scope.Resolve<ICameraShakeService>()->Initialize(settings);
}

// The social login and the profile save through the cloud; a player signed in already signs in
// again in the background.
void WireCloudSave(platform::Container& scope, IPlayerStateSystem& playerState, CancellationToken token) {
    auto socialLogin = scope.Resolve<ISocialLoginSystem>();
    auto cloudSave = scope.Resolve<ICloudSaveSystem>();
    // The callbacks hold a share of the cloud save system, so it stays alive for as long as the
    // social login keeps them.
    socialLogin->InjectDownloadSaveTask([cloudSave](std::string id, CancellationToken t) {
        return cloudSave->DownloadFileSaveFromServer(std::move(id), std::move(t));
    });
    socialLogin->InjectCloudCopyDigest(
        [cloudSave](std::string id, CancellationToken t) { return cloudSave->GetSaveDigest(std::move(id), std::move(t)); });
    UploadSaveMethod upload = [cloudSave](std::string id, std::vector<uint8_t> bytes, CancellationToken t) {
        return cloudSave->SaveFileToServer(std::move(id), std::move(bytes), std::move(t));
    };
    socialLogin->InjectUploadSaveTask(upload);
    // The profile's regular upload goes through the social login, which lets it replace only a
    // cloud copy this start has settled and records what it put there.
    if (auto system = std::dynamic_pointer_cast<SocialLoginSystem>(socialLogin)) {
        // Weak, so that the player state's endpoint does not keep the login system alive. Once the
        // login is gone the endpoint answers false and uploads nothing, instead of going round it
        // to the cloud.
        std::weak_ptr<SocialLoginSystem> weakSystem = system;
        playerState.SetRemoteFlushEndpoint([weakSystem](std::string id, std::vector<uint8_t> bytes, CancellationToken t) {
            auto login = weakSystem.lock();
            if (!login) return platform::Task<bool>::FromResult(false);
            return login->UploadProfile(std::move(id), std::move(bytes), std::move(t));
        });
    } else {
        // Another implementation of the interface offers no UploadProfile here, so its profile
        // goes straight to the cloud save system.
        playerState.SetRemoteFlushEndpoint(upload);
    }
    std::weak_ptr<ISocialLoginSystem> weakLogin = socialLogin;
    // True means the upload must wait: while MayUploadProfile answers false, the hold is true.
    // With the login gone the hold is false, and the endpoint's own answer decides.
    playerState.SetRemoteFlushHold([weakLogin] {
        auto login = weakLogin.lock();
        return login && !login->MayUploadProfile();
    });

    auto status = scope.Resolve<platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>>()->Invoke(
        QuerySocialAPIStatusRequest{SocialLoginType::Google});
    // Comes after the download, digest and upload hooks are in place, so the login flow finds them
    // from its first step.
    if (status.isLoggedIn) AppStateLoading::StartBackgroundLogin(*socialLogin, token);
}

}  // namespace

// Counts a daily login when at least 24 hours have passed since the last one counted, whatever the
// calendar day. With 1000000000 stored, a start at 1086399999 is 86399999 ms later and returns
// early, while one at 1086400000 publishes the event. A stored time ahead of the clock gives a
// negative difference and also returns early.
void AppStateLoading::TrackDailyLogin(platform::IPublisher<QuestTrackingMessage>& questTracking, IDeviceStateRequests& deviceState,
                                      ITimeSystem& timeSystem) {
    const int64_t now = DateTimeExtension::AsMillisecondsFromEpoch(timeSystem.GetUtTimeNow());
    // The cast picks the handler base for one request type, so Invoke is looked up in that base
    // alone.
    auto& has = static_cast<platform::IRequestHandler<DeviceHasKeyRequest, DeviceHasKeyResponse>&>(deviceState);
    if (has.Invoke(DeviceHasKeyRequest{LastDailyLoginKey}).hasKey) {
        auto& get = static_cast<platform::IRequestHandler<DeviceGetKeyRequest, DeviceGetKeyResponse>&>(deviceState);
        const std::string stored = get.Invoke(DeviceGetKeyRequest{LastDailyLoginKey}).val;
        int64_t last = 0;
        const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
        // The stored text counts only if all of it is a number in range. An empty value, or one
        // like 12x where parsing stops before the end, is treated as no earlier login, so the
        // event goes out and the value is overwritten.
        if (error == std::errc() && end == stored.data() + stored.size() && !stored.empty() && now - last < 86400000) return;
    }
    questTracking.Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::DailyLogin, 1, 0});
    auto& set = static_cast<platform::IRequestHandler<DeviceSetKeyRequest, DeviceSetKeyResponse>&>(deviceState);
    // Written only together with the event. If each start renewed the time, a player who starts
    // the game every few hours would never reach the 24 hours again.
    set.Invoke(DeviceSetKeyRequest{LastDailyLoginKey, std::to_string(now)});
}

Task<> AppStateLoading::Execute(CancellationToken token) {
    co_await platform::NextFrame(token);
    auto created = _deps.scopeCreator->Invoke(CreateScopeRequest{_deps.currentScope, "GameScope", nullptr, nullptr});
    auto scope = created.childScope->container();
    co_await platform::NextFrame(token);

    // The cache is set up with the full app version before any cached document is asked for below.
    scope->Resolve<ICacheSystem>()->InitializeCache(AppVersionExtension::GetFullVersion(_deps.deviceIdService->GetVersion()));
    co_await platform::NextFrame(token);
    auto gameAnalytics = scope->Resolve<IGameAnalyticsSystem>();
    co_await platform::NextFrame(token);
    scope->Resolve<ISellXStateSystem>();
    co_await platform::NextFrame(token);
    auto sellX = scope->Resolve<ISellXSystem>();
    co_await platform::NextFrame(token);
    // The lowest layer: there is a configuration to work with before the cached and live documents
    // are applied, and also if those bring nothing.
    scope->Resolve<IDataXConfigSystem>()->UseBuiltInConfiguration();
    co_await platform::NextFrame(token);

    if (Rules::shouldEnableDebugger) {
        if (auto* gameScope = dynamic_cast<IDebuggableScope*>(created.childScope.Get())) gameScope->InitDebugger();
    }

    auto remoteX = scope->Resolve<IRemoteXSystem>();
    // The attributes for all the documents are set before the first Apply call, cached or live.
    remoteX->InitializeGenericAttributes();
    remoteX->InitializeDataXFilterAttributes();
    remoteX->InitializeSellXFilterAttributes();
    remoteX->InitializeLocXFilterAttributes();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(_deps.attributionService->Initialize(token)),
                           ForgetContexts::AppStateLoading2);

    // An initializer list inside the await trips g++ 12, so the list is built first.
    std::vector<Task<>> cached;
    cached.push_back(remoteX->ApplyDataX(ConfigSource::Cached, token));
    cached.push_back(remoteX->ApplyLocX(ConfigSource::Cached, token));
    cached.push_back(remoteX->ApplySellX(ConfigSource::Cached, token));
    // All three cached documents are finished before the first live one is applied, so an older
    // cached copy cannot land on top of a live one.
    co_await platform::WhenAll(std::move(cached));
    // Kept as a task and awaited only after the common soundbank, so the live documents do not
    // wait for the bundle.
    auto sellXBundle = _deps.assetBundleService->LoadBundle(
        AssetBundleLocation{BundleNames::SELLX_BUNDLES_COMMON_NAME, AssetLocationGroup::SellX}, token);
    // The documents are fetched side by side, under one deadline, and applied one after another.
    remoteX->FetchLiveTogether(token);
    co_await remoteX->ApplyDataX(ConfigSource::Live, token);
    co_await platform::NextFrame(token);
    co_await remoteX->ApplyLocX(ConfigSource::Live, token);
    co_await platform::NextFrame(token);
    co_await remoteX->ApplySellX(ConfigSource::Live, token);
    co_await platform::NextFrame(token);

    const std::optional<std::string> abTest = co_await remoteX->TryGetABTestingId();
    AnalyticsSetPropertyRequest abTestProperty;
    abTestProperty.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    // The property is set in either case, so a player without a test id is reported as none and
    // does not keep a value from an earlier test.
    abTestProperty.properties["ab_test_id"] = abTest ? *abTest : std::string("none");
    _deps.setProperty->Invoke(abTestProperty);

    auto playerState = scope->Resolve<IPlayerStateSystem>();
    auto timeSystem = scope->Resolve<ITimeSystem>();
    TrackDailyLogin(*scope->Resolve<platform::IPublisher<QuestTrackingMessage>>(), *_deps.deviceState, *timeSystem);

    InitializePurchases(*_deps.purchaseService, *scope, token);

    // The language is the player's own setting, so this needs the player state resolved above.
    _deps.localizationService->SetActiveLanguage(static_cast<int32_t>(playerState->GetActiveLanguage()));
    co_await platform::NextFrame(token);

    auto audio = scope->Resolve<IAudioSystem>();
    auto soundbank = audio->LoadSoundbank(AudioNames::SOUNDBANK_COMMON, token);
    co_await soundbank;
    // Execute does not finish without the common soundbank and this bundle; the owned gear bundles
    // below are left to load in the background.
    co_await sellXBundle;

    auto gearAssets = scope->Resolve<IGearAssetsSystem>();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(gearAssets->LoadOwnedRewardGearBundles(token)),
                           ForgetContexts::AppStateLoading1);

    InitializeDeviceServices(*scope, playerState, gameAnalytics, audio);
    // The last step, because it may start a sign-in that runs on after Execute has returned.
    WireCloudSave(*scope, *playerState, token);
}

// Returns without waiting for the sign-in. The token ends the flow on a restart, and the wrapper
// keeps that from being treated as a failure. The login system is passed by reference and not
// owned, so it must outlive the flow.
void AppStateLoading::StartBackgroundLogin(ISocialLoginSystem& socialLogin, CancellationToken token) {
    TaskExtensions::Forget(platform::SuppressCancellationThrow(
                               IgnoreLogin(socialLogin.LogInFlow(SocialLoginType::Google, SocialLoginMethod::AUTO_LOGIN, token))),
                           ForgetContexts::AppStateLoading3);
}

}  // namespace quorvex
