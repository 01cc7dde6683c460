#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/web/IInternetProbe.h"

#include "App/Boot/AppScope.h"
#include "App/Scopes/GameScope.h"

namespace quorvex {

// The game as a device boots it: the game, level and hub scope templates under the root scope,
// which takes its configuration when the main scene comes up. The runner and the tests that boot
// the whole app build it here, so both start the same game. Fill game() and device() before
// Provide(); the templates live as long as this object.
class GameBoot {
public:
    GameBoot(const std::filesystem::path& persistentData, const std::filesystem::path& temporaryCache,
             std::shared_ptr<platform::IRemoteConfigService> remoteConfig, std::shared_ptr<platform::IInternetProbe> internet);

    GameScopeConfiguration& game() { return *_game; }
    AppScopeConfiguration& device() { return _device; }
    GameScope* gameScope() const;

    // Hands the device's configuration (with the three scopes) to the root scope to come; the
    // configuration stands while the subscription lives.
    [[nodiscard]] platform::Subscription Provide();

private:
    std::shared_ptr<GameScopeConfiguration> _game;
    AppScopeConfiguration _device;
    std::shared_ptr<platform::GameObject> _gameTemplate;
    std::shared_ptr<platform::GameObject> _levelTemplate;
    std::shared_ptr<platform::GameObject> _hubTemplate;
};

// Loads the boot scene, whose intro brings up the main scene and the root scope.
void LoadBootScene();
// LoadBootScene, then steps until the root scope is up; throws when it never comes.
AppScope* BootThroughBootScene(platform::Runtime& runtime, int maxFrames = 1000);

}  // namespace quorvex
