#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "DevOption.h"
#include "InputScriptCommand.h"
#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/web/InternetProbe.h"

#include "App/AppManager.h"
#include "App/Boot/AppFolders.h"
#include "App/Boot/AppScope.h"
#include "App/Boot/BootScreen.h"
#include "Game/Level/Scope/QuorvexScope.h"
#include "Game/Startup/GameScope.h"

int PrintScene(const std::string& name, const std::filesystem::path& content);

namespace {

namespace fs = std::filesystem;

// A start-up left waiting (an error dialog nobody answers) still ends.
constexpr int MaxStartUpFrames = 100000;

void Usage() {
    std::fprintf(stderr,
                 "usage: quorvex [--data DIR] [--content DIR] [--offline] [--frames N] [--seed N] [--paced]\n"
                 "               [--input-script FILE] [--dev-option NAME[=VALUE]]... [--dev-options]\n"
                 "       quorvex [--content DIR] --print-scene NAME\n");
}

std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::optional<fs::path> ExecutableFolder() {
    std::error_code error;
    auto exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return exe.parent_path();
}

// The run's summary: what the start-up found and where it ended.
struct Summary {
    int appStates = 0;
    int gameStates = 0;
    std::string lastAppState = "none";
    std::string lastGameState = "none";
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool paced = false;
    bool offline = false;
    std::optional<std::string> printScene;
    std::optional<fs::path> dataFolder;
    std::optional<fs::path> contentFolder;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 100000000) {
                std::fprintf(stderr, "quorvex: --frames takes a whole number from 0 to 100000000\n");
                return 2;
            }
            frames = static_cast<int>(value);
        } else if (arg == "--seed" && i + 1 < argc) {
            // Fixes the global generator so two runs, or two machines, draw the same numbers.
            const char* text = argv[++i];
            char* end = nullptr;
            long long value = std::strtoll(text, &end, 10);
            if (end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
                std::fprintf(stderr, "quorvex: --seed takes a whole number from %d to %d\n", INT32_MIN, INT32_MAX);
                return 2;
            }
            platform::Random::InitState(static_cast<int32_t>(value));
        } else if (arg == "--print-scene" && i + 1 < argc) {
            printScene = argv[++i];
        } else if (arg == "--data" && i + 1 < argc) {
            dataFolder = fs::absolute(argv[++i]);
        } else if (arg == "--content" && i + 1 < argc) {
            contentFolder = fs::absolute(argv[++i]);
        } else if (arg == "--offline") {
            offline = true;
        } else if (arg == "--paced") {
            paced = true;
        } else if (quorvex::DevOptionCommand::Consume(i, argc, argv)) {
        } else if (quorvex::InputScriptCommand::Consume(i, argc, argv)) {
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "quorvex: unknown argument '%s'\n", arg.c_str());
            Usage();
            return 2;
        }
    }

    if (!contentFolder) {
        if (auto exe = ExecutableFolder()) contentFolder = quorvex::AppFolderResolver::FindContentAbove(*exe);
        if (!contentFolder) contentFolder = quorvex::AppFolderResolver::FindContentAbove(fs::current_path());
        if (!contentFolder) {
            std::fprintf(stderr, "quorvex: no content folder beside the executable; name one with --content DIR\n");
            return 2;
        }
    }
    if (printScene) return PrintScene(*printScene, *contentFolder);

    quorvex::AppFolders folders;
    folders.content = *contentFolder;
    try {
        quorvex::AppFolderResolver resolver(Environment);
        folders.persistentData = dataFolder ? *dataFolder : resolver.DefaultPersistentData();
        folders.temporaryCache = resolver.TemporaryCacheFor(folders.persistentData);
        quorvex::AppFolderResolver::Prepare(folders);
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s\n", e.Message().c_str());
        return 2;
    }
    const bool returningPlayer = fs::exists(folders.persistentData / "_player.psv");
    const bool cachesFound = fs::exists(folders.temporaryCache / "_halvo.datax");
    std::printf("data: %s\ncache: %s\ncontent: %s\n", folders.persistentData.c_str(), folders.temporaryCache.c_str(),
                folders.content.c_str());
    std::printf("profile: %s\ncaches: %s\n", returningPlayer ? "found (returning start)" : "none (first start)",
                cachesFound ? "found" : "none");

    Summary summary;
    platform::RuntimeOptions options;
    options.persistentDataFolder = folders.persistentData;
    options.temporaryCacheFolder = folders.temporaryCache;
    options.packageDataFolder = folders.content;
    // Unpaced runs are simulations: the same frames on every machine, so outputs can be compared.
    options.lockstepWorkers = !paced;
    // Declared after the summary: the shutdown state, run when the runtime tears down, still reports into it.
    platform::Runtime runtime(std::move(options));

    auto probe = std::make_shared<platform::InternetProbe>(platform::InternetProbeSettings{"", offline});
    auto remoteConfig = platform::RemoteConfigService::Create(
        std::make_shared<platform::EmbeddedRemoteConfigProvider>(folders.content / "remoteconfig", probe));

    auto gameConfig = std::make_shared<quorvex::GameScopeConfiguration>();
    gameConfig->persistentDataFolder = folders.persistentData;
    gameConfig->temporaryCacheFolder = folders.temporaryCache;
    gameConfig->remoteConfig = remoteConfig;
    gameConfig->internet = probe;
    gameConfig->onGameStateEntered = [&summary](const std::string& state) {
        ++summary.gameStates;
        summary.lastGameState = state;
        std::printf("game state: %s\n", state.c_str());
    };
    auto gameScopeTemplate = platform::GameObject::CreateDetached(quorvex::GameScope::ScopeName);
    auto* gameScope = gameScopeTemplate->AddComponent<quorvex::GameScope>();
    gameScope->_config = gameConfig;
    auto levelScopeTemplate = quorvex::QuorvexScope::CreateTemplate();

    quorvex::AppScope* appScope = nullptr;
    quorvex::BootScreen boot([&] {
        appScope = platform::GameObject::Create("AppScope")->AddComponent<quorvex::AppScope>();
        appScope->_config.childScopeConfiguration.scopes.push_back(gameScope);
        appScope->_config.childScopeConfiguration.scopes.push_back(levelScopeTemplate->GetComponent<quorvex::QuorvexScope>());
        appScope->_config.remoteConfig = remoteConfig;
        appScope->_config.internet = probe;
        appScope->_config.cloudFolder = folders.persistentData / "cloud";
        appScope->_config.onAppStateEntered = [&summary](quorvex::AppManager::AppState state) {
            ++summary.appStates;
            summary.lastAppState = quorvex::AppManager::AppStateName(state);
            std::printf("app state: %s\n", summary.lastAppState.c_str());
        };
        platform::Task<> startUp = appScope->StartUp();
    });
    boot.Play(0.0f);

    // The start-up first runs until its first game state (the live documents parse on a worker
    // thread; unpaced, frames wait for it); the root and game scopes
    // have added their developer options by then. The requests and the frames follow.
    runtime.RunUntil([&] { return summary.gameStates > 0 || runtime.HasQuit(); }, MaxStartUpFrames);
    if (int status = quorvex::DevOptionCommand::Apply(runtime)) return status;
    if (int status = quorvex::InputScriptCommand::Apply(runtime)) return status;
    if (paced) runtime.RunPaced(frames);
    else
        for (int i = 0; i < frames && !runtime.HasQuit(); ++i) runtime.Step(1.0 / runtime.targetFrameRate);

    std::printf("frames: %d\nsimulated time: %.3f s\n", runtime.frameCount(), static_cast<double>(runtime.time()));
    std::printf("summary: %s start, %d app states (last %s), %d game states (last %s)\n", returningPlayer ? "returning" : "first",
                summary.appStates, summary.lastAppState.c_str(), summary.gameStates, summary.lastGameState.c_str());
    if (runtime.HasQuit()) {
        std::printf("exit code: %d\n", runtime.exitStatus());
        return runtime.exitStatus() & 0xff;
    }
    return 0;
}
