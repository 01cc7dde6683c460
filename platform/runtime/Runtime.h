#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/runtime/DeviceFacts.h"
#include "platform/runtime/ForcedCrashCategory.h"
#include "platform/runtime/Phase.h"
#include "platform/runtime/WaitEntry.h"

namespace platform {

class ThreadPool;

// Places in the frame where other modules plug their per-frame work, in frame order.
enum class FrameHook : uint8_t {
    InputLatch,           // Begin, after the clocks
    Deliveries,           // Begin, after the main-thread queue: finished web transfers
    SceneActivation,      // Begin: a pending scene activation
    Physics,              // fixed steps and their contacts
    Start,                // Update: due component OnStart and scope Start calls
    InputDispatch,        // Update: the event system dispatches latched pointer input
    Tick,                 // Update: scope ticks
    ComponentUpdate,      // Update: component OnUpdate
    Animation,            // timelines, animators, particles, audio
    ComponentLateUpdate,  // LateUpdate: component OnLateUpdate
    LateTick,             // LateUpdate: scope late ticks
    Render,
    Destruction,          // returns true while it tore something down; repeated until all say false
    QuitTeardown,         // after the quit callbacks: every object, then the root scope
};
inline constexpr size_t FrameHookCount = 14;

struct RuntimeOptions {
    std::filesystem::path persistentDataFolder;
    std::filesystem::path temporaryCacheFolder;
    std::filesystem::path packageDataFolder;
    DeviceFacts device;
    // Receives the process status on quit; -1 arrives as 255. Defaults to recording only.
    std::function<void(int)> exitFunction;
};

// The frame loop, its clocks and phases, application events, folders and device facts. One
// runtime exists at a time; waits and scopes find it through Current().
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (!_current) ThrowNoRuntime();
        return *_current;
    }
    static Runtime* TryCurrent() { return _current; }

    // One frame of dt seconds (rounded to the microsecond). Does nothing once quit.
    void Step(double dt = 1.0 / 60.0);
    // Steps until the predicate holds after a frame or maxFrames have run; true if it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt = 1.0 / 60.0);
    // Runs frames at the target frame rate with measured deltas, until quit or maxFrames.
    void RunPaced(int maxFrames);

    int32_t frameCount() const { return _frameCount; }
    float time() const { return Seconds(_timeUs); }
    float deltaTime() const { return Seconds(_deltaUs); }
    float unscaledTime() const { return Seconds(_unscaledTimeUs); }
    float unscaledDeltaTime() const { return Seconds(_unscaledDeltaUs); }
    float realTimeSinceStart() const { return Seconds(_realTimeUs); }
    float timeSinceSceneLoad() const { return Seconds(_timeUs - _sceneLoadTimeUs); }
    int64_t timeMicros() const { return _timeUs; }
    int64_t deltaMicros() const { return _deltaUs; }
    int64_t unscaledTimeMicros() const { return _unscaledTimeUs; }
    int64_t unscaledDeltaMicros() const { return _unscaledDeltaUs; }
    void ResetSceneLoadTime() { _sceneLoadTimeUs = _timeUs; }

    float timeScale() const { return _timeScale; }
    // Negative scales freeze time like 0.
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0.0f : scale; }
    static constexpr int64_t maxDeltaMicros = 333333;
    int32_t targetFrameRate = 60;

    // The phase running now, or none between frames.
    bool InPhase() const { return _inPhase; }
    Phase CurrentPhase() const { return _phase; }
    void EnqueueWait(Phase phase, WaitEntry* entry) { _waits[static_cast<size_t>(phase)].push_back(entry); }
    size_t PendingWaitCount(Phase phase) const { return _waits[static_cast<size_t>(phase)].size(); }

    Subscription AddFrameHook(FrameHook hook, std::function<void()> work);
    Subscription AddDestructionHook(std::function<bool()> work);

    // Application events, raised between frames and delivered at once.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> lowMemory;
    void SendFocus(bool focused) { focusChanged.Invoke(focused); }
    void SendPause(bool paused) { pauseChanged.Invoke(paused); }
    void SendLowMemory() { lowMemory.Invoke(); }
    void EnterBackground();
    void EnterForeground();

    // Quits at the end of the current frame (or at once between frames).
    void Quit(int code = 0);
    bool IsQuitRequested() const { return _quitRequested; }
    bool HasQuit() const { return _hasQuit; }
    int exitStatus() const { return _exitStatus; }

#ifndef NDEBUG
    // Debug builds only, for the developer panel: ends the process at once with a native crash of
    // the category, without quit callbacks or teardown.
    [[noreturn]] static void ForceCrash(ForcedCrashCategory category = ForcedCrashCategory::AccessViolation);
#endif

    const std::filesystem::path& persistentDataFolder() const { return _options.persistentDataFolder; }
    const std::filesystem::path& temporaryCacheFolder() const { return _options.temporaryCacheFolder; }
    const std::filesystem::path& packageDataFolder() const { return _options.packageDataFolder; }
    DeviceFacts& device() { return _options.device; }
    const DeviceFacts& device() const { return _options.device; }

    // Opens only http, https and mailto addresses; the others are refused (false).
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    std::string clipboard;

    ThreadPool& threadPool();

    // Per-runtime state of another module (the scene, the preference store), made on first use
    // and destroyed with the runtime, newest first, before suspended work is destroyed.
    template <typename T>
    T& Module() {
        if (T* existing = TryModule<T>()) return *existing;
        auto made = std::make_shared<T>();
        _modules.push_back({&ModuleKey<T>, made});
        return *made;
    }
    template <typename T>
    T* TryModule() const {
        for (auto& module : _modules) {
            if (module.key == &ModuleKey<T>) return static_cast<T*>(module.object.get());
        }
        return nullptr;
    }

private:
    template <typename T>
    static constexpr char ModuleKey = 0;
    struct ModuleEntry {
        const char* key;
        std::shared_ptr<void> object;
    };
    void DestroyModules();

    [[noreturn]] static void ThrowNoRuntime();
    static inline Runtime* _current = nullptr;
    static float Seconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }
    void RunPhase(Phase phase);
    void RunHooks(FrameHook hook);
    void RunDestruction();
    void FinishQuit();
    void Shutdown();

    RuntimeOptions _options;
    int32_t _frameCount = 0;
    int64_t _timeUs = 0, _deltaUs = 0, _unscaledTimeUs = 0, _unscaledDeltaUs = 0, _realTimeUs = 0;
    int64_t _sceneLoadTimeUs = 0;
    float _timeScale = 1.0f;
    bool _inPhase = false;
    Phase _phase = Phase::Begin;
    std::array<std::vector<WaitEntry*>, PhaseCount> _waits;
    struct HookEntry {
        std::function<void()> work;
        std::function<bool()> teardown;
        bool alive = true;
    };
    Subscription AddHook(FrameHook hook, std::shared_ptr<HookEntry> entry);
    std::array<std::vector<std::shared_ptr<HookEntry>>, FrameHookCount> _hooks;
    bool _quitRequested = false;
    bool _hasQuit = false;
    int _quitCode = 0;
    int _exitStatus = 0;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<ThreadPool> _pool;
    std::vector<ModuleEntry> _modules;
};

}  // namespace platform
