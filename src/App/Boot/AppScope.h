#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/di/ScopeComponent.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/web/IInternetProbe.h"

#include "App/AppManager.h"
#include "App/ChildScope/ChildScopeConfiguration.h"

namespace quorvex {

class AppScopeDebugOptions;

// What the root scope is set up with: the templates and services of the device it runs on.
struct AppScopeConfiguration {
    ChildScopeConfiguration childScopeConfiguration;
    std::shared_ptr<platform::IRemoteConfigService> remoteConfig;
    std::shared_ptr<platform::IInternetProbe> internet;
    // Where the cloud-save stand-in keeps its files.
    std::filesystem::path cloudFolder;
    // Ends the process; by default the runtime's quit.
    AppManager::QuitFunction quit;
    // Told of every app state the manager enters.
    std::function<void(AppManager::AppState)> onAppStateEntered;
};

// The root scope for the whole process: every application-wide service, the root brokers, the
// app states and AppManager. StartUp builds it and starts the app flow.
class AppScope : public platform::ScopeComponent {
public:
    AppScopeConfiguration _config;
    // The developer options of the root scope; empty in builds without the panel.
    std::shared_ptr<AppScopeDebugOptions> _debugOptions;

    // Builds the container, creates the eager services, adds the developer options in builds that
    // have them and starts AppManager. Ends once the manager runs.
    platform::Task<> StartUp();

protected:
    void Configure(platform::ContainerBuilder& builder) override;
    void OnDestroy() override;
};

}  // namespace quorvex
