#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Runner.h"

#include "Autoplay.h"
#include "AutoplayRoads.h"
#include "DayPlan.h"
#include "DevOption.h"
#include "InputScriptCommand.h"
#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Clock.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/FakeClock.h"
#include "platform/compat/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/io/FileWriter.h"
#include "platform/kits/KitSettings.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageRules.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/attribution/StandInAdAttribution.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/InternetProbe.h"
#include "platform/web/WebRequest.h"

#include "App/AdSystem/AdSettingsReader.h"
#include "App/Analytics/AnalyticsSettingsReader.h"
#include "App/AppManager.h"
#include "App/Boot/AppFolders.h"
#include "App/Boot/AppScope.h"
#include "App/Boot/BootScreen.h"
#include "App/Boot/GameBoot.h"
#include "Contracts/IGameSceneSystem.h"
#include "DataSource/Storage/LevelStateStorage.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "DataSource/Serialization/LevelStateSerializer.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/LevelState.h"
#include "platform/io/File.h"
#include "App/Scopes/GameScope.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Screens/LevelState/GameStateQuorvex.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Social/CountryDetectionService.h"
#include "Game/Social/ProfanityAPIService.h"
#include "Game/Player/PlayerStateSystem.h"
#include "Messages/PlayerState/State.h"
#include "Utils/Logging/GameLoggerCapture.h"

int PrintScene(const std::string& name, const std::filesystem::path& content);

namespace quorvex::runner {

struct LevelStart {
    PlayerState profile;
    platform::Random::State random;
    uint64_t autoplay = 0;
};

}  // namespace quorvex::runner

namespace {

namespace fs = std::filesystem;

// A start-up left waiting (an error dialog nobody answers) still ends.
constexpr int MaxStartUpFrames = 100000;
// Without autoplay the runner shows the start-up and a little after it.
constexpr int DefaultFrames = 600;
// A start of the autoplay ends at the hub once the player is done with the phone; past this,
// two and a half hours of game time, a level that never ends is stopped.
constexpr int DefaultAutoplayFrames = 150 * 60 * 60;
// Where a simulated run's clock starts: the same calendar on every run and machine.
const platform::DateTime SimulationStart(2026, 3, 2, 8, 0, 0, 0, platform::DateTimeKind::Utc);
// The autoplay's seed when none is given.
constexpr int32_t DefaultSeed = 1;

constexpr const char* UsageText =
    "usage: quorvex [--data DIR] [--content DIR] [--offline] [--days N] [--frames N] [--seed N] [--paced]\n"
    "               [--no-autoplay] [--input-script FILE] [--dev-option NAME[=VALUE]]... [--dev-options]\n"
    "       quorvex [--content DIR] --print-scene NAME\n";

void Usage() { std::fputs(UsageText, stderr); }

// --help: the usage and what every option does, on standard output.
void Help() {
    std::fputs(UsageText, stdout);
    std::fputs(
        "\n"
        "Boots the game headless and, unless told otherwise, plays days of it with a seeded autoplay on a\n"
        "fresh temporary profile (removed at the end). Standard output is the game's; measured lines\n"
        "(speed, resident size) and the engine log's warnings and errors go to standard error. SIGINT\n"
        "or SIGTERM ends the run at the next frame, as a close of the app does.\n"
        "\n"
        "  --data DIR           play on the profile in DIR (created when missing); its caches lie in the\n"
        "                       cache folder ($XDG_CACHE_HOME, else ~/.cache) under a key of DIR's path;\n"
        "                       a run cut off there carries on where it stopped\n"
        "  --content DIR        the game's content (default: the first content/ above the executable or\n"
        "                       the working folder, else the source tree's the build came from)\n"
        "  --days N             play N days of four starts each (1 to 3650; default 1); autoplay only\n"
        "  --seed N             seed of the game's and the autoplay's random draws (default 1)\n"
        "  --frames N           at most N frames of each start after its start-up (0 to 100000000;\n"
        "                       default 600 without autoplay, two and a half hours of game time with it)\n"
        "  --paced              pace every frame in real time (default: as fast as the machine runs)\n"
        "  --offline            no connection: each start ends on the no-connection screen\n"
        "  --no-autoplay        only boot: nobody taps, so a first start waits on the terms screen;\n"
        "                       without --data the profile is quorvex/ under $XDG_DATA_HOME (else\n"
        "                       ~/.local/share)\n"
        "  --input-script FILE  play back recorded input from FILE instead of the autoplay\n"
        "  --dev-option NAME[=VALUE]\n"
        "                       press a developer panel button or set a value (repeatable; debug builds)\n"
        "  --dev-options        list the developer panel's options and stop (debug builds)\n"
        "  --print-scene NAME   print a scene of content/Scenes/ and stop (with --content alone)\n"
        "  --help, -h           this text\n"
        "\n"
        "Exit status: 0 when played; 1 when the app ends in its error state; 2 for a bad option, content\n"
        "that does not read or a data folder in use; 128 + the signal's number when stopped by one.\n",
        stdout);
}

// SIGINT or SIGTERM, once caught: the run ends at the next frame as a close of the app does (the
// profile and preferences written, a throwaway profile removed). A second one ends it at once.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Stopped() { return stopSignal != 0; }

const char* StopSignalName() { return stopSignal == SIGINT ? "SIGINT" : "SIGTERM"; }

// The shell's status for a run ended by a signal.
int StopStatus() { return 128 + static_cast<int>(stopSignal); }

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

// A fresh data folder for one autoplay run, removed with it, so runs with one seed repeat.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorvex-autoplay-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) _path = made;
    }
    ~ScratchFolder() {
        if (_path.empty()) return;
        // Nothing of the run may still be on its way into the folders.
        platform::FileWriter::Shared().Flush();
        std::error_code ignored;
        fs::remove_all(_path, ignored);
        fs::remove_all(_cache, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return _path; }
    void SetCache(fs::path cache) { _cache = std::move(cache); }

private:
    fs::path _path;
    fs::path _cache;
};

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// A failure and its causes, outermost first, on one line.
std::string Describe(const platform::Exception& failure) {
    std::string text;
    for (const platform::Exception* at = &failure; at; at = at->InnerException().get()) {
        if (!text.empty()) text += "; caused by ";
        text += std::string(at->TypeName()) + ": " + OneLine(at->Message());
    }
    return text;
}

// The run's summary: what the start-up found and where it ended.
// The stand-in kits of attribution, consent, the advertising id and ads, as the settings script them.
struct DeviceKits {
    std::shared_ptr<platform::StandInAttribution> attribution;
    std::shared_ptr<platform::StandInConsent> consent;
    std::shared_ptr<platform::StandInAdvertisingId> advertisingId;
    std::shared_ptr<platform::StandInAdMediation> adMediation;
    std::shared_ptr<platform::StandInAdAttribution> adAttribution;
    quorvex::AdSystemConfiguration ads;

    static DeviceKits FromSettings(const platform::KitSettings& kits) {
        return {std::make_shared<platform::StandInAttribution>(kits.attribution), std::make_shared<platform::StandInConsent>(kits.consent),
                std::make_shared<platform::StandInAdvertisingId>(kits.advertisingId),
                std::make_shared<platform::StandInAdMediation>(kits.adMediation), std::make_shared<platform::StandInAdAttribution>(),
                quorvex::AdSettingsReader::FromSettings(kits.adKeys)};
    }
};

