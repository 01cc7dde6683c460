#include "RunPlay.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/FakeClock.h"
#include "platform/compat/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/kits/KitSettings.h"
#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/attribution/StandInAdAttribution.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageRules.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/InternetProbe.h"
#include "platform/web/WebRequest.h"

#include "App/AdSystem/AdSettingsReader.h"
#include "App/Analytics/AnalyticsSettingsReader.h"
#include "App/AppManager.h"
#include "App/Boot/AppFolders.h"
#include "App/Boot/AppScope.h"
#include "App/Boot/GameBoot.h"
#include "App/Scopes/GameScope.h"
#include "Autoplay.h"
#include "AutoplayRoads.h"
#include "DayPlan.h"
#include "DevOption.h"
#include "Game/Social/CountryDetectionService.h"
#include "Game/Social/ProfanityAPIService.h"
#include "InputScriptCommand.h"
#include "RunFolders.h"
#include "RunLevels.h"
#include "RunOptions.h"
#include "RunReport.h"
#include "StopSignals.h"
#include "Utils/Logging/GameLoggerCapture.h"

int PrintScene(const std::string& name, const std::filesystem::path& content);

namespace quorvex::runner {

namespace fs = std::filesystem;

namespace {

// A start-up left waiting (an error dialog nobody answers) still ends.
constexpr int MaxStartUpFrames = 100000;
// Where a simulated run's clock starts: the same calendar on every run and machine.
const platform::DateTime SimulationStart(2026, 3, 2, 8, 0, 0, 0, platform::DateTimeKind::Utc);

// The stand-in kits of attribution, consent, the advertising id and ads, as the settings script them.
struct DeviceKits {
    std::shared_ptr<platform::StandInAttribution> attribution;
    std::shared_ptr<platform::StandInConsent> consent;
    std::shared_ptr<platform::StandInAdvertisingId> advertisingId;
    std::shared_ptr<platform::StandInAdMediation> adMediation;
    std::shared_ptr<platform::StandInAdAttribution> adAttribution;
    quorvex::AdSystemConfiguration ads;

    static DeviceKits FromSettings(const platform::KitSettings& kits) {
        return {std::make_shared<platform::StandInAttribution>(kits.attribution),
                std::make_shared<platform::StandInConsent>(kits.consent),
                std::make_shared<platform::StandInAdvertisingId>(kits.advertisingId),
                std::make_shared<platform::StandInAdMediation>(kits.adMediation),
                std::make_shared<platform::StandInAdAttribution>(),
                quorvex::AdSettingsReader::FromSettings(kits.adKeys)};
    }
};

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
    SimulatedClock(platform::Runtime& runtime, bool paced, platform::DateTime startAt)
        : _runtime(runtime), _startAt(startAt) {
        if (paced) return;
        auto clock = std::make_shared<platform::FakeClock>(startAt);
        _clock = clock;
        _override.emplace(clock);
        _hook = runtime.AddFrameHook(platform::FrameHook::InputLatch, [clock, this] { clock->SetUtcNow(Now()); });
    }
    platform::DateTime Now() const { return _startAt.AddTicks(_runtime.unscaledTimeMicros() * 10); }
    // Reads `now` from here on, going on with the runtime's unscaled time.
    void CarryOn(platform::DateTime now) {
        _startAt = now.AddTicks(-_runtime.unscaledTimeMicros() * 10);
        if (_clock) _clock->SetUtcNow(now);
    }

private:
    platform::Runtime& _runtime;
    platform::DateTime _startAt;
    std::shared_ptr<platform::FakeClock> _clock;
    std::optional<platform::Clock::Override> _override;
    platform::Subscription _hook;
};

// What the run watches while it plays: the summary, the autoplay, the runtime.
struct RunState {
    Summary& summary;
    std::unique_ptr<quorvex::Autoplay>& player;
    platform::Runtime& runtime;
    LevelFloor* floor = nullptr;
    LevelNotes* notes = nullptr;

