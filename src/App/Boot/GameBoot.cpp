#include "App/Boot/GameBoot.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/assets/SceneLoader.h"
#include "platform/kits/OnlineServices.h"

#include "DataSource/Serialization/BinaryWriterExtension.h"

#include "App/Boot/BootScreen.h"
#include "App/Scopes/QuorvexScope.h"
#include "App/Scopes/MetagameScope.h"

namespace quorvex {
namespace {

// A process that boots the app again (the runner's runs and starts, a bench's repetitions) boots
// it from what a new process holds: an online layer still up from the last boot would end the
// start-up a frame sooner (and move every level timer of the day a frame on), and a mask table
// already drawn would leave the seeded generators one draw behind.
void ResetWhatOutlivesAnApp() {
    BinaryWriterExtension::ResetNoise();
    platform::OnlineServices::Reset();
}

}  // namespace

GameBoot::GameBoot(const std::filesystem::path& persistentData, const std::filesystem::path& temporaryCache,
                   std::shared_ptr<platform::IRemoteConfigService> remoteConfig, std::shared_ptr<platform::IInternetProbe> internet)
    : _game(std::make_shared<GameScopeConfiguration>()) {
    ResetWhatOutlivesAnApp();
    _game->persistentDataFolder = persistentData;
    _game->temporaryCacheFolder = temporaryCache;
    _game->remoteConfig = remoteConfig;
    _game->internet = internet;
    _device.remoteConfig = std::move(remoteConfig);
    _device.internet = std::move(internet);
    _device.cloudFolder = persistentData / "cloud";
    _gameTemplate = platform::GameObject::CreateDetached(GameScope::ScopeName);
    _gameTemplate->AddComponent<GameScope>()->_config = _game;
    _levelTemplate = QuorvexScope::CreateTemplate();
    _hubTemplate = MetagameScope::CreateTemplate();
}

GameScope* GameBoot::gameScope() const { return _gameTemplate->GetComponent<GameScope>(); }

platform::Subscription GameBoot::Provide() {
    AppScopeConfiguration device = _device;
    auto& scopes = device.childScopeConfiguration.scopes;
    scopes.insert(scopes.begin(), {gameScope(), _levelTemplate->GetComponent<QuorvexScope>(), _hubTemplate->GetComponent<MetagameScope>()});
    return AppScope::ProvideDeviceConfiguration(std::move(device));
}

void LoadBootScene() { platform::SceneLoader::Current().LoadSceneNow(BootScreen::SceneName); }

AppScope* BootThroughBootScene(platform::Runtime& runtime, int maxFrames) {
    LoadBootScene();
    runtime.RunUntil([] { return platform::GameObject::FindByName("AppScope") != nullptr; }, maxFrames);
    auto* root = platform::GameObject::FindByName("AppScope");
    AppScope* app = root ? root->GetComponent<AppScope>() : nullptr;
    if (!app) throw platform::InvalidOperationException("The main scene never came up");
    return app;
}

}  // namespace quorvex