struct Summary {
    // Once the report is out: the teardown's states are not told after it.
    bool reported = false;
    int appStates = 0;
    int gameStates = 0;
    std::string lastAppState = "none";
    std::string lastGameState = "none";
};

// What the command line asks for.
struct Options {
    std::optional<int> frames;
    std::optional<int> days;
    bool autoplay = true;
    int32_t seed = DefaultSeed;
    bool paced = false;
    bool offline = false;
    std::optional<std::string> printScene;
    std::optional<fs::path> dataFolder;
    std::optional<fs::path> contentFolder;
};

// Fills the options from the arguments; the status to end with when they are wrong or ask only
// for the usage. Every option is checked before the game starts or writes anything.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    // What --print-scene does not use, as given: it refuses them rather than ignore them.
    std::vector<std::string> notForScene;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg != "--print-scene" && arg != "--content" && arg != "--help" && arg != "-h" && arg.starts_with("--"))
            notForScene.push_back(arg);
        // An option that takes a value and is last has none.
        const bool takesValue = arg == "--frames" || arg == "--days" || arg == "--seed" || arg == "--print-scene" || arg == "--data" ||
                                arg == "--content";
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "quorvex: %s takes a value\n", arg.c_str());
            Usage();
            return 2;
        }
        if (arg == "--frames") {
            char* end = nullptr;
            const char* text = argv[++i];
            long value = std::strtol(text, &end, 10);
            if (end == text || *end != '\0' || value < 0 || value > 100000000) {
                std::fprintf(stderr, "quorvex: --frames takes a whole number from 0 to 100000000\n");
                return 2;
            }
            options.frames = static_cast<int>(value);
        } else if (arg == "--days") {
            char* end = nullptr;
            const char* text = argv[++i];
            long value = std::strtol(text, &end, 10);
            if (end == text || *end != '\0' || value < 1 || value > 3650) {
                std::fprintf(stderr, "quorvex: --days takes a whole number from 1 to 3650\n");
                return 2;
            }
            options.days = static_cast<int>(value);
        } else if (arg == "--no-autoplay") {
            options.autoplay = false;
        } else if (arg == "--seed") {
            // Fixes the global generator so two runs, or two machines, draw the same numbers.
            const char* text = argv[++i];
            char* end = nullptr;
            long long value = std::strtoll(text, &end, 10);
            if (end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
                std::fprintf(stderr, "quorvex: --seed takes a whole number from %d to %d\n", INT32_MIN, INT32_MAX);
                return 2;
            }
            options.seed = static_cast<int32_t>(value);
        } else if (arg == "--print-scene") {
            options.printScene = argv[++i];
        } else if (arg == "--data" || arg == "--content") {
            const std::string folder = argv[++i];
            if (folder.empty()) {
                std::fprintf(stderr, "quorvex: %s takes a folder, not an empty name\n", arg.c_str());
                return 2;
            }
            (arg == "--data" ? options.dataFolder : options.contentFolder) = fs::absolute(folder);
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (quorvex::DevOptionCommand::Consume(i, argc, argv)) {
        } else if (quorvex::InputScriptCommand::Consume(i, argc, argv)) {
            // Recorded input plays alone.
            options.autoplay = false;
        } else if (arg == "--help" || arg == "-h") {
            Help();
            return 0;
        } else {
            std::fprintf(stderr, "quorvex: unknown argument '%s'\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    if (options.printScene && !notForScene.empty()) {
        std::fprintf(stderr, "quorvex: --print-scene only prints a scene; it cannot go with %s\n", notForScene.front().c_str());
        return 2;
    }
    if (options.days && !options.autoplay) {
        std::fprintf(stderr, "quorvex: --days plays with the autoplay; it cannot go with --no-autoplay or --input-script\n");
        return 2;
    }
    if (int status = quorvex::DevOptionCommand::Check()) return status;
    if (int status = quorvex::InputScriptCommand::Check()) return status;
    return std::nullopt;
}

// The content folder named, or the first above the executable or the working folder, or the
// source tree's the build was configured from (a build folder outside the tree has none above it).
std::optional<fs::path> DefaultContentFolder() {
    std::optional<fs::path> found;
    if (auto exe = ExecutableFolder()) found = quorvex::AppFolderResolver::FindContentAbove(*exe);
    if (!found) found = quorvex::AppFolderResolver::FindContentAbove(fs::current_path());
#ifdef QUORVEX_SOURCE_CONTENT
    std::error_code error;
    if (!found && fs::is_directory(QUORVEX_SOURCE_CONTENT, error)) found = fs::path(QUORVEX_SOURCE_CONTENT);
#endif
    return found;
}

bool FindContentFolder(Options& options) {
    if (options.contentFolder) return true;
    options.contentFolder = DefaultContentFolder();
    if (options.contentFolder) return true;
    std::fprintf(stderr, "quorvex: no content folder beside the executable; name one with --content DIR\n");
    return false;
}

// The parts of the content every start reads, checked before anything is written, so that an
// incomplete or damaged install is one line naming what is wrong rather than a start that waits
// on a scene that never came or an error deep in a scope. False, having said why.
bool CheckContent(const fs::path& content) {
    std::error_code error;
    // Without Resources/ the folder is no content at all, as the app's own folders tell it.
    if (!fs::is_directory(content / "Resources", error)) {
        std::fprintf(stderr, "quorvex: No game content in %s (expected its Resources folder)\n", content.c_str());
        return false;
    }
    for (const char* folder : {"Resources/Level", "Bundles/Android"}) {
        if (!fs::is_directory(content / folder, error)) {
            std::fprintf(stderr, "quorvex: content error: %s: the folder is missing\n", folder);
            return false;
        }
    }
    for (const char* file : {"Settings/kits.json", "Scenes/Boot.json"}) {
        if (!fs::is_regular_file(content / file, error)) {
            std::fprintf(stderr, "quorvex: content error: %s: the file is missing\n", file);
            return false;
        }
    }
    // The boot scene and the scene it brings up, read as a start reads them (a scene that does
    // not read throws its file and field, which the runner tells as a content error).
    platform::RuntimeOptions options;
    options.packageDataFolder = content;
    platform::Runtime runtime(std::move(options));
    auto& assets = platform::ContentAssets::Current();
    std::string mainScene;
    for (const auto& root : assets.ReadScene(quorvex::BootScreen::SceneName))
        if (const auto* boot = root->GetComponent<quorvex::BootScreen>()) mainScene = boot->_mainSceneName;
    if (mainScene.empty()) {
        std::fprintf(stderr, "quorvex: content error: Scenes/%s: no BootScreen names the main scene\n", quorvex::BootScreen::SceneName);
        return false;
    }
    if (!assets.HasScene(mainScene)) {
        std::fprintf(stderr, "quorvex: content error: Scenes/%s: the file is missing\n", mainScene.c_str());
        return false;
    }
    assets.ReadScene(mainScene);
    return true;
}

// The run's folders and its lock on the data folder.
struct DataFolders {
    quorvex::AppFolders folders;
    // The profile store locks the data folder before anything there is written, for the whole
    // run (the game's own store shares the lock): a second runner on the folder stops here.
    std::optional<quorvex::PlayerStateStorage> profileStore;
    bool returningPlayer = false;
};

// False, having said why, when the data folder cannot be prepared or is another runner's.
bool PrepareDataFolders(const Options& options, std::optional<ScratchFolder>& scratch, DataFolders& data) {
    auto& folders = data.folders;
    folders.content = *options.contentFolder;
    try {
        quorvex::AppFolderResolver resolver(Environment);
        folders.persistentData = options.dataFolder ? *options.dataFolder : resolver.DefaultPersistentData();
        // A throwaway profile's name is already unique: its cache takes the same name.
        folders.temporaryCache = scratch ? resolver.CacheHome() / folders.persistentData.filename()
                                         : resolver.TemporaryCacheFor(folders.persistentData);
        if (scratch) scratch->SetCache(folders.temporaryCache);
        // An existing folder is locked before Prepare writes into it; a new one once Prepare made it.
        if (fs::is_directory(folders.persistentData)) data.profileStore.emplace(folders.persistentData, true);
        quorvex::AppFolderResolver::Prepare(folders);
        if (!data.profileStore) data.profileStore.emplace(folders.persistentData, true);
        // The game's start-up asks the same; asked here, the runner can tell what it found.
        data.returningPlayer = data.profileStore->Has();
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s\n", e.Message().c_str());
        return false;
    }
    return true;
}

void PrintFolders(const DataFolders& data, bool scratch) {
    const auto& folders = data.folders;
    std::string profileLine = data.returningPlayer ? "found (returning start)" : "none (first start)";
    if (!data.profileStore->keptAside().empty()) {
        profileLine = "unreadable, kept as";
        for (const auto& kept : data.profileStore->keptAside()) profileLine += " " + kept.filename().string();
        profileLine += data.returningPlayer ? "; the swap file's profile (returning start)" : "; first start";
    }
    // An in-process restart's last cache write may still be on the writer's thread.
    platform::FileWriter::Shared().Wait(folders.temporaryCache / "_halvo.datax");
    const bool cachesFound = fs::exists(folders.temporaryCache / "_halvo.datax");
    if (scratch) std::printf("data: a fresh temporary profile (autoplay)\n");
    else std::printf("data: %s\ncache: %s\n", folders.persistentData.c_str(), folders.temporaryCache.c_str());
    std::printf("content: %s\n", folders.content.c_str());
    std::printf("profile: %s\ncaches: %s\n", profileLine.c_str(), cachesFound ? "found" : "none");
}

platform::RuntimeOptions MakeRuntimeOptions(const quorvex::AppFolders& folders, bool paced) {
    platform::RuntimeOptions options;
    options.persistentDataFolder = folders.persistentData;
    options.temporaryCacheFolder = folders.temporaryCache;
    options.packageDataFolder = folders.content;
    // Unpaced runs are simulations: the same frames on every machine, so outputs can be compared.
    options.lockstepWorkers = !paced;
    return options;
}

// An unpaced run keeps its wall clock on simulated time too, so timers and dates follow the
// frames rather than the machine (each microsecond is 10 ticks).
class SimulatedClock {
public:
    SimulatedClock(platform::Runtime& runtime, bool paced, platform::DateTime startAt) : _runtime(runtime), _startAt(startAt) {
        if (paced) return;
        auto clock = std::make_shared<platform::FakeClock>(startAt);
        _override.emplace(clock);
        _hook = runtime.AddFrameHook(platform::FrameHook::InputLatch, [clock, this] { clock->SetUtcNow(Now()); });
    }
    platform::DateTime Now() const { return _startAt.AddTicks(_runtime.unscaledTimeMicros() * 10); }

private:
    platform::Runtime& _runtime;
    platform::DateTime _startAt;
    std::optional<platform::Clock::Override> _override;
    platform::Subscription _hook;
};

platform::Container* GameContainer() {
    platform::GameObject* object = platform::GameObject::FindByName(quorvex::GameScope::ScopeName);
    auto* scope = object ? object->GetComponent<quorvex::GameScope>() : nullptr;
    return scope ? scope->container().get() : nullptr;
}

// What a start notes of its levels for a run that plays them again: each one's beginning, taken
// as the level first comes up, and each one's end as the autoplay tells it.
struct LevelNotes {
    std::vector<std::shared_ptr<const quorvex::runner::LevelStart>> starts;
    std::vector<std::pair<int32_t, int32_t>> ends;
    bool inLevel = false;

    void OnGameStateEntered(const std::string& state, const quorvex::Autoplay* player) {
        if (state != "GameStateQuorvex" || inLevel) return;
        inLevel = true;
        auto start = std::make_shared<quorvex::runner::LevelStart>();
        platform::Container* game = GameContainer();
        auto system = game ? game->TryResolve<quorvex::PlayerStateSystem>() : nullptr;
        // Without its profile a level's beginning is not known: it plays from a fresh one.
        if (!system || !player) {
            starts.push_back(nullptr);
            return;
        }
        start->profile = system->State();
        start->random = platform::Random::GetState();
        start->autoplay = player->generator();
        starts.push_back(std::move(start));
    }
    void OnHubEntered() { inLevel = false; }
};

// Plays a list of levels in one start with no hub between them: at each entry of the hub the
// next level is asked for at once (the hub is left at its entry), under a new autoplay with the
// level's seed; only the frames from each level's start to its end count.
class LevelFloor {
public:
    explicit LevelFloor(const std::vector<quorvex::runner::PlayedLevel>& levels) {
        // The first level of a new profile is the game's own start; the others are asked for.
        for (const auto& level : levels)
            if (!level.tutorial) _queue.push_back(level);
    }
    void Attach(platform::Runtime& runtime, std::unique_ptr<quorvex::Autoplay>& player,
                std::function<void(int32_t, int32_t)> levelEnded) {
        _runtime = &runtime;
        _player = &player;
        _levelEnded = std::move(levelEnded);
    }

    void OnGameStateEntered(const std::string& state) {
        // A popup the hub's entry opened (a feature unlock, say) drops the switch that was asked
        // for meanwhile: it is asked for again when the hub is back on top.
        if (state == "GameStateMetagame" && _pending && !_inLevel) {
            _pending = false;
            StartLevel(_queue[_next - 1]);
            return;
        }
        if (state != "GameStateQuorvex" || _inLevel) return;
        _pending = false;
        _inLevel = true;
        ++_levelsStarted;
        _levelFrame = _runtime->frameCount();
        _levelStarted = std::chrono::steady_clock::now();
        // The game's draws go on from where the day's stood as its level began.
        if (_hopped && _next > 0 && _queue[_next - 1].start) platform::Random::SetState(_queue[_next - 1].start->random);
        // The hub's entry hid the gameplay camera; the hub's own start of a level shows it again.
        if (_hopped)
            if (auto* game = GameContainer())
                if (auto scene = game->TryResolve<quorvex::IGameSceneSystem>()) scene->EnableQuorvexCamera();
    }

    void OnHubEntered() {
        if (_inLevel) {
            _inLevel = false;
            frames += _runtime->frameCount() - _levelFrame;
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _levelStarted).count();
        }
        if (_next >= _queue.size()) {
            _done = true;
            return;
        }
        StartLevel(_queue[_next++]);
    }

    bool Done() const { return _done; }
    int levelsStarted() const { return _levelsStarted; }

    int64_t frames = 0;
    double wallSeconds = 0.0;

private:
    // What the hub's own start of a level does to the profile and the state stack, without the
    // energy, the transition screen and the hub's visuals.
    void StartLevel(const quorvex::runner::PlayedLevel& level) {
        platform::Container* game = GameContainer();
        auto manager = game ? game->TryResolve<quorvex::IGameManager>() : nullptr;
        if (!manager) {
            _done = true;
            return;
        }
        // The day's own profile as the level began: the same gear, talents and player level.
        if (level.start)
            if (auto system = game->TryResolve<quorvex::PlayerStateSystem>()) system->Invoke(quorvex::PlayerStateOverwriteRequest{level.start->profile});
        if (auto profile = game->TryResolve<quorvex::IPlayerStateSystem>()) {
            if (!level.trial) profile->SetCurrentSelectedChapter(level.chapter);
            const bool first = profile->GetFirstMatchTutorialCompleted();
            const bool second = profile->GetSecondMatchTutorialCompleted();
            const bool third = profile->GetThirdMatchTutorialCompleted();
            if (!first && !second && !third) profile->SetFirstMatchTutorialCompleted(true);
            else if (first && !second && !third) profile->SetSecondMatchTutorialCompleted(true);
        }
        platform::Random::InitState(level.seed);
        // The old player goes first: its end gives the game's one-off generators back to the clock.
        _player->reset();
        quorvex::Autoplay::Setup setup;
        setup.seed = static_cast<uint32_t>(level.seed);
        if (level.start) setup.generator = level.start->autoplay;
        setup.levelEnded = _levelEnded;
        *_player = std::make_unique<quorvex::Autoplay>(*_runtime, std::move(setup));
        // The new player starts where the game is, so it does not take the hub for a start-up that never ended.
        (*_player)->OnGameStateEntered("GameStateMetagame");
        quorvex::GameStateQuorvexContext context;
        context.runMode = quorvex::QuorvexRunMode::FromLevelList;
        context.isTrial = level.trial;
        context.currentChapter = level.chapter;
        context.currentTrialDifficulty = level.trialDifficulty;
        manager->EnqueueSwitchState<quorvex::GameStateQuorvex>(std::move(context));
        _hopped = true;
        _pending = true;
    }

    std::vector<quorvex::runner::PlayedLevel> _queue;
    size_t _next = 0;
    platform::Runtime* _runtime = nullptr;
    std::unique_ptr<quorvex::Autoplay>* _player = nullptr;
    std::function<void(int32_t, int32_t)> _levelEnded;
    bool _inLevel = false;
    bool _hopped = false;
    bool _pending = false;
    bool _done = false;
    int _levelsStarted = 0;
    int _levelFrame = 0;
    std::chrono::steady_clock::time_point _levelStarted;
};

