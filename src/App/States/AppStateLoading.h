#pragma once

#include <memory>

#include "platform/di/ScopeComponent.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

#include "App/IAP/IPurchaseService.h"
#include "App/IAppState.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "App/Localization/ILocalizationService.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/IDeviceStateRequests.h"
#include "Contracts/IAttributionService.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// Builds the game layer for every run: "GameScope" under the root scope, the caches, game analytics
// and live operations, the built-in, cached and live configuration, attribution, the daily login,
// the products, the language, the common sound bank, ads, haptics and camera shake, the cloud-save
// wiring, and a background sign-in when the player is signed in already.
class AppStateLoading final : public IAppState {
public:
    static constexpr const char* LastDailyLoginKey = "last_daily_login_timestamp";

    struct Dependencies {
        platform::ObjectRef<platform::ScopeComponent> currentScope;
        std::shared_ptr<IPurchaseService> purchaseService;
        std::shared_ptr<IAttributionService> attributionService;
        std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> setProperty;
        std::shared_ptr<platform::IRequestHandler<CreateScopeRequest, CreateScopeResponse>> scopeCreator;
        std::shared_ptr<ILocalizationService> localizationService;
        std::shared_ptr<IDeviceIdentificationService> deviceIdService;
        std::shared_ptr<IAssetBundleService> assetBundleService;
        std::shared_ptr<IDeviceStateRequests> deviceState;
    };

    explicit AppStateLoading(Dependencies dependencies) : _deps(std::move(dependencies)) {}
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

    // Lets the automatic sign-in run in the background. A restart cancels it; like the other
    // background steps that must not become a fatal error.
    static void StartBackgroundLogin(ISocialLoginSystem& socialLogin, platform::CancellationToken token);

    // Publishes one daily-login quest event when the stored login is a day old or unreadable.
    static void TrackDailyLogin(platform::IPublisher<QuestTrackingMessage>& questTracking, IDeviceStateRequests& deviceState,
                                ITimeSystem& timeSystem);

private:
    Dependencies _deps;
};

}  // namespace quorvex
