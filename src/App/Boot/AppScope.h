#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Subscription.h"
#include "platform/di/ScopeComponent.h"
#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/kits/ads/IAdvertisingIdClient.h"
#include "platform/kits/ads/IConsentKit.h"
#include "platform/kits/attribution/IAdAttributionKit.h"
#include "platform/kits/attribution/IAttributionKit.h"
#include "platform/kits/cloudstorage/ICloudStorage.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/kits/signin/IGamesServiceKit.h"
#include "platform/kits/signin/IPlayerAuthenticationKit.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/web/IInternetProbe.h"

#include "App/AdSystem/AdSystemConfiguration.h"
#include "App/Analytics/AnalyticsConfiguration.h"
#include "App/AppManager.h"
#include "App/ChildScope/ChildScopeConfiguration.h"
#include "App/CloudSave/CloudSaveSystem.h"
#include "App/Loading/SplashScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

class AppScopeDebugOptions;

// What the root scope is set up with: the templates and services of the device it runs on.
struct AppScopeConfiguration {
    ChildScopeConfiguration childScopeConfiguration;
    std::shared_ptr<platform::IRemoteConfigService> remoteConfig;
    std::shared_ptr<platform::IInternetProbe> internet;
    // The cloud saves' storage; absent, storage embedded in cloudFolder.
    std::shared_ptr<platform::ICloudStorage> cloudStorage;
    std::filesystem::path cloudFolder;
    CloudSaveSettings cloudSave;
    // The games service and the player authentication behind it. Absent, a games service on which
    // nobody signs in.
    std::shared_ptr<platform::IGamesServiceKit> gamesService;
    std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication;
    // Where analytics goes. Absent, analytics stays on the device: the console reporter alone.
    std::optional<AnalyticsConfiguration> analytics;
    // The outside kits of attribution, consent, the advertising id and rewarded ads; each absent
    // one is its stand-in with the default answers.
    std::shared_ptr<platform::IAttributionKit> attributionKit;
    std::shared_ptr<platform::IConsentKit> consentKit;
    std::shared_ptr<platform::IAdvertisingIdClient> advertisingIdClient;
    std::shared_ptr<platform::IAdMediationKit> adMediationKit;
    std::shared_ptr<platform::IAdAttributionKit> adAttributionKit;
    // The ad kits' keys and the devices without ads.
    AdSystemConfiguration ads;
    // Ends the process; by default the runtime's quit.
    AppManager::QuitFunction quit;
    // Told of every app state the manager enters.
    std::function<void(AppManager::AppState)> onAppStateEntered;
};

// The root scope for the whole process: every application-wide service, the root brokers, the
// app states and AppManager. It lives in the main scene beside the splash and survives scene
// changes; when its object starts, StartUp builds it and starts the app flow.
class AppScope : public platform::ScopeComponent {
public:
    AppScope() = default;
    AppScope(const AppScope& other) : ScopeComponent(other), _config(other._config), _splash(other._splash) {}

    AppScopeConfiguration _config;
    // The main scene's splash, handed to the loading-screen service; may be absent.
    platform::ObjectRef<SplashScreen> _splash;
    // The developer options of the root scope; empty in builds without the panel.
    std::shared_ptr<AppScopeDebugOptions> _debugOptions;

    // Builds the container, creates the eager services, adds the developer options in builds that
    // have them and starts AppManager. Ends once the manager runs.
    // Runs once; a later call ends at once.
    platform::Task<> StartUp();

    // The device's part of the configuration (its services, the child scope templates, the
    // observers), which content cannot hold: every root scope created while the subscription
    // lives takes it on creation. The runner sets it before the main scene loads.
    [[nodiscard]] static platform::Subscription ProvideDeviceConfiguration(AppScopeConfiguration configuration);

    static void DescribeFields(platform::Fields<AppScope>& fields);

protected:
    void Configure(platform::ContainerBuilder& builder) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool _started = false;
};

}  // namespace quorvex