// What the run watches while it plays: the summary, the autoplay, the runtime.
struct RunState {
    Summary& summary;
    std::unique_ptr<quorvex::Autoplay>& player;
    platform::Runtime& runtime;
    LevelFloor* floor = nullptr;
    LevelNotes* notes = nullptr;

    // An error state ends the run at once: headless, nobody closes its dialog.
    bool InError() const { return summary.lastAppState == "Error"; }
    bool Finished() const { return (player && player->IsFinished()) || InError() || (floor && floor->Done()) || Stopped(); }
    bool StartedUp() const { return summary.gameStates > 0 || runtime.HasQuit() || Finished(); }
};

// The game's hooks into the run: the summary and the autoplay follow its states.
void ConfigureGame(quorvex::GameScopeConfiguration& gameConfig, const platform::KitSettings& kits, const quorvex::AppFolders& folders,
                   const RunState& run, bool verbose) {
    // The start-up and the settings read the download where the cloud saves write it.
    gameConfig.downloadedSaveFileName = kits.cloudStorage.downloadFileName;
    gameConfig.cloudDatabase = kits.CreateCloudDatabase(folders.persistentData);
    // The online time is the device's own service here: the run's clock (simulated when unpaced).
    gameConfig.timeSettings.deviceNetworkTime = [] { return std::optional<platform::DateTime>(platform::DateTime::UtcNow()); };
    gameConfig.onGameStateEntered = [&summary = run.summary, &player = run.player, levelFloor = run.floor, notes = run.notes,
                                     verbose](const std::string& state) {
        ++summary.gameStates;
        summary.lastGameState = state;
        if (verbose) std::printf("game state: %s\n", state.c_str());
        if (notes) notes->OnGameStateEntered(state, player.get());
        if (player) player->OnGameStateEntered(state);
        if (levelFloor) levelFloor->OnGameStateEntered(state);
    };
    gameConfig.onHubEntered = [&player = run.player, levelFloor = run.floor, notes = run.notes,
                               verbose](const quorvex::GameStateMetagameContext& context) {
        if (verbose) std::printf("hub: entered%s\n", context.isFromQuorvex ? " after a level" : " from start-up");
        if (notes) notes->OnHubEntered();
        if (player) player->OnHubEntered(context);
        if (levelFloor) levelFloor->OnHubEntered();
    };
    gameConfig.onHubLoopPass = [&player = run.player, verbose](int64_t pass) {
        if (verbose && pass == 1) std::printf("hub: first loop pass\n");
        if (player) player->OnHubLoopPass(pass);
    };
}

