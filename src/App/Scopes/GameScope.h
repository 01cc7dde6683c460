#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <optional>

#include "platform/di/ScopeComponent.h"
#include "platform/kits/clouddb/ICloudDatabase.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/web/IInternetProbe.h"

#include "Constants/FileNames.h"
#include "Contracts/IDebuggableScope.h"
#include "Data/PostGameData.h"
#include "App/Startup/InitialAssetsDownloadSystem.h"
#include "Game/TimeSystem/TimeSystem.h"

namespace quorvex {

class ChapterDebugOptions;
struct GameStateMetagameContext;
class GameScopeDebugOptions;

// What the game scope's template is set up with.
struct GameScopeConfiguration {
    std::filesystem::path persistentDataFolder;
    std::filesystem::path temporaryCacheFolder;
    // The cloud-save download, in the persistent-data folder: the cloud-storage setting's name.
    std::string downloadedSaveFileName = FileNames::DEFAULT_SERVER_DOWNLOADED_FILENAME;
    std::shared_ptr<platform::IRemoteConfigService> remoteConfig;
    std::shared_ptr<platform::IInternetProbe> internet;
    // The leaderboard's database; none disables the leaderboard.
    std::shared_ptr<platform::ICloudDatabase> cloudDatabase;
    // Where the online time comes from; empty addresses and no device source: the device's clock.
    TimeSystemSettings timeSettings;
    FirstLoadItems firstLoadItems;
    // Told of the class name of every game state that becomes the top of the stack.
    std::function<void(const std::string&)> onGameStateEntered;
    // Told what the player lands in the hub with: a level's hand-over, or a default context.
    std::function<void(const GameStateMetagameContext&)> onHubEntered;
    // Told of every pass of the hub's loop, counted from 1.
    std::function<void(int64_t)> onHubLoopPass;

    std::filesystem::path DownloadedSaveFile() const { return persistentDataFolder / downloadedSaveFileName; }
};

// The game layer's scope, a child of the root scope named "GameScope": every game-wide system,
// the start-up states, the game layer's brokers and the game manager.
class GameScope : public platform::ScopeComponent, public IDebuggableScope {
public:
    static constexpr const char* ScopeName = "GameScope";

    GameScope() = default;
    GameScope(const GameScope& other) = default;

    std::shared_ptr<const GameScopeConfiguration> _config;
    // Present only after InitDebugger.
    std::shared_ptr<GameScopeDebugOptions> _debugOptions;
    std::shared_ptr<ChapterDebugOptions> _chapterOptions;

    // Adds the game layer's developer options to the panel, in builds that have one.
    void InitDebugger() override;

protected:
    void Configure(platform::ContainerBuilder& builder) override;
    void OnDestroy() override;
};

}  // namespace quorvex