    bool InError() const { return summary.InError(); }
    bool Finished() const {
        return (player && player->IsFinished()) || InError() || (floor && floor->Done()) || Stopped();
    }
    bool StartedUp() const { return summary.gameStates > 0 || runtime.HasQuit() || Finished(); }
};

// The game's hooks into the run: the summary and the autoplay follow its states.
void ConfigureGame(quorvex::GameScopeConfiguration& gameConfig, const platform::KitSettings& kits,
                   const quorvex::AppFolders& folders, const RunState& run, bool verbose) {
    // The start-up and the settings read the download where the cloud saves write it.
    gameConfig.downloadedSaveFileName = kits.cloudStorage.downloadFileName;
    gameConfig.cloudDatabase = kits.CreateCloudDatabase(folders.persistentData);
    // The online time is the device's own service here: the run's clock (simulated when unpaced).
    gameConfig.timeSettings.deviceNetworkTime = [] {
        return std::optional<platform::DateTime>(platform::DateTime::UtcNow());
    };
    gameConfig.onGameStateEntered = [&summary = run.summary, &player = run.player, levelFloor = run.floor,
                                     notes = run.notes, verbose](const std::string& state) {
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
    gameConfig.onHubLoopPass = [&player = run.player, levelFloor = run.floor, verbose](int64_t pass) {
        if (verbose && pass == 1) std::printf("hub: first loop pass\n");
        if (player) player->OnHubLoopPass(pass);
        if (levelFloor) levelFloor->OnHubLoopPass();
    };
}

// The device the root scope runs on: the kits of the run's settings.
void ConfigureDevice(quorvex::AppScopeConfiguration& appConfig, const platform::KitSettings& kits,
                     const quorvex::AppFolders& folders, quorvex::AnalyticsConfiguration analytics,
                     const DeviceKits& deviceKits, Summary& summary, bool verbose) {
    appConfig.analytics = std::move(analytics);
    appConfig.attributionKit = deviceKits.attribution;
    appConfig.consentKit = deviceKits.consent;
    appConfig.advertisingIdClient = deviceKits.advertisingId;
    appConfig.adMediationKit = deviceKits.adMediation;
    appConfig.adAttributionKit = deviceKits.adAttribution;
    appConfig.ads = deviceKits.ads;
    appConfig.cloudStorage = kits.CreateCloudStorage(folders.persistentData);
    appConfig.cloudSave = {kits.cloudStorage.saveFolder, kits.cloudStorage.downloadFileName,
                           kits.cloudStorage.appSecret};
    auto gamesService = std::make_shared<platform::StandInGamesService>(kits.gamesService);
    appConfig.gamesService = gamesService;
    // Storage learns who is signed in from the games service's token, so that it can hold each
    // player to their own folder.
    std::weak_ptr<platform::StandInGamesService> signIn = gamesService;
    auto credential = [signIn] {
        const auto service = signIn.lock();
        return service && !service->GetUserId().empty() ? service->script().authCode : std::string();
    };
    if (auto http = std::dynamic_pointer_cast<platform::HttpCloudStorage>(appConfig.cloudStorage))
        http->SetCredential(credential);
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
            _simulated = 0;
            return;
        }
        // The frames' own deltas: a clock carried on from another run's (a floor's level) is no
        // time on the wire.
        _simulated += _runtime.unscaledDeltaMicros();
        const int64_t ahead = _simulated - Slack.count();
        if (ahead <= 0) return;
        const auto due = _since + std::chrono::microseconds(ahead);
        if (due > now) std::this_thread::sleep_until(due);
    }

private:
    static constexpr std::chrono::microseconds Slack{100000};