// The device the root scope runs on: the kits of the run's settings.
void ConfigureDevice(quorvex::AppScopeConfiguration& appConfig, const platform::KitSettings& kits, const quorvex::AppFolders& folders,
                     quorvex::AnalyticsConfiguration analytics, const DeviceKits& deviceKits, Summary& summary, bool verbose) {
    appConfig.analytics = std::move(analytics);
    appConfig.attributionKit = deviceKits.attribution;
    appConfig.consentKit = deviceKits.consent;
    appConfig.advertisingIdClient = deviceKits.advertisingId;
    appConfig.adMediationKit = deviceKits.adMediation;
    appConfig.adAttributionKit = deviceKits.adAttribution;
    appConfig.ads = deviceKits.ads;
    appConfig.cloudStorage = kits.CreateCloudStorage(folders.persistentData);
    appConfig.cloudSave = {kits.cloudStorage.saveFolder, kits.cloudStorage.downloadFileName, kits.cloudStorage.appSecret};
    auto gamesService = std::make_shared<platform::StandInGamesService>(kits.gamesService);
    appConfig.gamesService = gamesService;
    // Storage learns who is signed in from the games service's token, so that it can hold each
    // player to their own folder.
    std::weak_ptr<platform::StandInGamesService> signIn = gamesService;
    auto credential = [signIn] {
        const auto service = signIn.lock();
        return service && !service->GetUserId().empty() ? service->script().authCode : std::string();
    };
    if (auto http = std::dynamic_pointer_cast<platform::HttpCloudStorage>(appConfig.cloudStorage)) http->SetCredential(credential);
    // The embedded storage keeps a deployment's rules too, with the stand-in's player as its one
    // registered user: a normal run's cloud saves pass the checks the tests hold the server to.
    if (auto embedded = std::dynamic_pointer_cast<platform::EmbeddedCloudStorage>(appConfig.cloudStorage)) {
        auto rules = std::make_shared<platform::StorageRules>(kits.cloudStorage.appSecret);
        rules->AddUser(kits.gamesService.authCode, kits.gamesService.playerId);
        embedded->Enforce(std::move(rules), credential);
    }
    appConfig.playerAuthentication = std::make_shared<platform::StandInPlayerAuthentication>(kits.playerAuthentication);
    appConfig.onAppStateEntered = [&summary, verbose](quorvex::AppManager::AppState state) {
        ++summary.appStates;
        summary.lastAppState = quorvex::AppManager::AppStateName(state);
        if (verbose && !summary.reported) std::printf("app state: %s\n", summary.lastAppState.c_str());
    };
}

// A transfer on the wire runs on the machine's clock, an unpaced run on its own, thousands of
// frames a second: while one is in flight the simulated clock does not run ahead of the time it
// has been on the wire. A slow or silent service's answer then comes after as much game time as
// it took, so that the game's waits and the autoplay's limit on a start without progress see it
// as a player would, not as a few seconds of wall time spread over hours of game time. The
// simulated clock may run ahead by a few frames' worth (`Slack`), so that a fast local answer
// costs no more than its own time on the wire.
class WireClock {
public:
    explicit WireClock(platform::Runtime& runtime) : _runtime(runtime) {}

    void BeforeFrame() {
        const auto curl = std::dynamic_pointer_cast<platform::CurlTransport>(platform::WebRequest::Transport());
        if (!curl || curl->ActiveCount() == 0) {
            _waiting = false;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!_waiting) {
            _waiting = true;
            _since = now;
            _simulatedSince = _runtime.unscaledTimeMicros();
            return;
        }
        const int64_t ahead = _runtime.unscaledTimeMicros() - _simulatedSince - Slack.count();
        if (ahead <= 0) return;
        const auto due = _since + std::chrono::microseconds(ahead);
        if (due > now) std::this_thread::sleep_until(due);
    }

private:
    static constexpr std::chrono::microseconds Slack{100000};

    platform::Runtime& _runtime;
    bool _waiting = false;
    std::chrono::steady_clock::time_point _since{};
    int64_t _simulatedSince = 0;
};

// Unpaced frames of `dt` until `done` holds after one, at most `frames` of them.
void StepUnpaced(platform::Runtime& runtime, int frames, double dt, const std::function<bool()>& done) {
    WireClock wire(runtime);
    for (int i = 0; i < frames && !runtime.HasQuit(); ++i) {
        wire.BeforeFrame();
        runtime.Step(dt);
        if (done()) return;
    }
}

void ReportError();

// The start-up first runs until its first game state (the live documents parse on a worker
// thread; unpaced, frames wait for it); the root and game scopes have added their developer
// options by then. The requests follow; the status to end with when one fails.
std::optional<int> StartUp(const RunState& run, bool paced, bool probe) {
    auto startedUp = [&run] { return run.StartedUp(); };
    if (paced) run.runtime.RunPaced(MaxStartUpFrames, startedUp);
    else StepUnpaced(run.runtime, MaxStartUpFrames, 1.0 / 60.0, startedUp);
    if (probe) {
        if (run.InError()) {
            ReportError();
            return 1;
        }
        return quorvex::DevOptionCommand::Probe(run.runtime);
    }
    if (!run.InError()) {
        if (int status = quorvex::DevOptionCommand::Apply(run.runtime)) return status;
        quorvex::InputScriptCommand::Apply(run.runtime);
    }
    return std::nullopt;
}