    platform::Runtime& _runtime;
    bool _waiting = false;
    std::chrono::steady_clock::time_point _since{};
    int64_t _simulated = 0;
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

// The start-up first runs until its first game state (the live documents parse on a worker
// thread; unpaced, frames wait for it); the root and game scopes have added their developer
// options by then. The requests follow; the status to end with when one fails.
std::optional<int> StartUp(const RunState& run, bool paced, bool probe) {
    auto startedUp = [&run] { return run.StartedUp(); };
    if (paced)
        run.runtime.RunPaced(MaxStartUpFrames, startedUp);
    else
        StepUnpaced(run.runtime, MaxStartUpFrames, 1.0 / 60.0, startedUp);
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
        if (!run.Finished())
            StepUnpaced(runtime, frames, 1.0 / runtime.targetFrameRate, [&run] { return run.Finished(); });
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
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
    if (setup.levels)
        levelEnded = [&notes](int32_t wave, int32_t kills) {
            notes.ends.emplace_back(wave, kills);
            if (auto* runtime = platform::Runtime::TryCurrent()) notes.endedAt.push_back(runtime->frameCount());
        };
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
    notes.now = [&simulatedClock] { return simulatedClock.Now(); };
    platform::Subscription floorFrames;
    if (setup.floor) {
        setup.floor->Attach(runtime, player, levelEnded,
                            [&simulatedClock](platform::DateTime now) { simulatedClock.CarryOn(now); });
        floorFrames =
            runtime.AddFrameHook(platform::FrameHook::InputLatch, [floor = setup.floor] { floor->OnFrame(); });
    }

    auto probe = std::make_shared<platform::InternetProbe>(platform::InternetProbeSettings{
        kits.internetProbe.address, kits.internetProbe.forceOffline || options.offline});
    std::shared_ptr<platform::IRemoteConfigProvider> provider;
    if (kits.remoteConfig.address.empty())
        provider = std::make_shared<platform::EmbeddedRemoteConfigProvider>(folders.content / "remoteconfig", probe);
    else
        provider = std::make_shared<platform::HttpRemoteConfigProvider>(
            kits.remoteConfig.address, probe, kits.remoteConfig.timeoutSeconds,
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
            if (i < notes.began.size()) {
                level.cut = i >= notes.endedAt.size();
                level.frames = (level.cut ? runtime.frameCount() : notes.endedAt[i]) - notes.began[i];
            }
        }
    }
    if (verbose) {
        PrintLiveOps(liveOpsLog);
        services.Add(sink.get(), *deviceKits.attribution);
        result.status =
            Report(run.summary, runtime, setup.data.returningPlayer, firstFrame, result.wallSeconds, services);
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

// A start's own seed: the run's seed for the first, a different one for each that follows.
int32_t StartSeed(int32_t seed, int32_t start) {
    return start <= 1 ? seed
                      : static_cast<int32_t>(static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(start));
}

// The autoplay's days: start after start on one profile, until the plan is played out.
int PlayDayPlan(const RunSetup& setup, ServiceTally& services, quorvex::runner::PlayResult& played) {
    const Options& options = setup.options;
    quorvex::DayPlan plan =
        quorvex::DayPlan::LoadOrBegin(setup.data.folders.persistentData, options.days.value_or(1), SimulationStart);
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
                    setup.data.returningPlayer ? "returning start" : "first start",
                    cutOff ? " after a cut-off one" : "",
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

}  // namespace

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

    quorvex::CountryDetectionService::Configure(
        {kits.geolocation.address, kits.geolocation.timeoutSeconds, kits.geolocation.fallbackCountryCode,
         kits.geolocation.fallbackCountryName, static_cast<uint64_t>(kits.geolocation.maxAnswerBytes)});
    quorvex::ProfanityAPIService::Configure(
        {kits.profanity.address, kits.profanity.timeoutSeconds, static_cast<uint64_t>(kits.profanity.maxAnswerBytes)});
    ServiceTally services;
    quorvex::runner::PlayResult unused;
    quorvex::runner::PlayResult& played = extras.played ? *extras.played : unused;
    // Floors play start after start on one profile, each from the clock its levels' start began at.
    if (extras.floors) {
        for (LevelFloor& floor : *extras.floors) {
            data.returningPlayer = data.profileStore->Has();
            const RunSetup setup{options, data, kits, extras.levels, &floor};
            const StartResult result =
                PlayStart(setup, floor.startedAt().value_or(SimulationStart), floor.seed(), nullptr, services);
            ReturnFreedMemory();
            played.frameRate = result.frameRate;
            if (result.status != 0 || !floor.Done()) return result.status;
        }
        return 0;
    }
    const RunSetup setup{options, data, kits, extras.levels, nullptr};
    // Line by line: a runner that is killed has still said what it did up to then.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options.autoplay) return PlayDayPlan(setup, services, played);
    return PlayStart(setup, SimulationStart, options.seed, nullptr, services).status;
}

}  // namespace quorvex::runner