// Plays up to the frames asked for; the wall-clock seconds they took.
double PlayFrames(const RunState& run, bool paced, int frames) {
    auto& runtime = run.runtime;
    const auto started = std::chrono::steady_clock::now();
    if (paced) {
        if (!run.Finished()) runtime.RunPaced(frames, [&run] { return run.Finished(); });
    } else {
        if (!run.Finished()) StepUnpaced(runtime, frames, 1.0 / runtime.targetFrameRate, [&run] { return run.Finished(); });
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// What the outside services took in: the embedded ingestion sink's records per endpoint (the
// integration request once per device) and the attribution kit's events by name, in the order
// they first came. A day of play adds up its starts.
struct ServiceTally {
    platform::IngestionSink::Counts sink;
    bool hasSink = false;
    std::vector<std::pair<std::string, int>> events;

    // Sends already on the wire finish first (at most two seconds), so that the count depends on
    // the frames played alone and not on how fast the machine's loopback answered.
    void Add(const platform::IngestionSink* ingestion, const platform::StandInAttribution& kit) {
        if (ingestion) {
            if (auto curl = std::dynamic_pointer_cast<platform::CurlTransport>(platform::WebRequest::Transport())) {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (curl->ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
                    curl->Poll();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            const auto counts = ingestion->counts();
            sink.track += counts.track;
            sink.engage += counts.engage;
            sink.integration += counts.integration;
            sink.refused += counts.refused;
            hasSink = true;
        }
        for (const auto& call : kit.calls()) {
            if (call.name != "Event" || call.arguments.empty()) continue;
            auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.first == call.arguments[0]; });
            if (it == events.end()) events.emplace_back(call.arguments[0], 1);
            else ++it->second;
        }
    }

    // `span` tells what the counts cover when it is not the whole plan.
    void Print(const std::string& span = {}) const {
        if (hasSink) {
            std::string line = "analytics sink" + span + ": track " + std::to_string(sink.track) + " records, engage " +
                               std::to_string(sink.engage) + " records";
            if (sink.integration > 0) line += ", Integration " + std::to_string(sink.integration);
            if (sink.refused > 0) line += ", refused " + std::to_string(sink.refused);
            std::printf("%s\n", line.c_str());
        }
        int total = 0;
        for (const auto& event : events) total += event.second;
        std::string line = "attribution kit" + span + ": " + std::to_string(total) + " events";
        for (size_t i = 0; i < events.size(); ++i) line += (i == 0 ? " (" : ", ") + events[i].first + " " + std::to_string(events[i].second);
        if (!events.empty()) line += ")";
        std::printf("%s\n", line.c_str());
    }
};

constexpr std::string_view LiveOpsPrefix = "[SellXSystem] : ";
constexpr std::string_view LevelRunPrefix = "[GameManager] Run game state - GameStateQuorvex, with context - ";

// Only the lines the summary reads, and a bounded number of them: a run of many days would keep
// every line of its game otherwise.
bool ReadBySummary(quorvex::LogLevel level, std::string_view message) {
    return level == quorvex::LogLevel::Information && (message.starts_with(LiveOpsPrefix) || message.starts_with(LevelRunPrefix));
}
constexpr size_t MaxSummaryLines = 100000;

// The live-ops synchronisations of the run, one line per campaign and outcome, in their order.
void PrintLiveOps(const quorvex::GameLoggerCapture& log) {
    static const std::string prefix(LiveOpsPrefix);
    static const std::string named = " campaign with name : ";
    for (const std::string& message : log.Messages(quorvex::LogLevel::Information)) {
        if (message.rfind(prefix, 0) != 0) continue;
        const size_t at = message.find(named);
        if (at == std::string::npos) continue;
        const std::string outcome = message.substr(prefix.size(), at - prefix.size());
        std::printf("live-ops: %s %s\n", outcome.c_str(), message.substr(at + named.size()).c_str());
    }
}

// The levels the game was asked for, in their order, as its state stack logs them.
void NoteLevels(const quorvex::GameLoggerCapture& log, int32_t seed, std::vector<quorvex::runner::PlayedLevel>& levels) {
    static const std::string prefix(LevelRunPrefix);
    for (const std::string& message : log.Messages(quorvex::LogLevel::Information)) {
        if (message.rfind(prefix, 0) != 0) continue;
        const std::string context = message.substr(prefix.size());
        quorvex::runner::PlayedLevel level;
        level.seed = seed;
        std::istringstream words(context);
        for (std::string word; words >> word;) {
            if (word.rfind("chapter=", 0) == 0) level.chapter = static_cast<int32_t>(std::strtol(word.c_str() + 8, nullptr, 10));
            else if (word.rfind("difficulty=", 0) == 0)
                level.trialDifficulty = static_cast<uint8_t>(std::strtol(word.c_str() + 11, nullptr, 10));
            else if (word == "trial") level.trial = true;
            else if (word == "tutorial") level.tutorial = true;
        }
        levels.push_back(level);
    }
}

// The failure that put the app in its error state, on standard error.
void ReportError() {
    std::shared_ptr<const platform::Exception> failure;
    auto* root = platform::GameObject::FindByName("AppScope");
    auto* appScope = root ? root->GetComponent<quorvex::AppScope>() : nullptr;
    if (appScope && appScope->container()) failure = appScope->container()->Resolve<quorvex::AppManager>()->LastFailure();
    std::fprintf(stderr, "quorvex: the app stopped in its error state: %s\n", failure ? Describe(*failure).c_str() : "no failure recorded");
}

void PrintSpeed(int64_t frames, double wallSeconds, int frameRate) {
    // Measured, so it differs between runs: on standard error, apart from the game's output.
    if (wallSeconds <= 0.0 || frames <= 0) return;
    std::fprintf(stderr, "speed: %.0f simulated frames per second, %.1f times real time\n", static_cast<double>(frames) / wallSeconds,
                 static_cast<double>(frames) / frameRate / wallSeconds);
}

// A single start's report (without a day of play) and its exit status.
int Report(const RunState& run, bool returningPlayer, int firstFrame, double wallSeconds, const ServiceTally& services) {
    auto& runtime = run.runtime;
    const auto& summary = run.summary;
    std::printf("frames: %d\nsimulated time: %.3f s\n", runtime.frameCount(), static_cast<double>(runtime.time()));
    PrintSpeed(runtime.frameCount() - firstFrame, wallSeconds, runtime.targetFrameRate);
    std::printf("summary: %s start, %d app states (last %s), %d game states (last %s)\n", returningPlayer ? "returning" : "first",
                summary.appStates, summary.lastAppState.c_str(), summary.gameStates, summary.lastGameState.c_str());
    services.Print();
    run.summary.reported = true;
    if (run.InError()) {
        ReportError();
        return 1;
    }
    if (Stopped()) {
        std::fprintf(stderr, "quorvex: stopped by %s\n", StopSignalName());
        return StopStatus();
    }
    if (runtime.HasQuit()) {
        std::printf("exit code: %d\n", runtime.exitStatus());
        return runtime.exitStatus() & 0xff;
    }
    return 0;
}

// What the whole run shares between its starts.
struct RunSetup {
    const Options& options;
    DataFolders& data;
    const platform::KitSettings& kits;
    // Where the levels each start asked for are noted, when anyone asks.
    std::vector<quorvex::runner::PlayedLevel>* levels = nullptr;
    LevelFloor* floor = nullptr;
    // A throwaway start that only tries the developer options: quiet, and over at its start-up.
    bool probe = false;
};

// One start of the app, from boot to close. Without a plan it is the runner's only start and
// reports as one; with one, it is a start of the autoplay's days.
struct StartResult {
    int status = 0;
    int64_t frames = 0;
    // With the start-up's.
    int64_t allFrames = 0;
    double wallSeconds = 0.0;
    int frameRate = 60;
    bool quit = false;
};

// A start stands for a launch of the app, on a phone a process of its own: the heap a start freed
// goes back to the system before the next one, which would otherwise begin on the last one's high
// water mark and the allocator's scattered free blocks, growing start by start.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

StartResult PlayStart(const RunSetup& setup, platform::DateTime startAt, int32_t seed, quorvex::DayPlan* plan,
                      ServiceTally& services) {
    const Options& options = setup.options;
    const auto& folders = setup.data.folders;
    const auto& kits = setup.kits;
    const bool verbose = plan == nullptr && !setup.probe;
    StartResult result;
    platform::Random::InitState(seed);

    // The embedded analytics sink outlives the runtime and with it every send of the start.
    const std::unique_ptr<platform::IngestionSink> sink = kits.CreateAnalyticsSink(folders.persistentData);
    auto analytics = quorvex::AnalyticsSettingsReader::FromSettings(kits.analytics, kits.AnalyticsRoot(sink.get()));
    // A start cut short keeps what it could not send for the next one; so does one without a connection.
    analytics.keptRecordsFile = folders.persistentData / "analytics_unsent.json";
    analytics.offline = kits.internetProbe.forceOffline || options.offline;
    const DeviceKits deviceKits = DeviceKits::FromSettings(kits);

    Summary summary;
    // The levels' beginnings and ends, for a caller that notes the levels played.
    LevelNotes notes;
    std::function<void(int32_t, int32_t)> levelEnded;
    if (setup.levels) levelEnded = [&notes](int32_t wave, int32_t kills) { notes.ends.emplace_back(wave, kills); };
    // Outlives the runtime: states entered while it tears down still report to it.
    std::unique_ptr<quorvex::Autoplay> player;
    // Declared after the summary: the shutdown state, run when the runtime tears down, still reports into it.
    platform::Runtime runtime(MakeRuntimeOptions(folders, options.paced));
    SimulatedClock simulatedClock(runtime, options.paced, startAt);
    if (options.autoplay) {
        quorvex::Autoplay::Setup autoplay;
        autoplay.seed = static_cast<uint32_t>(seed);
        autoplay.plan = plan;
        if (plan) autoplay.now = [&simulatedClock] { return simulatedClock.Now(); };
        autoplay.levelEnded = levelEnded;
        player = std::make_unique<quorvex::Autoplay>(runtime, std::move(autoplay));
    }
    // A floor plays levels from beginnings noted before; the day notes them.
    const RunState run{summary, player, runtime, setup.floor, setup.levels && !setup.floor ? &notes : nullptr};
    if (setup.floor) setup.floor->Attach(runtime, player, levelEnded);

    auto probe = std::make_shared<platform::InternetProbe>(
        platform::InternetProbeSettings{kits.internetProbe.address, kits.internetProbe.forceOffline || options.offline});
    std::shared_ptr<platform::IRemoteConfigProvider> provider;
    if (kits.remoteConfig.address.empty())
        provider = std::make_shared<platform::EmbeddedRemoteConfigProvider>(folders.content / "remoteconfig", probe);
    else
        provider = std::make_shared<platform::HttpRemoteConfigProvider>(kits.remoteConfig.address, probe, kits.remoteConfig.timeoutSeconds,
                                                                         static_cast<uint64_t>(kits.remoteConfig.maxAnswerBytes));
    auto remoteConfig = platform::RemoteConfigService::Create(std::move(provider));
    quorvex::GameBoot boot(folders.persistentData, folders.temporaryCache, remoteConfig, probe);
    ConfigureGame(boot.game(), kits, folders, run, verbose);
    ConfigureDevice(boot.device(), kits, folders, std::move(analytics), deviceKits, summary, verbose);
    platform::Subscription device = boot.Provide();
    quorvex::LoadBootScene();

    // Reads the live-ops engine's own lines, which are below the log threshold.
    const quorvex::GameLoggerCapture liveOpsLog(ReadBySummary, MaxSummaryLines);
    if (auto status = StartUp(run, options.paced, setup.probe)) {
        result.status = *status;
        return result;
    }
    if (setup.probe) return result;
    const int firstFrame = runtime.frameCount();
    const int frames = options.frames ? *options.frames : options.autoplay ? DefaultAutoplayFrames : DefaultFrames;
    result.wallSeconds = PlayFrames(run, options.paced, frames);
    result.frames = runtime.frameCount() - firstFrame;
    result.allFrames = runtime.frameCount();
    result.frameRate = runtime.targetFrameRate;
    if (setup.levels) {
        const size_t before = setup.levels->size();
        NoteLevels(liveOpsLog, seed, *setup.levels);
        const size_t noted = setup.levels->size() - before;
        for (size_t i = 0; i < noted; ++i) {
            auto& level = (*setup.levels)[before + i];
            // Only when every level of the start came up as noted is each beginning its own.
            if (notes.starts.size() == noted) level.start = notes.starts[i];
            if (i < notes.ends.size()) std::tie(level.wave, level.kills) = notes.ends[i];
        }
    }
    if (verbose) {
        PrintLiveOps(liveOpsLog);
        services.Add(sink.get(), *deviceKits.attribution);
        result.status = Report(run, setup.data.returningPlayer, firstFrame, result.wallSeconds, services);
    } else if (Stopped() && !run.InError()) {
        // Left as a start cut off: a run on the same data folder carries on with it.
        player->Stop();
        std::printf("close: stopped by %s, %s\n", StopSignalName(), plan->Describe(simulatedClock.Now()).c_str());
        std::fprintf(stderr, "quorvex: stopped by %s\n", StopSignalName());
        result.status = StopStatus();
    } else {
        player->Stop();
        player->EndStart(!player->IsFinished());
        services.Add(sink.get(), *deviceKits.attribution);
        if (run.InError()) {
            ReportError();
            result.status = 1;
        } else if (runtime.HasQuit()) {
            result.quit = true;
            result.status = runtime.exitStatus() & 0xff;
        }
        plan->EndStart(simulatedClock.Now());
    }
    // The end of a start is the app closing: the device's preferences (the analytics identity and
    // record numbers among them) are written as a quit writes them, so the next start finds them.
    try {
        platform::PreferenceStore::Current().Save();
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: the preferences were not written: %s\n", e.Message().c_str());
    }
    return result;
}

// What a returning start finds in the data folder, read as the game reads it: the profile's
// figures and a level left running.
std::string DescribeFolder(DataFolders& data) {
    std::string text;
    try {
        const quorvex::PlayerState state = data.profileStore->Fetch();
        text = ": player level " + std::to_string(state.playerLevel) + ", chapter " + quorvex::ChapterName(state.currentLiveChapter) + " open, coins " + std::to_string(state.coins) + ", gems " +
               std::to_string(state.gems) + ", " + std::to_string(state.gearData.size()) + " gear";
    } catch (const platform::Exception& e) {
        text = ": the profile does not read (" + OneLine(e.Message()) + ")";
    }
    const fs::path level = data.folders.persistentData / quorvex::LevelStateStorage::FILE_NAME;
    std::error_code error;
    if (fs::exists(level, error)) {
        try {
            const quorvex::LevelState stored = quorvex::LevelStateSerializer::Deserialize(
                platform::File::ReadAllBytes(level, quorvex::LevelStateStorage::MAX_FILE_BYTES));
            const auto& at = *stored.levelRelatedData;
            text += "; a level in progress: chapter " + quorvex::ChapterName(at.currentChapter) + " at wave " +
                    std::to_string(at.currentWave);
        } catch (const platform::Exception& e) {
            text += "; a level file that does not read (" + OneLine(e.Message()) + ")";
        }
    }
    return text;
}

// A start's own seed: the run's seed for the first, a different one for each that follows.
int32_t StartSeed(int32_t seed, int32_t start) {
    return start <= 1 ? seed : static_cast<int32_t>(static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(start));
}

// The autoplay's days: start after start on one profile, until the plan is played out.
int PlayDays(const RunSetup& setup, ServiceTally& services, quorvex::runner::PlayResult& played) {
    const Options& options = setup.options;
    quorvex::DayPlan plan = quorvex::DayPlan::LoadOrBegin(setup.data.folders.persistentData, options.days.value_or(1), SimulationStart);
    // The summary and the profile cover the whole plan; what this process counted alone (the
    // roads, the services' records) says so when an earlier run was cut off.
    std::string span;
    if (plan.Resumed()) {
        std::printf("plan: carried on from %s (the last run was cut off)\n", plan.Describe(plan.Now()).c_str());
        span = " (this run, from " + plan.Describe(plan.Now()) + ")";
    }
    int64_t frames = 0;
    double wallSeconds = 0.0;
    int frameRate = 60;
    while (auto at = plan.NextStart()) {
        const bool cutOff = plan.InStart();
        plan.BeginStart(*at);
        setup.data.returningPlayer = setup.data.profileStore->Has();
        // The summary tells of the profile's play: a fresh one (none, or one kept aside
        // unreadable) starts the counts again.
        if (!setup.data.returningPlayer) plan.tally() = {};
        std::printf("start %d: %s, %s%s%s\n", plan.StartsBegun(), plan.Describe(*at).c_str(),
                    setup.data.returningPlayer ? "returning start" : "first start", cutOff ? " after a cut-off one" : "",
                    setup.data.returningPlayer ? DescribeFolder(setup.data).c_str() : "");
        const StartResult result = PlayStart(setup, *at, StartSeed(options.seed, plan.StartsBegun()), &plan, services);
        ReturnFreedMemory();
        frames += result.frames;
        wallSeconds += result.wallSeconds;
        frameRate = result.frameRate;
        played.frames += result.allFrames;
        played.wallSeconds += result.wallSeconds;
        played.frameRate = frameRate;
        if (result.status != 0 || result.quit) {
            if (result.quit) std::printf("exit code: %d\n", result.status);
            return result.status;
        }
    }
    quorvex::Autoplay::PrintDays(plan);
    std::vector<std::string> roads = quorvex::AutoplayRoads::Table();
    if (!roads.empty() && roads.front().starts_with("roads:")) roads.front().insert(5, span);
    for (const std::string& row : roads) std::printf("%s\n", row.c_str());
    services.Print(span);
    PrintSpeed(frames, wallSeconds, frameRate);
    return 0;
}

// What a caller in the same process adds to a run: where the levels played are noted, the levels
// to play with no hub between them, and what was played.
struct RunExtras {
    std::vector<quorvex::runner::PlayedLevel>* levels = nullptr;
    LevelFloor* floor = nullptr;
    quorvex::runner::PlayResult* played = nullptr;
};

// The developer options tried on a throwaway start of a fresh profile (removed with it): the
// status to end with when one does not take (or the list was printed), 0 to go on.
int ProbeDevOptions(const Options& options, const platform::KitSettings& kits) {
    Options probe = options;
    probe.autoplay = false;
    probe.paced = false;
    std::optional<ScratchFolder> scratch;
    scratch.emplace();
    if (scratch->path().empty()) {
        std::fprintf(stderr, "quorvex: no temporary folder to try the developer options in\n");
        return 2;
    }
    probe.dataFolder = scratch->path();
    DataFolders data;
    if (!PrepareDataFolders(probe, scratch, data)) return 2;
    const RunSetup setup{probe, data, kits, nullptr, nullptr, true};
    ServiceTally services;
    return PlayStart(setup, SimulationStart, options.seed, nullptr, services).status;
}

int Run(Options& options, const RunExtras& extras) {
    if (!FindContentFolder(options)) return 2;
    if (options.printScene) return PrintScene(*options.printScene, *options.contentFolder);
    if (!CheckContent(*options.contentFolder)) return 2;
    // The outside services' settings, read before any folder is written.
    const auto kits = platform::KitSettings::Load(*options.contentFolder / "Settings/kits.json");
    if (quorvex::DevOptionCommand::Requested()) {
        if (int status = ProbeDevOptions(options, kits)) return status;
        // The list is all that was asked for.
        if (quorvex::DevOptionCommand::listRequested()) return 0;
    }
    // What an earlier run in this process took is not this run's: each run takes every road once.
    quorvex::AutoplayRoads::BeginRun(options.seed);

    std::optional<ScratchFolder> scratch;
    if (options.autoplay && !options.dataFolder) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::fprintf(stderr, "quorvex: no temporary folder for the autoplay's profile; name one with --data DIR\n");
            return 2;
        }
        options.dataFolder = scratch->path();
    }
    // A plan that does not read stops the run before the folder is written.
    if (options.autoplay && !scratch) {
        if (auto why = quorvex::DayPlan::Unreadable(*options.dataFolder)) {
            std::fprintf(stderr, "quorvex: %s\n", OneLine(*why).c_str());
            return 2;
        }
    }
    DataFolders data;
    if (!PrepareDataFolders(options, scratch, data)) return 2;
    PrintFolders(data, scratch.has_value());

    quorvex::CountryDetectionService::Configure({kits.geolocation.address, kits.geolocation.timeoutSeconds,
                                                 kits.geolocation.fallbackCountryCode, kits.geolocation.fallbackCountryName,
                                                 static_cast<uint64_t>(kits.geolocation.maxAnswerBytes)});
    quorvex::ProfanityAPIService::Configure({kits.profanity.address, kits.profanity.timeoutSeconds,
                                             static_cast<uint64_t>(kits.profanity.maxAnswerBytes)});
    const RunSetup setup{options, data, kits, extras.levels, extras.floor};
    ServiceTally services;
    quorvex::runner::PlayResult unused;
    quorvex::runner::PlayResult& played = extras.played ? *extras.played : unused;
    if (extras.floor) {
        const StartResult result = PlayStart(setup, SimulationStart, options.seed, nullptr, services);
        played.frameRate = result.frameRate;
        return result.status;
    }
    // Line by line: a runner that is killed has still said what it did up to then.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options.autoplay) return PlayDays(setup, services, played);
    return PlayStart(setup, SimulationStart, options.seed, nullptr, services).status;
}

// The engine log's plain lines (a store telling what it opened and found) are a developer's, not a
// user's: while it lives, standard error echoes only the warnings, errors, assertions and
// exceptions. Sinks and the hook still see every line.
class StandardErrorEcho {
public:
    StandardErrorEcho() {
        platform::Log::SetStandardErrorEnabled(false);
        _sink = platform::Log::AddSink([](const std::string& condition, const std::string& trace, platform::LogType type) {
            if (type == platform::LogType::Log) return;
            std::string line = condition;
            if (!trace.empty()) line += "\n" + trace;
            line += "\n";
            // One write per line keeps it whole beside other threads' lines.
            std::fwrite(line.data(), 1, line.size(), stderr);
        });
    }
    ~StandardErrorEcho() {
        platform::Log::RemoveSink(_sink);
        platform::Log::SetStandardErrorEnabled(true);
    }
    StandardErrorEcho(const StandardErrorEcho&) = delete;
    StandardErrorEcho& operator=(const StandardErrorEcho&) = delete;

private:
    int _sink;
};

// Content that does not read stops the runner with the file and field it names; the unwinding
// removes the autoplay's temporary profile.
template <typename Body>
int Guarded(Body body) {
    try {
        return body();
    } catch (const platform::InvalidDataException& e) {
        std::fprintf(stderr, "quorvex: content error: %s\n", OneLine(e.Message()).c_str());
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "quorvex: %s: %s\n", e.TypeName(), OneLine(e.Message()).c_str());
    }
    return 2;
}

}  // namespace

namespace quorvex::runner {

int Main(int argc, char** argv) {
    const StandardErrorEcho echo;
    return Guarded([&] {
        Options options;
        if (auto status = ParseOptions(argc, argv, options)) return *status;
        CatchStopSignals();
        return Run(options, {});
    });
}

std::optional<std::filesystem::path> FindContent() { return DefaultContentFolder(); }

PlayResult PlayDays(int days, int32_t seed, const std::optional<std::filesystem::path>& content) {
    PlayResult played;
    played.status = Guarded([&] {
        Options options;
        options.days = days;
        options.seed = seed;
        options.contentFolder = content;
        return Run(options, {&played.levels, nullptr, &played});
    });
    return played;
}

PlayResult PlayLevels(const std::vector<PlayedLevel>& levels, const std::optional<std::filesystem::path>& content) {
    PlayResult played;
    LevelFloor levelFloor(levels);
    played.status = Guarded([&] {
        Options options;
        options.seed = levels.empty() ? DefaultSeed : levels.front().seed;
        // Every level may take as long as a start may.
        options.frames = static_cast<int>(std::min<int64_t>(100000000, (static_cast<int64_t>(levels.size()) + 1) * DefaultAutoplayFrames));
        options.contentFolder = content;
        return Run(options, {&played.levels, &levelFloor, &played});
    });
    played.frames = levelFloor.frames;
    played.wallSeconds = levelFloor.wallSeconds;
    // A level that never ended, or one the game would not start, leaves the floor short.
    if (played.status == 0 && (!levelFloor.Done() || levelFloor.levelsStarted() != static_cast<int>(levels.size()))) played.status = 1;
    return played;
}

}  // namespace quorvex::runner
